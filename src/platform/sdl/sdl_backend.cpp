#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/key_table.h"
#include "platform/sdl/frame_presenter.h"
#include "platform/speaker_synth.h"

namespace pc {
namespace {

constexpr int SAMPLE_RATE = 48000;
constexpr int AUDIO_DEVICE_SAMPLES = 512;  // 10.7 ms a device buffer
// Sound waiting in the queue beyond this is dropped (it is the silence of a
// time the clock skipped): with the device's buffer, what is heard stays
// within about 40 ms of the program.
constexpr std::uint32_t MAX_QUEUED_BYTES = SAMPLE_RATE * 30 / 1000 * 2;

// The virtual clock may run this far ahead of the wall clock before the
// program sleeps; smaller wakes the process more often for nothing.
constexpr std::int64_t MAX_AHEAD_NS = 15'000'000;
// Further behind than this (a slow machine, a debugger) and the clock is not
// made to catch up: the program would rush.
constexpr std::int64_t MAX_BEHIND_NS = 100'000'000;
// How often, in virtual time, the backend looks at the wall clock; and, in
// wall time, at events, sound and screen when the program does not sleep.
constexpr std::int64_t SYNC_EVERY_NS = 2'000'000;
constexpr std::int64_t SERVICE_EVERY_NS = 8'000'000;

// SDL's key positions to the PC's scan codes, for the keys that the lesson
// tells apart by scan code or that have no text of their own.
int pc_scan(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return 59 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        static constexpr std::uint8_t LETTERS[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                     36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                     31, 20, 22, 47, 17, 45, 21, 44};
        return LETTERS[scancode - SDL_SCANCODE_A];
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return 2 + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
            return 1;
        case SDL_SCANCODE_BACKSPACE:
            return 14;
        case SDL_SCANCODE_TAB:
            return 15;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return 28;
        case SDL_SCANCODE_SPACE:
            return 57;
        case SDL_SCANCODE_HOME:
            return 71;
        case SDL_SCANCODE_UP:
            return 72;
        case SDL_SCANCODE_PAGEUP:
            return 73;
        case SDL_SCANCODE_LEFT:
            return 75;
        case SDL_SCANCODE_RIGHT:
            return 77;
        case SDL_SCANCODE_END:
            return 79;
        case SDL_SCANCODE_DOWN:
            return 80;
        case SDL_SCANCODE_PAGEDOWN:
            return 81;
        case SDL_SCANCODE_INSERT:
            return 82;
        case SDL_SCANCODE_DELETE:
            return 83;
        default:
            return 0;
    }
}

// The keypad's keys as the cursor keys they double as: 7 Home, 8 Up, 9 PgUp,
// 4 Left, 6 Right, 1 End, 2 Down, 3 PgDn, 0 Ins, . Del (scan codes 71..83).
int keypad_scan(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD) {
        static constexpr std::uint8_t PAD[] = {79, 80, 81, 75, 0, 77, 71, 72, 73, 82, 83};
        return PAD[scancode - SDL_SCANCODE_KP_1];
    }
    return 0;
}

std::int64_t wall_ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

class Sdl final : public Backend {
  public:
    Sdl(Machine& machine, FramePresenter presenter)
        : machine_(machine), presenter_(std::move(presenter)), synth_(SAMPLE_RATE) {
        origin_ns_ = wall_ns() - machine.now_ns;
        SDL_StartTextInput();
        open_audio();
        presenter_.redraw(machine.video.data());
    }
    ~Sdl() override {
        if (audio_ != 0)
            SDL_CloseAudioDevice(audio_);
    }

    void time_passed() override {
        if (machine_.now_ns < next_sync_ns_)
            return;
        next_sync_ns_ = machine_.now_ns + SYNC_EVERY_NS;
        std::int64_t wall = wall_ns();
        std::int64_t ahead = machine_.now_ns - (wall - origin_ns_);
        if (ahead > MAX_AHEAD_NS) {
            feed_audio();  // before the sleep, so the device never runs dry
            std::this_thread::sleep_for(std::chrono::nanoseconds(ahead));
        } else if (ahead < -MAX_BEHIND_NS) {
            origin_ns_ = wall - machine_.now_ns;
        } else if (wall - last_service_ns_ < SERVICE_EVERY_NS) {
            return;
        }
        last_service_ns_ = wall_ns();
        pump_events();
        feed_audio();
        presenter_.present_if_due(machine_.video.data());
    }

    void keyboard_idle() override {}

    bool wait_for_key() override {
        feed_audio();
        presenter_.present_if_due(machine_.video.data(), true);
        SDL_Event event;
        // Asleep until something happens; the timeout only lets a changed
        // window be redrawn now and then.
        if (SDL_WaitEventTimeout(&event, 1000) != 0)
            handle(event);
        pump_events();
        // The time the person took passes on the virtual clock too.
        std::int64_t wall = wall_ns() - origin_ns_;
        if (wall > machine_.now_ns)
            charge(wall - machine_.now_ns);
        return true;
    }

    void port_written(int port, std::uint8_t value) override {
        feed_audio();
        synth_.port_write(static_cast<std::uint64_t>(now_us()), port, value);
    }

  private:
    void open_audio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        SDL_AudioSpec want{}, have{};
        want.freq = SAMPLE_RATE;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = AUDIO_DEVICE_SAMPLES;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (audio_ != 0)
            SDL_PauseAudioDevice(audio_, 0);
    }

    void feed_audio() {
        pcm_.clear();
        synth_.render(static_cast<std::uint64_t>(now_us()), pcm_);
        if (audio_ == 0 || pcm_.empty())
            return;
        std::uint32_t queued = SDL_GetQueuedAudioSize(audio_);
        // Silence need not be played: the device sleeps until the next sound,
        // so that a program waiting for a key wakes nothing.
        bool silent = std::all_of(pcm_.begin(), pcm_.end(), [](std::int16_t v) { return v == 0; });
        if (silent && (audio_paused_ || queued == 0)) {
            if (!audio_paused_)
                SDL_PauseAudioDevice(audio_, 1);
            audio_paused_ = true;
            return;
        }
        if (audio_paused_) {
            SDL_PauseAudioDevice(audio_, 0);
            audio_paused_ = false;
        }
        std::size_t bytes = pcm_.size() * sizeof(std::int16_t);
        std::size_t skip = 0;
        if (queued + bytes > MAX_QUEUED_BYTES)
            skip = std::min(bytes, queued + bytes - MAX_QUEUED_BYTES) / sizeof(std::int16_t);
        if (skip < pcm_.size())
            SDL_QueueAudio(audio_, pcm_.data() + skip,
                           static_cast<std::uint32_t>((pcm_.size() - skip) * sizeof(std::int16_t)));
    }

    void pump_events() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            handle(event);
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
                    if (auto key = key_for_char(*c))
                        type_key(*key);
                break;
            case SDL_KEYDOWN:
                key_down(event.key.keysym);
                break;
            default:
                break;
        }
    }

    void key_down(const SDL_Keysym& keysym) {
        bool alt = (keysym.mod & KMOD_ALT) != 0;
        bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
        bool shift = (keysym.mod & KMOD_SHIFT) != 0;
        if (alt &&
            (keysym.scancode == SDL_SCANCODE_RETURN || keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
            presenter_.toggle_fullscreen();
            return;
        }
        int scan = pc_scan(keysym.scancode);
        // The keypad without Num Lock is the PC's cursor pad (with it, digits
        // arrive as text).
        if (scan == 0 && (keysym.mod & KMOD_NUM) == 0)
            scan = keypad_scan(keysym.scancode);
        const KeyPairs* key = key_by_scan(scan);
        if (key == nullptr)
            return;
        Modifier modifier = alt     ? Modifier::alt
                            : ctrl  ? Modifier::ctrl
                            : shift ? Modifier::shift
                                    : Modifier::none;
        // Plain and shifted characters come as text, in the user's layout.
        bool types_text = key->normal.code >= 32 && key->normal.code < 127;
        if (types_text && (modifier == Modifier::none || modifier == Modifier::shift))
            return;
        KeyStroke stroke = key_stroke(*key, modifier);
        if (stroke.scan != 0)
            type_key(stroke);
    }

    Machine& machine_;
    FramePresenter presenter_;
    SpeakerSynth synth_;
    std::vector<std::int16_t> pcm_;
    SDL_AudioDeviceID audio_ = 0;
    std::int64_t origin_ns_ = 0;  // the wall time at virtual time 0
    std::int64_t next_sync_ns_ = 0;
    std::int64_t last_service_ns_ = 0;  // wall time of the last pump_events
    bool audio_paused_ = false;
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
