// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_speech.h"

#include <libspeechd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace pc {

namespace {

void lost(const char* why) {
    std::fprintf(
        stderr, "quad-crusher: --speak: no speech server (%s); the lesson goes on without speech\n",
        why);
}

}  // namespace

// What the lesson last asked to be said, waiting for the voice's thread. Only
// the newest words wait: each would cut short the one before anyway.
struct WindowSpeech::Voice {
    std::mutex mutex;
    std::condition_variable wake;
    std::string words;
    bool waiting = false;  // words not yet handed to the server
    bool closing = false;

    void speak() {
        char* error = nullptr;
        SPDConnection* spd =
            spd_open2("quad-crusher", "screen", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
        if (spd == nullptr) {
            lost(error != nullptr ? error : "no answer");
            std::free(error);
            return;
        }
        std::free(error);
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return waiting || closing; });
            if (closing)
                break;
            const std::string said = std::move(words);
            waiting = false;
            lock.unlock();
            spd_cancel(spd);
            if (spd_say(spd, SPD_TEXT, said.c_str()) < 0) {
                lost("it stopped taking text");
                break;
            }
            lock.lock();
        }
        if (lock.owns_lock())
            lock.unlock();
        spd_close(spd);
    }
};

WindowSpeech::~WindowSpeech() {
    if (voice_ == nullptr)
        return;
    const std::lock_guard lock(voice_->mutex);
    voice_->closing = true;
    voice_->wake.notify_one();
}

void WindowSpeech::open() {
    voice_ = std::make_shared<Voice>();
    // Detached, holding its share of the voice: at the end the program does
    // not wait for a server that may never answer.
    std::thread([voice = voice_] { voice->speak(); }).detach();
}

void WindowSpeech::say(const std::string& words) {
    if (voice_ == nullptr || words.empty())
        return;
    const std::lock_guard lock(voice_->mutex);
    voice_->words = words;
    voice_->waiting = true;
    voice_->wake.notify_one();
}

}  // namespace pc
