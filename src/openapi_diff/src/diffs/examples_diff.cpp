/*
 * Diffs the example holders of two owners. The embedded value is compared as one property under
 * the example key. When at least one side holds named external examples, those are compared inside
 * a scope under the examples key, with ExampleDiff handling each name pair.
 */
#include "diffs/examples_diff.h"

#include "corvane/openapi/example.h"
#include "corvane/openapi/examples.h"
#include "diffs/compare.h"
#include "diffs/example_diff.h"

namespace corvane::openapi_diff {

using openapi::Example;
using openapi::Examples;
using Mode = Examples::ExampleMode;

namespace {

// Returns false for a null holder, so a missing holder behaves like a holder in neither mode.
bool inMode(Examples const* examples, Mode mode) {
  return examples != nullptr && examples->exampleMode() == mode;
}

// Returns an empty list unless the holder is in external mode. That makes a holder that switched
// to embedded look as if it removed all its named examples.
diffs::Entries<Example> namedExamples(Examples const* examples) {
  diffs::Entries<Example> entries;
  if (!inMode(examples, Mode::external)) return entries;
  for (auto it = examples->externalExamplesBegin(); it != examples->externalExamplesEnd(); ++it)
    entries.emplace_back(it->first, it->second);
  return entries;
}

}  // namespace

ExamplesDiff::~ExamplesDiff() = default;

void ExamplesDiff::process(openapi::Node const* sourceOwner, Examples const* source,
                           openapi::Node const* destOwner, Examples const* dest, Context& context) {
  // The embedded value is recorded in the scope the owner's comparer records into.
  jv::JV const* oldValue = inMode(source, Mode::embedded) ? source->embeddedExample() : nullptr;
  // A side that is not in embedded mode contributes null, so switching from embedded to external
  // reports the value going from old to null.
  jv::JV const* newValue = inMode(dest, Mode::embedded) ? dest->embeddedExample() : nullptr;
  // The change is attributed to the dest owner when it exists, otherwise to the source owner, as
  // with a removed owner.
  context.maybeEmitPropertyModify(exampleKey_, destOwner != nullptr ? destOwner : sourceOwner,
                                  oldValue, newValue);
  // If neither side has named examples, no examples scope is opened at all.
  if (!inMode(source, Mode::external) && !inMode(dest, Mode::external)) return;
  auto const guard = context.enterScope(sourceOwner, destOwner, examplesKey_);
  diffs::compareEntries<Example>(context, sourceOwner, destOwner, examplesKey_,
                                 namedExamples(source), namedExamples(dest),
                                 [&](Example const* old, Example const* current) {
                                   ExampleDiff(this).process(old, current, context);
                                 });
}

}  // namespace corvane::openapi_diff
