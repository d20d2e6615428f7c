// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "device/screen.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/run.h"
#include "support/scoped.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "text/font.h"
#include "text/print.h"

namespace {

using qc_test::run_headless;

// Runs the emulated PC without a window and checks what a lesson meets there: typed keys, the
// virtual clock, files and ports, and the images, text and sound a run saves. A test hands
// run_headless the options and a body that plays the program. The body ends by returning, by
// pc::exit_program, or by waiting for a key when the script has none left, which gives status 3.
// What a run saved is looked at after run_headless returns, and contents reads such a file as raw
// bytes. Bad options go straight to pc::testing::start, with no body.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(Headless, KeysComeAsAPersonTypesThemAndTheEndOfTheScriptEndsTheRun) {
    qc_test::TempDir tmp;
    std::vector<int> codes;
    std::vector<long long> times;
    int status = run_headless({"--keys", "a<F1><wait:500><shot:after>b", "--screenshots",
                               tmp.path(), "--trace", tmp / "trace.jsonl"},
                              [&] {
                                  // The start-up flush finds nothing.
                                  EXPECT_EQ(pc::key_peek(), 0);
                                  run::trace("tone", 2712, 18);
                                  run::trace("odd\"name", 1, 2, 3);
                                  // The loop has no way out of its own: the read after b finds the
                                  // script used up, and that ends the run.
                                  for (;;) {
                                      pc::KeyStroke key = pc::key_read();
                                      // Packs both halves of a key into one number: a is 97 * 1000
                                      // + 30 = 97030, and F1, whose code is 0, is just its scan
                                      // code, 59.
                                      codes.push_back(key.code * 1000 + key.scan);
                                      times.push_back(pc::testing::virtual_us());
                                  }
                              });
    EXPECT_EQ(status, 3);
    EXPECT_EQ(codes, (std::vector<int>{97030, 59, 98048}));
    ASSERT_EQ(times.size(), 3u);
    // Virtual microseconds: a key comes 30 ms or more after the one before it, and the script's
    // wait of 500 ms comes on top, so b needs 530 ms.
    EXPECT_GE(times[0], 30'000);
    EXPECT_GE(times[1] - times[0], 30'000);
    EXPECT_GE(times[2] - times[1], 530'000);
    EXPECT_TRUE(std::filesystem::exists(tmp / "after.png"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "final.png"));
    std::string trace = contents(tmp / "trace.jsonl");
    EXPECT_NE(trace.find("\"ev\":\"key\",\"code\":0,\"scan\":59"), std::string::npos) << trace;
    EXPECT_NE(trace.find("\"ev\":\"shot\",\"name\":\"after\""), std::string::npos);
    // The third number was left out of the call and is traced as 0.
    EXPECT_NE(trace.find("\"ev\":\"tone\",\"a\":2712,\"b\":18,\"c\":0}"), std::string::npos);
    EXPECT_NE(trace.find("\"ev\":\"odd\\\"name\",\"a\":1,\"b\":2,\"c\":3}"), std::string::npos);
    EXPECT_NE(trace.find("\"ev\":\"exit\",\"status\":3"), std::string::npos);
}

TEST(Headless, NoKeyIsTypedIntoAFullBufferOrWhileTheProgramIsBusy) {
    int status = run_headless({"--keys", "xy"}, [] {
        pc::spin(pc::Loop::try_again, 30000);  // a second passes, nobody polls
        EXPECT_NE(pc::key_peek(), 0);
        // A peek leaves x in the buffer, so another busy second must not let y push it out or get
        // ahead of it.
        pc::spin(pc::Loop::try_again, 30000);
        EXPECT_EQ(pc::key_peek() & 0xFF, 'x');  // still x: y waits until x is taken
        EXPECT_EQ(pc::key_read().code, 'x');
        EXPECT_EQ(pc::key_read().code, 'y');
        pc::exit_program(0);
    });
    EXPECT_EQ(status, 0);
}

// A line pasted into the window, or a burst typed faster than the lesson
// reads: the lesson's buffer is full, as on a PC, and the rest wait on the
// host's side, every key read in its turn; only far past any typing are keys
// turned away.
TEST(Headless, KeysTypedFasterThanTheLessonReadsWaitTheirTurn) {
    const std::string line = "the quick brown fox jumps over the lazy dog, 0123456789 ";
    // The second amount is more than both queues hold together as long as KEY_BUFFER_SIZE is under
    // 100, so it reaches the point where keys are turned away.
    for (std::size_t typed : {std::size_t{200}, pc::TYPED_AHEAD_SIZE + 100}) {
        std::string read;
        // The full stop is the end mark of the read loop below, so the typed line must not hold
        // one. The wait keeps it back until the typed keys have had time to be read.
        int status = run_headless({"--keys", "<wait:9000>."}, [&] {
            for (std::size_t i = 0; i < typed; ++i)
                pc::type_key({static_cast<std::uint8_t>(line[i % line.size()]), 0});
            EXPECT_EQ(pc::machine().keys.size(), pc::KEY_BUFFER_SIZE);
            EXPECT_EQ(pc::key_peek() & 0xFF, 't');
            for (int code = pc::key_read().code; code != '.'; code = pc::key_read().code)
                read += static_cast<char>(code);
            pc::exit_program(0);
        });
        EXPECT_EQ(status, 0);
        // What does not fit is lost from the end, so the keys kept are the first ones typed, still
        // in order.
        const std::size_t kept = std::min(typed, pc::KEY_BUFFER_SIZE + pc::TYPED_AHEAD_SIZE);
        ASSERT_EQ(read.size(), kept);
        for (std::size_t i = 0; i < kept; ++i)
            ASSERT_EQ(read[i], line[i % line.size()]) << "key " << i;
    }
}

TEST(Headless, CountedLoopsTakeTheTimesAPersonExpects) {
    // The bounds are seconds of the virtual clock, so the speed of the host has no part in them.
    struct Case {
        const char* what;
        std::function<void()> run;
        double low_s, high_s;
    } cases[] = {
        {"a cursor blink phase, 600 polls",
         [] {
             // 600 polls in 0.2 to 0.3 s means that one poll must cost about 0.33 to 0.5 ms of
             // virtual time.
             for (int i = 0; i < 600; ++i)
                 pc::key_peek();
         },
         0.2, 0.3},
        {"Try again.", [] { pc::spin(pc::Loop::try_again, 30000); }, 0.8, 1.5},
        {"the farewell", [] { pc::spin(pc::Loop::farewell, 30000); }, 1.3, 1.7},
        {"the file ends", [] { pc::spin(pc::Loop::ends, 30000); }, 1.0, 1.4},
    };
    for (const Case& c : cases) {
        run_headless({}, [&] {
            long long before = pc::testing::virtual_us();
            c.run();
            double seconds = static_cast<double>(pc::testing::virtual_us() - before) / 1e6;
            EXPECT_GE(seconds, c.low_s) << c.what;
            EXPECT_LE(seconds, c.high_s) << c.what;
        });
    }
}

TEST(Headless, TicksFollowTheVirtualClockAndWaitingOnThemEnds) {
    run_headless({}, [] {
        std::uint16_t start = pc::ticks();
        long long before = pc::testing::virtual_us();
        // The cast back to 16 bits keeps the difference right when the counter wraps: from 65530
        // to 12 is 18. The loop body is empty, so the calls to ticks must themselves move the
        // virtual clock on, or the wait would not end.
        while (static_cast<std::uint16_t>(pc::ticks() - start) < 18) {
        }
        double seconds = static_cast<double>(pc::testing::virtual_us() - before) / 1e6;
        // 18 ticks are about 0.989 s. The start may fall anywhere inside a tick of 0.055 s, which
        // the margin of 0.06 covers.
        EXPECT_NEAR(seconds, 18 / 18.2065, 0.06);
    });
}

TEST(Headless, MachineServices) {
    qc_test::TempDir tmp;
    tmp.write("disk/FAC.GCF", "0123456789");
    run_headless({"--disk", tmp / "disk"}, [] {
        std::uint8_t* video = pc::video_memory();
        video[0] = 0x55;
        video[pc::VIDEO_BYTES - 1] = 0xAA;
        // Setting the mode must clear the video memory; the marks at its first and last byte show
        // that both ends are reached.
        pc::set_video_mode(4);
        EXPECT_EQ(video[0], 0);
        EXPECT_EQ(video[pc::VIDEO_BYTES - 1], 0);
        // Bits 4 and 5 of the equipment word give the video mode at start-up; 2 is 80-column
        // colour.
        EXPECT_EQ((pc::equipment_word() >> 4) & 3, 2);

        pc::port_out(0x61, 0x03);
        EXPECT_EQ(pc::port_in(0x61), 0x03);

        // The file on the disk is FAC.GCF: a DOS name is found whatever its case.
        int handle = pc::file_open("\\fac.gcf");
        ASSERT_GE(handle, 0);
        char buffer[4] = {};
        EXPECT_EQ(pc::file_read(handle, buffer, 3), 3);
        EXPECT_TRUE(pc::file_seek(handle, 8));
        // Only two of the ten bytes are left after offset 8. A short read returns the count it got
        // and the next one 0 for the end of the file; -1 is for a handle that is closed or was not
        // opened.
        EXPECT_EQ(pc::file_read(handle, buffer, 4), 2);
        EXPECT_EQ(std::string(buffer, 2), "89");
        EXPECT_EQ(pc::file_read(handle, buffer, 4), 0);
        EXPECT_FALSE(pc::file_seek(handle, -1));
        pc::file_close(handle);
        EXPECT_EQ(pc::file_read(handle, buffer, 1), -1);
        EXPECT_EQ(pc::file_read(99, buffer, 1), -1);
        EXPECT_EQ(pc::file_open("\\nothing"), -1);
        EXPECT_EQ(pc::file_open("\\"), -1);  // a folder is no file
    });
}

TEST(Headless, BadOptionsEndWithStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},           {"--scale"},
        {"--scale", "0"},      {"--frames", "10"},  // without --screenshots
        {"--keys", "<Nope>"},  {"--drive", "1=/tmp"},
        {"--demo", "nothing"}, {"--keys-file", "/nonexistent/keys"},
        {"--seed", "-1"},
    };
    testing::internal::CaptureStderr();
    for (const auto& options : bad)
        EXPECT_EQ(pc::testing::start(options), 2) << options[0];
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("unknown option '--bogus'"), std::string::npos) << said;
    // One line a mistake and the way to the help, not the whole of it.
    EXPECT_NE(said.find("unknown option '--bogus'\nTry 'quad-crusher --help'.\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("usage:"), std::string::npos);
}

TEST(Headless, FramesAreSavedWhileTheScreenChanges) {
    qc_test::TempDir tmp;
    run_headless({"--screenshots", tmp.path(), "--frames", "100"}, [] {
        // Each pass changes one byte and then lets 105 ms go by, a little over the 100 ms between
        // frames, so every change falls into a frame of its own. The long spin after the loop must
        // add no picture.
        for (int i = 0; i < 3; ++i) {
            pc::video_memory()[i] = 0xFF;
            pc::spin(pc::Loop::try_again, 30000 / 10);  // 105 ms
        }
        pc::spin(pc::Loop::try_again, 30000);  // the screen stands still
    });
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order. The names carry the virtual time in milliseconds,
    // padded with zeros, so sorting them puts them in order of time.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"t000000100.png", "t000000200.png", "t000000300.png"}));
}

TEST(Headless, ScreenTextListsTheTextOfEachScreenshot) {
    qc_test::TempDir tmp;
    // The program finds its font beside itself; the test program is elsewhere.
    qc_test::InFolder in_build(QC_BUILD_DIR);
    int status = run_headless({"--keys", "<shot:first>", "--screen-text", tmp / "screens.txt"}, [] {
        load_fonts();
        print_at(50, 3, "Hello there");
        print_at(183, 15, "Try again.");
        xor_pattern(183, 190, 15, 18, 0xFF);  // "Try " in inverse
        EXPECT_EQ(qc_test::text_at(50, 3, 11), "Hello there");
        EXPECT_EQ(qc_test::cell_colour(0, 0), 0);
        // The script holds no key, only a screenshot, so this read gives it the time to take
        // "first" and then ends the run with status 3.
        pc::key_read();
    });
    EXPECT_EQ(status, 3);
    // Each screenshot gives a heading with its name, then a line of x, y and text for each piece.
    // "Try " is listed like the rest although it stands in inverse.
    EXPECT_EQ(contents(tmp / "screens.txt"),
              "# first\n50 3 Hello there\n183 15 Try again.\n"
              "# final\n50 3 Hello there\n183 15 Try again.\n");
}

TEST(Headless, TheSpeakerIsWrittenToTheWavFile) {
    qc_test::TempDir tmp;
    run_headless({"--wav", tmp / "out.wav"}, [] {
        pc::port_out(0x42, 0xA9);  // divisor 1193: 1 kHz
        // The low byte of the divisor goes first, then the high one: 0x04A9 is 1193.
        pc::port_out(0x42, 0x04);
        // Bits 0 and 1 of port 0x61 start the timer channel and let it through to the speaker;
        // both must be set for a tone.
        pc::port_out(0x61, 0x03);
        pc::spin(pc::Loop::try_again, 30000 / 4);  // about a quarter of a second
        pc::port_out(0x61, 0x00);
        pc::exit_program(0);
    });
    std::string wav = contents(tmp / "out.wav");
    ASSERT_GT(wav.size(), 44u);
    // After a header of 44 bytes come 16-bit samples on one channel, 48000 a second: 0.2625 s is
    // 12600 samples, or 25200 bytes.
    double seconds = static_cast<double>(wav.size() - 44) / 2 / 48000;
    EXPECT_NEAR(seconds, 0.2625, 0.01);
    // Some sample is far from silence.
    int loudest = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        // Samples are stored low byte first. Going through unsigned char keeps a low byte of 0x80
        // or more from being widened with its sign, which would overwrite the high half.
        int sample = static_cast<std::int16_t>(static_cast<unsigned char>(wav[i]) |
                                               static_cast<unsigned char>(wav[i + 1]) << 8);
        loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 3000);
}

}  // namespace

TEST(Headless, ABlinkingCursorWithNoKeyLeftEndsTheRunAsAWaitingRead) {
    int polls = 0;
    int status = run_headless({"--keys", "a"}, [&polls] {
        EXPECT_EQ(pc::key_read().code, 'a');
        // With the script used up the peek keeps giving 0, so the run has to be ended from outside
        // this loop.
        for (;;) {  // the cursor blink of a key wait: poll, and poll again
            if (pc::key_peek() != 0)
                break;
            ++polls;
        }
    });
    EXPECT_EQ(status, 3);
    // 1200 polls are two blink phases of 600, the cursor once on and once off.
    EXPECT_GE(polls, 1200);  // a whole blink first: a short poll is no wait
}
