// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_speech.h"

#include <libspeechd.h>

#include <cstdio>
#include <cstdlib>

namespace pc {

struct WindowSpeech::Connection {
    SPDConnection* spd;
};

WindowSpeech::~WindowSpeech() {
    if (connection_ != nullptr)
        spd_close(connection_->spd);
    delete connection_;
}

void WindowSpeech::open() {
    char* error = nullptr;
    SPDConnection* spd =
        spd_open2("quad-crusher", "screen", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (spd != nullptr)
        connection_ = new Connection{spd};
    else
        lost(error != nullptr ? error : "no answer");
    std::free(error);
}

void WindowSpeech::say(const std::string& words) {
    if (connection_ == nullptr || words.empty())
        return;
    spd_cancel(connection_->spd);
    if (spd_say(connection_->spd, SPD_TEXT, words.c_str()) < 0) {
        spd_close(connection_->spd);
        delete connection_;
        connection_ = nullptr;
        lost("it stopped taking text");
    }
}

void WindowSpeech::lost(const char* why) {
    std::fprintf(
        stderr, "quad-crusher: --speak: no speech server (%s); the lesson goes on without speech\n",
        why);
}

}  // namespace pc
