// SPDX-License-Identifier: GPL-3.0-or-later
// The page: its events, canvas and Web Audio translated for the real-time
// loop (realtime_loop.h), which keeps the program's time. The backend
// implements the loop's HostEvents (the page's clock, and its keys, taken
// while the page has its turn), HostFrames (the canvas) and HostSound (Web
// Audio, which schedules what it is handed), over the JavaScript libraries
// beside this file.
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/hardware/host_keys.h"
#include "platform/hardware/key_table.h"
#include "platform/hardware/speaker_synth.h"
#include "platform/harness/key_script.h"
#include "platform/realtime/realtime_loop.h"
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
void qc_page_keep_records();
void qc_page_fresh_record(const char* path);
void qc_page_run_going(int going);
void qc_page_ended(int status);
}

namespace pc {
namespace {

// The page draws at most once a display frame.
constexpr std::int64_t DISPLAY_FRAME_NS = 16'666'667;

constexpr LoopShape PAGE_LOOP{
    // The page must get its turn this often even when the program is behind,
    // or it would not draw, sound or take keys.
    .service_every_ns = 50'000'000,
    // Sound is handed to the page before every sleep, as far as the program's
    // clock: Web Audio schedules it ahead.
    .sleep_piece_ns = 0,
    .key_wait_sounding_ms = 1000,
    // While the program runs far ahead of the wall clock, only polling the
    // keyboard with nothing new to see or hear (a blinking cursor between
    // blinks), the frame is looked at once a display frame instead of at every
    // look of the pacer: a blink still shows within a frame of its time, after
    // a few dozen looks instead of hundreds.
    .idle_look_ns = DISPLAY_FRAME_NS,
    // Sound goes to the page in pieces of at least 10 ms, or before the
    // program sleeps: fewer, larger pieces for Web Audio to schedule. Silence
    // is sent on for 100 ms after a sound (longer than the page ever
    // schedules ahead), then no more until the next: once the sound the page
    // has scheduled has played out, it starts the next afresh, and a page
    // waiting for a key makes no sound buffers at all.
    .sound = {.piece_samples = SAMPLE_RATE / 100, .hold_samples = SAMPLE_RATE / 10},
};

// A teacher's disk picked on the page (a folder or a zip file) is put here, and
// drives A:, B: and C: stand for it, so the dialog's answers work as on a PC.
constexpr const char* TEACHER_FOLDER = "/teacher";

class Web final : public Backend, HostEvents, HostFrames, HostSound {
  public:
    explicit Web(Machine& machine)
        : machine_(machine), loop_(machine, PAGE_LOOP, *this, *this, *this) {
        ::mkdir(TEACHER_FOLDER, 0755);
        machine.printer.offer_downloads();
        for (std::size_t drive = 0; drive < 3; ++drive)
            if (machine.drives.drives[drive].empty())
                machine.drives.drives[drive] = TEACHER_FOLDER;
        for (const HostKeyPosition& position : host_key_positions())
            qc_page_key_position(position.code, position.usage);
        qc_page_start(TEACHER_FOLDER, SAMPLE_RATE);
    }

    // The Backend, to the loop.
    void time_passed() override { loop_.time_passed(); }
    void keyboard_idle() override {
        loop_.keyboard_idle();
        if (!settled_ && machine_.keys.empty() && machine_.now_ns >= taken_ns_ + KEY_GAP_NS) {
            settled_ = true;
            probe_settled(machine_.video.data());
        }
    }
    bool wait_for_key() override { return loop_.wait_for_key(); }
    void key_taken() override {
        taken_ns_ = machine_.now_ns;
        settled_ = false;
    }
    void port_written(int port, std::uint8_t value) override { loop_.port_written(port, value); }
    void report_printed(const std::string& report) override {
        const std::string text = whole_file(report);
        const std::string name = report.substr(report.rfind('/') + 1);
        qc_page_offer_report(name.c_str(), text.data(), static_cast<int>(text.size()));
        qc_page_keep_records();
    }
    void records_written(const std::string& scores, bool scores_changed) override {
        if (scores_changed) {
            const std::string lines = whole_file(scores);
            qc_page_offer_scores(lines.data(), static_cast<int>(lines.size()));
        }
        qc_page_keep_records();
    }
    void record_to_read(const std::string& path) override { qc_page_fresh_record(path.c_str()); }
    void run_going(bool going) override {
        if (going != going_)
            qc_page_run_going(going ? 1 : 0);
        going_ = going;
    }
    void say(const std::string& words, const std::string& screen) override {
        qc_page_say(words.c_str(), screen.c_str());
    }
    void finish(int status) override {
        loop_.make_sound(machine_.now_ns);
        loop_.show(true);
        qc_page_ended(status);
    }

    // HostEvents: the page's clock, and its keys and taps, which come only
    // while the program gives the page its turn; keys through the same
    // translation as the window's.
    std::int64_t wall_ns() override {
        return static_cast<std::int64_t>(emscripten_get_now() * 1e6);
    }
    bool wait(int ms) override {
        qc_page_wait(ms);
        bool typed = false;
        for (int packed = qc_page_take_key(); packed >= 0; packed = qc_page_take_key()) {
            int mods = (packed >> 8) & 15;
            Modifier modifier = held_modifier((mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0);
            auto text = static_cast<char>((packed >> 16) & 0x7F);
            if (auto key = host_key(host_scan(packed & 0xFF, (mods & 8) != 0), modifier, text))
                type_key(*key);
            typed = true;
        }
        for (int packed = qc_page_take_tap(); packed >= 0; packed = qc_page_take_tap()) {
            tap(packed & 0x1FF, packed >> 9);
            typed = true;
        }
        return typed;
    }

    // HostFrames: the canvas, drawn by the page once a display frame at most.
    bool changed(const std::uint8_t* video) override {
        return bytes_differ(shown_.data(), video, VIDEO_BYTES);
    }
    bool present(const std::uint8_t* video, bool now) override;
    std::int64_t ns_until_due() override { return DISPLAY_FRAME_NS; }

    // HostSound: Web Audio, which schedules what it is handed.
    void play(const std::int16_t* samples, std::size_t count) override {
        qc_page_play(samples, static_cast<int>(count));
    }

  private:
    // A file the program wrote itself in the page's memory.
    static std::string whole_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    Machine& machine_;
    std::array<std::uint8_t, VIDEO_BYTES> shown_{};
    std::array<std::uint32_t, FRAME_WIDTH * FRAME_HEIGHT> pixels_{};
    std::int64_t taken_ns_ = 0;  // when the last key was taken
    bool settled_ = false;       // the screen after the last key is recorded
    bool going_ = false;         // a run is going: the page asks before it is left
    RealtimeLoop loop_;
};

// The frame goes to the page when it changed and the page has drawn the last
// one (at most once a display frame), or at once before a wait. Only the band
// of rows that changed is drawn again: a blinking cursor costs the page a few
// rows, not the whole canvas.
bool Web::present(const std::uint8_t* video, bool now) {
    if (!changed(video) || (!now && qc_page_frame_due() == 0))
        return false;
    int top = FRAME_HEIGHT, bottom = 0;
    for (int row = 0; row < FRAME_HEIGHT; ++row) {
        const int at = frame_row_offset(row);
        if (bytes_differ(&shown_[at], &video[at], FRAME_ROW_BYTES)) {
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    std::copy(video, video + VIDEO_BYTES, shown_.begin());
    if (bottom <= top)
        return false;  // only the bytes between the banks, which show nowhere
    convert_rows(shown_.data(), top, bottom, pixels_.data(), RGBA_BYTE_COLOURS);
    qc_page_show_frame(pixels_.data(), top, bottom - top);
    return true;
}

}  // namespace

std::unique_ptr<Backend> make_web_backend(Machine& machine) {
    return std::make_unique<Web>(machine);
}

}  // namespace pc
