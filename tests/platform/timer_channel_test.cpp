// SPDX-License-Identifier: GPL-3.0-or-later
// The timer channel judged by when its output flips, as a scope on its pin
// would see it.
#include "platform/hardware/timer_channel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pc::TimerChannel2;

// What the program does to the channel, at a clock.
struct Write {
    std::uint64_t clock;
    enum { COUNT, GATE } what;
    std::uint32_t value;  // the count (both bytes), or the gate
};

// The edges up to until, with the writes taken in their turn; an edge at the
// very clock of a write comes first, as the synthesiser takes it.
std::vector<std::uint64_t> edges(TimerChannel2& timer, const std::vector<Write>& writes,
                                 std::uint64_t until) {
    std::vector<std::uint64_t> seen;
    auto run_to = [&](std::uint64_t clock) {
        while (timer.next_edge() <= clock) {
            seen.push_back(timer.next_edge());
            timer.take_edge();
        }
    };
    for (const Write& w : writes) {
        run_to(w.clock);
        if (w.what == Write::GATE) {
            timer.set_gate(w.clock, w.value != 0);
        } else {
            timer.write_count(w.clock, static_cast<std::uint8_t>(w.value & 0xFF));
            timer.write_count(w.clock, static_cast<std::uint8_t>(w.value >> 8));
        }
    }
    run_to(until);
    return seen;
}

TEST(TimerChannel2, FlipsAtTheHalfCyclesOfItsCount) {
    const struct {
        const char* name;
        std::vector<Write> writes;
        std::uint64_t until;
        std::vector<std::uint64_t> edges;
    } cases[] = {
        {"an even count: equal halves",
         {{0, Write::COUNT, 100}, {10, Write::GATE, 1}},
         260,
         {60, 110, 160, 210, 260}},
        {"an odd count: high one clock longer than low",
         {{0, Write::COUNT, 101}, {100, Write::GATE, 1}},
         302,
         {151, 201, 252, 302}},
        {"count 0 counts 65536",
         {{0, Write::COUNT, 0}, {0, Write::GATE, 1}},
         140000,
         {32768, 65536, 98304, 131072}},
        {"a count written mid-cycle waits for the half cycle's end",
         {{0, Write::COUNT, 100}, {0, Write::GATE, 1}, {70, Write::COUNT, 300}},
         700,
         {50, 100, 250, 400, 550, 700}},
        {"a count written with the gate low waits for the gate",
         {{0, Write::COUNT, 80}, {500, Write::GATE, 1}},
         600,
         {540, 580}},
        {"a low gate stops it; a rising one starts a fresh cycle",
         {{0, Write::COUNT, 100},
          {0, Write::GATE, 1},
          {120, Write::GATE, 0},
          {1000, Write::GATE, 1}},
         1100,
         {50, 100, 1050, 1100}},
        {"a count written to a steady timer takes over at once",
         {{0, Write::COUNT, 30}, {0, Write::GATE, 1}, {200, Write::COUNT, 90}},
         300,
         {245, 290}},
        {"a steady count mid-tone ends the edges at the half cycle",
         {{0, Write::COUNT, 100}, {0, Write::GATE, 1}, {10, Write::COUNT, 20}},
         1000,
         {50}},
    };
    for (const auto& c : cases) {
        TimerChannel2 timer;
        EXPECT_EQ(edges(timer, c.writes, c.until), c.edges) << c.name;
    }
}

TEST(TimerChannel2, ItsLevelIsHighWithTheGateLowAndItsDutyCycleWhenSteady) {
    TimerChannel2 timer;
    EXPECT_EQ(timer.level(), 1.0);
    timer.write_count(0, 59);
    timer.write_count(0, 0);
    EXPECT_EQ(timer.level(), 1.0);  // counted only once the gate rises
    timer.set_gate(0, true);
    EXPECT_EQ(timer.next_edge(), TimerChannel2::NO_EDGE);
    EXPECT_DOUBLE_EQ(timer.level(), 30.0 / 59.0);

    timer.write_count(10, 60);
    timer.write_count(10, 0);
    EXPECT_EQ(timer.level(), 1.0);  // the lowest pitch it still plays starts high
    EXPECT_EQ(timer.next_edge(), 40u);
    timer.take_edge();
    EXPECT_EQ(timer.level(), 0.0);
    timer.set_gate(50, false);
    EXPECT_EQ(timer.level(), 1.0);
    EXPECT_EQ(timer.next_edge(), TimerChannel2::NO_EDGE);
}

}  // namespace
