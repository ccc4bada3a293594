/*
 * Checks, and can fix, the order of the top-level tag list by plain byte-wise name comparison. run
 * reports each tag whose name sorts before the one just above it. autoFix sorts the list with the
 * same nameBefore order and marks the document changed.
 */
#include "rules/tags_sorted.h"

#include <algorithm>

#include <fmt/core.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

bool nameBefore(openapi::Tag const* left, openapi::Tag const* right) {
  return left->name() < right->name();
}

}  // namespace

void TagsSorted::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  if (isDisabled(document)) return;
  std::string const* previous = nullptr;
  for (auto const& tag : document->tags()) {
    // Only adjacent pairs are compared: for A, C, B, D only B is reported. A tag that follows an
    // empty name is never reported.
    if (previous != nullptr && !previous->empty() && *previous > tag->name()) {
      addIssue(context, fmt::format("Tags are not sorted: {}", tag->name()), tag.get());
    }
    previous = &tag->name();
  }
}

void TagsSorted::autoFix(Context& context) {
  openapi::OpenAPI* const document = context.readResult->openapi.get();
  if (isDisabled(document)) return;
  auto const& tags = document->tags();
  auto const tagBefore = [](auto const& left, auto const& right) {
    return nameBefore(left.get(), right.get());
  };
  // A sorted list is left alone, so the file is not rewritten for nothing.
  if (std::is_sorted(tags.begin(), tags.end(), tagBefore)) return;
  document->sortTags(nameBefore);
  context.markDocumentChanged();
}

}  // namespace corvane::openapi_lint
