/*
 * Implements Change's constructors, the mapping from a changed node's kind to its ChangeTarget,
 * and the helpers that classify and convert change types and severities. The family tests lean on
 * the declared order of ChangeType. Property, key, element and extension types are each three
 * consecutive values, so a range check suffices for them. Add and remove types fall on every third
 * value and are listed case by case. Severity texts use hyphens, unlike the underscored option
 * words of the rule reader.
 */
#include "corvane/openapi_diff/change.h"

#include <stdexcept>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/openapi/node.h"

namespace corvane::openapi_diff {

namespace {

// Passed to unreachable as the location of a failure.
constexpr char const* kSourceFile = "src/openapi_diff/src/change";

// Inclusive at both ends and compares numeric values, so it holds only while each family stays
// consecutive in the declaration.
bool isBetween(ChangeType type, ChangeType first, ChangeType last) {
  return type >= first && type <= last;
}

}  // namespace

// Self and property changes carry no entry name, and their index is kNoIndex.
Change::Change(ChangeType changeType, ChangeSeverity changeSeverity, ConfigKey key,
               Pos const& position, openapi::Node const* changedNode)
    : type(changeType),
      severity(changeSeverity),
      configKey(key),
      node(changedNode),
      index(kNoIndex),
      pos(position) {}

// Map-key and extension changes: `name` takes the key, while `index` stays kNoIndex.
Change::Change(ChangeType changeType, ChangeSeverity changeSeverity, ConfigKey key,
               Pos const& position, openapi::Node const* changedNode, std::string entryName)
    : type(changeType),
      severity(changeSeverity),
      configKey(key),
      node(changedNode),
      name(std::move(entryName)),
      index(kNoIndex),
      pos(position) {}

// Element changes: `index` is the list position and `name` stays empty.
Change::Change(ChangeType changeType, ChangeSeverity changeSeverity, ConfigKey key,
               Pos const& position, openapi::Node const* changedNode, std::size_t entryIndex)
    : type(changeType),
      severity(changeSeverity),
      configKey(key),
      node(changedNode),
      index(entryIndex),
      pos(position) {}

// Walks NodeType in blocks by its numeric order, so the checks must stay in this sequence: each
// later upper bound is tested only after every earlier one has failed.
ChangeTarget Change::target() const {
  using openapi::NodeType;
  if (node == nullptr) return ChangeTarget::openapi;
  NodeType const nodeType = node->nodeType();
  auto const value = static_cast<std::int32_t>(nodeType);
  // The first eleven node kinds and targets share their numbers.
  if (nodeType <= NodeType::ExternalDocumentation) return static_cast<ChangeTarget>(value);
  // Every kind after ExternalDocumentation up to CookieParameter is a parameter kind and folds to
  // one target.
  if (nodeType <= NodeType::CookieParameter) return ChangeTarget::parameter;
  // The kinds from there up to Tag sit four above their targets, so a kind numbered n maps to
  // target n - 4.
  if (nodeType <= NodeType::Tag) return static_cast<ChangeTarget>(value - 4);
  // Kinds after Tag whose numbers do not line up with their targets are mapped one by one.
  switch (nodeType) {
    case NodeType::Schema:
      return ChangeTarget::schema;
    case NodeType::Discriminator:
      return ChangeTarget::discriminator;
    case NodeType::XML:
      return ChangeTarget::xml;
    case NodeType::OAuthFlows:
      return ChangeTarget::oauth_flows;
    case NodeType::SecurityRequirement:
      return ChangeTarget::security_requirement;
    default:
      break;
  }
  // Security-scheme and OAuth-flow subtypes fold to their base target by range.
  if (nodeType >= NodeType::SecurityScheme && nodeType <= NodeType::OpenIdConnectSecurityScheme)
    return ChangeTarget::security_scheme;
  if (nodeType >= NodeType::OAuthFlow && nodeType <= NodeType::AuthorizationCodeOAuthFlow)
    return ChangeTarget::oauth_flow;
  // Reference nodes, and any kind not covered above, end here.
  unreachable("Unsupported node type", kSourceFile, __LINE__);
}

// Lists the five add types by hand: they fall on every third value, which no single range
// expresses.
bool isAddType(ChangeType type) {
  switch (type) {
    case ChangeType::added:
    case ChangeType::property_added:
    case ChangeType::key_added:
    case ChangeType::element_added:
    case ChangeType::extension_added:
      return true;
    default:
      return false;
  }
}

bool isRemoveType(ChangeType type) {
  switch (type) {
    case ChangeType::removed:
    case ChangeType::property_removed:
    case ChangeType::key_removed:
    case ChangeType::element_removed:
    case ChangeType::extension_removed:
      return true;
    default:
      return false;
  }
}

bool isPropertyType(ChangeType type) {
  return isBetween(type, ChangeType::property_added, ChangeType::property_modified);
}

bool isKeyType(ChangeType type) {
  return isBetween(type, ChangeType::key_added, ChangeType::key_modified);
}

bool isElementType(ChangeType type) {
  return isBetween(type, ChangeType::element_added, ChangeType::element_modified);
}

bool isExtensionType(ChangeType type) {
  return isBetween(type, ChangeType::extension_added, ChangeType::extension_modified);
}

// Only added and removed are matched, so any other input, even property_added, yields
// property_modified.
ChangeType toPropertyType(ChangeType type) {
  if (type == ChangeType::added) return ChangeType::property_added;
  if (type == ChangeType::removed) return ChangeType::property_removed;
  return ChangeType::property_modified;
}

ChangeType toKeyType(ChangeType type) {
  if (type == ChangeType::added) return ChangeType::key_added;
  if (type == ChangeType::removed) return ChangeType::key_removed;
  return ChangeType::key_modified;
}

ChangeType toElementType(ChangeType type) {
  if (type == ChangeType::added) return ChangeType::element_added;
  if (type == ChangeType::removed) return ChangeType::element_removed;
  return ChangeType::element_modified;
}

// Maps within the property family only; e.g. added, which is not a property type, gives
// key_modified.
ChangeType toKeyTypeClass(ChangeType type) {
  if (type == ChangeType::property_added) return ChangeType::key_added;
  if (type == ChangeType::property_removed) return ChangeType::key_removed;
  return ChangeType::key_modified;
}

// The switch covers all four severities; the call after it is reached only by a value outside
// them.
std::string severityToString(ChangeSeverity severity) {
  switch (severity) {
    case ChangeSeverity::none:
      return "none";
    case ChangeSeverity::non_functional:
      return "non-functional";
    case ChangeSeverity::non_breaking:
      return "non-breaking";
    case ChangeSeverity::breaking:
      return "breaking";
  }
  unreachable(nullptr, kSourceFile, __LINE__);
}

std::string severityDescription(ChangeSeverity severity) {
  switch (severity) {
    case ChangeSeverity::none:
      return "No changes";
    case ChangeSeverity::non_functional:
      return "Non-functional changes";
    case ChangeSeverity::non_breaking:
      return "Non-breaking changes";
    case ChangeSeverity::breaking:
      return "Breaking changes";
  }
  unreachable(nullptr, kSourceFile, __LINE__);
}

// Matches the hyphenated words exactly and case-sensitively, so "non_breaking" with an underscore
// throws here even though the rule reader accepts it.
ChangeSeverity severityFromString(std::string const& text) {
  if (text == "none") return ChangeSeverity::none;
  if (text == "non-functional") return ChangeSeverity::non_functional;
  if (text == "non-breaking") return ChangeSeverity::non_breaking;
  if (text == "breaking") return ChangeSeverity::breaking;
  throw std::invalid_argument("Unsupported severity level: " + text);
}

}  // namespace corvane::openapi_diff
