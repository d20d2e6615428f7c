// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/hardware/speaker_synth.h"
#include "platform/harness/wav_file.h"
#include "platform/machine/screenshots.h"
#include "platform/machine/script_typer.h"

namespace pc {
namespace {

// --wav keeps at most this much of the start of a run (55 MB of samples), so
// that a script with long waits cannot fill the memory.
constexpr std::uint64_t MAX_WAV_US = 10ULL * 60 * 1'000'000;

class Headless final : public Backend {
  public:
    explicit Headless(Machine& machine)
        : machine_(machine), shots_(machine), typer_(machine, shots_) {
        frame_ns_ = machine.options.frames_ms * 1'000'000;
        next_frame_ns_ = frame_ns_;
        if (!machine.options.wav.empty())
            synth_.emplace(SAMPLE_RATE);
    }

    void time_passed() override {
        std::int64_t before = last_seen_ns_;
        last_seen_ns_ = machine_.now_ns;
        if (frame_ns_ == 0 || machine_.now_ns < next_frame_ns_)
            return;
        // One frame at most for however many periods just went by: a long wait
        // shows nothing new.
        std::int64_t frame_at = machine_.now_ns / frame_ns_ * frame_ns_;
        next_frame_ns_ = frame_at + frame_ns_;
        if (machine_.video == last_frame_)
            return;
        last_frame_ = machine_.video;
        machine_.trace.frame(before / 1000, screen_hash(machine_.video.data(), VIDEO_BYTES));
        char name[32];
        std::snprintf(name, sizeof name, "t%09lld", static_cast<long long>(frame_at / 1'000'000));
        shots_.save(name);
    }

    bool keys_exhausted() const override { return typer_.used_up(); }
    void keyboard_idle() override { typer_.keyboard_idle(); }
    bool wait_for_key() override { return typer_.wait_for_key(); }
    void key_taken() override { typer_.key_taken(); }

    void port_written(int port, std::uint8_t value) override {
        auto t = static_cast<std::uint64_t>(now_us());
        if (synth_ && t < MAX_WAV_US)
            synth_->port_write(t, port, value);
    }

    void finish(int) override {
        if (!machine_.options.screenshots.empty() || !machine_.options.screen_text.empty())
            shots_.save("final");
        if (synth_)
            write_sound();
    }

  private:
    void write_sound() {
        // On past the end by the synthesiser's latency, so the last edge is heard.
        std::uint64_t latency_us =
            SpeakerSynth::BLEP_LATENCY_SAMPLES * 1'000'000ULL / SAMPLE_RATE + 1;
        std::uint64_t end = static_cast<std::uint64_t>(now_us()) + latency_us;
        if (end > MAX_WAV_US) {
            end = MAX_WAV_US;
            std::fprintf(stderr, "quad-crusher: --wav keeps the first %llu s only\n",
                         static_cast<unsigned long long>(MAX_WAV_US / 1'000'000));
        }
        std::vector<std::int16_t> samples;
        synth_->render(end, samples);
        // A failed write is said, and counted, when the file is closed.
        write_wav(machine_.wav.get(), samples, SAMPLE_RATE);
    }

    Machine& machine_;
    Screenshots shots_;
    ScriptTyper typer_;
    std::int64_t frame_ns_ = 0, next_frame_ns_ = 0;
    std::int64_t last_seen_ns_ = 0;  // the clock when time_passed was last called
    std::array<std::uint8_t, VIDEO_BYTES> last_frame_{};
    std::optional<SpeakerSynth> synth_;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(Machine& machine) {
    return std::make_unique<Headless>(machine);
}

}  // namespace pc
