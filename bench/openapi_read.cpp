// Reading the largest real-world document into the OpenAPI model, beside its baseline on the same
// bytes: the value read alone, which the model read includes. The model read should stay within
// twice the value read. Destroying the results is not timed; the "_with_destruction" pair times it
// too. The GitHub JSON is read as well beside RapidJSON's DOM parse of the same bytes (default
// flags): the model read should stay within three times that parse. Every model read reports the
// size of one Schema and the number of schemas the document gave.

#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "bench_data.h"
#include "corvane/jv/deser.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"

namespace {

std::filesystem::path const kRealWorld = corvane::bench::realWorldFolder();
std::filesystem::path const kGitHubJson = corvane::bench::githubJson();

std::filesystem::path largestDocument() {
  std::filesystem::path largest;
  std::uintmax_t largestSize = 0;
  if (!std::filesystem::is_directory(kRealWorld)) return largest;
  for (auto const& entry : std::filesystem::recursive_directory_iterator(kRealWorld)) {
    auto const extension = entry.path().extension();
    if (extension != ".json" && extension != ".yaml") continue;
    if (entry.file_size() > largestSize) {
      largestSize = entry.file_size();
      largest = entry.path();
    }
  }
  return largest;
}

void setBytes(benchmark::State& state, std::string const& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

// Only the reads are timed: the results are destroyed with the timer paused.
void valueRead(benchmark::State& state, std::string const& text, corvane::FileFormat format) {
  for (auto _ : state) {
    auto document = corvane::jv::readString(text, format);
    benchmark::DoNotOptimize(document.get());
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  setBytes(state, text);
}

// Formats the document uses beyond the built-in ones cost the same to look up as built-in ones;
// unknown ones only add issues, so the registry is the default one. Any other issue may have cut
// the read short: then the figure would time part of the document, and the run says so instead.
bool readsWhole(benchmark::State& state, std::string const& text, corvane::FileFormat format) {
  corvane::openapi::SchemaFormatRegistry const formats;
  auto const result = corvane::openapi::readFromString(text, format, &formats);
  for (corvane::openapi::Issue const& issue : result->issues) {
    if (issue.message.rfind("Unknown format: ", 0) == 0) continue;
    state.SkipWithError(("the read met an issue: " + issue.message).c_str());
    return false;
  }
  return true;
}

// Counts the schemas of the model, so that the memory they take can be told from the report.
class SchemaCounter : public corvane::openapi::NodeVisitHandler {
 public:
  void handle(corvane::openapi::Schema const* /*node*/) override { ++count; }
  std::size_t count = 0;
};

void modelRead(benchmark::State& state, std::string const& text, corvane::FileFormat format) {
  if (!readsWhole(state, text, format)) return;
  corvane::openapi::SchemaFormatRegistry const formats;
  std::size_t schemas = 0;
  for (auto _ : state) {
    auto result = corvane::openapi::readFromString(text, format, &formats);
    benchmark::DoNotOptimize(result.get());
    state.PauseTiming();
    if (schemas == 0) {
      SchemaCounter counter;
      corvane::openapi::visitNodes(result->openapi.get(), counter);
      schemas = counter.count;
    }
    result.reset();
    state.ResumeTiming();
  }
  setBytes(state, text);
  state.counters["schema_bytes"] = static_cast<double>(sizeof(corvane::openapi::Schema));
  state.counters["schemas"] = static_cast<double>(schemas);
  if (schemas == 0) state.SkipWithError("the model holds no schema: the read did not do its work");
}

// The baseline: RapidJSON's DOM parse, default flags, of the same bytes; the text is copied
// outside the timing since the parse needs a terminated buffer of its own.
void rapidjsonDom(benchmark::State& state, std::string const& text) {
  for (auto _ : state) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
      state.SkipWithError("RapidJSON refused the document");
      return;
    }
    benchmark::DoNotOptimize(&document);
    state.PauseTiming();
    document = rapidjson::Document();
    state.ResumeTiming();
  }
  setBytes(state, text);
}

void valueReadWithDestruction(benchmark::State& state, std::string const& text,
                              corvane::FileFormat format) {
  for (auto _ : state) benchmark::DoNotOptimize(corvane::jv::readString(text, format));
  setBytes(state, text);
}

void modelReadWithDestruction(benchmark::State& state, std::string const& text,
                              corvane::FileFormat format) {
  if (!readsWhole(state, text, format)) return;
  corvane::openapi::SchemaFormatRegistry const formats;
  for (auto _ : state) {
    benchmark::DoNotOptimize(corvane::openapi::readFromString(text, format, &formats));
  }
  setBytes(state, text);
}

void skipped(benchmark::State& state) {
  state.SkipWithError("testdata/openapi/real-world not found");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::filesystem::path const path = largestDocument();
  if (path.empty()) {
    benchmark::RegisterBenchmark("openapi_read", skipped);
  } else {
    auto const format = corvane::jv::guessFormat(path).value_or(corvane::FileFormat::JSON);
    std::string const text = corvane::bench::loadText(path);
    std::string const name = path.filename().string();
    benchmark::RegisterBenchmark(("value_read/" + name).c_str(), valueRead, text, format)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("model_read/" + name).c_str(), modelRead, text, format)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("value_read_with_destruction/" + name).c_str(),
                                 valueReadWithDestruction, text, format)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("model_read_with_destruction/" + name).c_str(),
                                 modelReadWithDestruction, text, format)
        ->Unit(benchmark::kMillisecond);
  }
  if (std::filesystem::is_regular_file(kGitHubJson)) {
    std::string const json = corvane::bench::loadText(kGitHubJson);
    std::string const name = kGitHubJson.filename().string();
    benchmark::RegisterBenchmark(("rapidjson_dom/" + name).c_str(), rapidjsonDom, json)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("model_read/" + name).c_str(), modelRead, json,
                                 corvane::FileFormat::JSON)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
