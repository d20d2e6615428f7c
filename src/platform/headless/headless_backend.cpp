#include "platform/headless/headless_backend.h"

#include <cstdio>

#include "platform/screenshots.h"

namespace pc {
namespace {

// A person types the next key no sooner than this after the last was taken
// (or after the start, so the start-up flush finds the buffer empty).
constexpr std::int64_t KEY_GAP_NS = 30'000'000;

class Headless final : public Backend {
  public:
    explicit Headless(Machine& machine)
        : machine_(machine), shots_(machine), ready_ns_(KEY_GAP_NS) {
        frame_ns_ = machine.options.frames_ms * 1'000'000;
        next_frame_ns_ = frame_ns_;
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

    void finish(int) override {
        if (!machine_.options.screenshots.empty() || !machine_.options.screen_text.empty())
            shots_.save("final");
    }

  private:
    Machine& machine_;
    Screenshots shots_;
    std::size_t next_ = 0;  // the next item of the key script
    std::int64_t ready_ns_;
    std::int64_t frame_ns_ = 0, next_frame_ns_ = 0;
    std::array<std::uint8_t, VIDEO_BYTES> last_frame_{};
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(Machine& machine) {
    return std::make_unique<Headless>(machine);
}

}  // namespace pc
