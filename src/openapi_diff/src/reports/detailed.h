#pragma once

// Keeps a copy of every change received, in arrival order (duplicates too), and counts each.

#include <vector>

#include "report.h"

namespace corvane::openapi_diff {

class DetailedReport final : public Report {
 public:
  ~DetailedReport() override;
  void add(Change const& change) override;

  std::vector<Change> changes;
};

}  // namespace corvane::openapi_diff
