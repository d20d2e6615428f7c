// SPDX-License-Identifier: GPL-3.0-or-later
// Key scripts: the keys a headless run types, written the way a person types
// them. Characters stand for themselves; named keys go in angle brackets
// (<Enter>, <F1>, <C-k>, <A-q>, <lt> for '<'); <wait:MS> lets MS virtual
// milliseconds pass before the next key, <shot:NAME> saves a screenshot and
// <tap:X,Y> taps the screen at pixel X, Y as a pointer would.
// Line breaks are ignored, so a long script may be split over lines of a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hardware/pc_types.h"

namespace pc {

struct ScriptItem {
    enum class Kind { key, wait, shot, tap } kind = Kind::key;
    KeyStroke key{0, 0};
    long wait_ms = 0;
    int tap_x = 0, tap_y = 0;  // a tap's pixel of the screen
    std::string shot;          // a plain file name without extension
};

// A person types the next key no sooner than this after the last one was taken
// (or after the start): the headless backend's scripts and the page's alike.
constexpr std::int64_t KEY_GAP_NS = 30'000'000;

constexpr long MAX_WAIT_MS = 3'600'000;  // an hour of virtual time
constexpr std::size_t MAX_SHOT_NAME = 64;
// Far more than any lesson takes to type, far less than a runaway file holds.
constexpr std::size_t MAX_KEY_FILE_BYTES = 1 << 20;

// Reads a key file (--keys-file): a regular file of at most MAX_KEY_FILE_BYTES.
// On a fault returns false and says why in error.
bool read_key_file(const std::string& path, std::string& script, std::string& error);

// Parses a script; on a fault returns false and says what and where in error.
bool parse_key_script(std::string_view script, std::vector<ScriptItem>& items, std::string& error);

}  // namespace pc
