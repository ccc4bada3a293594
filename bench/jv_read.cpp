// Reading (and writing back) the large real-world documents with the value layer, beside baselines
// on the same bytes: RapidJSON's DOM parse (default flags) and nlohmann::json for JSON, libyaml's
// bare event loop for YAML. The read benchmarks report the nodes each tree holds and the heap
// allocations per run (counted by malloc_count.cpp), so that bench/jv_read.sh can check that both
// sides built the same tree and state allocations per 100 nodes. Freeing the trees is not timed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <yaml.h>
#if __has_include(<rapidjson/document.h>)
#include <rapidjson/document.h>
#define CORVANE_BENCH_HAVE_RAPIDJSON 1
#endif

#include "bench_data.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "malloc_count.h"

namespace {

std::filesystem::path const kRealWorld = corvane::bench::realWorldFolder();

void setBytes(benchmark::State& state, std::string const& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

// Counts allocations from construction to report(): per run of the timed loop.
class AllocationMeter {
 public:
  AllocationMeter() : start_(corvane::bench::allocationCount()) {}
  void report(benchmark::State& state, double nodes) const {
    double const perRun = static_cast<double>(corvane::bench::allocationCount() - start_) /
                          static_cast<double>(state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["allocs"] = perRun;
    state.counters["allocs_per_100_nodes"] = nodes > 0 ? perRun * 100 / nodes : 0;
  }

 private:
  std::uint64_t start_;
};

double countNodes(corvane::jv::JV const& node) {
  double count = 1;
  if (node.isArray()) {
    for (auto const* item : node.arrayValue()) count += countNodes(*item);
  } else if (node.isObject()) {
    for (auto const& member : node.objectValue()) count += countNodes(*member.second);
  }
  return count;
}

double countNodes(corvane::jv::JVDoc const& doc) {
  return doc.root() != nullptr ? countNodes(*doc.root()) : 0;
}

#ifdef CORVANE_BENCH_HAVE_RAPIDJSON
double countNodes(rapidjson::Value const& node) {
  double count = 1;
  if (node.IsArray()) {
    for (auto const& item : node.GetArray()) count += countNodes(item);
  } else if (node.IsObject()) {
    for (auto const& member : node.GetObject()) count += countNodes(member.value);
  }
  return count;
}

#endif

// Only the read is timed: the tree is counted once and freed with the clock stopped, as a DOM
// parse is the whole of the baseline's work and the program keeps what it reads until it exits.
template <typename Tree>
void countAndFreeUntimed(benchmark::State& state, Tree& tree, double& nodes) {
  state.PauseTiming();
  if (nodes == 0) nodes = countNodes(*tree);
  tree.reset();
  state.ResumeTiming();
}

#ifdef CORVANE_BENCH_HAVE_RAPIDJSON
void jsonWithRapidJson(benchmark::State& state, std::string const& text) {  // the baseline
  double nodes = 0;
  AllocationMeter const meter;
  for (auto _ : state) {
    std::optional<rapidjson::Document> doc;
    doc.emplace();
    doc->Parse(text.data(), text.size());
    if (doc->HasParseError()) {
      state.SkipWithError("RapidJSON refused the document");
      return;
    }
    benchmark::DoNotOptimize(*doc);
    countAndFreeUntimed(state, doc, nodes);
  }
  meter.report(state, nodes);
  setBytes(state, text);
}
#endif

void jsonWithNlohmann(benchmark::State& state, std::string const& text) {  // the baseline
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  setBytes(state, text);
}

void jsonWithJv(benchmark::State& state, std::string const& text) {
  double nodes = 0;
  AllocationMeter const meter;
  for (auto _ : state) {
    auto doc = corvane::jv::readJsonText(text);
    benchmark::DoNotOptimize(doc);
    countAndFreeUntimed(state, doc, nodes);
  }
  meter.report(state, nodes);
  setBytes(state, text);
}

void dumpWithNlohmann(benchmark::State& state, std::string const& text) {  // the baseline
  nlohmann::json const value = nlohmann::json::parse(text);
  for (auto _ : state) benchmark::DoNotOptimize(value.dump(2));
  setBytes(state, text);
}

void writeWithJv(benchmark::State& state, std::string const& text) {
  auto const doc = corvane::jv::readJsonText(text);
  for (auto _ : state) {
    std::string out;
    corvane::jv::writeString(*doc, out, corvane::FileFormat::JSON);
    benchmark::DoNotOptimize(out);
  }
  setBytes(state, text);
}

void yamlEventLoop(benchmark::State& state, std::string const& text) {  // the baseline
  double events = 0;
  for (auto _ : state) {
    events = 0;
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<unsigned char const*>(text.data()),
                                 text.size());
    yaml_event_t event;
    bool done = false;
    while (!done && yaml_parser_parse(&parser, &event) != 0) {
      done = event.type == YAML_STREAM_END_EVENT;
      yaml_event_delete(&event);
      ++events;
    }
    yaml_parser_delete(&parser);
    if (!done) {
      state.SkipWithError("libyaml refused the document");
      return;
    }
  }
  state.counters["events"] = events;
  setBytes(state, text);
}

void yamlWithJv(benchmark::State& state, std::string const& text) {
  double nodes = 0;
  AllocationMeter const meter;
  for (auto _ : state) {
    auto doc = corvane::jv::readString(text, corvane::FileFormat::YAML);
    benchmark::DoNotOptimize(doc);
    countAndFreeUntimed(state, doc, nodes);
  }
  meter.report(state, nodes);
  setBytes(state, text);
}

void skipped(benchmark::State& state) {
  state.SkipWithError("testdata/openapi/real-world not found");
}

}  // namespace

int main(int argc, char** argv) {
  // "--read-once <file>": read one document and exit, for measuring peak memory from outside.
  if (argc == 3 && std::string_view(argv[1]) == "--read-once") {
    auto const doc = corvane::jv::readFile(argv[2]);
    return doc != nullptr && doc->root() != nullptr ? 0 : 1;
  }
  std::filesystem::path const jsonPath = corvane::bench::githubJson();
  std::filesystem::path const yamlPath = kRealWorld / "github" / "api.github.com.derived.yaml";
  if (std::filesystem::exists(jsonPath) && std::filesystem::exists(yamlPath)) {
    static std::string const json = corvane::bench::loadText(jsonPath);
    static std::string const yaml = corvane::bench::loadText(yamlPath);
#ifdef CORVANE_BENCH_HAVE_RAPIDJSON
    benchmark::RegisterBenchmark("json_read/rapidjson_dom", jsonWithRapidJson, json)
        ->Unit(benchmark::kMillisecond);
#endif
    benchmark::RegisterBenchmark("json_read/nlohmann", jsonWithNlohmann, json)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("json_read/jv", jsonWithJv, json)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("json_write/nlohmann_dump2", dumpWithNlohmann, json)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("json_write/jv", writeWithJv, json)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("yaml_read/libyaml_events", yamlEventLoop, yaml)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("yaml_read/jv", yamlWithJv, yaml)->Unit(benchmark::kMillisecond);
  } else {
    benchmark::RegisterBenchmark("jv_read", skipped);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
