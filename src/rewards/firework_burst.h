// SPDX-License-Identifier: GPL-3.0-or-later
// One firework going off in the sky of the firework scene.
#pragma once

// Size 1 flares and dies at once; size 2 spreads wide first. Variants 0 and 1
// put the burst on an odd column, 2 and 3 on an even one. Afterwards the sky
// of the firework area (rows 0..100, columns 20..39) is black again.
void firework_burst(int column, int row, int size, int variant);
