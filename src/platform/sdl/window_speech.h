// SPDX-License-Identifier: GPL-3.0-or-later
// The window's voice (--speak): the screen's text, as the page's live region
// has it, said through speech-dispatcher. A new screen or change cuts short
// what was still being said, as a screen reader does. Without a speech server
// the lesson goes on silent, after one line on standard error.
#pragma once

#include <string>

namespace pc {

class WindowSpeech {
  public:
    WindowSpeech() = default;
    WindowSpeech(const WindowSpeech&) = delete;
    WindowSpeech& operator=(const WindowSpeech&) = delete;
    ~WindowSpeech();

    // Connects to the speech server (starting it when it can be started).
    void open();
    void say(const std::string& words);

  private:
    void lost(const char* why);

    struct Connection;  // speech-dispatcher's, kept out of the header
    Connection* connection_ = nullptr;
};

}  // namespace pc
