// Generating the documentation site for the GitHub document (into memory), beside its baseline:
// reading the document once into the model, which the generation includes. Both declare the
// document's custom formats and time the whole work, destruction of the results included. The
// generation must write the site's pages and components, or the benchmark reports an error. What
// the generator prints (examples it cannot build) goes to /dev/null while it runs.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/schema_type.h"
#include "corvane/openapi_generator_doc_html/plugin.h"
#include "in_memory_generation.h"
#include "silent_stdout.h"

namespace {

std::filesystem::path const kDocument = corvane::bench::githubJson();
// The same formats for the baseline's registry and the generator's configuration.
std::filesystem::path const kConfig =
    std::filesystem::path(CORVANE_BENCH_SOURCE_DIR) / "bench" / "custom-formats.yaml";

void readDocument(benchmark::State& state) {
  corvane::openapi::SchemaFormatRegistry formats;
  formats.add("unix-time", corvane::openapi::SchemaType::Integer);
  formats.add("decimal", corvane::openapi::SchemaType::String);
  formats.add("repo.nwo", corvane::openapi::SchemaType::String);
  formats.add("timestamp", corvane::openapi::SchemaType::Integer);
  for (auto _ : state) {
    auto result = corvane::openapi::checkedReadFromFile(kDocument, &formats);
    benchmark::DoNotOptimize(result.get());
  }
}

// The number of written files under "site/src" (pages and components).
std::size_t siteSources(corvane::MemoryFileSystem const& written) {
  std::size_t count = 0;
  for (std::string const& path : written.files()) {
    if (path.starts_with("site/src/")) ++count;
  }
  return count;
}

void generateSite(benchmark::State& state) {
  std::size_t files = 0;
  bool index = false;
  {
    SilentStdout const silent;
    for (auto _ : state) {
      corvane::bench::InMemoryGeneration<corvane::openapi_generator::doc_html::Plugin> generation(
          kDocument, kConfig, "site");
      generation.run();
      files = siteSources(generation.written());
      index = generation.written().files().contains("site/src/pages/index.astro");
    }
  }
  if (!index || files == 0) {
    state.SkipWithError("the generation wrote no site");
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
    benchmark::RegisterBenchmark("doc_html_generate", skipped);
  } else {
    benchmark::RegisterBenchmark("read_document/github", readDocument)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("generate_doc_html/github", generateSite)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
