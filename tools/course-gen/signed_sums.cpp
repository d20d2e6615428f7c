// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and subtracting positive and negative numbers.
#include <cstdlib>
#include <string>
#include <vector>

#include "course-gen/signed_problems.h"

namespace course {

namespace {

// An operand after an operation sign, in brackets when negative, as plain text.
std::string operand(long long v) {
    return v < 0 ? "(" + num(v) + ")" : num(v);
}

// Needs at least one term, since the first is read without a check. It stands without brackets
// even when negative; the later ones go through operand: -3 + (-5) + 2.
std::string sum_text(const std::vector<long long>& terms) {
    std::string s = num(terms[0]);
    for (std::size_t i = 1; i < terms.size(); ++i) {
        s += " + " + operand(terms[i]);
    }
    return s;
}

// The steps of adding two numbers, as hint lines and as example lines.
void add_two(Problem& p, long long a, long long b, bool with_hints) {
    const long long sa = std::llabs(a), sb = std::llabs(b), s = a + b;
    std::vector<MathLine> look, sizes;
    // For -4 and -7 both tests are true, so the sizes are added, 4 + 7 = 11, and the sum s is -11.
    if ((a < 0) == (b < 0)) {
        look = {line_of("Same signs"), line_of("so add the sizes")};
        sizes = {line_of(num(sa) + " + " + num(sb) + " = " + num(sa + sb))};
        if (with_hints) {
            hint(p, "same signs so add", num(sa) + " + " + num(sb) + " = " + num(sa + sb));
            hint(p, a < 0 ? "both are negative" : "both are positive", "so the sum is " + num(s));
        }
    } else {
        // For 5 and -12, big is 12, small is 5 and wins is -12, so the lines show 12 - 5 = 7 and a
        // sum of -7. Equal sizes would make b win with a sum of 0, which is why the caller draws
        // such pairs again.
        const long long big = sa > sb ? sa : sb, small = sa > sb ? sb : sa;
        const long long wins = sa > sb ? a : b;
        look = {line_of("Signs differ"), line_of("so subtract the sizes")};
        sizes = {line_of(num(big) + " - " + num(small) + " = " + num(big - small))};
        if (with_hints) {
            hint(p, "different signs so",
                 "subtract " + num(big) + " - " + num(small) + " = " + num(big - small));
            hint(p, "the sign of " + num(wins) + " wins", "so the sum is " + num(s));
        }
    }
    p.steps = {look, sizes, {line_of(sum_text({a, b}) + " = " + num(s))}};
}

}  // namespace

Problem add_signed_problem(Rng& rng, int tier) {
    Problem p;
    std::vector<long long> terms;
    // Two numbers of one size and opposite signs have no sign that wins; the
    // hints would not fit them. A sum of positive numbers only has no sign to
    // work out.
    auto no_negative = [&terms] {
        for (long long t : terms)
            if (t < 0)
                return false;
        return true;
    };
    // Draws until the terms make a usable problem. Redraws counts the failed rounds and throws
    // once there are too many, so the loop cannot run forever.
    for (Redraws redraws("signed sum");; redraws.next()) {
        switch (tier) {
            case 0:
                terms = {-rng.range(1, 9), -rng.range(1, 9)};
                break;
            case 1: {
                // The sign is drawn once and turned for the second number, so the two signs always
                // differ.
                const int s = rng.sign();
                terms = {s * rng.range(1, 9), -s * rng.range(1, 9)};
                break;
            }
            case 2: {
                const int s = rng.sign();
                terms = {s * rng.range(10, 49), -s * rng.range(2, 39)};
                break;
            }
            case 3:
                terms = {rng.nonzero(-60, 60), rng.nonzero(-60, 60)};
                break;
            default:
                terms = {rng.nonzero(-20, 20), rng.nonzero(-20, 20), rng.nonzero(-20, 20)};
        }
        // The test for cancelling covers pairs only: 7 and -7 are drawn again, while 5, -5 and 3
        // may stay, because their hints add from the left and name no winning sign. The test for a
        // negative applies to both lengths.
        if ((terms.size() != 2 || terms[0] != -terms[1]) && !no_negative())
            break;
    }
    long long total = 0;
    for (long long t : terms)
        total += t;
    p.lines[0] = line_of(sum_text(terms));
    p.answers[0] = number_answer(total);
    p.answers[1] = answer_line();
    if (terms.size() == 2) {
        add_two(p, terms[0], terms[1], true);
    } else {
        // Three numbers are added in two stages: 8, -12 and 5 give 8 + (-12) = -4, then -4 + 5 =
        // 1. Only add_two fills in p.steps, so this branch sets hints alone.
        const long long first = terms[0] + terms[1];
        hint(p, "add from the left", sum_text({terms[0], terms[1]}) + " = " + num(first));
        hint(p, "then add the last", sum_text({first, terms[2]}) + " = " + num(total));
    }
    // Comes last for both lengths, so the full answer is shown only after the hints that lead to
    // it.
    hint(p, p.lines[0], line_of("= " + num(total)));
    return p;
}

Problem sub_signed_problem(Rng& rng, int tier) {
    Problem p;
    long long a = 0, b = 0;
    switch (tier) {
        case 0:
            a = rng.range(1, 8);
            // Drawing b as a plus at least 1 keeps the difference below 0: a = 3 and a draw of 4
            // give 3 - 7 = -4.
            b = a + rng.range(1, 9);
            break;
        case 1:
            // A plain range could give 0 here, as the limits lie on both sides of it.
            a = rng.nonzero(-9, 9);
            b = -rng.range(1, 9);
            break;
        case 2:
            a = -rng.range(1, 9);
            b = rng.range(1, 9);
            break;
        case 3:
            a = -rng.range(1, 9);
            b = -rng.range(1, 9);
            break;
        default:
            a = rng.signed_range(10, 60);
            b = rng.signed_range(5, 60);
    }
    const long long d = a - b;
    p.lines[0] = line_of(num(a) + " - " + operand(b));
    p.answers[0] = number_answer(d);
    p.answers[1] = answer_line();
    // Turning b before operand decides the brackets: 4 - 9 becomes 4 + (-9), while -3 - (-5)
    // becomes -3 + 5. The value stays d, so the last hint and the last step can use d as the
    // result of this sum.
    const std::string as_sum = num(a) + " + " + operand(-b);
    hint(p, "to subtract add", "the opposite of " + num(b));
    hint(p, p.lines[0], line_of("= " + as_sum));
    hint(p, p.lines[0], line_of("= " + num(d)));
    p.steps = {{line_of("The opposite of " + num(b)), line_of("is " + num(-b))},
               {line_of(as_sum)},
               {line_of(as_sum + " = " + num(d))}};
    return p;
}

}  // namespace course
