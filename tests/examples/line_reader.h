// SPDX-License-Identifier: GPL-3.0-or-later
// A line of the example disk read as the student reads it: sums, products
// (written out, by juxtaposition, or "of" a percent), powers, percents, brackets
// and fractions, worked out exactly. A line it cannot read throws.
#pragma once

#include <optional>
#include <string>

#include "examples/exact_values.h"

namespace example_math {

// The characters of a line without the marks of fixed text.
std::string plain(const std::string& bytes);

// The value of a line, with x given a value or left a letter.
Poly value(const std::string& s, std::optional<Q> x = std::nullopt);
// The value of a line that must work out to a number.
Q number_value(const std::string& s, std::optional<Q> x = std::nullopt);

// "L REL R" split at its relation.
struct Relation {
    std::string left;
    char rel = 0;
    std::string right;
};
Relation split(const std::string& s);

}  // namespace example_math
