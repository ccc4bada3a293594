// Reading (and writing back) the large real-world documents with the value layer, beside baselines
// on the same bytes: nlohmann::json for JSON, libyaml's bare event loop for YAML.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <yaml.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv/json_writer.h"

namespace {

std::filesystem::path const kRealWorld =
    std::filesystem::path(CORVANE_BENCH_TESTDATA) / "openapi" / "real-world";

std::string load(std::filesystem::path const& path) {
  std::ifstream input(path, std::ios::binary);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

void setBytes(benchmark::State& state, std::string const& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void jsonWithNlohmann(benchmark::State& state, std::string const& text) {  // the baseline
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  setBytes(state, text);
}

void jsonWithJv(benchmark::State& state, std::string const& text) {
  for (auto _ : state) benchmark::DoNotOptimize(corvane::jv::readJsonText(text));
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
  for (auto _ : state) {
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<unsigned char const*>(text.data()),
                                 text.size());
    yaml_event_t event;
    bool done = false;
    while (!done && yaml_parser_parse(&parser, &event) != 0) {
      done = event.type == YAML_STREAM_END_EVENT;
      yaml_event_delete(&event);
    }
    yaml_parser_delete(&parser);
  }
  setBytes(state, text);
}

void yamlWithJv(benchmark::State& state, std::string const& text) {
  for (auto _ : state)
    benchmark::DoNotOptimize(corvane::jv::readString(text, corvane::FileFormat::YAML));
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
  std::filesystem::path const jsonPath = kRealWorld / "github" / "api.github.com.json";
  std::filesystem::path const yamlPath = kRealWorld / "github" / "api.github.com.derived.yaml";
  if (std::filesystem::exists(jsonPath) && std::filesystem::exists(yamlPath)) {
    static std::string const json = load(jsonPath);
    static std::string const yaml = load(yamlPath);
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
