// Generating the Spring project for the GitHub document (into memory), beside its baseline: reading
// the document once into the model, which the generation includes. Both time the whole work,
// destruction of the results included. The generation must succeed and write its files, or the
// benchmark reports an error. The issues the generator prints go to /dev/null while it runs.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/schema_type.h"
#include "corvane/openapi_generator_server_spring/plugin.h"
#include "corvane/test_support/tree_paths.h"
#include "in_memory_generation.h"
#include "silent_stdout.h"

namespace {

std::filesystem::path const kDocument = corvane::bench::githubJson();
// Declares the document's custom formats, names actions and groups operations.
std::filesystem::path const kConfig = corvane::test_support::sourcePath(
    "src/openapi_generator_server_spring/tests/toolchain/github.yaml");

void readDocument(benchmark::State& state) {
  corvane::openapi::SchemaFormatRegistry formats;
  formats.add("timestamp", corvane::openapi::SchemaType::String);
  formats.add("repo.nwo", corvane::openapi::SchemaType::String);
  for (auto _ : state) {
    auto result = corvane::openapi::checkedReadFromFile(kDocument, &formats);
    benchmark::DoNotOptimize(result.get());
  }
}

void generateSpring(benchmark::State& state) {
  std::size_t files = 0;
  bool failed = false;
  {
    SilentStdout const silent;
    for (auto _ : state) {
      corvane::bench::InMemoryGeneration<corvane::openapi_generator::server_spring::Plugin>
          generation(kDocument, kConfig, "out");
      generation.run();
      failed = failed || generation.plugin().failed();
      files = generation.written().files().size();
    }
  }
  if (failed || files == 0) {
    state.SkipWithError("the generation failed or wrote nothing");
    return;
  }
  state.counters["files"] = static_cast<double>(files);
}

void skipped(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.SkipWithError(("document not found: " + kDocument.string()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!std::filesystem::exists(kDocument)) {
    benchmark::RegisterBenchmark("spring_generate", skipped);
  } else {
    benchmark::RegisterBenchmark("read_document/github", readDocument)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("generate_spring/github", generateSpring)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
