// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_support.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "device/screen.h"
#include "platform/machine/machine.h"
#include "support/scoped.h"
#include "text/font.h"

namespace qc_test {
namespace {

constexpr std::int64_t PAUSE_NS = 1'000'000;

// Sits in front of the machine's backend, passing everything on.
class PauseRecorder : public pc::Backend {
  public:
    PauseRecorder(std::unique_ptr<pc::Backend> inner,
                  const std::function<void(const Screen&)>& on_pause)
        : inner_(std::move(inner)), on_pause_(on_pause), last_ns_(pc::machine().now_ns) {}
    std::unique_ptr<pc::Backend> release() { return std::move(inner_); }

    void time_passed() override {
        std::int64_t now = pc::machine().now_ns;
        if (now - last_ns_ >= PAUSE_NS)
            on_pause_(current_screen());
        last_ns_ = now;
        inner_->time_passed();
    }
    void keyboard_idle() override { inner_->keyboard_idle(); }
    bool wait_for_key() override { return inner_->wait_for_key(); }
    void key_taken() override { inner_->key_taken(); }
    void port_written(int port, std::uint8_t value) override { inner_->port_written(port, value); }
    void finish(int status) override { inner_->finish(status); }

  private:
    std::unique_ptr<pc::Backend> inner_;
    const std::function<void(const Screen&)>& on_pause_;
    std::int64_t last_ns_;
};

}  // namespace

Screen current_screen() {
    Screen s;
    std::memcpy(s.data(), pc::video_memory(), s.size());
    return s;
}

void load_program_fonts() {
    // The font loader looks in the current directory first.
    qc_test::InFolder in_build(QC_BUILD_DIR);
    load_fonts();
}

bool shows_sprite(const Screen& screen, Sprite sprite, int row, int column) {
    for (; *sprite != nullptr; ++sprite) {
        const SpriteRun* run = *sprite;
        const SpriteRun* cell = run + RUN_HEADER_BYTES;
        for (int i = 0; i < run[1]; ++i) {
            const std::uint8_t* line = screen.data() + row_offset(row + run[3] + i);
            for (int k = 0; k < run[0]; ++k, cell += 2) {
                int at = 2 * (column + run[2] + k);
                if (line[at] != cell[0] || line[at + 1] != cell[1])
                    return false;
            }
        }
    }
    return true;
}

void watch_pauses(const std::function<void(const Screen&)>& on_pause,
                  const std::function<void()>& body) {
    pc::Machine& m = pc::machine();
    auto recorder = std::make_unique<PauseRecorder>(std::move(m.backend), on_pause);
    PauseRecorder* watching = recorder.get();
    m.backend = std::move(recorder);
    // Put the backend back even when the body ends the program.
    struct Restore {
        pc::Machine& m;
        PauseRecorder* watching;
        ~Restore() { m.backend = watching->release(); }
    } restore{m, watching};
    body();
}

std::vector<Screen> record_pauses(const std::function<void()>& body) {
    std::vector<Screen> pauses;
    watch_pauses([&](const Screen& s) { pauses.push_back(s); }, body);
    return pauses;
}

}  // namespace qc_test
