/*
 * Compares the security requirement lists of two documents or two operations, position by
 * position. The template helpers work on any holder that exposes securityRequirements(), and both
 * public overloads only forward to them. Each index up to the longer list gets its own indexed
 * scope. A position past the end of the shorter list is compared against null.
 */
#include "diffs/security_requirement_list_diff.h"

#include <algorithm>

#include "context.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/security_requirement.h"
#include "diffs/security_requirement_diff.h"

namespace corvane::openapi_diff {

using openapi::SecurityRequirement;

namespace {

template <typename Holder>
std::size_t requirementCount(Holder const* holder) {
  // A null holder counts as an empty list.
  return holder != nullptr ? holder->securityRequirements().size() : 0;
}

template <typename Holder>
SecurityRequirement const* requirementAt(Holder const* holder, std::size_t index) {
  // Any index past the end yields null, so the shorter side reads as absent.
  if (index >= requirementCount(holder)) return nullptr;
  return holder->securityRequirements()[index].get();
}

// Requirements match by position: one that moves is compared with what now stands there.
template <typename Holder>
void compareRequirements(NodeDiff* parent, Holder const* source, Holder const* dest,
                         Context& context) {
  // Example: 3 old and 1 new requirements give count 3, so indices 1 and 2 are compared with a
  // null destination.
  std::size_t const count = std::max(requirementCount(source), requirementCount(dest));
  for (std::size_t i = 0; i < count; ++i) {
    auto const guard = context.enterScope(source, dest, ConfigKey::securityRequirement, i);
    SecurityRequirementDiff(parent).process(requirementAt(source, i), requirementAt(dest, i),
                                            context);
  }
}

}  // namespace

SecurityRequirementListDiff::~SecurityRequirementListDiff() = default;

void SecurityRequirementListDiff::process(openapi::OpenAPI const* source,
                                          openapi::OpenAPI const* dest, Context& context) {
  compareRequirements(this, source, dest, context);
}

void SecurityRequirementListDiff::process(openapi::Operation const* source,
                                          openapi::Operation const* dest, Context& context) {
  compareRequirements(this, source, dest, context);
}

}  // namespace corvane::openapi_diff
