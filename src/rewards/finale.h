// SPDX-License-Identifier: GPL-3.0-or-later
// The reward of 20 correct answers in a Solve It run.
#pragma once

// The launch, name (ten characters at most) scrolled in with the super score and
// the hundred percent, then the finale's tune.
void finale_animation(const char* name);
