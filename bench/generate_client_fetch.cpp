// Generating the fetch client for the GitHub document, beside its baseline in the same run: reading
// the same document once into the model, which generation includes. Both read the file from disk
// with the formats the document uses declared; the client is written into memory, so the disk
// does not time the writing.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_generator_client_fetch/plugin.h"
#include "in_memory_generation.h"

namespace {

namespace fs = std::filesystem;

fs::path const kGitHub = corvane::bench::githubJson();

// The formats to declare: the names of the checked read's "Unknown format: NAME at (L, C)" lines.
std::vector<std::string> unknownFormats() {
  std::string const prefix = "Unknown format: ";
  std::vector<std::string> names;
  try {
    corvane::openapi::checkedReadFromFile(kGitHub);
  } catch (std::runtime_error const& error) {
    std::string const text = error.what();
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
      auto const start = at + prefix.size();
      names.push_back(text.substr(start, text.find(" at (", start) - start));
    }
  }
  return names;
}

void declare(std::vector<std::string> const& names,
             corvane::openapi::SchemaFormatRegistry& formats) {
  for (std::string const& name : names) {
    if (!formats.has(name)) formats.add(name, corvane::openapi::SchemaType::String);
  }
}

std::int64_t countOf(std::string const& text, std::string const& needle) {
  std::int64_t count = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

void readOnce(benchmark::State& state, std::vector<std::string> const& formatNames) {
  corvane::openapi::SchemaFormatRegistry formats;
  declare(formatNames, formats);
  for (auto _ : state) {
    benchmark::DoNotOptimize(corvane::openapi::checkedReadFromFile(kGitHub, &formats));
  }
}

void generateClient(benchmark::State& state, std::vector<std::string> const& formatNames) {
  std::int64_t actions = 0;
  for (auto _ : state) {
    corvane::bench::InMemoryGeneration<corvane::openapi_generator::client_fetch::Plugin> generation(
        kGitHub, {}, "client");
    declare(formatNames, generation.generator().context().formatRegistry());
    generation.run();
    actions = countOf(generation.written().read("client/src/actions.ts"), "export async function ");
  }
  // Whatever was timed must have written the client's functions.
  if (actions == 0) state.SkipWithError("no action was generated");
  state.counters["actions"] = static_cast<double>(actions);
}

void skipped(benchmark::State& state) { state.SkipWithError("GitHub document not found"); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!fs::is_regular_file(kGitHub)) {
    benchmark::RegisterBenchmark("generate_client_fetch", skipped);
  } else {
    std::vector<std::string> const formatNames = unknownFormats();
    benchmark::RegisterBenchmark("read_once/github", readOnce, formatNames)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("generate_client_fetch/github", generateClient, formatNames)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
