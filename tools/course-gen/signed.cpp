// SPDX-License-Identifier: GPL-3.0-or-later
// Positive and negative numbers: add, subtract, multiply, divide; the four
// topics and the text that explains their steps.
#include "course-gen/signed_problems.h"

namespace course {

// Appends the four signed-number topics to the caller's list, each tying a problem function to the
// text that explains its steps. The functions are only handed over here, not called. The order of
// the entries matters to the reader, since the subtraction text builds on the addition text. The
// strings are lines broken by hand, often in the middle of a sentence, so a change of wording can
// move words through the lines after it.
void add_signed_topics(std::vector<Topic>& topics) {
    // The three parts that start with & follow the three steps add_two fills in: compare the
    // signs, work out the sizes, give the sum. The rule of the larger size also covers equal
    // signs, where both numbers carry the same sign.
    topics.push_back({5,
                      add_signed_problem,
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
    // "As you learned" refers to the addition topic, so this entry has to stay after it. The three
    // parts match the steps of sub_signed_problem: name the opposite, rewrite as a sum, add.
    topics.push_back({5,
                      sub_signed_problem,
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
    // The parts follow the steps of mul_signed_problem: sizes, count of minus signs, signed
    // product. For (-3)(4) that is 12, one minus sign, -12. The even counts begin with 0, so a
    // product without minus signs fits the rule too.
    topics.push_back({5,
                      mul_signed_problem,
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
    // Sizes come first and the sign second, as in div_signed_problem. The rule of same or
    // different signs is enough here because a quotient has just two numbers, so no minus signs
    // need counting.
    topics.push_back({5,
                      div_signed_problem,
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
