// SPDX-License-Identifier: GPL-3.0-or-later
// The course generator's own random source. The standard distributions differ
// between library implementations, so the same seed would not give the same
// course everywhere; this one is fixed bit for bit. So is the order of the
// draws: the arguments of one call are worked out in an order each compiler
// chooses, so no call takes two draws; each is made in a statement of its own.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace course {

struct Rng {
    std::uint64_t state;

    explicit Rng(std::uint64_t seed) : state(seed) {}

    // splitmix64: small, fast and well mixed for a generator of exercises.
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    int range(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A whole number from lo to hi whose size is at least 1 (never 0), of either
    // sign. A 0 is drawn again; a range that keeps giving 0 holds nothing else.
    int nonzero(int lo, int hi) {
        for (int tries = 0; tries < 64; ++tries) {
            const int v = range(lo, hi);
            if (v != 0)
                return v;
        }
        throw std::logic_error("no number but 0 from " + std::to_string(lo) + " to " +
                               std::to_string(hi));
    }
    int sign() { return range(0, 1) ? 1 : -1; }
    // A size from lo to hi with a sign, the sign drawn first.
    int signed_range(int lo, int hi) {
        const int s = sign();
        return s * range(lo, hi);
    }
    bool coin() { return range(0, 1) == 1; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size()) - 1))];
    }
};

// A problem drawn again when its draw makes none: terms that cancel, a factor
// with a common factor of its own. Such draws are rare in every tier, so one that
// keeps coming is a fault of the generator, said rather than waited on.
class Redraws {
  public:
    explicit Redraws(const char* what) : what_(what) {}
    void next() {
        if (++count_ > MAX_REDRAWS)
            throw std::logic_error(std::string(what_) + ": no draw makes a problem");
    }

  private:
    static constexpr int MAX_REDRAWS = 10000;
    const char* what_;
    int count_ = 0;
};

}  // namespace course
