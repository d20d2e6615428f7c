// SPDX-License-Identifier: GPL-3.0-or-later
// The class's summary as one web page a teacher can open anywhere, print on
// A4 or read on a phone: no script, nothing fetched, a chart a topic drawn in
// SVG within the page, and the same tables as the text.
#pragma once

#include <string>
#include <vector>

#include "quad-disk/score_summary.h"

namespace quad_disk {

// The page of the topics' results, naming the files they were read from. All
// text from the files is escaped: a name is shown, never taken for markup.
std::string score_page(const std::vector<TopicResults>& topics,
                       const std::vector<std::string>& files);

}  // namespace quad_disk
