// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's word on its screen (aid.h), kept on the machine: the text
// said when the program next looks for a key, and the keys a tap types.
#include "platform/aid.h"

#include <cstring>

#include "platform/harness/key_script.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

// The lesson's calls describe its screen as it draws it: texts with the cells they cover, and
// places that answer a tap. The machine's words and taps keep that description, and nothing is
// spoken or typed at that moment. Speech and tapped keys both wait for keyboard_empty, which
// key_peek and key_read call when they find the buffer empty.
Cells cells(int top, int bottom, int left, int right) {
    return Cells{top, bottom, left, right};
}

std::string bounded_text(const char* text) {
    return text == nullptr ? std::string()
                           : std::string(text, strnlen(text, ScreenWords::MAX_WORDS));
}

}  // namespace

void tap(int x, int y) {
    Machine& m = machine();
    // Columns are 8 pixels wide, so x = 100 asks for column 12, while y goes on as a pixel row.
    const std::string* keys = m.taps.keys_at(y, x / 8);
    if (keys == nullptr || !m.tapped.empty())
        return;
    std::vector<ScriptItem> items;
    std::string error;
    if (!parse_key_script(*keys, items, error))
        return;
    for (const ScriptItem& item : items)
        if (item.kind == ScriptItem::Kind::key)
            m.tapped.push_back(item.key);
}

void keyboard_empty() {
    Machine& m = machine();
    if (m.words.pending()) {
        const std::string words = m.words.utterance();
        if (!words.empty()) {
            m.trace.said(now_us(), words);
            if (m.backend)
                m.backend->say(words, m.words.screen());
        }
    }
    // One key goes in for each call, so the next waits until the program has emptied the buffer
    // again.
    if (!m.tapped.empty()) {
        type_key(m.tapped.front());
        m.tapped.pop_front();
    }
}

}  // namespace pc

namespace aid {

void shown(int top, int bottom, int left, int right, const char* words, bool said) {
    pc::machine().words.show(pc::cells(top, bottom, left, right), pc::bounded_text(words), said);
}

void cleared(int top, int bottom, int left, int right) {
    pc::Machine& m = pc::machine();
    m.words.clear(pc::cells(top, bottom, left, right));
    m.taps.clear(pc::cells(top, bottom, left, right));
}

void say(const char* words) {
    pc::machine().words.say(pc::bounded_text(words));
}

void tap_place(int top, int bottom, int left, int right, const char* keys) {
    // One character past MAX_KEYS is kept, so that an overlong string still arrives longer than
    // the limit and not cut to one that fits.
    pc::machine().taps.offer(pc::cells(top, bottom, left, right),
                             keys == nullptr
                                 ? std::string()
                                 : std::string(keys, strnlen(keys, pc::TapPlaces::MAX_KEYS + 1)));
}

void no_tap_places() {
    pc::machine().taps.clear_all();
}

}  // namespace aid
