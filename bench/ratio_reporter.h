#pragma once

// A console reporter that prints the report as usual, then the time of one benchmark as a multiple
// of another's from the same run: "numerator / denominator = ratio".

#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string numerator, std::string denominator)
      : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

  void ReportRuns(std::vector<Run> const& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (Run const& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      // The function name, without suffixes such as "/iterations:1".
      times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto const numerator = times_.find(numerator_);
    auto const denominator = times_.find(denominator_);
    if (numerator == times_.end() || denominator == times_.end()) return;
    std::cout << numerator_ << " / " << denominator_ << " = "
              << numerator->second / denominator->second << '\n';
  }

 private:
  std::string numerator_;
  std::string denominator_;
  std::map<std::string, double> times_;
};
