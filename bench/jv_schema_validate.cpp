// Validating the GitHub REST description (13 MB of JSON, OpenAPI 3.0.3) against the built-in
// OpenAPI 3.0 schema, compiled once; the document is read once outside the timed loop. Reading the
// same bytes is the baseline beside it. The same validation with ajv runs from
// bench/ajv_validate.mjs.

#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/jv_schema.h"

namespace {

std::filesystem::path const kGithub = corvane::bench::githubJson();

void setBytes(benchmark::State& state, std::string const& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void readDocument(benchmark::State& state, std::string const& text) {  // the baseline
  for (auto _ : state) benchmark::DoNotOptimize(corvane::jv::readJsonText(text));
  setBytes(state, text);
}

void validateDocument(benchmark::State& state, std::string const& text) {
  auto const document = corvane::jv::readJsonText(text);
  corvane::jv::schema::JVSchema const* schema = corvane::jv::schema::openapi30MetaSchema();
  for (auto _ : state) {
    corvane::jv::schema::JVValidationResult result;
    bool const valid = schema->validate(document.get(), result);
    if (!valid) state.SkipWithError("the document did not validate");
    benchmark::DoNotOptimize(result);
  }
  setBytes(state, text);
}

void skipped(benchmark::State& state) {
  state.SkipWithError("testdata/openapi/real-world not found");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (std::filesystem::is_regular_file(kGithub)) {
    static std::string const text = corvane::bench::loadText(kGithub);
    // Lambdas, so the 13 MB text is shared instead of copied into each registration.
    benchmark::RegisterBenchmark("github_json/read", [](benchmark::State& state) {
      readDocument(state, text);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("github_json/validate_openapi30", [](benchmark::State& state) {
      validateDocument(state, text);
    })->Unit(benchmark::kMillisecond);
  } else {
    benchmark::RegisterBenchmark("jv_schema_validate", skipped);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
