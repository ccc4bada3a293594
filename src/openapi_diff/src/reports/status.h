#pragma once

// Keeps only the statistics: every change received is counted, a run's all at once.

#include "report.h"

namespace corvane::openapi_diff {

class StatusReport final : public Report {
 public:
  ~StatusReport() override;
  void add(Change const& change) override;
  void addRun(ChangeRun const& run) override;
};

}  // namespace corvane::openapi_diff
