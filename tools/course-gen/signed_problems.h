// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of the positive and negative number topics.
#pragma once

#include "course-gen/rng.h"
#include "course-gen/topic.h"

namespace course {

// One problem of each signed-number topic, of the given difficulty tier.
Problem add_signed_problem(Rng& rng, int tier);
Problem sub_signed_problem(Rng& rng, int tier);
Problem mul_signed_problem(Rng& rng, int tier);
Problem div_signed_problem(Rng& rng, int tier);

}  // namespace course
