// SPDX-License-Identifier: GPL-3.0-or-later
// What the course's check holds a factored answer and a pair of answer lines
// to: factors that factor no further, and blanks that take the two solutions
// of an equation in either order.
#include <gtest/gtest.h>

#include "course-gen/math_value.h"
#include "course-gen/typed_answers.h"
#include "course-gen/written_form.h"
#include "support/math_notation.h"

namespace {

using test_support::math_line;

// The sign decides the first two rows: 2x^2(x^2 - 9) stops short because x^2 - 9 is (x + 3)(x -
// 3), while x^2 + 9 has no such split and passes. In the last row the value is right and only the
// order of the terms inside the bracket is at fault.
TEST(CourseForms, FactoredAnswersFactorNoFurther) {
    const struct {
        const char* problem;
        const char* answer;
        const char* fault;  // empty: none
    } cases[] = {
        {"2x^{4} - 18x^{2}", "[2x]^{[2]}([x]^{[2]} [-] [9])", "factors further"},
        {"2x^{4} + 18x^{2}", "[2x]^{[2]}([x]^{[2]} [+] [9])", ""},
        {"3x^{3} + 3x^{2} - 6x", "[3x]([x]^{[2]} [+] [x] [-] [2])", "factors further"},
        {"6x^{3} + 3x^{2} + 9x", "[3x]([2x]^{[2]} [+] [x] [+] [3])", ""},
        {"4x^{2} - 9y^{2}", "([2x] [+] [3y])([2x] [-] [3y])", ""},
        {"2x^{2} + 4x", "[2]([x]^{[2]} [+] [2x])", "factor left to take out"},
        {"6x + 9", "[3]([2x] [+] [3])", ""},
        {"6x + 9", "[3]([3] [+] [2x])", "descending"},
    };
    for (const auto& c : cases) {
        const std::string answer = math_line(c.answer);
        // The check needs the problem's value beside the split answer.
        const std::string fault =
            course::factoring_fault(course::factored(answer), course::value(math_line(c.problem)));
        // An accepted row must give no fault at all; a refused one is matched by a fragment of its
        // message.
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.answer;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.answer << " gave " << fault;
    }
}

// Swapped solutions must fit each other's blanks: -11 takes three characters and +0 only two, so
// neither order of that pair may pass.
TEST(CourseForms, TwoSolutionsFitEachOthersBlanks) {
    const struct {
        const char* first;
        const char* second;
        // This flag brings in the comparison of the two lines: +2 beside -10 differs in width too,
        // yet has no fault while it is false.
        bool either_order;
        const char* fault;
    } cases[] = {
        {"x = [-3]", "x = [+5]", true, ""},
        {"x = [-11]", "x = [+0]", true, "too narrow"},
        {"x = [+0]", "x = [+11]", true, "too narrow"},
        {"x = [+2]", "y = [-10]", false, ""},  // x and y are never swapped
        {"x = [+2]", "y = [-1]", true, "print differently"},
        {"[2x]", "", false, ""},
    };
    for (const auto& c : cases) {
        course::Problem p;
        p.answers[0].bytes = math_line(c.first);
        p.answers[1].bytes = math_line(c.second);
        p.either_order = c.either_order;
        const std::string fault = course::typing_fault(p);
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.first << " / " << c.second;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos)
                << c.first << " / " << c.second << " gave " << fault;
    }
}

}  // namespace
