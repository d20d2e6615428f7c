// SPDX-License-Identifier: GPL-3.0-or-later
// A headless machine with a data disk and a printer folder of its own, the
// lesson state of a fresh run, and a look at the small-font text on screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/pc_testing.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace practice_test {

using test_support::Record;

// The string with FIXED_BIT on every byte: characters the student does not type.
std::string fixed(const std::string& s);

// A problem of one answer line; the answer's unmarked characters are its blanks.
Record problem(const std::string& answer, const std::vector<std::string>& hints = {});

// Text expected on screen at a pixel row and column.
struct Text {
    int row, column;
    const char* text;
};

// Whether the small-font text at (row, column) reads text, and what it reads.
::testing::AssertionResult text_at(int row, int column, const std::string& text);

class PracticeTest : public ::testing::Test {
  protected:
    void SetUp() override;

    void write_disk_file(const std::string& name, const std::vector<Record>& records);
    // A fresh machine typing these keys (with more options when given), and the
    // lesson state of a new run of topic 1 ("SIGNED.ADD") at problem 1.
    void start(const std::string& keys, int mode, const std::vector<std::string>& options = {});
    // What the printer received, as the one report file in the printer folder.
    std::string printed_report() const;

    qc_test::TempDir root_;
};

// Runs body; false when the key script ran out while the program waited.
template <typename Body>
bool runs_to_end(Body body) {
    try {
        body();
        return true;
    } catch (const pc::testing::OutOfKeys&) {
        return false;
    }
}

}  // namespace practice_test
