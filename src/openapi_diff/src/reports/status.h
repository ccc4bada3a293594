#pragma once

// Keeps only the statistics: every change received is counted.

#include "report.h"

namespace corvane::openapi_diff {

class StatusReport final : public Report {
 public:
  ~StatusReport() override;
  void add(Change const& change) override;
};

}  // namespace corvane::openapi_diff
