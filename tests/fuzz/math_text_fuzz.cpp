// SPDX-License-Identifier: GPL-3.0-or-later
// Math text of any bytes, measured, laid out and drawn at any place on the
// screen: every scan stops at the NUL, every cell drawn lands in the frame
// buffer, and the answer slots found are blanks of the line or its end. Read
// as mathematics, a line stays within its tree and is the same as itself.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "platform/machine/pc_testing.h"
#include "practice/answer_editor.h"
#include "text/draw_math.h"
#include "text/math_reader.h"
#include "text/math_text.h"
#include "text/measure.h"
#include "text/print.h"

using qc_fuzz::check;

namespace {

constexpr int MAX_TEXT = 256;
constexpr int PAST_END = 3;  // positions asked about beyond the NUL

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pc::testing::start({});
    return 0;
}

// Byte 0: the text row (0..199), byte 1: the text column (0..39), the rest the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    char s[MAX_TEXT + 1] = {};
    const int length = static_cast<int>(std::min<std::size_t>(size - 2, MAX_TEXT));
    std::memcpy(s, data + 2, length);
    const int len = static_cast<int>(std::strlen(s));
    set_text_cursor(data[0] % 200, data[1] % 40);

    for (int n = 0; n <= len + PAST_END; ++n) {
        const int large = large_text_width(s, n);
        const int small = small_text_width(s, n);
        check(large >= 0 && large <= 2 * len);
        check(small >= 0 && small <= large);
        large_char_row(s, n);
        small_char_row(s, n);
    }
    for (int i = 0; i <= len; ++i) {
        const int next = next_slot(s, i);
        check(next >= i && next <= len);
        check(next == len || is_answer_blank(static_cast<unsigned char>(s[next])));
        const int previous = previous_slot(s, i);
        check(previous >= 0 && previous <= i);
        if (i < len && is_answer_blank(static_cast<unsigned char>(s[i]))) {
            toggle_slot_cursor(s, i);
            draw_char(static_cast<unsigned char>(s[i]), i & 1, large_char_row(s, i),
                      text_col + large_text_width(s, i));
        }
    }
    draw_math_large(s);
    draw_math_small(s);
    static MathTree tree;
    if (read_math_line(s, &tree)) {
        check(tree.count >= 1 && tree.count <= MATH_NODES);
        check(same_up_to_order(tree, tree));
    }
    return 0;
}
