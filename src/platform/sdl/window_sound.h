// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sound: the speaker's port writes made into samples and handed
// to the sound device as the program's clock passes. The program keeps to the
// device: when the device lags (its clock slower than the wall clock, a sound
// server slow to start) the queue fills, and the program waits until the
// device has taken enough, so that nothing the speaker played is lost and
// what is heard stays close behind the screen. A device that stops taking
// sound is not waited for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hardware/speaker_synth.h"
#include "platform/sdl/sdl_audio.h"

namespace pc {

class WindowSound {
  public:
    // Opens the sound device; record: keep what it was handed (for --wav).
    // With none, the speaker is silent, and says so when first turned on.
    explicit WindowSound(bool record);

    // A write to a speaker port at a virtual time.
    void port_write(std::int64_t t_us, int port, std::uint8_t value);
    // The speaker's sound up to this virtual time handed on (if not yet).
    void make(std::int64_t until_ns);
    // The device has not yet taken enough of the sound made so far: the
    // program's clock is to stand until it has.
    bool behind();
    // The device is behind, counting the sound still to make up to the
    // program's clock at now_ns: the program is to wait for it.
    bool lags(std::int64_t now_ns);
    // Sound is queued for the device.
    bool queued() { return audio_.queued() > 0; }

    // At the end, at virtual time now_ns: all of the sound handed on, its
    // last steps whole, and left to play out for a moment. The device's figures.
    SdlAudio::Figures finish(std::int64_t now_ns);
    // What the device was handed, in the order it played it (with record).
    std::vector<std::int16_t> recorded() { return audio_.recorded(); }

  private:
    // Whether the program keeps to the device's clock: there is a device, and
    // it takes sound.
    bool paced();

    SpeakerSynth synth_;
    SdlAudio audio_;
    std::string error_;  // why no device opened, until said
    bool said_stopped_ = false;
    bool speaker_on_ = false;   // port 0x61's speaker bit
    std::int64_t made_ns_ = 0;  // the virtual time the sound is made up to
    std::vector<std::int16_t> pcm_;
};

}  // namespace pc
