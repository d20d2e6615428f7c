// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/hardware/host_keys.h"
#include "platform/hardware/key_table.h"
#include "platform/hardware/speaker_synth.h"
#include "platform/harness/key_script.h"
#include "platform/realtime/pacing.h"
#include "platform/web/frame_pixels.h"
#include "platform/web/web_probe.h"

// The page's side, in the JavaScript libraries beside this file (web_*.js).
extern "C" {
void qc_page_start(const char* teacher_folder, int sample_rate);
void qc_page_key_position(const char* code, int usage);
void qc_page_wait(int ms);
int qc_page_take_key();
int qc_page_take_tap();
void qc_page_say(const char* words, const char* screen);
int qc_page_frame_due();
void qc_page_show_frame(const std::uint32_t* pixels, int top, int rows);
void qc_page_play(const std::int16_t* samples, int count);
void qc_page_offer_report(const char* name, const char* text, int length);
void qc_page_offer_scores(const char* text, int length);
void qc_page_ended(int status);
}

namespace pc {
namespace {

// Sound goes to the page in pieces of at least this many samples (10 ms), or
// before the program sleeps: fewer, larger pieces for Web Audio to schedule.
constexpr std::size_t AUDIO_PIECE = SAMPLE_RATE / 100;
// Silence is sent on for this long after a sound (longer than the page ever
// schedules ahead), then no more until the next.
constexpr std::size_t SILENCE_SENT = SAMPLE_RATE / 10;
// A long wait is turned into sound in slices, so that an hour away from the
// keyboard never asks for an hour of samples at once.
constexpr std::uint64_t RENDER_SLICE_US = 100'000;

// The page must get its turn this often even when the program is behind,
// or it would not draw, sound or take keys.
constexpr std::int64_t MAX_BUSY_NS = 50'000'000;
// While the program runs far ahead of the wall clock, only polling the
// keyboard with nothing new to see or hear (a blinking cursor between blinks),
// the frame is looked at once a display frame instead of at every look of the
// pacer: a blink still shows within a frame of its time, after a few dozen
// looks instead of hundreds.
constexpr std::int64_t IDLE_LOOK_NS = 16'666'667;
// A key wait sleeps until a key comes, waking this often to draw a change.
constexpr int KEY_WAIT_MS = 1000;

// A teacher's disk picked on the page (a folder or a zip file) is put here, and
// drives A:, B: and C: stand for it, so the dialog's answers work as on a PC.
constexpr const char* TEACHER_FOLDER = "/teacher";

std::int64_t wall_ns() {
    return static_cast<std::int64_t>(emscripten_get_now() * 1e6);
}

class Web final : public Backend {
  public:
    explicit Web(Machine& machine)
        : machine_(machine), pacer_(wall_ns(), machine.now_ns), synth_(SAMPLE_RATE) {
        ::mkdir(TEACHER_FOLDER, 0755);
        for (std::size_t drive = 0; drive < 3; ++drive)
            if (machine.drives.drives[drive].empty())
                machine.drives.drives[drive] = TEACHER_FOLDER;
        for (const HostKeyPosition& position : host_key_positions())
            qc_page_key_position(position.code, position.usage);
        qc_page_start(TEACHER_FOLDER, SAMPLE_RATE);
        last_yield_ns_ = wall_ns();
    }

    void time_passed() override {
        const std::int64_t now = machine_.now_ns;
        if (!pacer_.due(now) || now < next_look_ns_)
            return;
        bool changed = bytes_differ(shown_.data(), machine_.video.data(), VIDEO_BYTES);
        std::int64_t wall = wall_ns();
        std::int64_t ahead = pacer_.ahead(wall, now);
        if (changed && ahead > 0) {
            // What was drawn since the last look is shown at its own time.
            std::int64_t early = pacer_.wall_of(pacer_.last_look_ns()) - wall;
            if (early >= 1'000'000)
                give_way(static_cast<int>(early / 1'000'000));
            wall = wall_ns();
            ahead = pacer_.ahead(wall, now);
        }
        feed_audio(false);
        if (changed)
            present(false);
        bool quiet = !changed && (machine_.port_61 & 2) == 0;
        std::int64_t limit = pacer_.limit(quiet);
        next_look_ns_ = limit == WallPacer::IDLE_AHEAD_NS ? now + IDLE_LOOK_NS : 0;
        if (ahead > limit) {
            feed_audio(true);  // before the sleep, so the sound never runs dry
            give_way(static_cast<int>(ahead / 1'000'000));
        } else if (wall - last_yield_ns_ > MAX_BUSY_NS) {
            give_way(0);
        }
    }

    void keyboard_idle() override {
        pacer_.polled();
        if (!settled_ && machine_.keys.empty() && machine_.now_ns >= taken_ns_ + KEY_GAP_NS) {
            settled_ = true;
            probe_settled(machine_.video.data());
        }
    }

    bool wait_for_key() override {
        feed_audio(true);
        present(true);
        give_way(KEY_WAIT_MS);
        charge(pacer_.waited(wall_ns(), machine_.now_ns));
        return true;
    }

    void key_taken() override {
        taken_ns_ = machine_.now_ns;
        settled_ = false;
    }

    void port_written(int port, std::uint8_t value) override {
        next_look_ns_ = 0;
        feed_audio(false);
        synth_.port_write(static_cast<std::uint64_t>(now_us()), port, value);
    }

    void report_printed(const std::string& report, const std::string& scores) override {
        const std::string text = whole_file(report);
        const std::string name = report.substr(report.rfind('/') + 1);
        qc_page_offer_report(name.c_str(), text.data(), static_cast<int>(text.size()));
        const std::string lines = whole_file(scores);
        qc_page_offer_scores(lines.data(), static_cast<int>(lines.size()));
    }

    void say(const std::string& words, const std::string& screen) override {
        qc_page_say(words.c_str(), screen.c_str());
    }

    void finish(int status) override {
        feed_audio(true);
        present(true);
        qc_page_ended(status);
    }

  private:
    // A file the program wrote itself in the page's memory.
    static std::string whole_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Sleeps, unless a key comes first. The page's keys come only while the
    // program gives it its turn, so they are taken here and nowhere else.
    void give_way(int ms) {
        qc_page_wait(ms);
        next_look_ns_ = 0;
        last_yield_ns_ = wall_ns();
        pacer_.slept();
        take_keys();
    }

    // Keys typed on the page, through the same translation as the window's,
    // and taps on the screen.
    // A key ends whatever lead the program took while idle, so what it does
    // is shown at once.
    void take_keys() {
        for (int packed = qc_page_take_key(); packed >= 0; packed = qc_page_take_key()) {
            int mods = (packed >> 8) & 15;
            Modifier modifier = held_modifier((mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0);
            auto text = static_cast<char>((packed >> 16) & 0x7F);
            if (auto key = host_key(host_scan(packed & 0xFF, (mods & 8) != 0), modifier, text))
                type_key(*key);
            pacer_.meet(wall_ns(), machine_.now_ns);
        }
        for (int packed = qc_page_take_tap(); packed >= 0; packed = qc_page_take_tap()) {
            tap(packed & 0x1FF, packed >> 9);
            pacer_.meet(wall_ns(), machine_.now_ns);
        }
    }

    void feed_audio(bool flush) {
        auto now = static_cast<std::uint64_t>(now_us());
        while (rendered_us_ < now) {
            rendered_us_ = std::min(now, rendered_us_ + RENDER_SLICE_US);
            synth_.render(rendered_us_, pcm_);
            if (pcm_.size() >= AUDIO_PIECE)
                send_audio();
        }
        if (flush)
            send_audio();
    }

    // A long silence is not sent: once the sound the page has scheduled has
    // played out, it starts the next sound afresh, and a page waiting for a
    // key makes no sound buffers at all. Rests shorter than that, in a tune,
    // are sent as they are, so that its notes keep their time.
    void send_audio() {
        bool silent = std::all_of(pcm_.begin(), pcm_.end(), [](std::int16_t v) { return v == 0; });
        silent_run_ = silent ? silent_run_ + pcm_.size() : 0;
        if (!pcm_.empty() && silent_run_ <= SILENCE_SENT)
            qc_page_play(pcm_.data(), static_cast<int>(pcm_.size()));
        pcm_.clear();
    }

    // The frame goes to the page when it changed and the page has drawn the
    // last one (at most once a display frame), or at once before a wait.
    void present(bool now) {
        if (!bytes_differ(shown_.data(), machine_.video.data(), VIDEO_BYTES))
            return;
        if (!now && qc_page_frame_due() == 0)
            return;
        // Only the band of rows that changed is drawn again: a blinking
        // cursor costs the page a few rows, not the whole canvas.
        int top = FRAME_HEIGHT, bottom = 0;
        for (int row = 0; row < FRAME_HEIGHT; ++row) {
            const int at = frame_row_offset(row);
            if (bytes_differ(&shown_[at], &machine_.video[at], FRAME_ROW_BYTES)) {
                top = std::min(top, row);
                bottom = row + 1;
            }
        }
        shown_ = machine_.video;
        if (bottom <= top)
            return;  // only the bytes between the banks, which show nowhere
        convert_rows(shown_.data(), top, bottom, pixels_.data(), RGBA_BYTE_COLOURS);
        qc_page_show_frame(pixels_.data(), top, bottom - top);
    }

    Machine& machine_;
    WallPacer pacer_;
    SpeakerSynth synth_;
    std::vector<std::int16_t> pcm_;
    std::uint64_t rendered_us_ = 0;
    std::size_t silent_run_ = 0;  // silent samples since the last sound
    std::array<std::uint8_t, VIDEO_BYTES> shown_{};
    std::array<std::uint32_t, FRAME_WIDTH * FRAME_HEIGHT> pixels_{};
    std::int64_t last_yield_ns_ = 0;
    std::int64_t next_look_ns_ = 0;  // no look before this virtual time (idle)
    std::int64_t taken_ns_ = 0;      // when the last key was taken
    bool settled_ = false;           // the screen after the last key is recorded
};

}  // namespace

std::unique_ptr<Backend> make_web_backend(Machine& machine) {
    return std::make_unique<Web>(machine);
}

}  // namespace pc
