// Schema references that could not be resolved when they were read: they point at a placeholder
// until the whole document is read, then at their targets; what still finds nothing is reported.

#include <map>
#include <string>
#include <utility>

#include "corvane/openapi/parser.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi {

void Parser::resolveSchemaLinks() {
  std::multimap<std::string, Reference*> leftovers;
  for (auto const& [ref, reference] : pendingSchemaRefs_) {
    if (Schema* const target = findSchema(ref)) {
      reference->setNode(target);
    } else {
      leftovers.emplace_hint(leftovers.end(), ref, reference);
    }
  }
  pendingSchemaRefs_ = std::move(leftovers);
  if (pendingSchemaRefs_.empty()) {
    placeholderSchema_->clearReferences();
    return;
  }
  // Neither issue has a source value: the placeholder does not outlive the read, and a reference
  // of a schema position has no mapping.
  addIssue(nullptr, nullptr, "Unresolved references found");
  for (auto const& [ref, reference] : pendingSchemaRefs_) {
    addIssue(reference, nullptr, "Unresolved reference: " + ref);
  }
}

// Destroying the placeholder detaches every reference still pointing at it, so an unresolved
// reference ends without a target instead of pointing at freed memory.
void Parser::cleanUpUnresolvedRefs() {
  pendingSchemaRefs_.clear();
  placeholderSchema_.reset();
  is30_ = false;
}

}  // namespace corvane::openapi
