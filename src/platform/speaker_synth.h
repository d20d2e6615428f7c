// Turns the timeline of speaker port writes into PCM: an emulation of timer
// channel 2 of the 8253 and the speaker bits of port 0x61, not an imitation.
//
// What is heard is the speaker line: the timer's output AND bit 1 of port 0x61
// while bit 0 gates the timer, bit 1 alone while it does not. Every change of
// the line is placed at its exact sub-sample time as a band-limited step, so
// fast sweeps keep their pitch instead of aliasing into a buzz; a gentle
// high-pass then lets a held level fade to silence, as a real cone does.
//
// The output runs a fixed BLEP_LATENCY_SAMPLES behind the virtual clock (the
// steps are centred that far after their edges); render() always appends
// exactly the samples of the virtual time that has passed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/wav_file.h"

namespace pc {

// The rate of every PCM stream the speaker makes: the window's, the WAV file's, the page's.
constexpr int SAMPLE_RATE = 48000;

class SpeakerSynth {
  public:
    explicit SpeakerSynth(int sample_rate = SAMPLE_RATE);

    // A write to port 0x42 or 0x61 at virtual time time_us (never earlier than
    // the previous write or render). Other ports are ignored.
    void port_write(std::uint64_t time_us, int port, std::uint8_t value);

    // Appends the samples from the last render up to time_us.
    void render(std::uint64_t until_us, std::vector<std::int16_t>& out);

    static constexpr int BLEP_HALF_WIDTH = 32;  // samples either side of an edge
    static constexpr int BLEP_LATENCY_SAMPLES = BLEP_HALF_WIDTH;

    // A pulse of the speaker bit made by two writes at the same instant would
    // have no width and no sound. The cone of a real speaker needs some time
    // to move anyway, so a pulse lasts at least this long.
    static constexpr double MIN_PULSE_US = 10.0;

  private:
    void advance_to(std::uint64_t clock);
    void load_count(std::uint64_t clock);
    void timer_edge();
    void update_line(std::uint64_t clock);
    void add_step(double position, double delta);
    void emit_sample();
    void emit_until(std::int64_t until_sample);

    int sample_rate_;
    double samples_per_clock_;
    std::uint64_t min_pulse_clocks_;
    std::vector<float> step_rows_;  // the band-limited step, tabled by phase

    // Timer channel 2.
    std::uint16_t count_register_ = 0;  // as loaded; 0 stands for 65536
    std::uint8_t low_byte_ = 0;
    bool high_byte_next_ = false;  // the low/high byte flip-flop
    bool count_pending_ = false;   // a new count waits for the end of the half cycle
    bool gate_ = false;
    bool speaker_bit_ = false;
    bool timer_out_ = true;       // the output is high while the gate is low
    bool timer_running_ = false;  // counting, with edges at next_edge_clock_
    std::uint32_t running_count_ = 65536;
    std::uint64_t next_edge_clock_ = 0;

    // Pulses of the bare speaker bit.
    std::uint64_t pulse_end_clock_ = 0;  // the line may not fall before this
    bool fall_deferred_ = false;

    // The line and its band-limited rendering.
    double line_ = 0.0;
    std::uint64_t now_clock_ = 0;
    std::int64_t emitted_ = 0;       // samples produced so far
    double level_ = 0.0;             // sum of the steps that have fully passed
    std::vector<float> blep_ring_;   // pending step shapes, by sample index
    std::vector<float> step_ring_;   // pending full steps, by sample index
    std::int64_t settle_after_ = 0;  // the last sample a step still reaches
    double hp_in_ = 0.0;
    double hp_out_ = 0.0;
    double hp_pole_;
    std::vector<std::int16_t> produced_;
};

}  // namespace pc
