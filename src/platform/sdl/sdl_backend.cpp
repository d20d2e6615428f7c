// SPDX-License-Identifier: GPL-3.0-or-later
// The window: SDL's events, window and sound device translated for the
// real-time loop (realtime_loop.h), which keeps the program's time. The
// backend implements the loop's HostEvents (SDL's clock, keys typed and taps
// in the window, its resizes and closing) and HostFrames (the window's presenter);
// its sound device is SdlAudio.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/hardware/host_keys.h"
#include "platform/hardware/key_table.h"
#include "platform/hardware/speaker_synth.h"
#include "platform/harness/wav_file.h"
#include "platform/machine/screenshots.h"
#include "platform/machine/script_typer.h"
#include "platform/realtime/realtime_loop.h"
#include "platform/sdl/frame_presenter.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window_speech.h"

namespace pc {
namespace {

constexpr LoopShape WINDOW_LOOP{
    .service_every_ns = 8'000'000,
    .sleep_piece_ns = 8'000'000,
    // A held tone goes on while the program waits for a key.
    .key_wait_sounding_ms = 8,
    .idle_look_ns = 0,
    // Silence longer than 20 ms is left out: the queue runs dry and the device
    // sleeps until the next sound.
    .sound = {.piece_samples = 0, .hold_samples = SAMPLE_RATE * 20 / 1000},
};

class Sdl final : public Backend, HostEvents, HostFrames {
  public:
    Sdl(Machine& machine, FramePresenter presenter)
        : machine_(machine),
          presenter_(std::move(presenter)),
          shots_(machine),
          typer_(machine, shots_),
          loop_(machine, WINDOW_LOOP, *this, *this, audio_) {
        audio_.open(!machine.options.wav.empty(), sound_error_);
        if (machine.options.speak)
            speech_.open();
        SDL_StartTextInput();
        presenter_.redraw(machine.video.data());
    }

    // The Backend, to the loop.
    void time_passed() override { loop_.time_passed(); }
    bool keys_exhausted() const override { return false; }
    void keyboard_idle() override {
        loop_.keyboard_idle();
        typer_.keyboard_idle();
    }
    bool wait_for_key() override {
        if (!typer_.used_up())
            return typer_.wait_for_key();
        return loop_.wait_for_key();
    }
    void key_taken() override { typer_.key_taken(); }
    void say(const std::string& words, const std::string&) override { speech_.say(words); }
    void port_written(int port, std::uint8_t value) override {
        if (port == 0x61 && (value & 2) != 0 && !sound_error_.empty()) {
            std::fprintf(stderr,
                         "quad-crusher: no sound device (%s); the sound effects are silent\n",
                         sound_error_.c_str());
            sound_error_.clear();
        }
        loop_.port_written(port, value);
    }
    void finish(int) override {
        loop_.show(true);
        std::int64_t ended_us = loop_.wall_us();
        // All of the sound before the window closes, its last steps whole.
        loop_.make_sound(machine_.now_ns +
                         SpeakerSynth::BLEP_LATENCY_SAMPLES * 1'000'000'000LL / SAMPLE_RATE);
        audio_.play_out();
        SdlAudio::Figures f = audio_.figures();
        machine_.trace.sound(now_us(), f.handed, f.short_samples, f.max_queue_us, f.lost, ended_us);
        // A failed write is said, and counted, when the file is closed.
        if (std::FILE* wav = machine_.wav.get())
            write_wav(wav, audio_.recorded(), SAMPLE_RATE);
    }

    // HostEvents.
    std::int64_t wall_ns() override {
        using namespace std::chrono;
        return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    }
    bool wait(int ms) override {
        typed_ = false;
        SDL_Event event;
        if (ms > 0 && SDL_WaitEventTimeout(&event, ms) != 0)
            handle(event);
        while (SDL_PollEvent(&event) != 0)
            handle(event);
        return typed_;
    }

    // HostFrames.
    bool changed(const std::uint8_t* video) override { return presenter_.changed(video); }
    bool present(const std::uint8_t* video, bool now) override {
        return now ? presenter_.present(video) : presenter_.present_if_due(video);
    }
    std::int64_t ns_until_due() override { return presenter_.ns_until_due(); }

  private:
    void type(std::optional<KeyStroke> key) {
        if (!key)
            return;
        type_key(*key);
        typed_ = true;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                // The run that stands is kept, and the program ends at once.
                close_program();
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
    SdlAudio audio_;
    WindowSpeech speech_;      // --speak
    std::string sound_error_;  // why no sound device opened, until said
    RealtimeLoop loop_;
    bool typed_ = false;  // a key came in this wait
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
