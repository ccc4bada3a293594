// Asking isTruthy, isFalsy and collectConstraints of every schema of a chain (each schema lists
// the next in "allOf") and of a lattice (each lists the next three times, in "allOf", "anyOf" and
// "oneOf": 3^N paths), beside the baseline of one walk that visits the same schemas. Each
// iteration first notes a change of the model, so that no answer is kept from the one before:
// the time per schema stays flat as the shapes grow when the answers cost in proportion to the
// schemas, not the paths.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/model_changes.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_constraints.h"

namespace {

using corvane::openapi::Schema;

enum class Shape { Chain, Lattice };

struct Model {
  corvane::openapi::OpenAPI document;
  std::vector<Schema const*> schemas;
};

void build(Model& model, Shape shape, std::int64_t links) {
  model.document.setSpecVersion("3.1.0");
  Schema* next = model.document.components()->addSchema("S" + std::to_string(links));
  next->setMinLength(1);
  model.schemas.push_back(next);
  for (std::int64_t index = links - 1; index >= 0; --index) {
    Schema* const schema = model.document.components()->addSchema("S" + std::to_string(index));
    schema->addAllOfRef(next);
    if (shape == Shape::Lattice) {
      schema->addAnyOfRef(next);
      schema->addOneOfRef(next);
    }
    model.schemas.push_back(schema);
    next = schema;
  }
  // The schema that leads to all the others first: its question reaches the whole shape at once.
  std::reverse(model.schemas.begin(), model.schemas.end());
}

void finish(benchmark::State& state, Model const& model) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(model.schemas.size()));
  state.SetComplexityN(state.range(0));
}

class CountingHandler final : public corvane::openapi::NodeVisitHandler {
 public:
  void handleNode(corvane::openapi::Node const* /*node*/) override { ++count; }
  std::size_t count = 0;
};

void walkEverySchema(benchmark::State& state, Shape shape) {
  Model model;
  build(model, shape, state.range(0));
  for (auto _ : state) {
    CountingHandler handler;
    corvane::openapi::NodeVisitor visitor(handler);
    visitor.visit(model.schemas.front());
    benchmark::DoNotOptimize(handler.count);
  }
  finish(state, model);
}

void askTruth(Model const& model) {
  corvane::openapi::noteModelChange();
  for (Schema const* schema : model.schemas) {
    benchmark::DoNotOptimize(schema->isTruthy());
    benchmark::DoNotOptimize(schema->isFalsy());
  }
}

void collectConstraints(Model const& model) {
  corvane::openapi::noteModelChange();
  for (Schema const* schema : model.schemas) {
    corvane::openapi::SchemaConstraints constraints{};
    corvane::openapi::collectConstraints(schema, constraints);
    benchmark::DoNotOptimize(constraints.minLength);
  }
}

// Asks once before timing, so that the schemas' places for kept answers are allocated outside the
// timed loop, as the model keeps them from one change to the next.
template <void (*Ask)(Model const&)>
void askEverySchema(benchmark::State& state, Shape shape) {
  Model model;
  build(model, shape, state.range(0));
  Ask(model);
  for (auto _ : state) Ask(model);
  finish(state, model);
}

}  // namespace

int main(int argc, char** argv) {
  struct Measure {
    char const* name;
    void (*run)(benchmark::State&, Shape);
  };
  Measure const measures[] = {{"walk_every_schema", walkEverySchema},
                              {"truth_of_every_schema", askEverySchema<askTruth>},
                              {"constraints_of_every_schema", askEverySchema<collectConstraints>}};
  for (auto const& [shapeName, shape] :
       {std::pair{"chain", Shape::Chain}, std::pair{"lattice", Shape::Lattice}}) {
    for (Measure const& measure : measures) {
      benchmark::RegisterBenchmark((std::string(measure.name) + "/" + shapeName).c_str(),
                                   measure.run, shape)
          ->RangeMultiplier(4)
          ->Range(1 << 10, 1 << 18)
          ->Unit(benchmark::kMillisecond)
          ->Complexity(benchmark::oN);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
