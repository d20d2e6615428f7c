// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/hardware/host_keys.h"
#include "platform/hardware/key_table.h"
#include "platform/hardware/speaker_synth.h"
#include "platform/harness/wav_file.h"
#include "platform/machine/screenshots.h"
#include "platform/machine/script_typer.h"
#include "platform/realtime/pacing.h"
#include "platform/sdl/frame_presenter.h"
#include "platform/sdl/window_sound.h"

namespace pc {
namespace {

// While the program runs without sleeping, the backend still looks at events,
// sound and screen this often (wall time).
constexpr std::int64_t SERVICE_EVERY_NS = 8'000'000;
// While the speaker sounds, a sleep waits for events in pieces no longer than
// this, handing on the sound between them.
constexpr std::int64_t SLEEP_PIECE_NS = 8'000'000;
// Sound is made no further ahead of the wall clock than this: the queue stays
// short even when the program sleeps through a long note at once.
constexpr std::int64_t SOUND_AHEAD_NS = 8'000'000;
// Waiting for the sound device to make room in its queue, the program looks
// this often.
constexpr std::int64_t DEVICE_WAIT_NS = 2'000'000;
// Waiting for a key, the program wakes this often to redraw a changed window;
// this often while the speaker sounds, to keep the sound going.
constexpr int KEY_WAIT_MS = 1000;
constexpr int KEY_WAIT_SOUNDING_MS = 8;

std::int64_t wall_ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

class Sdl final : public Backend {
  public:
    Sdl(Machine& machine, FramePresenter presenter)
        : machine_(machine),
          presenter_(std::move(presenter)),
          shots_(machine),
          typer_(machine, shots_),
          pacer_(wall_ns(), machine.now_ns),
          sound_(!machine.options.wav.empty()),
          start_ns_(wall_ns()) {
        SDL_StartTextInput();
        presenter_.redraw(machine.video.data());
    }

    void time_passed() override {
        const std::int64_t now = machine_.now_ns;
        if (!pacer_.due(now))
            return;
        std::int64_t wall = wall_ns();
        std::int64_t ahead = pacer_.ahead(wall, now);
        bool changed = presenter_.changed(machine_.video.data());
        if (changed && ahead > 0) {
            // What was drawn since the last look is shown at its own time,
            // not as early as the program got there.
            sleep_until(pacer_.last_look_ns());
            show(false);
            wall = wall_ns();
            ahead = pacer_.ahead(wall, now);
        }
        bool quiet = !changed && (machine_.port_61 & 2) == 0;
        if (ahead > pacer_.limit(quiet) || sound_.lags(now)) {
            sleep_until(now);
        } else if (wall - last_service_ns_ >= SERVICE_EVERY_NS) {
            last_service_ns_ = wall;
            pump_events();
            feed_audio();
            show(false);
        }
    }

    bool keys_exhausted() const override { return false; }

    void keyboard_idle() override {
        pacer_.polled();
        typer_.keyboard_idle();
    }

    bool wait_for_key() override {
        if (!typer_.used_up())
            return typer_.wait_for_key();
        feed_audio();
        show(true);
        SDL_Event event;
        // Asleep until something happens; the timeout only lets a changed
        // window be redrawn now and then, or a held tone go on.
        bool sounding = (machine_.port_61 & 2) != 0;
        bool behind = sound_.behind();
        std::int64_t look = wall_ns();
        if (SDL_WaitEventTimeout(&event, sounding ? KEY_WAIT_SOUNDING_MS : KEY_WAIT_MS) != 0)
            handle(event);
        if (behind)
            pacer_.stand(wall_ns() - look);
        pump_events();
        typed_ = false;
        charge(pacer_.waited(wall_ns(), machine_.now_ns));
        pacer_.slept();
        return true;
    }

    void key_taken() override { typer_.key_taken(); }

    void port_written(int port, std::uint8_t value) override {
        sound_.port_write(now_us(), port, value);
    }

    void finish(int) override {
        show(true);
        std::int64_t ended_us = (wall_ns() - start_ns_) / 1000;
        // All of the sound before the window closes.
        SdlAudio::Figures f = sound_.finish(machine_.now_ns);
        machine_.trace.sound(now_us(), f.handed, f.short_samples, f.max_queue_us, f.lost, ended_us);
        // A failed write is said, and counted, when the file is closed.
        if (std::FILE* wav = machine_.wav.get())
            write_wav(wav, sound_.recorded(), SAMPLE_RATE);
    }

  private:
    // Sleeps until the program's clock reaches the virtual time target,
    // waiting on events: the sound keeps flowing, and what changed is shown at
    // the display's pace once its time has come; a key typed in the window
    // ends the sleep at once. While the sound device is behind, the clock
    // stands, and the sleep lasts that much longer.
    void sleep_until(std::int64_t target) {
        std::int64_t look = wall_ns();
        bool behind = false;
        for (;;) {
            pump_events();
            if (typed_) {
                typed_ = false;
                pacer_.meet(wall_ns(), machine_.now_ns);
                show(false);
                break;
            }
            std::int64_t wall = wall_ns();
            if (behind)
                pacer_.stand(wall - look);
            look = wall;
            feed_audio();
            behind = sound_.behind();
            bool its_time = wall >= pacer_.wall_of(pacer_.last_look_ns());
            if (its_time)
                show(false);
            std::int64_t left = pacer_.wall_of(target) - wall;
            if (left <= 0 && !sound_.lags(machine_.now_ns))
                break;
            // While there is sound to hand on, in pieces; otherwise in one.
            bool sounding = (machine_.port_61 & 2) != 0 || sound_.queued();
            std::int64_t piece = behind || left <= 0 ? DEVICE_WAIT_NS
                                 : sounding          ? std::min(left, SLEEP_PIECE_NS)
                                                     : left;
            // A change held back by the display's pace is shown as soon as a
            // display frame has passed.
            if (its_time && presenter_.changed(machine_.video.data()))
                piece =
                    std::min(piece, std::max<std::int64_t>(presenter_.ns_until_due(), 1'000'000));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>((piece + 999'999) / 1'000'000)) != 0)
                handle(event);
        }
        pacer_.slept();
        last_service_ns_ = wall_ns();
    }

    // The frame goes to the window when it changed: at once, or when a
    // display frame has passed since the last.
    void show(bool now) {
        const std::uint8_t* video = machine_.video.data();
        if (now ? presenter_.present(video) : presenter_.present_if_due(video))
            machine_.trace.frame(now_us(), screen_hash(video, VIDEO_BYTES),
                                 (wall_ns() - start_ns_) / 1000);
    }

    // The speaker's sound up to the present, or up to SOUND_AHEAD_NS past the
    // wall clock if the program is further ahead.
    void feed_audio() {
        std::int64_t now = machine_.now_ns;
        sound_.make(std::min(now, now - pacer_.ahead(wall_ns(), now) + SOUND_AHEAD_NS));
    }

    void pump_events() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            handle(event);
    }

    void type(std::optional<KeyStroke> key) {
        if (!key)
            return;
        type_key(*key);
        typed_ = true;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                // Nothing to save: the window closing ends the program at once.
                end_program(0);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    presenter_.redraw(machine_.video.data());
                break;
            case SDL_TEXTINPUT:
                // With Ctrl or Alt the key was taken as such by key_down; X
                // would also give the bare letter as text.
                if ((SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0)
                    break;
                for (const char* c = event.text.text; *c != 0; ++c)
                    type(host_key(0, Modifier::none, *c));
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A touch screen's taps come as the left button too.
                if (event.button.button == SDL_BUTTON_LEFT)
                    if (auto pixel = presenter_.frame_pixel(event.button.x, event.button.y)) {
                        tap(pixel->first, pixel->second);
                        typed_ = true;
                    }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keysym& keysym = event.key.keysym;
                if ((keysym.mod & KMOD_ALT) != 0 && (keysym.scancode == SDL_SCANCODE_RETURN ||
                                                     keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
                    presenter_.toggle_fullscreen();
                    break;
                }
                const Uint16 mod = keysym.mod;
                type(host_key(host_scan(keysym.scancode, (mod & KMOD_NUM) != 0),
                              held_modifier((mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0,
                                            (mod & KMOD_ALT) != 0),
                              0));
                break;
            }
            default:
                break;
        }
    }

    Machine& machine_;
    FramePresenter presenter_;
    Screenshots shots_;
    ScriptTyper typer_;
    WallPacer pacer_;
    WindowSound sound_;
    std::int64_t start_ns_;             // wall time at the start
    std::int64_t last_service_ns_ = 0;  // wall time of the last look at events
    bool typed_ = false;                // a key came from the window
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(Machine& machine) {
    std::string error;
    auto presenter = FramePresenter::open(machine.options.scale, machine.options.fullscreen, error);
    if (!presenter) {
        std::fprintf(stderr,
                     "quad-crusher: no display (%s); use --backend headless to run without one\n",
                     error.c_str());
        return nullptr;
    }
    return std::make_unique<Sdl>(machine, std::move(*presenter));
}

}  // namespace pc
