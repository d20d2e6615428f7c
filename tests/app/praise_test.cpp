// SPDX-License-Identifier: GPL-3.0-or-later
// With sound off no jingle holds the praise on screen: it stays on its own
// until the next problem replaces it and reads the next key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"

namespace {

using Praise = AppTest;

TEST_F(Praise, StaysReadableWithSoundOff) {
    write_problems("FAC.GCF", 3);
    // Sound off, Factoring, its first topic, Solve It from problem 1, the answer.
    EXPECT_EQ(run_program("<Enter><Enter>n<Enter><Enter>3<Enter>1<Enter>3<Enter><Enter>"
                          "32x+1<Enter>X",
                          {"--trace", disk / "trace"}),
              3);
    std::ifstream trace(disk / "trace");
    std::vector<long long> enter, x;
    for (std::string line; std::getline(trace, line);) {
        const long long t = std::atoll(line.c_str() + line.find("\"t\":") + 4);
        if (line.find("\"ev\":\"key\",\"code\":13,") != std::string::npos)
            enter.push_back(t);
        if (line.find("\"ev\":\"key\",\"code\":88,") != std::string::npos)
            x.push_back(t);
    }
    ASSERT_FALSE(enter.empty());
    ASSERT_EQ(x.size(), 1u);
    EXPECT_GE(x[0] - enter.back(), 600'000);
}

}  // namespace
