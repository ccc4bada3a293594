/*
 * Diffs two Example objects inside compareOnce's callback: summary, description, value and
 * externalValue in that order, then the base node comparison.
 */
#include "diffs/example_diff.h"

#include "corvane/openapi/example.h"
#include "diffs/compare.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::Example;

ExampleDiff::~ExampleDiff() = default;

void ExampleDiff::process(Example const* source, Example const* dest, Context& context) {
  // Unlike ContactDiff, this method makes no emitSelf call of its own. The base comparison also
  // runs inside the callback, so it is bound to the same compareOnce call as the properties.
  compareOnce(context, source, dest, [&] {
    diffs::compareProperty(context, ConfigKey::example_summary, source, dest,
                           [](Example const& example) { return example.summary(); });
    diffs::compareProperty(context, ConfigKey::example_description, source, dest,
                           [](Example const& example) { return example.description(); });
    diffs::compareProperty(context, ConfigKey::example_value, source, dest,
                           [](Example const& example) { return example.value(); });
    diffs::compareProperty(context, ConfigKey::example_externalValue, source, dest,
                           [](Example const& example) { return example.externalValue(); });
    // Kept inside the lambda so it runs only when the callback runs.
    NodeDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
