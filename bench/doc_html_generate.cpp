// Generating the documentation site for a document (into memory), beside its baseline: reading the
// document once into the model, which the generation includes. Both declare the custom formats of
// the same configuration and time the whole work, destruction of the results included. The
// generation must write the site's pages and components, or the benchmark reports an error. What
// the generator prints (examples it cannot build) goes to /dev/null while it runs.
// The document is the GitHub one unless CORVANE_BENCH_DOCUMENT names another, and the configuration
// bench/custom-formats.yaml unless CORVANE_BENCH_CONFIG names another (bench/doc_html_corpus.sh
// reads every shared document this way).

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_generator_doc_html/plugin.h"
#include "corvane/test_support/tree_paths.h"
#include "in_memory_generation.h"
#include "silent_stdout.h"

namespace {

// The value of the environment variable `name`, or `fallback` when it is unset or empty.
std::filesystem::path pathFromEnvironment(char const* name, std::filesystem::path fallback) {
  char const* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::filesystem::path(value) : fallback;
}

std::filesystem::path const kDocument =
    pathFromEnvironment("CORVANE_BENCH_DOCUMENT", corvane::bench::githubJson());
// The same formats for the baseline's registry and the generator's configuration.
std::filesystem::path const kConfig = pathFromEnvironment(
    "CORVANE_BENCH_CONFIG", corvane::test_support::sourcePath("bench/custom-formats.yaml"));
// The benchmarks' names end with "/github" for the default document, else with its file name.
std::string const kLabel =
    kDocument == corvane::bench::githubJson() ? "github" : kDocument.filename().string();

void readDocument(benchmark::State& state) {
  corvane::openapi::SchemaFormatRegistry formats;
  {
    auto const config = corvane::jv::readFile(kConfig);
    formats.fromJV(config->findNode("/openapi/custom_formats"));
  }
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
    benchmark::RegisterBenchmark(("read_document/" + kLabel).c_str(), readDocument)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("generate_doc_html/" + kLabel).c_str(), generateSite)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
