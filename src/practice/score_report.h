// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score screen: 1 when the run goes on (more problems, or a retake), 0 when it is over.
int show_score(int subject, int topic);

// The score after the 20-correct finale, which ends the run: no retake question
// and no more problems, only the menu (Esc) and the printer.
void show_closing_score(int subject, int topic);
