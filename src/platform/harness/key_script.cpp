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

bool valid_shot_name(std::string_view name) {
    if (name.empty() || name.size() > MAX_SHOT_NAME || name[0] == '.')
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    return true;
}

// One bracketed item, without its brackets.
bool parse_named(std::string_view name, ScriptItem& item, std::string& fault) {
    if (name == "lt") {
        item.key = *key_for_char('<');
        return true;
    }
    if (name.starts_with("wait:")) {
        std::string_view digits = name.substr(5);
        long ms = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || ms < 0 ||
            ms > MAX_WAIT_MS) {
            fault = "the wait must be 0.." + std::to_string(MAX_WAIT_MS) + " milliseconds";
            return false;
        }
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
    if (name.size() == 3 && name[1] == '-' && (name[0] == 'C' || name[0] == 'A')) {
        if (!std::isalpha(static_cast<unsigned char>(name[2]))) {
            fault = "Ctrl and Alt go with a letter";
            return false;
        }
        const KeyPairs* key = key_by_name(name.substr(2));
        item.key = key_stroke(*key, name[0] == 'C' ? Modifier::ctrl : Modifier::alt);
        return true;
    }
    const KeyPairs* key = name.size() > 1 ? key_by_name(name) : nullptr;
    if (key == nullptr) {
        fault = "no such key";
        return false;
    }
    item.key = key->normal;
    return true;
}

}  // namespace

bool parse_key_script(std::string_view script, std::vector<ScriptItem>& items, std::string& error) {
    items.clear();
    for (std::size_t at = 0; at < script.size();) {
        char c = script[at];
        if (c == '\n' || c == '\r') {
            ++at;
            continue;
        }
        ScriptItem item;
        if (c == '<') {
            std::size_t close = script.find('>', at + 1);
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
    struct stat info;
    bool small = fstat(fd, &info) == 0 && info.st_size <= off_t{MAX_KEY_FILE_BYTES};
    // Bounded even so: the file may grow while it is read.
    bool read = small && read_bounded(fd, MAX_KEY_FILE_BYTES, script);
    close(fd);
    if (!small)
        error = "'" + path + "' is larger than " + std::to_string(MAX_KEY_FILE_BYTES) + " bytes";
    else if (!read)
        error = "cannot read '" + path + "' whole";
    return read;
}

}  // namespace pc
