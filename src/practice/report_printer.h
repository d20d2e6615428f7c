// SPDX-License-Identifier: GPL-3.0-or-later
// The score report on the printer.
#pragma once

#include "platform/pc.h"

// The figures of a run, counted once when the score screen comes up.
struct ScoreFigures {
    int missed;     // set flags of problems 1 to 20
    int attempted;  // missed and correct
    int percentage;
    const char* file_name;  // the topic's name, or the teacher's file
};

// The same summary as the screen's, on the printer; says what became of it.
pc::Printed print_score_report(const ScoreFigures& figures);
