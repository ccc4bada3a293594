// `diff` of two documents whose component schemas each refer to the next more than once, so that
// 2^N ways (3^N with three lists) lead from the response to the last of N links, and whose last
// schema's type differs; beside its baseline, the diff of two equal documents of the same shape,
// which finds every pair unchanged at its first place. Both read the documents once, outside the
// timed loop, and print the default report into memory. A plain chain (one reference per link) is
// measured the same way. The complexity fit of each family should read O(N): the time doubles with
// the links, whatever the number of ways.

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_diff/differ.h"

namespace {

using nlohmann::json;

struct Shape {
  char const* name;
  json (*link)(json const& next);  // a schema that refers to `next`
  std::int64_t links[3];
};

constexpr Shape kShapes[] = {
    {"allOf",
     [](json const& next) {
       return json{{"allOf", {next, next}}};
     },
     {100, 200, 400}},
    {"anyOf",
     [](json const& next) {
       return json{{"anyOf", {next, next}}};
     },
     {100, 200, 400}},
    {"oneOf",
     [](json const& next) {
       return json{{"oneOf", {next, next}}};
     },
     {100, 200, 400}},
    {"items_anyOf",
     [](json const& next) {
       return json{{"type", "array"}, {"items", {{"anyOf", {next, next}}}}};
     },
     {100, 200, 400}},
    {"allOf_anyOf_oneOf",
     [](json const& next) {
       return json{{"allOf", {next}}, {"anyOf", {next}}, {"oneOf", {next}}};
     },
     {100, 200, 400}},
    {"chain",
     [](json const& next) {
       return json{{"allOf", {next}}};
     },
     {250, 500, 999}},
};

// S0 ... S<links - 1> are links of the shape, S<links> a schema of type `last`; the response uses
// S0.
std::string document(Shape const& shape, std::int64_t links, char const* last) {
  auto const ref = [](std::int64_t i) {
    return json{{"$ref", "#/components/schemas/S" + std::to_string(i)}};
  };
  json schemas = json::object();
  for (std::int64_t i = 0; i < links; ++i)
    schemas["S" + std::to_string(i)] = shape.link(ref(i + 1));
  schemas["S" + std::to_string(links)] = {{"type", last}};
  json const content = {{"application/json", {{"schema", ref(0)}}}};
  json const responses = {{"200", {{"description", "ok"}, {"content", content}}}};
  return json{{"openapi", "3.0.3"},
              {"info", {{"title", "Shared"}, {"version", "1.0.0"}}},
              {"paths", {{"/a", {{"get", {{"responses", responses}}}}}}},
              {"components", {{"schemas", schemas}}}}
      .dump();
}

void diffDocuments(benchmark::State& state, Shape const& shape, char const* lastType) {
  std::int64_t const links = state.range(0);
  auto const source =
      corvane::openapi::readFromString(document(shape, links, "string"), corvane::FileFormat::JSON);
  auto const dest =
      corvane::openapi::readFromString(document(shape, links, lastType), corvane::FileFormat::JSON);
  if (!source->issues.empty() || !dest->issues.empty()) {
    state.SkipWithError("a document was not read");
    return;
  }
  std::uint64_t result = 0;
  for (auto _ : state) {
    std::ostringstream out;
    corvane::openapi_diff::Differ differ(out);
    differ.setDefaultConfig();
    result = differ.process(source.get(), dest.get());
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetComplexityN(links);
  state.counters["severity"] = static_cast<double>(result);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (Shape const& shape : kShapes) {
    for (auto const& [family, lastType] :
         {std::pair{"equal", "string"}, {"last_changed", "integer"}}) {
      auto* benchmark =
          benchmark::RegisterBenchmark((std::string("diff_") + family + "/" + shape.name).c_str(),
                                       diffDocuments, shape, lastType);
      for (std::int64_t const links : shape.links) benchmark->Arg(links);
      benchmark->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
