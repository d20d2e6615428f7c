// The course generator's own random source. The standard distributions differ
// between library implementations, so the same seed would not give the same
// course everywhere; this one is fixed bit for bit.
#pragma once

#include <cstdint>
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
    // A whole number from lo to hi whose size is at least 1 (never 0), of either sign.
    int nonzero(int lo, int hi) {
        int v = 0;
        while (v == 0) {
            v = range(lo, hi);
        }
        return v;
    }
    int sign() { return range(0, 1) ? 1 : -1; }
    bool coin() { return range(0, 1) == 1; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size()) - 1))];
    }
};

}  // namespace course
