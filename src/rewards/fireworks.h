// SPDX-License-Identifier: GPL-3.0-or-later
// The reward of 10 and 15 correct answers in a Solve It run.
#pragma once

// The walk up the hill, a rocket and its bursts (three at level 0, five at level
// 1), the level's captions (at 15 with the student's name) and the short tune.
void firework_animation(int level);
