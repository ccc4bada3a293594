#include "edit_distance.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace corvane::argparse {

std::size_t editDistance(std::string_view from, std::string_view to) {
  // One row of the classic table is enough: row[j] holds the distance of the current prefix of
  // `from` to the first j bytes of `to`.
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= from.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      std::size_t const above = row[j];
      std::size_t const replace = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return row[to.size()];
}

}  // namespace corvane::argparse
