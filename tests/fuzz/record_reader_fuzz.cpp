// SPDX-License-Identifier: GPL-3.0-or-later
// The record reader on any bytes and any record number: every read either
// fills the list with strings that lie in the pool, or fails and leaves the
// list, the pool and its top as they were.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/record_file.h"
#include "fuzz_support.h"
#include "platform/machine/pc_testing.h"
#include "practice/problem_runner.h"

namespace {

constexpr int READS = 8;  // enough reads of small records to reach the pool's end

void check(bool ok) {
    if (!ok)
        std::abort();
}

// Every pointer before the null lies in the pool's filled part, each string's
// NUL included, and the null comes before the slots run out.
void check_list(char** list, int slots) {
    int i = 0;
    for (; i < slots && list[i] != nullptr; ++i) {
        check(list[i] >= text_pool && list[i] < text_pool_top);
        check(std::memchr(list[i], 0, text_pool_top - list[i]) != nullptr);
    }
    check(i < slots);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pc::testing::start({"--disk", qc_fuzz::scratch_dir()});
    return 0;
}

// Bytes 0-1: the record number (signed); 2: the list's slots; 3: bit 0 keep_case;
// the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const int n = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const int slots = 1 + data[2] % PROBLEM_SLOTS;
    keep_case = data[3] & 1;
    qc_fuzz::write_file(qc_fuzz::scratch_dir() + "/RECORDS", data + 4, size - 4);

    const int count = count_records("\\RECORDS");
    check(count >= -9999 && count <= 9999);  // four bytes of text at most
    reset_text_pool();
    char* list[PROBLEM_SLOTS] = {};
    for (int k = 0; k < READS; ++k) {
        char* before[PROBLEM_SLOTS];
        std::memcpy(before, list, sizeof list);
        char* top = text_pool_top;
        const int result = read_record(list, slots, "\\records", n + k);
        if (result == 1) {
            check(text_pool_top >= top && text_pool_top <= text_pool + TEXT_POOL_SIZE);
            check(n + k >= 1 && n + k <= count);
            check_list(list, slots);
        } else {
            check(result < 0);
            check(text_pool_top == top);
            check(std::memcmp(before, list, sizeof list) == 0);
        }
    }
    keep_case = 0;
    return 0;
}
