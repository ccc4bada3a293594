// The check of sample values that the generator cannot promise valid by construction, beside the
// baseline of the same values without checks. The value is an object whose first property is a
// composition ("allOf") over a plain tree of some 50,000 values, checked as a whole, and whose
// second holds 40,000 small compositions, each checked on its own after that large check: what a
// check leaves behind must cost in proportion to what it held, not to the largest value ever
// checked (a table of answers emptied bucket by bucket made the second half cost 40,000 times the
// first). After the run the ratio of the two times is printed; each benchmark fails unless it
// produced values.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema.h"
#include "ratio_reporter.h"

namespace {

// `checked` wraps the large tree and every leaf in an "allOf"; otherwise they are plain.
std::string document(bool checked) {
  auto const ref = [](char const* name) {
    return std::string(R"({"$ref": "#/components/schemas/)") + name + "\"}";
  };
  auto const object = [](std::string const& next, int properties) {
    std::string required;
    std::string declared;
    for (int i = 0; i < properties; ++i) {
      std::string const name = "\"p" + std::to_string(i) + "\"";
      required += (i > 0 ? ", " : "") + name;
      declared += (i > 0 ? ", " : "") + name + ": " + next;
    }
    return R"({"type": "object", "required": [)" + required + R"(], "properties": {)" + declared +
           "}}";
  };
  auto const array = [](std::string const& items, int count) {
    return R"({"type": "array", "minItems": )" + std::to_string(count) + R"(, "maxItems": )" +
           std::to_string(count) + R"(, "items": )" + items + "}";
  };
  std::string const leaf = R"({"type": "integer", "minimum": 1, "maximum": 1})";
  return std::string(R"({"openapi": "3.0.3", "info": {"title": "checks", "version": "1"},)") +
         R"( "paths": {}, "components": {"schemas": {)" +
         R"("Root": {"type": "object", "required": ["a", "b"], "properties": {"a": )" +
         ref(checked ? "Big" : "P0") + R"(, "b": )" +
         array(array(array(ref("Leaf"), 100), 4), 100) + "}}, " + R"("Big": )" +
         (checked ? R"({"allOf": [)" + ref("P0") + "]}" : ref("P0")) + ", " + R"("P0": )" +
         object(ref("P1"), 10) + R"(, "P1": )" + object(ref("P2"), 10) + R"(, "P2": )" +
         object(ref("P3"), 10) + R"(, "P3": )" + object(ref("P4"), 10) + R"(, "P4": )" +
         object(leaf, 4) + ", " + R"("Leaf": )" +
         (checked ? R"({"allOf": [)" + leaf + "]}" : leaf) + "}}}";
}

void generate(benchmark::State& state, bool checked) {
  auto const read = corvane::openapi::readFromString(document(checked), corvane::FileFormat::JSON);
  auto const* const root =
      read->openapi->components()->schema("Root")->resolveNodeAs<corvane::openapi::Schema>();
  corvane::jv_generator::Generator generator(root);
  std::int64_t values = 0;
  for (auto _ : state) {
    std::unique_ptr<corvane::jv::JV> const value = generator.generate();
    benchmark::DoNotOptimize(value.get());
    values += static_cast<std::int64_t>(value->objectValue().size());
  }
  if (values == 0) state.SkipWithError("no sample value was generated");
}

void checkedSamples(benchmark::State& state) { generate(state, true); }
void plainSamples(benchmark::State& state) { generate(state, false); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("plain_samples", plainSamples)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("checked_samples", checkedSamples)->Unit(benchmark::kMillisecond);
  RatioReporter reporter("checked_samples", "plain_samples");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
