// Sample values for every component schema of the GitHub document, 1,000 each (the generator built
// per schema, as the data plugin and the documentation site build it), beside the baseline of
// reading the same document into the model once. The formats the document uses beyond the
// built-in ones are declared, as a configuration would. After the run the ratio of the two times
// is printed; the generating benchmark fails unless it produced values.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "ratio_reporter.h"

namespace {

// Each schema's generator is asked for this many values per pass, so one pass yields 1,000 times
// the number of schemas it accepts.
constexpr int kValuesPerSchema = 1000;

std::filesystem::path const kDocument = corvane::bench::githubJson();

// Walks the whole value tree and gathers, without duplicates, the string value of every "format"
// member of any object that `builtins` does not know, wherever the object sits in the document.
void collectUnknownFormats(corvane::jv::JV const* value,
                           corvane::openapi::SchemaFormatRegistry const& builtins,
                           std::set<std::string>& names) {
  if (value->isArray()) {
    for (corvane::jv::JV const* item : value->arrayValue()) {
      collectUnknownFormats(item, builtins, names);
    }
    return;
  }
  // Strings, numbers and other scalars end the recursion; this includes the "format" string itself
  // when the loop below reaches it.
  if (!value->isObject()) return;
  corvane::jv::JV const* const format = value->property("format");
  if (format != nullptr && format->isString()) {
    std::string name(format->stringValue());
    if (builtins.get(name) == nullptr) names.insert(std::move(name));
  }
  for (auto const& [key, member] : value->objectValue()) {
    collectUnknownFormats(member, builtins, names);
  }
}

void declareCustomFormats(std::string const& text,
                          corvane::openapi::SchemaFormatRegistry& formats) {
  // A freshly built registry, holding only what it knows by default, tells which names need
  // declaring.
  corvane::openapi::SchemaFormatRegistry const builtins;
  std::set<std::string> names;
  // The text is read a second time into the plain value layer, because the names must be known
  // before the model read that needs them.
  collectUnknownFormats(corvane::jv::readString(text, corvane::FileFormat::JSON)->root(), builtins,
                        names);
  for (std::string const& name : names) formats.add(name, corvane::openapi::SchemaType::String);
}

// The baseline: the document read into the model once.
void readDocument(benchmark::State& state, std::string const& text,
                  corvane::openapi::SchemaFormatRegistry const* formats) {
  for (auto _ : state) {
    auto result = corvane::openapi::readFromString(text, corvane::FileFormat::JSON, formats);
    benchmark::DoNotOptimize(result.get());
    // Checked on every pass, so a read that reports issues fails the baseline instead of timing a
    // partial model.
    if (!result->issues.empty()) state.SkipWithError("the document read with issues");
  }
}

void generateSamples(benchmark::State& state, corvane::openapi::OpenAPIReadResult const* document) {
  std::int64_t values = 0;
  std::int64_t refused = 0;
  for (auto _ : state) {
    // References that do not resolve to a schema are skipped, so `values` counts only schemas the
    // generator was built for.
    for (auto const& [name, place] : document->openapi->components()->schemas()) {
      auto const* const schema = place->resolveNodeAs<corvane::openapi::Schema>();
      if (schema == nullptr) continue;
      // A NodeError from building the generator or from any value marks the schema refused; values
      // it produced before the throw still count.
      try {
        corvane::jv_generator::Generator generator(schema);
        for (int i = 0; i < kValuesPerSchema; ++i) {
          benchmark::DoNotOptimize(generator.generate());
          ++values;
        }
      } catch (corvane::openapi::NodeError const&) {
        ++refused;
      }
    }
  }
  if (values == 0) state.SkipWithError("no sample value was generated");
  // Divided by the iterations, so the counters read per pass over all schemas.
  state.counters["values"] = static_cast<double>(values) / static_cast<double>(state.iterations());
  state.counters["refused"] =
      static_cast<double>(refused) / static_cast<double>(state.iterations());
}

void skipped(benchmark::State& state) {
  state.SkipWithError("testdata/openapi/real-world/github not found");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  corvane::openapi::SchemaFormatRegistry formats;
  // These live in main so that the registry and the model stay alive while the registered
  // benchmarks, which hold pointers to them, run.
  std::unique_ptr<corvane::openapi::OpenAPIReadResult> document;
  std::string text;
  if (!std::filesystem::is_regular_file(kDocument)) {
    benchmark::RegisterBenchmark("generate_samples", skipped);
  } else {
    text = corvane::bench::loadText(kDocument);
    // The same registry serves the model read here and the baseline, so both reads declare the
    // same formats.
    declareCustomFormats(text, formats);
    document = corvane::openapi::readFromString(text, corvane::FileFormat::JSON, &formats);
    benchmark::RegisterBenchmark("read_document", readDocument, text, &formats)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("generate_samples", generateSamples, document.get())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  RatioReporter reporter("generate_samples", "read_document");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
