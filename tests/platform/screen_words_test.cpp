// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's text kept for those who listen, and the places a tap answers.
#include "platform/harness/screen_words.h"

#include <gtest/gtest.h>

namespace {

using pc::Cells;
using pc::ScreenWords;

Cells line(int row, int col, int length) {
    return Cells{row, row + 7, col, col + length - 1};
}

TEST(ScreenWords, ANewScreenIsSaidTopToBottomAndAChangeInTheOrderItCame) {
    ScreenWords w;
    w.clear_all();
    w.show(line(183, 1, 14), "<Esc>: Score", true);  // drawn first, said last
    w.show(line(13, 10, 10), "x squared", true);
    w.say("blank 1 of 2");
    EXPECT_EQ(w.utterance(), "x squared. <Esc>: Score. blank 1 of 2");
    EXPECT_FALSE(w.pending());
    EXPECT_EQ(w.utterance(), "");

    // A message painted over before the program looked for a key is said all
    // the same, before what replaced it; the band drawn again round it, with
    // the same text in the same place, is nothing new.
    w.show(line(183, 15, 10), "Try again.", true);
    w.clear(Cells{182, 190, 1, 38});
    w.show(line(183, 1, 14), "<Esc>: Score", true);
    w.say("blank 1 of 2");
    EXPECT_EQ(w.utterance(), "Try again. blank 1 of 2");
    EXPECT_EQ(w.screen(), "x squared\n<Esc>: Score\n");

    // What was on screen before a new one and never said comes first.
    w.show(line(183, 12, 16), "Congratulations!", true);
    w.clear(Cells{0, 191, 0, 39});
    w.show(line(13, 10, 10), "negative 5", true);
    EXPECT_EQ(w.utterance(), "Congratulations! negative 5");
    EXPECT_EQ(w.screen(), "negative 5\n");
}

TEST(ScreenWords, ALineOfProseThatGoesOnIsTheSameSentence) {
    ScreenWords w;
    w.clear_all();
    w.show(line(140, 2, 30), "Find the greatest common factor", true);
    w.show(line(150, 2, 30), "of all the terms", true);
    w.show(Cells{100, 119, 10, 20}, "negative 14 x", true);  // the large font's words
    w.say("blank 1 of 2");
    EXPECT_EQ(w.utterance(),
              "negative 14 x. Find the greatest common factor of all the terms. blank 1 of 2");
}

// The score screen as the lesson draws it: a figure a row above its label's,
// a sign in a text of its own beside its number, a list of missed problems
// that wraps.
TEST(ScreenWords, TextsOfOneLineReadAsTheLineDoes) {
    ScreenWords w;
    w.clear_all();
    const struct {
        int row, col;
        const char* text;
    } drawn[] = {
        {30, 2, "NAME:"},
        {30, 8, "Ann"},
        {30, 22, "DATE:"},
        {30, 28, "12/01/88"},
        {79, 29, "#"},
        {79, 30, "1"},
        {79, 33, "- #"},
        {79, 36, "12"},
        {80, 2, "Problems attempted:"},
        {109, 35, "83"},
        {109, 37, "%"},
        {109, 2, "Percentage correct:"},
        {122, 2, "Incorrect problems:"},
        {122, 21, "#"},
        {122, 22, "3"},
        {122, 23, ","},
        {122, 24, "5"},
        {122, 25, ","},
        {132, 2, "11"},
    };
    for (const auto& d : drawn)
        w.show(line(d.row, d.col, static_cast<int>(std::string(d.text).size())), d.text, true);
    EXPECT_EQ(w.utterance(),
              "NAME: Ann. DATE: 12/01/88. Problems attempted: #1 - #12. Percentage correct: 83%. "
              "Incorrect problems: #3, 5, 11");
    EXPECT_EQ(w.screen(),
              "NAME:\nAnn\nDATE:\n12/01/88\nProblems attempted:\n#\n1\n- #\n12\n"
              "Percentage correct:\n83\n%\nIncorrect problems:\n#\n3\n,\n5\n,\n11\n");
}

TEST(ScreenWords, TextUpdatedQuietlyIsKeptNotSaidAndBlanksAreTidied) {
    ScreenWords w;
    w.show(line(65, 16, 10), "An", true);
    EXPECT_EQ(w.utterance(), "An");
    w.say("n");
    w.show(line(65, 16, 10), "  Ann \n  ", false);
    EXPECT_EQ(w.utterance(), "n");
    EXPECT_EQ(w.screen(), "Ann\n");
    w.show(line(65, 16, 10), "     ", true);  // blanks only clear the place
    EXPECT_FALSE(w.pending());
    EXPECT_EQ(w.screen(), "");
}

TEST(ScreenWords, AnEndlessLessonKeepsBoundedText) {
    ScreenWords w;
    for (int i = 0; i < 10000; ++i) {
        // Places a cell apart: texts that touch read as one word.
        w.show(line(i % 200, (i % 20) * 2, 1), std::string(5000, 'a'), true);
        w.say("b");
    }
    const std::string said = w.utterance();
    EXPECT_LE(said.size(),
              (ScreenWords::MAX_TEXTS + 2 * ScreenWords::MAX_SAID) * (ScreenWords::MAX_WORDS + 2));
    EXPECT_NE(said.find(std::string(ScreenWords::MAX_WORDS, 'a')), std::string::npos);
    EXPECT_EQ(said.find(std::string(ScreenWords::MAX_WORDS + 1, 'a')), std::string::npos);
}

TEST(TapPlaces, ATapFindsTheLastPlaceOfferedThereUntilItIsPaintedOver) {
    pc::TapPlaces taps;
    taps.offer(line(64, 4, 30), "1<Enter>");
    taps.offer(line(64, 4, 2), "<Up>");
    taps.offer(line(72, 4, 30), "");                        // no keys: no place
    taps.offer(line(80, 4, 30), std::string(100000, 'x'));  // a runaway: none either
    ASSERT_NE(taps.keys_at(70, 20), nullptr);
    EXPECT_EQ(*taps.keys_at(70, 20), "1<Enter>");
    EXPECT_EQ(*taps.keys_at(64, 5), "<Up>");
    EXPECT_EQ(taps.keys_at(72, 20), nullptr);
    EXPECT_EQ(taps.keys_at(82, 20), nullptr);
    EXPECT_EQ(taps.keys_at(63, 20), nullptr);
    taps.clear(Cells{60, 66, 30, 39});
    EXPECT_EQ(taps.keys_at(70, 20), nullptr);
    EXPECT_EQ(*taps.keys_at(64, 5), "<Up>");
    for (int i = 0; i < 1000; ++i)
        taps.offer(line(0, 0, 1), "a");
    taps.clear_all();
    EXPECT_EQ(taps.keys_at(64, 5), nullptr);
}

}  // namespace
