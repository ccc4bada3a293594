#pragma once

#include <cstddef>
#include <string_view>

namespace corvane::argparse {

// The Levenshtein distance: the fewest single-byte insertions, deletions and replacements that turn
// one text into the other. Used to suggest the subcommand closest to a mistyped one.
std::size_t editDistance(std::string_view from, std::string_view to);

}  // namespace corvane::argparse
