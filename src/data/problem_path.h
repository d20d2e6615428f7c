// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

constexpr int PATH_SIZE = 80;

extern char problem_path[PATH_SIZE];

// data_path, "L" in Build Your Skill, and the topic's file name.
void build_problem_path();
