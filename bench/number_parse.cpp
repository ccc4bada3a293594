// Number::parse against strtod on the same mix of typical JSON numbers, in the same run: small
// integers, decimals with fractions and exponents, and 20-digit integers. Times are per batch of
// kTexts numbers; items per second count numbers.

#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "corvane/number/number.h"

namespace {

std::vector<std::string> typicalNumbers() {
  // Loaded once, outside the timed loops.
  return {"0",
          "1",
          "42",
          "-7",
          "200",
          "404",
          "1024",
          "65535",
          "3.14",
          "0.5",
          "-12.75",
          "1e-3",
          "6.02e23",
          "2.5E+10",
          "99.99",
          "0.000123",
          "12345678901234567890",
          "18446744073709551615",
          "-9223372036854775808",
          "10000000000000000000"};
}

void parseWithNumber(benchmark::State& state, std::vector<std::string> const& texts) {
  for (auto _ : state) {
    for (std::string const& text : texts) {
      benchmark::DoNotOptimize(number::Number::parse(text.data(), text.size()));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

void parseWithStrtod(benchmark::State& state, std::vector<std::string> const& texts) {  // baseline
  for (auto _ : state) {
    for (std::string const& text : texts) {
      char* end = nullptr;
      benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
      benchmark::DoNotOptimize(end);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> const texts = typicalNumbers();
  benchmark::RegisterBenchmark("strtod/typical_json_numbers", parseWithStrtod, texts);
  benchmark::RegisterBenchmark("Number::parse/typical_json_numbers", parseWithNumber, texts);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
