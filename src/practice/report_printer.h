// SPDX-License-Identifier: GPL-3.0-or-later
// The score report on the printer.
#pragma once

#include "platform/pc.h"
#include "practice/run_record.h"

// The same summary as the screen's, on the printer; says what became of it.
pc::Printed print_score_report(const ScoreFigures& figures);
