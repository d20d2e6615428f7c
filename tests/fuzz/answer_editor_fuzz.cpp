// SPDX-License-Identifier: GPL-3.0-or-later
// The answer editor on any line, typed at with any keys: it returns only the
// codes it has, and changes nothing but blanks, and only to typed characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "practice/answer_editor.h"
#include "practice/problem_screen.h"
#include "text/math_text.h"

using qc_fuzz::check;

namespace {

constexpr std::size_t MAX_KEYS = 400;

bool typed_character(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           (c < 128 && is_operator_char(c));
}

char line[ANSWER_SIZE];
char original[ANSWER_SIZE];

void edit_until_keys_run_out(int row, int column) {
    for (;;) {
        const int result = edit_answer_line(row, column, line, original);
        check(result == LINE_HINT || result == LINE_PREVIOUS || result == LINE_LEAVE ||
              result == LINE_NEXT || result == LINE_CHECK);
        check(std::strlen(line) == std::strlen(original));
        for (std::size_t i = 0; original[i] != 0; ++i) {
            if (line[i] == original[i])
                continue;
            check(is_answer_blank(static_cast<unsigned char>(original[i])));
            check(typed_character(static_cast<unsigned char>(line[i])));
        }
        if (result == LINE_NEXT && next_slot(line, 0) == static_cast<int>(std::strlen(line)))
            return;  // a line without blanks is passed at once
    }
}

}  // namespace

// Bytes 0-1: the text cursor (row, column); then the line up to a NUL (at most
// 199 bytes); the bytes after it are the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    std::size_t at = 2;
    std::size_t length = 0;
    while (at < size && data[at] != 0 && length < ANSWER_SIZE - 1)
        line[length++] = static_cast<char>(data[at++]);
    line[length] = 0;
    std::memcpy(original, line, sizeof line);
    if (at < size)
        ++at;
    const std::string keys = qc_fuzz::key_script(data + at, size - at, MAX_KEYS);
    const int row = data[0] % 200;
    const int column = data[1] % 40;
    // Joined with =, so that a script that starts with "--" is still the option's value.
    qc_fuzz::run_machine({"--keys=" + keys}, [&] { edit_until_keys_run_out(row, column); });
    return 0;
}
