// SPDX-License-Identifier: GPL-3.0-or-later
// Lines read as mathematics and compared up to the order of terms and factors.
#include "text/math_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "support/math_notation.h"

namespace {

using test_support::math_line;

// Typed text throughout: a printed word is the reader's only concern with marks.
std::string typed(const std::string& notation) {
    // The square brackets are math_line's notation for typed characters, so the whole line goes in
    // without the marks of print.
    return math_line("[" + notation + "]");
}

// The two trees are static, so each call reads into what the last one left there; a reader that
// did not start afresh would carry terms from one case into the next.
bool same(const std::string& a, const std::string& b) {
    static MathTree ta, tb;
    const std::string la = typed(a), lb = typed(b);
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand in a
    // function that returns bool. A line that fails to read is still reported by its notation.
    EXPECT_TRUE(read_math_line(la.c_str(), &ta)) << a;
    EXPECT_TRUE(read_math_line(lb.c_str(), &tb)) << b;
    return same_up_to_order(ta, tb);
}

// The pairs that are the same differ by the order of terms or factors, by a written or implied
// times sign, by a leading plus or by the case of letters. Sums inside exponents and numerators
// may be reordered too, but the two sides of an equation or of a fraction may not be swapped.
TEST(MathReader, SameUpToOrderAndNothingMore) {
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"x + 9", "9 + x", true},
        {"(x + 9)(x - 9)", "(x - 9)(x + 9)", true},
        {"5x^{2}y^{2}", "5y^{2}x^{2}", true},
        {"2x(x + 1)(x - 3)", "2(x - 3)x(1 + x)", true},
        {"-x + 9", "9 - x", true},
        {"x^{2} - 3x + 2", "2 - 3x + x^{2}", true},
        {"x*3", "3x", true},
        {"+5", "5", true},
        {"X + Y", "y + x", true},
        {"x = -5", "x = -5", true},
        {"x^{n + 1}", "x^{1 + n}", true},
        {"{x + 1|2}", "{1 + x|2}", true},
        {"", "", true},
        // Anything more than order is arithmetic or a change of sign.
        {"3 + 4", "7", false},
        {"3*4", "12", false},
        {"x - 9", "9 - x", false},
        {"(x + 9)(x - 9)", "(x + 9)(x + 9)", false},
        {"x^{2}", "2^{x}", false},
        {"x^{2}", "xx", false},
        {"{3|4}", "{4|3}", false},
        {"x = 5", "5 = x", false},
        {"-(x + 1)", "(-x - 1)", false},
        {"(x)", "x", false},
        {"05", "5", false},
        {"12", "21", false},
        {"x + y", "xy", false},
        {"x + x", "x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(same(c.a, c.b), c.same) << c.a << " and " << c.b;
}

// Each line must be refused as a whole. A number may stand before a letter, as in 5x, but not
// after one: x2 is no product here. Empty exponents, empty denominators and an empty side of an
// equation are refused as well.
TEST(MathReader, LinesItDoesNotRead) {
    MathTree t;
    for (const char* notation :
         {"x2", "3 4", "2{3|4}", "(x + 1", "x + 1)", "5 +", "--5", "x -- 5", "*x", "x*", "x^{}",
          "x^{2}^{3}", "25%", "x > 3", "x/2", "x = ", "{x|}", "(x + 1)2", "x_1"}) {
        const std::string line = typed(notation);
        EXPECT_FALSE(read_math_line(line.c_str(), &t)) << notation;
    }
    // Printed words are text, however their letters would read as a product.
    const std::string ratio = math_line("[2] to [3]");
    EXPECT_FALSE(read_math_line(ratio.c_str(), &t));
    // Here the printed part is a single letter and an equals sign, which reads as mathematics
    // together with the typed 5.
    const std::string solution = math_line("x = [5]");
    EXPECT_TRUE(read_math_line(solution.c_str(), &t));
}

// Nesting has a limit somewhere from 10 brackets, which must read, to 29, since 30 must be refused
// rather than overrun the tree.
TEST(MathReader, DeepOrLongLinesStayWithinTheTree) {
    MathTree t;
    const std::string deep = typed(std::string(30, '(') + "x" + std::string(30, ')'));
    EXPECT_FALSE(read_math_line(deep.c_str(), &t));
    const std::string shallow = typed(std::string(10, '(') + "x" + std::string(10, ')'));
    EXPECT_TRUE(read_math_line(shallow.c_str(), &t));
    std::string many;
    // Ninety-nine times "x+" and a last x make a sum of 100 terms in 199 characters, which must
    // fit the MATH_NODES of the tree.
    for (int k = 0; k < 99; ++k)
        many += "x+";
    many += "x";
    const std::string long_sum = typed(many);
    ASSERT_TRUE(read_math_line(long_sum.c_str(), &t));
    EXPECT_LE(t.count, MATH_NODES);
    // The same 199 characters, now all factors with no sign between them.
    std::string products(199, 'x');
    const std::string long_product = typed(products);
    EXPECT_TRUE(read_math_line(long_product.c_str(), &t));
}

}  // namespace
