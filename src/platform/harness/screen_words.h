// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's text as the lesson says it is, kept for those who listen: each
// text in its place, and what is still to be said (a new screen, top to
// bottom; a change; a word said by itself). The page's live region and the
// window's speech are told the same, and the trace records it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pc {

// Pixel rows top..bottom, cells left..right, both ends included.
struct Cells {
    int top = 0, bottom = -1, left = 0, right = -1;
    bool overlaps(const Cells& o) const {
        return top <= o.bottom && o.top <= bottom && left <= o.right && o.left <= right;
    }
    bool holds(int row, int col) const {
        return row >= top && row <= bottom && col >= left && col <= right;
    }
};

class ScreenWords {
  public:
    // Bounds a lesson that draws without end (an animation's text) and a word
    // that never ends: the oldest texts and words go first.
    static constexpr std::size_t MAX_TEXTS = 256, MAX_WORDS = 600, MAX_SAID = 32;
    // Painting over this much of the screen, the rows above its bottom line
    // of text across its 40 cells, makes a new screen.
    static constexpr int NEW_SCREEN_ROWS = 192, SCREEN_CELLS = 40;

    void show(const Cells& place, const std::string& words, bool said);
    void clear(const Cells& place);
    // The whole screen cleared: what follows is a new screen.
    void clear_all();
    void say(const std::string& words);

    // Something was shown or said since the last utterance (asked at every
    // look at the keyboard, so it costs nothing).
    bool pending() const { return unsaid_; }
    // What is to be said now, and nothing again after: what came before the
    // last new screen, then the new screen top to bottom or the change in the
    // order it came, then the words said by themselves.
    std::string utterance();
    // Every text on the screen, top to bottom and left to right, a line each.
    std::string screen() const;

  private:
    struct Text {
        Cells place;
        std::string words;
        bool fresh;           // not said yet
        std::uint64_t stamp;  // the order texts and words came in
    };
    static void in_reading_order(std::vector<Text>& texts);
    static void keep(std::vector<Text>& list, const Text& text);

    std::vector<Text> texts_;     // on the screen now
    std::vector<Text> earlier_;   // not said, from before the last new screen
    std::vector<Text> gone_;      // not said, painted over, or said by themselves
    std::vector<Text> vanished_;  // said, then painted over since the last utterance
    std::uint64_t stamp_ = 0;
    bool new_screen_ = false;
    bool unsaid_ = false;
};

// The places a tap answers, each with the keys it types.
class TapPlaces {
  public:
    static constexpr std::size_t MAX_PLACES = 128, MAX_KEYS = 512;

    void offer(const Cells& place, const std::string& keys);
    void clear(const Cells& place);
    void clear_all() { places_.clear(); }
    // The keys of the place at pixel row row, cell col (the last offered of
    // those that hold it), or nullptr.
    const std::string* keys_at(int row, int col) const;

  private:
    std::vector<std::pair<Cells, std::string>> places_;
};

}  // namespace pc
