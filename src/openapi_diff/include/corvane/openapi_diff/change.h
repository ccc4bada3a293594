#pragma once

// One difference between the source and the destination document: what kind it is, how much it
// matters, the rule key that judged it, the node it concerns and where that node stands. The
// diff context builds changes, reports collect them and formatters print them.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "corvane/jv/pos.h"
#include "corvane/openapi_diff/config_key.h"

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

// Five families of three: add, remove and modify of the compared object itself, of one of its
// properties, of a map entry, of a list element and of a vendor extension. 0 is no change type.
enum class ChangeType : std::int32_t {
  added = 1,
  removed = 2,
  modified = 3,
  property_added = 4,
  property_removed = 5,
  property_modified = 6,
  key_added = 7,
  key_removed = 8,
  key_modified = 9,
  element_added = 10,
  element_removed = 11,
  element_modified = 12,
  extension_added = 13,
  extension_removed = 14,
  extension_modified = 15,
};

// Ordered by weight; the numbers equal those of the rule options none to breaking.
enum class ChangeSeverity : std::int32_t {
  none = 0,
  non_functional = 1,
  non_breaking = 2,
  breaking = 3,
};

// The kinds of changed object. `reference` and `webhook` exist for the words only: no change
// ever targets them.
enum class ChangeTarget : std::int32_t {
  openapi = 0,
  info = 1,
  contact = 2,
  license = 3,
  server = 4,
  server_variable = 5,
  components = 6,
  paths = 7,
  path_item = 8,
  operation = 9,
  external_documentation = 10,
  parameter = 11,
  request_body = 12,
  media_type = 13,
  encoding = 14,
  responses = 15,
  response = 16,
  callback = 17,
  example = 18,
  link = 19,
  header = 20,
  tag = 21,
  reference = 22,
  schema = 23,
  discriminator = 24,
  xml = 25,
  security_scheme = 26,
  oauth_flows = 27,
  oauth_flow = 28,
  security_requirement = 29,
  webhook = 30,
};

// A plain record, copied by value into reports. `node` is borrowed from one of the two compared
// documents (null stands for the document itself) and stays valid while both read results live.
struct Change {
  static constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

  Change(ChangeType changeType, ChangeSeverity changeSeverity, ConfigKey key, Pos const& position,
         openapi::Node const* changedNode);
  Change(ChangeType changeType, ChangeSeverity changeSeverity, ConfigKey key, Pos const& position,
         openapi::Node const* changedNode, std::string entryName);
  Change(ChangeType changeType, ChangeSeverity changeSeverity, ConfigKey key, Pos const& position,
         openapi::Node const* changedNode, std::size_t entryIndex);

  // The kind of the changed node; the parameter, security-scheme and flow kinds fold into their
  // base kind. A Reference node is a contract failure: comparers compare what references resolve
  // to.
  ChangeTarget target() const;

  // Field by field: the detailed report recognises a run it kept by the changes it holds.
  friend bool operator==(Change const&, Change const&) = default;

  ChangeType type;
  ChangeSeverity severity;
  ConfigKey configKey;
  openapi::Node const* node;
  std::string name;   // map key of a key change, extension name of an extension change
  std::size_t index;  // list position of an element change; kNoIndex otherwise
  Pos pos;
};

bool isAddType(ChangeType type);
bool isRemoveType(ChangeType type);
bool isPropertyType(ChangeType type);
bool isKeyType(ChangeType type);
bool isElementType(ChangeType type);
bool isExtensionType(ChangeType type);

// Turn a self change (added, removed, modified) into the change of a property, map entry or list
// element; any type but added and removed becomes the modify kind.
ChangeType toPropertyType(ChangeType type);
ChangeType toKeyType(ChangeType type);
ChangeType toElementType(ChangeType type);
// property_added and property_removed give key_added and key_removed; anything else key_modified.
ChangeType toKeyTypeClass(ChangeType type);

// "none", "non-functional", "non-breaking", "breaking".
std::string severityToString(ChangeSeverity severity);
// "No changes", "Non-functional changes", "Non-breaking changes", "Breaking changes".
std::string severityDescription(ChangeSeverity severity);
// The inverse of severityToString; any other text throws std::invalid_argument.
ChangeSeverity severityFromString(std::string const& text);

}  // namespace corvane::openapi_diff
