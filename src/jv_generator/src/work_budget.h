#pragma once

// The work one value's search may take: a unit for each schema a part is asked a value of and for
// each question the sample check asks, whatever the shape of the schemas. Past it the search is
// given up, so no schema holds a sample for long.

#include <cstddef>
#include <limits>

namespace corvane::jv_generator {

// Thrown by the unit past the budget.
struct WorkSpent {};

class WorkBudget {
 public:
  void start(std::size_t units) { left_ = units; }
  std::size_t left() const { return left_; }
  // One unit of work. Throws WorkSpent when none is left.
  void spend() {
    if (left_ == 0) throw WorkSpent{};
    --left_;
  }

 private:
  std::size_t left_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace corvane::jv_generator
