// SPDX-License-Identifier: GPL-3.0-or-later
// The menus walked from the start of the program: which screen a script ends
// on, told by its heading, and where its highlight bar stands.
#pragma once

#include <string>

#include "app/app_fixture.h"

namespace menu_test {

// The dialog with sound off and the built-in disk.
inline const std::string DIALOG = "<Enter><Enter>n<Enter><Enter>";
// Factoring, its first topic (FAC.GCF): the activities menu.
inline const std::string GCF = "3<Enter>1<Enter>";
constexpr int GCF_TOPIC = 12;

enum Screen { SUBJECTS, TOPICS, ACTIVITIES, CUSTOM, CHOOSER, START, DISK_ERROR, FAREWELL };

// Which screen is up, told by its heading.
Screen screen_shown();

struct Step {
    const char* what;
    std::string keys;
    Screen screen;
    int bar;  // the highlighted item, where the screen has a menu
    int row = 0, col = 0;
    const char* text = nullptr;  // and what stands there
};

// A disk with the first Factoring topic's files: twelve problems in each
// activity, a steps text and two worked examples.
class MenuLoop : public AppTest {
  protected:
    void SetUp() override;
    // Runs each step from the start of the program: the script ends while the
    // program waits on the screen the step leads to.
    void walk(const Step* steps, int count);
};

}  // namespace menu_test
