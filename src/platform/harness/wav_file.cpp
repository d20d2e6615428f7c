// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harness/wav_file.h"

#include <cstdio>

namespace pc {

namespace {

// WAV is little-endian whatever the host is.
void put16(std::FILE* f, std::uint32_t v) {
    std::fputc(static_cast<int>(v & 0xFF), f);
    std::fputc(static_cast<int>((v >> 8) & 0xFF), f);
}

void put32(std::FILE* f, std::uint32_t v) {
    put16(f, v & 0xFFFF);
    put16(f, v >> 16);
}

}  // namespace

void write_wav(std::FILE* f, const std::vector<std::int16_t>& samples, int sample_rate) {
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sample_rate);
    std::fputs("RIFF", f);
    put32(f, 36 + data_bytes);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);  // size of the format chunk
    put16(f, 1);   // PCM
    put16(f, 1);   // mono
    put32(f, rate);
    put32(f, rate * 2);  // bytes a second
    put16(f, 2);         // bytes a frame
    put16(f, 16);        // bits a sample
    std::fputs("data", f);
    put32(f, data_bytes);
    for (std::int16_t s : samples) {
        put16(f, static_cast<std::uint16_t>(s));
    }
}

}  // namespace pc
