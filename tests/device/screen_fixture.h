// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh headless machine for each test, and ways to look at its frame buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "device/screen.h"
#include "platform/machine/pc_testing.h"
#include "platform/pc.h"

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(pc::testing::start({}), -1); }

    static std::vector<std::uint8_t> snapshot() {
        const std::uint8_t* v = pc::video_memory();
        return {v, v + pc::VIDEO_BYTES};
    }

    // Colour 0..3 of pixel x (0..319) of a row.
    static int pixel(int row, int x) {
        const std::uint8_t b = pc::video_memory()[row_offset(row) + x / 4];
        return b >> (6 - 2 * (x % 4)) & 3;
    }

    // The bytes past the 8000 displayed ones of each bank: a row or column
    // off the screen that slipped through would land there first.
    static bool bank_gaps_clear() {
        const std::uint8_t* v = pc::video_memory();
        for (int bank = 0; bank < 2; ++bank) {
            for (int i = 8000; i < 8192; ++i) {
                if (v[bank * 8192 + i] != 0) {
                    return false;
                }
            }
        }
        return true;
    }
};
