// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's words and tap places kept (screen_words.h).
#include "platform/harness/screen_words.h"

#include <algorithm>

namespace pc {
namespace {

// Words as they are said: runs of blanks made one, none at either end.
std::string tidy(const std::string& words) {
    std::string out;
    for (char c : words.substr(0, ScreenWords::MAX_WORDS)) {
        const bool blank = c == ' ' || static_cast<unsigned char>(c) < 32;
        if (blank && (out.empty() || out.back() == ' '))
            continue;
        out += blank ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

constexpr int SMALL_TEXT_ROWS = 8;  // a line of the small font, prose

// Texts on one line: their rows overlap, as a number drawn a row above its
// label's does.
bool one_line(const Cells& a, const Cells& b) {
    return a.top <= b.bottom && b.top <= a.bottom;
}

constexpr int WIDE_GAP = 4;  // blank cells between the columns of a line

// Pieces said one after another. The texts of one line close together read
// as the line does: glued where they touch on the screen (#1, 83%), but for a
// label's colon and a comma's list (#3, 5), else a blank between. Lines, and
// columns apart on one, end as sentences do, but for a line of prose that goes
// on with a small letter: the rest of the sentence above it.
void join(std::string& out, const Cells* before, const Cells& place, const std::string& piece) {
    if (piece.empty())
        return;
    if (!out.empty()) {
        const char last = out.back();
        const bool prose = place.bottom - place.top == SMALL_TEXT_ROWS - 1;
        const bool goes_on = prose && piece[0] >= 'a' && piece[0] <= 'z';
        if (before != nullptr && one_line(*before, place) && place.left > before->right &&
            place.left - before->right <= WIDE_GAP)
            out += place.left == before->right + 1 && last != ',' && last != ':' ? "" : " ";
        else
            out +=
                goes_on || last == '.' || last == '!' || last == '?' || last == ':' || last == ','
                    ? " "
                    : ". ";
    }
    out += piece;
}

bool same_place(const Cells& a, const Cells& b) {
    return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right;
}

}  // namespace

void ScreenWords::in_reading_order(std::vector<Text>& texts) {
    // Top to bottom, then each line (the texts whose rows meet the first's of
    // it) left to right.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Text& a, const Text& b) { return a.place.top < b.place.top; });
    for (auto line = texts.begin(); line != texts.end();) {
        auto end = line + 1;
        while (end != texts.end() && one_line(line->place, end->place))
            ++end;
        std::stable_sort(line, end,
                         [](const Text& a, const Text& b) { return a.place.left < b.place.left; });
        line = end;
    }
}

void ScreenWords::keep(std::vector<Text>& list, const Text& text) {
    if (list.size() >= MAX_SAID)
        list.erase(list.begin());
    list.push_back(text);
}

void ScreenWords::show(const Cells& place, const std::string& words, bool said) {
    clear(place);
    const std::string w = tidy(words);
    if (w.empty())
        return;
    // The same text drawn again where it was a moment ago (a band redrawn
    // round a message) is nothing new.
    for (const Text& t : vanished_)
        if (same_place(t.place, place) && t.words == w)
            said = false;
    if (texts_.size() >= MAX_TEXTS)
        texts_.erase(texts_.begin());
    texts_.push_back(Text{place, w, said, stamp_++});
    unsaid_ = unsaid_ || said;
}

void ScreenWords::clear(const Cells& place) {
    if (place.top <= 0 && place.bottom >= NEW_SCREEN_ROWS - 1 && place.left <= 0 &&
        place.right >= SCREEN_CELLS - 1) {
        clear_all();
        return;
    }
    // A text painted over before it was said was still seen: it is said in
    // its turn all the same.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->place.overlaps(place)) {
            ++it;
            continue;
        }
        keep(it->fresh ? gone_ : vanished_, *it);
        it = texts_.erase(it);
    }
}

void ScreenWords::clear_all() {
    for (const Text& t : gone_)
        keep(earlier_, t);
    for (const Text& t : texts_)
        if (t.fresh)
            keep(earlier_, t);
    gone_.clear();
    texts_.clear();
    vanished_.clear();
    new_screen_ = true;
}

void ScreenWords::say(const std::string& words) {
    const std::string w = tidy(words);
    if (!w.empty()) {
        keep(gone_, Text{Cells{}, w, true, stamp_++});
        unsaid_ = true;
    }
}

std::string ScreenWords::utterance() {
    // A new screen is read top to bottom; a change in the order it came, and
    // what is said by itself (where the cursor went) after what was drawn.
    std::vector<Text> fresh;
    for (Text& t : texts_)
        if (t.fresh) {
            fresh.push_back(t);
            t.fresh = false;
        }
    auto by_stamp = [](const Text& a, const Text& b) { return a.stamp < b.stamp; };
    if (new_screen_) {
        in_reading_order(fresh);
        fresh.insert(fresh.end(), gone_.begin(), gone_.end());
    } else {
        fresh.insert(fresh.end(), gone_.begin(), gone_.end());
        std::stable_sort(fresh.begin(), fresh.end(), by_stamp);
    }
    std::string out;
    const Cells* before = nullptr;
    for (const std::vector<Text>* list : {&earlier_, &fresh})
        for (const Text& t : *list) {
            join(out, before, t.place, t.words);
            before = &t.place;
        }
    earlier_.clear();
    gone_.clear();
    vanished_.clear();
    new_screen_ = false;
    unsaid_ = false;
    return out;
}

std::string ScreenWords::screen() const {
    std::vector<Text> all = texts_;
    in_reading_order(all);
    std::string out;
    for (const Text& t : all)
        out += t.words + "\n";
    return out;
}

void TapPlaces::offer(const Cells& place, const std::string& keys) {
    if (places_.size() >= MAX_PLACES || keys.empty() || keys.size() > MAX_KEYS)
        return;
    places_.emplace_back(place, keys);
}

void TapPlaces::clear(const Cells& place) {
    std::erase_if(places_, [&](const auto& p) { return p.first.overlaps(place); });
}

const std::string* TapPlaces::keys_at(int row, int col) const {
    for (auto it = places_.rbegin(); it != places_.rend(); ++it)
        if (it->first.holds(row, col))
            return &it->second;
    return nullptr;
}

}  // namespace pc
