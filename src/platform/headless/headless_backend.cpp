#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/screenshots.h"
#include "platform/speaker_synth.h"
#include "platform/wav_file.h"

namespace pc {
namespace {

// A person types the next key no sooner than this after the last was taken
// (or after the start, so the start-up flush finds the buffer empty).
constexpr std::int64_t KEY_GAP_NS = 30'000'000;

// --wav keeps at most this much of the start of a run (55 MB of samples), so
// that a script with long waits cannot fill the memory.
constexpr std::uint64_t MAX_WAV_US = 10ULL * 60 * 1'000'000;
constexpr int SAMPLE_RATE = 48000;

class Headless final : public Backend {
  public:
    explicit Headless(Machine& machine)
        : machine_(machine), shots_(machine), ready_ns_(KEY_GAP_NS) {
        frame_ns_ = machine.options.frames_ms * 1'000'000;
        next_frame_ns_ = frame_ns_;
        if (!machine.options.wav.empty())
            synth_.emplace(SAMPLE_RATE);
    }

    void time_passed() override {
        if (frame_ns_ == 0 || machine_.now_ns < next_frame_ns_)
            return;
        // One frame at most for however many periods just went by: a long wait
        // shows nothing new.
        std::int64_t frame_at = machine_.now_ns / frame_ns_ * frame_ns_;
        next_frame_ns_ = frame_at + frame_ns_;
        if (machine_.video == last_frame_)
            return;
        last_frame_ = machine_.video;
        char name[32];
        std::snprintf(name, sizeof name, "t%09lld", static_cast<long long>(frame_at / 1'000'000));
        shots_.save(name);
    }

    bool keys_exhausted() const override { return next_ >= machine_.options.keys.size(); }

    void keyboard_idle() override {
        const auto& items = machine_.options.keys;
        while (next_ < items.size() && machine_.now_ns >= ready_ns_ && machine_.keys.empty()) {
            const ScriptItem& item = items[next_++];
            switch (item.kind) {
                case ScriptItem::Kind::key:
                    type_key(item.key);
                    break;
                case ScriptItem::Kind::wait:
                    ready_ns_ = machine_.now_ns + item.wait_ms * 1'000'000;
                    break;
                case ScriptItem::Kind::shot:
                    shots_.save(item.shot);
                    break;
            }
        }
    }

    bool wait_for_key() override {
        if (next_ >= machine_.options.keys.size())
            return false;
        // Time passes while the person thinks: on to the moment the next item
        // of the script is due.
        if (ready_ns_ > machine_.now_ns)
            charge(ready_ns_ - machine_.now_ns);
        return true;
    }

    void key_taken() override { ready_ns_ = machine_.now_ns + KEY_GAP_NS; }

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
        if (!write_wav(machine_.options.wav.c_str(), samples, SAMPLE_RATE))
            std::fprintf(stderr, "quad-crusher: cannot write %s\n", machine_.options.wav.c_str());
    }

    Machine& machine_;
    Screenshots shots_;
    std::size_t next_ = 0;  // the next item of the key script
    std::int64_t ready_ns_;
    std::int64_t frame_ns_ = 0, next_frame_ns_ = 0;
    std::array<std::uint8_t, VIDEO_BYTES> last_frame_{};
    std::optional<SpeakerSynth> synth_;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(Machine& machine) {
    return std::make_unique<Headless>(machine);
}

}  // namespace pc
