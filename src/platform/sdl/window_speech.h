// SPDX-License-Identifier: GPL-3.0-or-later
// The window's voice (--speak): the screen's text, as the page's live region
// has it, said through speech-dispatcher. A new screen or change cuts short
// what was still being said, as a screen reader does. Without a speech server
// the lesson goes on silent, after one line on standard error.
#pragma once

#include <memory>
#include <string>

namespace pc {

class WindowSpeech {
  public:
    WindowSpeech() = default;
    WindowSpeech(const WindowSpeech&) = delete;
    WindowSpeech& operator=(const WindowSpeech&) = delete;
    // Lets the voice go; never waits for a server that does not answer.
    ~WindowSpeech();

    // Starts the voice, which connects to the speech server (starting it when
    // it can be started) on a thread of its own: a server that is slow to
    // answer, or never answers, must not hold up the lesson.
    void open();
    // Hands the words to the voice; never waits for the server.
    void say(const std::string& words);

  private:
    struct Voice;  // shared with the voice's thread
    std::shared_ptr<Voice> voice_;
};

}  // namespace pc
