// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine/script_typer.h"

namespace pc {

void ScriptTyper::keyboard_idle() {
    const auto& items = machine_.options.keys;
    // A tap's keys are typed whole before the next item.
    while (next_ < items.size() && machine_.now_ns >= ready_ns_ && machine_.keys.empty() &&
           machine_.tapped.empty()) {
        const ScriptItem& item = items[next_++];
        switch (item.kind) {
            case ScriptItem::Kind::key:
                type_key(item.key);
                break;
            case ScriptItem::Kind::wait:
                ready_ns_ = machine_.now_ns + item.wait_ms * 1'000'000;
                break;
            case ScriptItem::Kind::shot:
                shots_.save(item.shot);
                break;
            case ScriptItem::Kind::tap:
                tap(item.tap_x, item.tap_y);
                break;
        }
    }
}

bool ScriptTyper::wait_for_key() {
    if (used_up())
        return false;
    // Time passes while the person thinks: on to the moment the next item of
    // the script is due.
    if (ready_ns_ > machine_.now_ns)
        charge(ready_ns_ - machine_.now_ns);
    return true;
}

}  // namespace pc
