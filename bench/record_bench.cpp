// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a problem is one open, one read of the 516-byte head, one seek and one
// read of the record, on every problem of a run: a record that fills the whole
// text pool, read from a file the system has cached, must cost under 50 us of
// host time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "platform/machine/pc_testing.h"
#include "support/record_writer.h"

namespace {

void BM_ReadFullPoolRecord(benchmark::State& state) {
    std::filesystem::path disk = std::filesystem::temp_directory_path() / "qc-record-bench";
    std::filesystem::create_directories(disk);
    // Record 2 holds 26 strings of 4000 bytes in all, between two small records.
    test_support::Record big(25, std::string(152, 'x'));
    big.push_back(std::string(4000 - 25 * 153 - 1, 'y'));
    test_support::write_record_file((disk / "BIG.PRB").string(), {{"a"}, big, {"b"}});
    pc::testing::start({"--disk", disk.string()});
    char* list[27];
    for (auto _ : state) {
        reset_text_pool();
        if (read_record(list, 27, "\\BIG.PRB", 2) != 1) {
            state.SkipWithError("the record was not read");
            break;
        }
        benchmark::DoNotOptimize(list[25]);
    }
    std::filesystem::remove_all(disk);
}
BENCHMARK(BM_ReadFullPoolRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
