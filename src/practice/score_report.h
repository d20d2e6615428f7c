// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score screen: 1 when the run goes on (more problems, or a retake), 0 when it is over.
int show_score(int subject, int topic);

// The score after the 20-correct finale, which ends the run: no retake question
// and no more problems, only the menu (Esc) and the printer.
void show_closing_score(int subject, int topic);

// After a run's end, in the box of the score screen's questions: what the
// records could not keep (the bits of records.h), each said once.
void show_lost_records(int lost);
