// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's top layer run in-process on a fresh headless machine: the
// program's static state back to its load values, a small data disk, and the
// build folder as the current directory (where the fonts lie).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/record_writer.h"
#include "support/scoped.h"
#include "support/temp_dir.h"

class AppTest : public ::testing::Test {
  protected:
    // The program's state back to its load values; tests that run several
    // cases call it again between them.
    void SetUp() override;

    // A problem file of count problems, each "6x+3" with the answer "3(2x+1)".
    void write_problems(const std::string& name, int count);
    void write_file_list(const std::vector<std::string>& names);

    // Runs the whole program (start sequence, dialog, menu loop) on the key
    // script; the result as qc_test::run_headless gives it.
    int run_program(const std::string& keys, std::vector<std::string> options = {});

    qc_test::TempDir disk;

  private:
    // For the whole test, however often SetUp runs; put back at its end.
    qc_test::InFolder in_build_{QC_BUILD_DIR};
};

// The index of the one highlighted item of a menu drawn at top_row and
// left_column (the bar's first cell is inverted blank, so all white), -1 for
// none, -2 for more than one.
int highlighted_item(int top_row, int left_column, int items);

// The dialog with every default: no name, no date, sound on, the built-in disk.
constexpr const char* DEFAULT_DIALOG = "<Enter><Enter><Enter><Enter>";
