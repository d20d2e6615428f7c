// The window's sound: the speaker's samples, as the synthesiser makes them, go
// into a queue that SDL's audio callback plays from. Nothing the speaker
// played is dropped; only silence is: a long one, during which the device
// sleeps (a silent speaker lets the audio thread sleep), or when the queue is
// already long.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

class SdlAudio {
  public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    // Opens the default device, asleep; false, with SDL's reason, when none opens.
    // record: keep every sample handed to the device (for --wav).
    bool open(bool record, std::string& error);
    bool is_open() const { return device_ != 0; }

    // Samples of the speaker, in order, following those given before.
    void feed(const std::int16_t* samples, std::size_t count);

    struct Figures {
        long handed = 0;         // samples the device took
        long short_samples = 0;  // samples it asked for in the middle of a sound, not ready yet
        long max_queue_us = 0;   // the most sound queued, the device's own buffer included
    };
    // The figures so far, for the trace's last line.
    Figures figures();
    // Samples queued and not yet taken by the device.
    std::size_t queued();
    // What the device was handed, in the order it played it (with record).
    std::vector<std::int16_t> recorded();

  private:
    // SDL's audio thread asks for bytes of sound; play fills them from the queue.
    static void callback(void* self, Uint8* stream, int bytes);
    void play(std::int16_t* out, std::size_t count);
    void pause(bool paused);  // the device asleep, or awake

    SDL_AudioDeviceID device_ = 0;
    int device_samples_ = 0;      // the device's own buffer
    bool paused_ = false;         // asleep: its lock held by this thread
    std::size_t silent_run_ = 0;  // silent samples fed since the last sound
    bool record_ = false;
    // The queue, a ring guarded by the device's lock.
    std::vector<std::int16_t> ring_;
    std::size_t head_ = 0, size_ = 0;
    std::int16_t last_played_ = 0;
    Figures figures_;
    std::vector<std::int16_t> recorded_;
};

}  // namespace pc
