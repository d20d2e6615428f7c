// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, once: the program runs on a private Xvfb display, the
// start-up dialog is answered with keys typed by xdotool, and a screenshot of
// the window shows the subjects menu at the monitor's shape, and a click on a
// menu item chooses it. The window has the program's icon and the class its
// menu entry names.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/hardware/cga.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using qc_test::contents;
using qc_test::on_path;
using qc_test::spawn;
using qc_test::wait_status;

// A binary PPM as ImageMagick writes it: width, height and RGB bytes.
struct Picture {
    int width = 0, height = 0;
    std::string rgb;

    // The colour at a point of the 320 x 200 screen, seen at the middle of the
    // window pixels that show it (the window is all 4:3 picture).
    std::uint32_t at(double x, double y) const {
        int wx = static_cast<int>((x + 0.5) * width / 320);
        int wy = static_cast<int>((y + 0.5) * height / 200);
        std::size_t i = 3 * (static_cast<std::size_t>(wy) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(wx));
        if (i + 2 >= rgb.size())
            return 0xFFFFFFFFu;
        auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(rgb[k]); };
        return static_cast<std::uint32_t>(byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2));
    }
};

Picture read_ppm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int depth = 0;
    Picture p;
    in >> magic >> p.width >> p.height >> depth;
    in.get();
    if (magic != "P6" || depth != 255)
        return {};
    p.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return p;
}

// Polls until what() holds or the time is up.
template <class F>
bool eventually(F what, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (what())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return what();
}

TEST(Window, AnswersTheDialogShowsTheMenuAndEndsWhenClosed) {
    if (!on_path("Xvfb") || !on_path("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    qc_test::PrivateDisplay x;
    const std::string& display = x.name();
    const bool up = x.up();

    qc_test::TempDir tmp;
    std::string trace = tmp / "trace.jsonl";
    // The system's display and bus libraries keep a few blocks to the end,
    // which the sanitizer build would count as the program's leaks.
    std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                                    "ASAN_OPTIONS=detect_leaks=0"};
    pid_t program = -1;
    if (up) {
        program = spawn({std::string(QC_BUILD_DIR) + "/quad-crusher", "--trace", trace}, env);
        // The window is up when xdotool finds it mapped; then type into it.
        int found = wait_status(spawn({"xdotool", "search", "--sync", "--onlyvisible", "--name",
                                       "QUAD-CRUSHER", "windowfocus"},
                                      env));
        EXPECT_EQ(found, 0) << "no window";
        // The window carries the menu's icon, not the system's default.
        EXPECT_EQ(wait_status(spawn({"sh", "-c",
                                     "xprop -name QUAD-CRUSHER _NET_WM_ICON | "
                                     "grep -q 'Icon (64 x 64)'"},
                                    env)),
                  0)
            << "no icon";
        // The desktop ties the window to its menu entry (the dock's icon and
        // name) by the window's class, which must be the entry's StartupWMClass.
        const std::string entry =
            contents(std::string(QC_SOURCE_DIR) + "/dist/org.quadcrusher.QuadCrusher.desktop");
        const std::string label = "\nStartupWMClass=";
        const auto key = entry.find(label);
        const auto from = key == std::string::npos ? entry.size() : key + label.size();
        const std::string wm_class = entry.substr(from, entry.find('\n', from) - from);
        EXPECT_FALSE(wm_class.empty()) << "the menu entry names no window class";
        EXPECT_EQ(
            wait_status(spawn(
                {"sh", "-c", "xprop -name QUAD-CRUSHER WM_CLASS | grep -q '\"" + wm_class + "\"$'"},
                env)),
            0)
            << "the window's class is not " << wm_class;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Name, date, sound, the bundled disk: then the subjects menu.
        EXPECT_EQ(wait_status(spawn({"xdotool", "type", "--delay", "60", "Ann"}, env)), 0);
        EXPECT_EQ(wait_status(spawn({"xdotool", "key", "--delay", "120", "Return", "Return", "n",
                                     "Return", "Return"},
                                    env)),
                  0);
        // Eight keys read: A n n, Enter, Enter, n, Enter, Enter.
        const auto keys_read = [&] {
            const std::string all = contents(trace);
            int count = 0;
            for (auto at = all.find("\"ev\":\"key\""); at != std::string::npos;
                 at = all.find("\"ev\":\"key\"", at + 1))
                ++count;
            return count;
        };
        EXPECT_TRUE(eventually([&] { return keys_read() >= 8; }, std::chrono::seconds(10)))
            << contents(trace);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // drawn and presented
        const std::string shot = tmp / "window.ppm";
        EXPECT_EQ(wait_status(spawn({"import", "-window", "root", "-depth", "8", shot}, env)), 0);
        const Picture window = read_ppm(shot);
        // SDL centred the 960 x 720 window on the 1024 x 768 screen.
        Picture picture{960, 720, {}};
        const bool whole = window.width == 1024 && window.rgb.size() == 1024u * 768u * 3u;
        for (int y = 24; y < 24 + 720 && whole; ++y)
            picture.rgb +=
                window.rgb.substr(3 * (static_cast<std::size_t>(y) * 1024 + 32), 3 * 960);
        // No early return: the program and Xvfb are stopped below whatever is seen.
        EXPECT_TRUE(whole) << "no screenshot of the whole screen";
        const struct {
            double x, y;
            int colour;
            const char* what;
        } points[] = {
            {2, 100, 2, "the frame at the left"},
            {160, 40, 2, "the band between title and panel"},
            {12, 20, 0, "the title band"},
            {33, 67, 3, "the bar on the first subject, left of its text"},
            {33, 75, 0, "no bar on the second subject"},
            {160, 195, 0, "the rows under the frame"},
        };
        for (const auto& p : points)
            EXPECT_EQ(picture.at(p.x, p.y), pc::PALETTE_RGB[p.colour]) << p.what;
        // A click on "3. Factoring" (row 80 of the screen, from cell 5) chooses
        // it as its digit and Enter would: the window's 960 x 720 picture lies
        // at 32, 24 of the screen.
        EXPECT_EQ(wait_status(spawn({"xdotool", "mousemove", std::to_string(32 + 60 * 3),
                                     std::to_string(24 + 83 * 720 / 200), "click", "1"},
                                    env)),
                  0);
        EXPECT_TRUE(eventually([&] { return keys_read() >= 10; }, std::chrono::seconds(10)));
        const std::string clicked = contents(trace);
        EXPECT_NE(clicked.find("\"ev\":\"key\",\"code\":51,"), std::string::npos) << clicked;
        EXPECT_NE(clicked.find("\"text\":\"Subject: Factoring."), std::string::npos) << clicked;
        // A window manager's close arrives as the same quit SDL gets here.
        kill(program, SIGTERM);
        EXPECT_EQ(wait_status(program), 0);
    }
    ASSERT_TRUE(up) << "Xvfb did not start on " << display;
}

}  // namespace
