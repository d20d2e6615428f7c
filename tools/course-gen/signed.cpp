// Positive and negative numbers: add, subtract, multiply, divide.
#include <cstdlib>
#include <string>

#include "course-gen/poly.h"
#include "course-gen/topic.h"

namespace course {

namespace {

std::string num(long long v) {
    return std::to_string(v);
}

// An operand after an operation sign, in brackets when negative, as plain text.
std::string operand(long long v) {
    return v < 0 ? "(" + num(v) + ")" : num(v);
}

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
    if ((a < 0) == (b < 0)) {
        look = {line_of("Same signs"), line_of("so add the sizes")};
        sizes = {line_of(num(sa) + " + " + num(sb) + " = " + num(sa + sb))};
        if (with_hints) {
            hint(p, "same signs so add", num(sa) + " + " + num(sb) + " = " + num(sa + sb));
            hint(p, a < 0 ? "both are negative" : "both are positive", "so the sum is " + num(s));
        }
    } else {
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

Problem add_problem(Rng& rng, int tier) {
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
    do {
        switch (tier) {
            case 0:
                terms = {-rng.range(1, 9), -rng.range(1, 9)};
                break;
            case 1: {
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
    } while ((terms.size() == 2 && terms[0] == -terms[1]) || no_negative());
    long long total = 0;
    for (long long t : terms)
        total += t;
    p.lines[0] = line_of(sum_text(terms));
    p.answers[0] = number_answer(total);
    p.answers[1] = answer_line();
    if (terms.size() == 2) {
        add_two(p, terms[0], terms[1], true);
    } else {
        const long long first = terms[0] + terms[1];
        hint(p, "add from the left", sum_text({terms[0], terms[1]}) + " = " + num(first));
        hint(p, "then add the last", sum_text({first, terms[2]}) + " = " + num(total));
    }
    hint(p, p.lines[0], line_of("= " + num(total)));
    return p;
}

Problem sub_problem(Rng& rng, int tier) {
    Problem p;
    long long a = 0, b = 0;
    switch (tier) {
        case 0:
            a = rng.range(1, 8);
            b = a + rng.range(1, 9);
            break;
        case 1:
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
            a = rng.sign() * rng.range(10, 60);
            b = rng.sign() * rng.range(5, 60);
    }
    const long long d = a - b;
    p.lines[0] = line_of(num(a) + " - " + operand(b));
    p.answers[0] = number_answer(d);
    p.answers[1] = answer_line();
    const std::string as_sum = num(a) + " + " + operand(-b);
    hint(p, "to subtract add", "the opposite of " + num(b));
    hint(p, p.lines[0], line_of("= " + as_sum));
    hint(p, p.lines[0], line_of("= " + num(d)));
    p.steps = {{line_of("The opposite of " + num(b)), line_of("is " + num(-b))},
               {line_of(as_sum)},
               {line_of(as_sum + " = " + num(d))}};
    return p;
}

std::string product_text(const std::vector<long long>& factors) {
    std::string s;
    for (long long f : factors)
        s += "(" + num(f) + ")";
    return s;
}

Problem mul_problem(Rng& rng, int tier) {
    Problem p;
    std::vector<long long> f;
    switch (tier) {
        case 0: {
            const int s = rng.sign();
            f = {s * rng.range(2, 9), -s * rng.range(2, 9)};
            break;
        }
        case 1:
            f = {-rng.range(2, 9), -rng.range(2, 9)};
            break;
        case 2:
            f = {rng.sign() * rng.range(11, 25), rng.sign() * rng.range(2, 9)};
            break;
        case 3:
            f = {rng.sign() * rng.range(2, 6), rng.sign() * rng.range(2, 6),
                 rng.sign() * rng.range(2, 6)};
            break;
        default:
            f = {rng.sign() * rng.range(1, 5), rng.sign() * rng.range(2, 5),
                 rng.sign() * rng.range(1, 5), rng.sign() * rng.range(2, 5)};
    }
    long long prod = 1, size = 1;
    int minus = 0;
    std::string sizes;
    for (long long x : f) {
        prod *= x;
        size *= std::llabs(x);
        minus += x < 0;
        sizes += (sizes.empty() ? "" : " * ") + num(std::llabs(x));
    }
    p.lines[0] = line_of(product_text(f));
    p.answers[0] = number_answer(prod);
    p.answers[1] = answer_line();
    const MathLine count =
        line_of(std::to_string(minus) + (minus == 1 ? " minus sign" : " minus signs"));
    const MathLine makes = line_of(minus % 2 ? "odd so negative" : "even so positive");
    hint(p, "multiply the sizes", sizes + " = " + num(size));
    hint(p, count, makes);
    hint(p, p.lines[0], line_of("= " + num(prod)));
    p.steps = {{line_of(sizes + " = " + num(size))},
               {count, makes},
               {line_of(product_text(f) + " = " + num(prod))}};
    return p;
}

Problem div_problem(Rng& rng, int tier) {
    Problem p;
    long long q = 0, d = 0;
    switch (tier) {
        case 0:
            q = -rng.range(2, 9);
            d = rng.range(2, 9);
            break;
        case 1:
            q = -rng.range(2, 9);
            d = -rng.range(2, 9);
            break;
        case 2:
            q = rng.range(2, 9);
            d = -rng.range(2, 9);
            break;
        case 3:
            q = rng.sign() * rng.range(10, 25);
            d = rng.sign() * rng.range(2, 6);
            break;
        default:
            q = rng.sign() * rng.range(2, 9);
            d = rng.sign() * rng.range(11, 19);
    }
    const long long n = q * d;
    p.lines[0] = plain_line();
    put_frac(p.lines[0], num(n), num(d));
    p.answers[0] = number_answer(q);
    p.answers[1] = answer_line();
    const bool same = (n < 0) == (d < 0);
    hint(p, num(std::llabs(n)) + " divided by " + num(std::llabs(d)), "is " + num(std::llabs(q)));
    hint(p, same ? "same signs" : "different signs",
         same ? "so it is positive" : "so it is negative");
    MathLine worked = p.lines[0];
    put(worked, " = " + num(q));
    hint(p, p.lines[0], line_of("= " + num(q)));
    p.steps = {{line_of(num(std::llabs(n)) + " divided by " + num(std::llabs(d))),
                line_of("is " + num(std::llabs(q)))},
               {line_of(same ? "Same signs" : "Different signs"),
                line_of(same ? "so positive" : "so negative")},
               {worked}};
    return p;
}

}  // namespace

void add_signed_topics(std::vector<Topic>& topics) {
    topics.push_back({"SIGNED.ADD",
                      5,
                      add_problem,
                      {
                          "&First look at the signs of the two",
                          "numbers. Are they the same, or",
                          "different?",
                          "&The size of a number is how far it",
                          "is from 0: the size of -7 is 7.",
                          "Same signs: add the sizes.",
                          "Different signs: take the smaller",
                          "size from the larger size.",
                          "&Give the answer the sign of the",
                          "number with the larger size. Type",
                          "the sign in the first blank: - for",
                          "a negative answer, + (or nothing)",
                          "for a positive one.",
                      },
                      {2, 3}});
    topics.push_back({"SIGNED.SUB",
                      5,
                      sub_problem,
                      {
                          "&To subtract a number, add its",
                          "opposite. The opposite of a number",
                          "has the other sign: the opposite of",
                          "-4 is 4, and of 4 it is -4.",
                          "&Write the problem again as an",
                          "addition: keep the first number,",
                          "change - into + and write the",
                          "opposite of the second number.",
                          "&Now add as you learned: same signs,",
                          "add the sizes; different signs,",
                          "subtract them and keep the sign of",
                          "the larger size. Type the sign, -",
                          "or +, in the answer's first blank.",
                      },
                      {1, 3}});
    topics.push_back({"SIGNED.MUL",
                      5,
                      mul_problem,
                      {
                          "&Numbers side by side in brackets",
                          "are multiplied: (-3)(4) means -3",
                          "times 4. First multiply the sizes",
                          "and forget the signs for a moment:",
                          "3 * 4 = 12 (* means times).",
                          "&Now count the minus signs. An even",
                          "count (0, 2, 4) makes the product",
                          "positive. An odd count (1, 3) makes",
                          "it negative.",
                          "&Put the sign in front of the",
                          "product: type - or + in the first",
                          "blank of the answer, like -12.",
                      },
                      {0, 3}});
    topics.push_back({"SIGNED.DIV",
                      5,
                      div_problem,
                      {
                          "&A fraction bar means divide: the",
                          "top number divided by the bottom",
                          "one. First divide the sizes and",
                          "forget the signs for a moment.",
                          "&Then look at the signs. Same signs",
                          "give a positive quotient. Different",
                          "signs give a negative quotient.",
                          "&Put the sign in front. Type - or +",
                          "in the first blank of the answer,",
                          "like -4.",
                      },
                      {0, 1}});
}

}  // namespace course
