/*
 * Sorts a document's operations into named groups by the first criterion that yields a name: the
 * first declared tag, the controller-name extension of the operation or else of its path item, or
 * the camel-case form of the path. run walks every operation in the iterator's order. It drops
 * those left out and appends the rest to groups under their name, or to ungrouped when no
 * criterion names them. A second run adds to the groups already filled; reset restores a
 * default-constructed grouper, flags and criteria included.
 */
#include "corvane/openapi_generator/operation_grouper.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_generator/extensions.h"

namespace corvane::openapi_generator {

std::string const& groupCriteriumToString(GroupingCriterium criterium) {
  static std::string const tag = "tag";
  static std::string const extension = "extension";
  static std::string const url = "url";
  switch (criterium) {
    case GroupingCriterium::Tag:
      return tag;
    case GroupingCriterium::Extension:
      return extension;
    case GroupingCriterium::Url:
      return url;
  }
  corvane::unreachable(nullptr, "src/openapi_generator/src/operation_grouper", __LINE__);
}

// Only exact lower-case spellings match.
GroupingCriterium groupCriteriumFromString(std::string_view text) {
  if (text == "tag") return GroupingCriterium::Tag;
  if (text == "extension") return GroupingCriterium::Extension;
  if (text == "url") return GroupingCriterium::Url;
  throw std::runtime_error(fmt::format("Unknown grouping criterium: {}", text));
}

// Only the first declared tag counts, so an operation with several tags lands in one group only.
std::optional<std::string> groupNameFromTag(openapi::OperationInfo const& info) {
  auto const tags = info.operation->declaredTags();
  if (tags.empty()) return std::nullopt;
  return tags.front()->name();
}

std::optional<std::string> groupNameFromExtension(openapi::OperationInfo const& info) {
  if (auto name = extensions::controllerName(info.operation)) return name;
  return extensions::controllerName(info.pathItem);
}

// Always yields a name, so criteria listed after Url are never tried.
std::optional<std::string> groupNameFromUrl(openapi::OperationInfo const& info) {
  return toCamelCase(info.path);
}

// Repeats are kept; a repeated criterion is simply tried again with the same result.
void OperationGrouper::addCriterium(GroupingCriterium criterium) { criteria.push_back(criterium); }

void OperationGrouper::removeCriterium(GroupingCriterium criterium) {
  std::erase(criteria, criterium);
}

// The index must be below the number of criteria.
void OperationGrouper::removeCriteriumAt(std::size_t index) {
  criteria.erase(criteria.begin() + static_cast<std::ptrdiff_t>(index));
}

void OperationGrouper::clearCriteria() { criteria.clear(); }

void OperationGrouper::reset() { *this = OperationGrouper(); }

// With no criteria, every kept operation goes to ungrouped.
void OperationGrouper::run(openapi::OpenAPI const* document) {
  for (openapi::OperationInfo const& info : openapi::OperationIterator(document)) {
    if (isLeftOut(info)) continue;
    if (auto const name = groupName(info)) {
      groups[*name].push_back(info);
    } else {
      ungrouped.push_back(info);
    }
  }
}

bool OperationGrouper::isLeftOut(openapi::OperationInfo const& info) const {
  // An entry without an operation is never grouped, whatever the flags say.
  if (info.operation == nullptr) return true;
  if (skipDeprecatedOperations && info.operation->deprecated()) return true;
  // The operation's own flag first; the path item's is not read once the operation is disabled.
  return skipDisabledOperations &&
         (extensions::disabled(info.operation) || extensions::disabled(info.pathItem));
}

std::optional<std::string> OperationGrouper::groupName(openapi::OperationInfo const& info) const {
  for (GroupingCriterium const criterium : criteria) {
    std::optional<std::string> name;
    switch (criterium) {
      case GroupingCriterium::Tag:
        name = groupNameFromTag(info);
        break;
      case GroupingCriterium::Extension:
        name = groupNameFromExtension(info);
        break;
      case GroupingCriterium::Url:
        name = groupNameFromUrl(info);
        break;
    }
    // A value outside the enumeration yields nothing and is passed over.
    if (name) return name;
  }
  return std::nullopt;
}

}  // namespace corvane::openapi_generator
