// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

constexpr int STEP_LINES = 24;     // of a topic's steps text
constexpr int EXAMPLE_LINES = 29;  // of one worked example

// The two worked examples of a topic, stepped through with the arrows.
void study_steps(const char* topic_file, int subject, int topic);
