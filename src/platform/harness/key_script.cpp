// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harness/key_script.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/hardware/key_table.h"
#include "platform/host/host_file.h"

namespace pc {
namespace {

// A name has 1 to 64 characters. Without slashes or a leading dot it can name neither another
// folder nor a hidden file.
bool valid_shot_name(std::string_view name) {
    if (name.empty() || name.size() > MAX_SHOT_NAME || name[0] == '.')
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    return true;
}

// A whole number lo..hi, all of text.
bool whole_number(std::string_view text, long lo, long hi, long& value) {
    // from_chars skips no blanks and stops at the first character that does not fit, so "12a" is
    // caught by the test that the end was reached. A number too large for long is caught by ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= lo &&
           value <= hi;
}

// A tap at pixel X, Y of the 320 x 200 screen.
bool parse_tap(std::string_view place, ScriptItem& item, std::string& fault) {
    const std::size_t comma = place.find(',');
    long x = 0, y = 0;
    // The missing comma is tested first, since npos + 1 would wrap to 0. A second comma fails too,
    // because "20,30" is not a whole number.
    if (comma == std::string_view::npos || !whole_number(place.substr(0, comma), 0, 319, x) ||
        !whole_number(place.substr(comma + 1), 0, 199, y)) {
        fault = "a tap is at X,Y of the screen, X 0..319 and Y 0..199";
        return false;
    }
    item.kind = ScriptItem::Kind::tap;
    item.tap_x = static_cast<int>(x);
    item.tap_y = static_cast<int>(y);
    return true;
}

// One bracketed item, without its brackets.
bool parse_named(std::string_view name, ScriptItem& item, std::string& fault) {
    // The dereference relies on the key table having '<', the shifted comma, which gives {60, 51}.
    if (name == "lt") {
        item.key = *key_for_char('<');
        return true;
    }
    if (name.starts_with("wait:")) {
        long ms = 0;
        if (!whole_number(name.substr(5), 0, MAX_WAIT_MS, ms)) {
            fault = "the wait must be 0.." + std::to_string(MAX_WAIT_MS) + " milliseconds";
            return false;
        }
        // Waits, shots and taps leave item.key at {0, 0}; kind tells the reader of the items which
        // fields count.
        item.kind = ScriptItem::Kind::wait;
        item.wait_ms = ms;
        return true;
    }
    if (name.starts_with("shot:")) {
        if (!valid_shot_name(name.substr(5))) {
            fault = "a screenshot name is letters, digits, '-', '_' and '.' (not first)";
            return false;
        }
        item.kind = ScriptItem::Kind::shot;
        item.shot = std::string(name.substr(5));
        return true;
    }
    if (name.starts_with("tap:"))
        return parse_tap(name.substr(4), item, fault);
    // The prefix must be a capital C or A, while the letter may have either case: <C-k> gives {11,
    // 37} and <A-q> gives {0, 16}.
    if (name.size() == 3 && name[1] == '-' && (name[0] == 'C' || name[0] == 'A')) {
        // This test also guards the dereference below, as key_by_name finds a key for each letter
        // a..z.
        if (!std::isalpha(static_cast<unsigned char>(name[2]))) {
            fault = "Ctrl and Alt go with a letter";
            return false;
        }
        const KeyPairs* key = key_by_name(name.substr(2));
        item.key = key_stroke(*key, name[0] == 'C' ? Modifier::ctrl : Modifier::alt);
        return true;
    }
    // A single character in brackets, such as <q>, is refused, because characters are written
    // bare.
    const KeyPairs* key = name.size() > 1 ? key_by_name(name) : nullptr;
    if (key == nullptr) {
        fault = "no such key";
        return false;
    }
    item.key = key->normal;
    return true;
}

}  // namespace

// On a fault, items keeps what was parsed before it, so callers must go by the return value.
// Offsets in the messages count bytes from 0, line breaks included.
bool parse_key_script(std::string_view script, std::vector<ScriptItem>& items, std::string& error) {
    items.clear();
    for (std::size_t at = 0; at < script.size();) {
        char c = script[at];
        // Line breaks are skipped only between items; one inside brackets becomes part of the name
        // and makes it unknown.
        if (c == '\n' || c == '\r') {
            ++at;
            continue;
        }
        ScriptItem item;
        if (c == '<') {
            std::size_t close = script.find('>', at + 1);
            // Another '<' before the '>' means the first was never closed: in "<b<Enter>" the
            // fault is reported at offset 0. With no further '<' the result is npos, the largest
            // value, and the comparison is false.
            std::size_t next_open = script.find('<', at + 1);
            if (close == std::string_view::npos || next_open < close) {
                error = "key script: '<' at offset " + std::to_string(at) +
                        " has no '>' (write <lt> for '<')";
                return false;
            }
            std::string_view name = script.substr(at + 1, close - at - 1);
            std::string fault;
            if (!parse_named(name, item, fault)) {
                error = "key script: <" + std::string(name) + "> at offset " + std::to_string(at) +
                        ": " + fault;
                return false;
            }
            at = close + 1;
        } else {
            // A '>' outside brackets is an ordinary character here. Tabs and bytes above 126 are
            // refused, as no key types them.
            auto key = key_for_char(c);
            if (!key) {
                error = "key script: byte " + std::to_string(static_cast<unsigned char>(c)) +
                        " at offset " + std::to_string(at) + " is not a key (use <Name> for keys)";
                return false;
            }
            item.key = *key;
            ++at;
        }
        items.push_back(std::move(item));
    }
    return true;
}

bool read_key_file(const std::string& path, std::string& script, std::string& error) {
    int fd = open_regular_file(path);
    if (fd < 0) {
        error = errno == EISDIR   ? "'" + path + "' is a folder, not a file of keys"
                : errno == EINVAL ? "'" + path + "' is not a regular file"
                                  : "cannot read '" + path + "': " + std::strerror(errno);
        return false;
    }
    // The size is looked at before reading, so that a file that is too large gets a message of its
    // own.
    struct stat info;
    bool small = fstat(fd, &info) == 0 && info.st_size <= off_t{MAX_KEY_FILE_BYTES};
    // Bounded even so: the file may grow while it is read.
    bool read = small && read_bounded(fd, MAX_KEY_FILE_BYTES, script);
    // The descriptor is closed here once, for success and failure alike, before the outcome is
    // sorted out.
    close(fd);
    if (!small)
        error = "'" + path + "' is larger than " + std::to_string(MAX_KEY_FILE_BYTES) + " bytes";
    else if (!read)
        error = "cannot read '" + path + "' whole";
    // read is false whenever small is, so this one value covers both faults.
    return read;
}

}  // namespace pc
