// The rewards of a Solve It run: fireworks at 10 (level 0) and 15 (level 1)
// correct answers, the finale at 20.
#pragma once

// The walk up the hill, a rocket and its bursts (three at level 0, five at level
// 1), the level's captions (at 15 with the student's name) and the short tune.
void firework_animation(int level);
// The launch, name (ten characters at most) scrolled in with the super score and
// the hundred percent, then the finale's tune.
void finale_animation(const char* name);
