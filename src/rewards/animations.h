// The rewards of a Solve It run: fireworks at 10 (level 0) and 15 (level 1)
// correct answers, the finale at 20.
#pragma once

void firework_animation(int level);
void finale_animation(const char* name);
