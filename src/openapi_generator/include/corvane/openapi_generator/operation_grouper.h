#pragma once

// Files a document's operations into named groups (one page, controller or router per group): each
// operation goes to the group named by the first criterion that yields a name, or to `ungrouped`.
// The switches and the results are plain members, set and read by the user directly.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/openapi/operation_iterator.h"

namespace corvane::openapi {
class OpenAPI;
}  // namespace corvane::openapi

namespace corvane::openapi_generator {

enum class GroupingCriterium : std::int32_t { Tag = 1, Extension = 2, Url = 3 };

// "tag", "extension", "url"; any other value is a contract failure.
std::string const& groupCriteriumToString(GroupingCriterium criterium);
// Exact texts; any other throws std::runtime_error "Unknown grouping criterium: TEXT".
GroupingCriterium groupCriteriumFromString(std::string_view text);

// The name of the operation's first tag declared at the top level of the document: tag names the
// document does not declare never name a group.
std::optional<std::string> groupNameFromTag(openapi::OperationInfo const& info);
// The codegen "controller-name" of the operation, else of its path item.
std::optional<std::string> groupNameFromExtension(openapi::OperationInfo const& info);
// Always a name: the path in camel case ("/pets/{petId}" gives "petsPetId", "/" gives "").
std::optional<std::string> groupNameFromUrl(openapi::OperationInfo const& info);

class OperationGrouper {
 public:
  OperationGrouper() = default;

  // No duplicate test: a criterion may be listed twice.
  void addCriterium(GroupingCriterium criterium);
  // Every occurrence.
  void removeCriterium(GroupingCriterium criterium);
  // `index` must be below the number of criteria.
  void removeCriteriumAt(std::size_t index);
  void clearCriteria();
  // Back to the constructed state: no results, no criteria, both switches off.
  void reset();

  // Adds the document's operations to the results, in path then method order. Extension errors
  // met on the way pass through; operations filed before stay filed.
  void run(openapi::OpenAPI const* document);

  bool skipDeprecatedOperations = false;
  // Operations disabled by the codegen extension, their own or their path item's.
  bool skipDisabledOperations = false;
  std::vector<GroupingCriterium> criteria;
  std::map<std::string, std::vector<openapi::OperationInfo>> groups;
  std::vector<openapi::OperationInfo> ungrouped;

 private:
  bool isLeftOut(openapi::OperationInfo const& info) const;
  std::optional<std::string> groupName(openapi::OperationInfo const& info) const;
};

}  // namespace corvane::openapi_generator
