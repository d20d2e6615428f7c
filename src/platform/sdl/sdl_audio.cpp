// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <chrono>

#include "platform/hardware/speaker_synth.h"

namespace pc {
namespace {

// The device's buffer: 5 ms, so the queue can stay short (and a whole number
// of milliseconds, the pace of SDL's own test drivers).
constexpr int DEVICE_SAMPLES = 240;
// Asking for more of a sound than is queued, the device waits this long at
// most for the program to make it: the program makes its sound no more than
// 50 ms ahead of the wall clock, and a screen it drew may hold it that long
// before it makes more. A program held up longer (a debugger, a machine far
// too busy) leaves a gap, counted as short.
constexpr std::int64_t FILL_WAIT_NS = 70'000'000;
// The silence after the last sound, at the end.
constexpr std::size_t END_SAMPLES = SAMPLE_RATE * 5 / 1000;
// At the end, the sound still queued may play out for this long.
constexpr int PLAY_OUT_MS = 100;
// The program waits for the device rather than have more than this queued,
// the device's buffer included; a piece handed on at once after a wait may
// pass it by a few milliseconds: what is heard stays within 50 ms of the screen.
constexpr std::size_t MAX_QUEUE_SAMPLES = SAMPLE_RATE * 35 / 1000;
// The ring's room: sound beyond it is dropped. The program waits for the
// device long before, and a stopped device is not waited for.
constexpr std::size_t RING_SAMPLES = SAMPLE_RATE / 2;
// A device that takes nothing for this long, with sound waiting, has stopped.
constexpr std::int64_t STALL_NS = 750'000'000;
// A sound server may wait this long after the device opened before it asks
// for more than its first buffers (a null sink does, by its 2 s latency):
// until the device has taken this many, that is no stall.
constexpr std::int64_t START_NS = 2'500'000'000;
constexpr long STARTED_BUFFERS = 10;
// Closing a device whose thread is stuck in the sound server would wait for
// it for good; a thread that takes no buffer in this time is left to the
// program's end.
constexpr std::int64_t CLOSE_WAIT_NS = 200'000'000;
// --wav keeps at most ten minutes.
constexpr std::size_t MAX_RECORDED = SAMPLE_RATE * 600;

bool silent(const std::int16_t* samples, std::size_t count) {
    return std::all_of(samples, samples + count, [](std::int16_t v) { return v == 0; });
}

std::int64_t steady_ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SdlAudio::~SdlAudio() {
    if (device_ == 0)
        return;
    if (paused_)
        pause(false);  // the thread must run to end
    if (!alive()) {
        // Held locked, the thread never calls back into this object again.
        pause(true);
        return;
    }
    SDL_CloseAudioDevice(device_);
}

bool SdlAudio::open(bool record, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = DEVICE_SAMPLES;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        return false;
    }
    device_samples_ = have.samples;
    // A device with a long buffer of its own still needs a buffer's worth
    // queued, not to run dry.
    const auto device = static_cast<std::size_t>(device_samples_);
    limit_ = std::max(MAX_QUEUE_SAMPLES - std::min(device, MAX_QUEUE_SAMPLES), 2 * device);
    record_ = record;
    ring_.assign(RING_SAMPLES, 0);
    opened_ns_ = progress_ns_ = steady_ns();
    // Running, and asleep until the first sound.
    SDL_PauseAudioDevice(device_, 0);
    pause(true);
    return true;
}

void SdlAudio::play(const std::int16_t* samples, std::size_t count) {
    if (device_ == 0 || count == 0)
        return;
    // Silence does not wake a sleeping device.
    bool quiet = silent(samples, count);
    if (quiet && paused_)
        return;
    // Sound for a device that does not take it would only play late.
    if (stopped()) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!quiet)
            figures_.lost += static_cast<long>(count);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::size_t fits = std::min(count, ring_.size() - size_);
        for (std::size_t i = 0; i < fits; ++i)
            ring_[(head_ + size_ + i) % ring_.size()] = samples[i];
        size_ += fits;
        if (!quiet) {
            figures_.lost += static_cast<long>(count - fits);
            in_sound_ = true;
        }
        long queue_us = static_cast<long>((size_ + static_cast<std::size_t>(device_samples_)) *
                                          1'000'000 / SAMPLE_RATE);
        figures_.max_queue_us = std::max(figures_.max_queue_us, queue_us);
        woken_ = woken_ || paused_;
    }
    more_.notify_one();
    if (paused_)
        pause(false);
}

void SdlAudio::rest() {
    if (device_ == 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        in_sound_ = false;
    }
    more_.notify_one();
    if (!paused_ && queued() == 0)
        pause(true);
}

void SdlAudio::play_out() {
    const std::vector<std::int16_t> rest(END_SAMPLES, 0);
    play(rest.data(), rest.size());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        in_sound_ = false;
    }
    more_.notify_one();
    for (int waited = 0; waited < PLAY_OUT_MS && queued() > 0; waited += 5)
        SDL_Delay(5);
}

bool SdlAudio::full(std::size_t coming) {
    return device_ != 0 && queued() + coming >= limit_;
}

bool SdlAudio::stopped() {
    if (device_ == 0)
        return false;
    std::int64_t now = steady_ns();
    long handed = 0;
    bool waiting = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handed = figures_.handed;
        waiting = size_ > 0 && !paused_;
    }
    if (!waiting || handed != seen_handed_) {
        seen_handed_ = handed;
        progress_ns_ = now;
    }
    bool started = handed >= STARTED_BUFFERS * static_cast<long>(device_samples_);
    return now - progress_ns_ > STALL_NS && (started || now - opened_ns_ > START_NS);
}

std::int64_t SdlAudio::reach_ns() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::max<long>(reach_samples_, 2L * device_samples_) * 1'000'000'000LL / SAMPLE_RATE;
}

// Whether the thread, awake, takes a buffer soon.
bool SdlAudio::alive() {
    long before = figures().handed;
    for (std::int64_t end = steady_ns() + CLOSE_WAIT_NS; steady_ns() < end; SDL_Delay(1))
        if (figures().handed != before)
            return true;
    return false;
}

SdlAudio::Figures SdlAudio::figures() {
    std::lock_guard<std::mutex> lock(mutex_);
    return figures_;
}

std::size_t SdlAudio::queued() {
    if (device_ == 0 || paused_)
        return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    return size_;
}

std::vector<std::int16_t> SdlAudio::recorded() {
    std::lock_guard<std::mutex> lock(mutex_);
    return recorded_;
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->take(reinterpret_cast<std::int16_t*>(stream),
                                       static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

// On SDL's audio thread.
void SdlAudio::take(std::int16_t* out, std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::int64_t now = steady_ns();
    if (woken_) {
        woken_ = false;
        woke_ns_ = now;
        taken_since_woke_ = 0;
    }
    taken_since_woke_ += static_cast<long>(count);
    reach_samples_ = std::max(
        reach_samples_,
        taken_since_woke_ - static_cast<long>((now - woke_ns_) * SAMPLE_RATE / 1'000'000'000));
    // Inside a sound, what is not queued yet is waited for: the program is
    // making it.
    std::size_t n = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(FILL_WAIT_NS);
    for (;;) {
        std::size_t part = std::min(count - n, size_);
        for (std::size_t i = 0; i < part; ++i)
            out[n + i] = ring_[(head_ + i) % ring_.size()];
        head_ = (head_ + part) % ring_.size();
        size_ -= part;
        n += part;
        if (n == count || !in_sound_ ||
            (more_.wait_until(lock, until) == std::cv_status::timeout && size_ == 0))
            break;
    }
    std::fill(out + n, out + count, std::int16_t{0});
    if (in_sound_)
        figures_.short_samples += static_cast<long>(count - n);
    figures_.handed += static_cast<long>(count);
    if (record_ && recorded_.size() + count <= MAX_RECORDED)
        recorded_.insert(recorded_.end(), out, out + count);
}

// A paused SDL device still wakes its thread at the device's pace, to play
// silence. Held locked instead, the thread sleeps on the lock until the next
// sound: a waiting program wakes nothing.
void SdlAudio::pause(bool paused) {
    if (paused)
        SDL_LockAudioDevice(device_);
    else
        SDL_UnlockAudioDevice(device_);
    paused_ = paused;
}

}  // namespace pc
