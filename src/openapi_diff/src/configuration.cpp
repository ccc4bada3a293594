/*
 * Reads rule documents into a table with one rule per ConfigKey, plus two maps of extension rules,
 * and answers lookups from them. fromJV applies "extends" first, reloading the built-in
 * recommended rules through fromJV itself. It then reads "rules": the default extension rules,
 * then each entry of kSections, each writing the keys of its own range and filing its extension
 * rules under its node kind. Property rules are read into the existing entries, so a later
 * document changes only the fields it names, while extension rules replace whole entries. Bad
 * input throws JVError at the offending value.
 */
#include "configuration.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/node_visitor.h"
#include "key_table.h"
#include "resources.h"

namespace corvane::openapi_diff {

using jv::JV;
using jv::JVError;
using openapi::NodeType;
using Option = NodeDiffConfig::Option;

// `properties` is indexed by the numeric ConfigKey. `extensions` is keyed by node kind and name,
// with "*" standing for any name of that kind. `defaultExtensions` is keyed by name alone, again
// with "*" for any.
struct ConfigurationImpl {
  std::array<NodeDiffConfig, kConfigKeyCount> properties{};
  ExtensionConfigMap extensions;
  DefaultExtensionConfigMap defaultExtensions;
};

namespace {

enum class SectionKind {
  properties,    // a rule per property, then "extensions"
  mapSection,    // the section is the rule of the map's own key, then "extensions"
  requirements,  // the section is the rule of its own key; no extension rules
};

// `first` and `last` bound an inclusive run of consecutive ConfigKey values; single-key sections
// have `first` equal to `last`.
struct Section {
  char const* name;
  SectionKind kind;
  NodeType nodeType;  // where its extension rules are filed
  ConfigKey first;
  ConfigKey last;
};

// In reading order, which decides which of several bad values is reported.
constexpr std::array<Section, 30> kSections = {{
    {"openapi", SectionKind::properties, NodeType::OpenAPI, ConfigKey::openapi_openapi,
     ConfigKey::openapi_externalDocs},
    {"info", SectionKind::properties, NodeType::Info, ConfigKey::info_title,
     ConfigKey::info_version},
    {"contact", SectionKind::properties, NodeType::Contact, ConfigKey::contact_name,
     ConfigKey::contact_email},
    {"license", SectionKind::properties, NodeType::License, ConfigKey::license_name,
     ConfigKey::license_url},
    {"server", SectionKind::properties, NodeType::Server, ConfigKey::server_url,
     ConfigKey::server_variables},
    {"serverVariable", SectionKind::properties, NodeType::ServerVariable,
     ConfigKey::serverVariable_enum, ConfigKey::serverVariable_description},
    {"components", SectionKind::properties, NodeType::Components, ConfigKey::components_schemas,
     ConfigKey::components_pathItems},
    {"paths", SectionKind::mapSection, NodeType::Paths, ConfigKey::paths, ConfigKey::paths},
    {"pathItem", SectionKind::properties, NodeType::PathItem, ConfigKey::pathItem_summary,
     ConfigKey::pathItem_servers},
    {"operation", SectionKind::properties, NodeType::Operation, ConfigKey::operation_tags,
     ConfigKey::operation_servers},
    {"externalDocumentation", SectionKind::properties, NodeType::ExternalDocumentation,
     ConfigKey::externalDocumentation_description, ConfigKey::externalDocumentation_url},
    {"parameter", SectionKind::properties, NodeType::Parameter, ConfigKey::parameter_name,
     ConfigKey::parameter_examples},
    {"requestBody", SectionKind::properties, NodeType::RequestBody,
     ConfigKey::requestBody_description, ConfigKey::requestBody_required},
    {"response", SectionKind::properties, NodeType::Response, ConfigKey::response_description,
     ConfigKey::response_links},
    {"mediaType", SectionKind::properties, NodeType::MediaType, ConfigKey::mediaType_schema,
     ConfigKey::mediaType_examples},
    {"encoding", SectionKind::properties, NodeType::Encoding, ConfigKey::encoding_contentType,
     ConfigKey::encoding_allowReserved},
    {"responses", SectionKind::mapSection, NodeType::Responses, ConfigKey::responses,
     ConfigKey::responses},
    {"callback", SectionKind::mapSection, NodeType::Callback, ConfigKey::callback,
     ConfigKey::callback},
    {"example", SectionKind::properties, NodeType::Example, ConfigKey::example_summary,
     ConfigKey::example_externalValue},
    {"link", SectionKind::properties, NodeType::Link, ConfigKey::link_description,
     ConfigKey::link_requestBody},
    {"header", SectionKind::properties, NodeType::Header, ConfigKey::header_name,
     ConfigKey::header_examples},
    {"tag", SectionKind::properties, NodeType::Tag, ConfigKey::tag_name,
     ConfigKey::tag_externalDocs},
    {"reference", SectionKind::properties, NodeType::Reference, ConfigKey::reference_ref,
     ConfigKey::reference_description},
    {"schema", SectionKind::properties, NodeType::Schema, ConfigKey::schema_id,
     ConfigKey::schema_dialect},
    {"discriminator", SectionKind::properties, NodeType::Discriminator,
     ConfigKey::discriminator_propertyName, ConfigKey::discriminator_mapping},
    {"xml", SectionKind::properties, NodeType::XML, ConfigKey::xml_name, ConfigKey::xml_wrapped},
    {"securityScheme", SectionKind::properties, NodeType::SecurityScheme,
     ConfigKey::securityScheme_name, ConfigKey::securityScheme_openIdConnectUrl},
    {"oauthFlows", SectionKind::properties, NodeType::OAuthFlows, ConfigKey::oauthFlows_implicit,
     ConfigKey::oauthFlows_authorizationCode},
    {"oauthFlow", SectionKind::properties, NodeType::OAuthFlow,
     ConfigKey::oauthFlow_authorizationUrl, ConfigKey::oauthFlow_scopes},
    {"securityRequirement", SectionKind::requirements, NodeType::SecurityRequirement,
     ConfigKey::securityRequirement, ConfigKey::securityRequirement},
}};

// `known` counts the recognised members found, so any other member makes it fall short of the
// size. E.g. {"add":"none","adds":"none"} counts 1 of 2 and throws.
void checkNoOtherMembers(JV const* object, std::size_t known) {
  if (known != object->size()) throw JVError("Unexpected properties", object);
}

void failUnlessStringOrObject(JV const* value) {
  if (!value->isString() && !value->isObject()) throw JVError("Expected string or object", value);
}

// Reads one of "add", "remove", "modify" as an option word; returns whether it was there.
template <typename Setter>
bool readOptionMember(JV const* object, char const* name, Setter const& setter) {
  JV const* member = object->optionalStringProperty(name);
  if (member == nullptr) return false;
  setter(stringToOption(member));
  return true;
}

// A member of a conditional rule: an option word, or {if, then, else} choosing by the value.
// Members of other kinds count as present and change nothing.
template <typename Plain, typename ByValue>
bool readConditionalMember(JV const* object, char const* name, Plain const& plain,
                           ByValue const& byValue) {
  JV const* member = object->property(name);
  if (member == nullptr) return false;
  if (member->isString()) {
    plain(stringToOption(member));
  } else if (member->isObject()) {
    // "else" is read before "then", so when both hold bad words the error points at "else".
    Option const elseOption = stringToOption(member->stringProperty("else"));
    Option const thenOption = stringToOption(member->stringProperty("then"));
    bool const value = member->booleanProperty("if")->booleanValue();
    byValue(value, thenOption, elseOption);
  }
  return true;
}

// The shape comes from the key table, so the same JSON value reads differently per key: a plain
// word sets only the modified rule for a required key but all three for an optional one.
void readKeyRule(JV const* value, ConfigKey key, NodeDiffConfig& config) {
  switch (keyInfo(key).shape) {
    case RuleShape::required:
      readRequiredLeafConfig(value, config);
      return;
    case RuleShape::optional:
      readOptionalLeafConfig(value, config);
      return;
    case RuleShape::conditional:
      readOptionalConditionalLeafConfig(value, config);
      return;
    case RuleShape::container:
      readContainerConfig(value, config);
      return;
  }
}

void readExtensionsOf(JV const* section, NodeType type, ExtensionConfigMap& extensions) {
  if (JV const* value = section->property("extensions"))
    readExtensionConfig(value, type, extensions);
}

// Changes only the rules whose members are present; absent members leave their table entries as
// they were.
void readSection(JV const* value, Section const& section, ConfigurationImpl& impl) {
  auto const first = static_cast<std::size_t>(section.first);
  switch (section.kind) {
    case SectionKind::requirements:
      readContainerConfig(value, impl.properties[first]);
      return;
    case SectionKind::mapSection:
      readContainerConfig(value, impl.properties[first]);
      readExtensionsOf(value, section.nodeType, impl.extensions);
      return;
    case SectionKind::properties:
      // Members of the section that match no key in first..last, other than "extensions", are not
      // looked at.
      for (auto key = first; key <= static_cast<std::size_t>(section.last); ++key) {
        auto const configKey = static_cast<ConfigKey>(key);
        if (JV const* rule = value->property(keyInfo(configKey).property))
          readKeyRule(rule, configKey, impl.properties[key]);
      }
      readExtensionsOf(value, section.nodeType, impl.extensions);
      return;
  }
}

// Runs before the document's own rules, so those override the recommended ones field by field. The
// built-in document has no "extends", so the recursive fromJV stops after one level.
void applyExtends(JV const* document, Configuration& configuration) {
  JV const* extends = document->optionalArrayProperty("extends");
  if (extends == nullptr) return;
  for (JV const* element : extends->arrayValue()) {
    if (!element->isString()) throw JVError("Expected string", element);
    if (element->stringValue() != "recommended")
      throw JVError("Unknown ruleset: " + std::string(element->stringValue()), element);
    // The parsed document is freed at the end of the iteration; the table holds copies of its
    // rules, not pointers into it.
    std::unique_ptr<jv::JVDoc> const recommended = recommendedConfig();
    configuration.fromJV(recommended->root());
  }
}

// Starts from a fresh NodeDiffConfig, so an extension rule replaces any earlier rule under the
// same name instead of merging with it.
NodeDiffConfig optionalRule(JV const* value) {
  NodeDiffConfig config;
  readOptionalLeafConfig(value, config);
  return config;
}

}  // namespace

Configuration::Configuration() : impl_(std::make_unique<ConfigurationImpl>()) {}

Configuration::~Configuration() = default;

// Without "rules", only "extends" takes effect.
void Configuration::fromJV(JV const* document) {
  applyExtends(document, *this);
  JV const* rules = document->optionalObjectProperty("rules");
  if (rules == nullptr) return;
  // Of "defaults", only its "extensions" member is read.
  if (JV const* defaults = rules->optionalObjectProperty("defaults")) {
    if (JV const* extensions = defaults->property("extensions"))
      readDefaultExtensionConfig(extensions, impl_->defaultExtensions);
  }
  // Sections are read in kSections order, whatever their order in the document.
  for (Section const& section : kSections) {
    // Only "openapi" has its kind checked; the others fail on first use if not objects.
    JV const* value = section.first == ConfigKey::openapi_openapi
                          ? rules->optionalObjectProperty(section.name)
                          : rules->property(section.name);
    if (value != nullptr) readSection(value, section, *impl_);
  }
}

// Returns a copy, so a caller's changes never reach the table.
NodeDiffConfig Configuration::forNodeProperty(ConfigKey key) const {
  keyInfo(key);  // a key outside the enumeration is a contract failure
  return impl_->properties[static_cast<std::size_t>(key)];
}

// Tries the most specific rule first: the exact name for the normalised kind, then that kind's
// "*", the default rule for the name, the default "*", and otherwise a newly built NodeDiffConfig.
// E.g. with schema rules only for "x-a" and a default "*", "x-a" on a schema gets its own rule and
// "x-b" gets the default "*".
NodeDiffConfig Configuration::forNodeExtension(NodeType type, std::string const& name) const {
  // Looks rules up under the kind that normalizeSubtypes gives, which is where readExtensionConfig
  // filed them by section kind.
  NodeType const kind = openapi::normalizeSubtypes(type);
  auto const& extensions = impl_->extensions;
  if (auto it = extensions.find({kind, name}); it != extensions.end()) return it->second;
  if (auto it = extensions.find({kind, "*"}); it != extensions.end()) return it->second;
  auto const& defaults = impl_->defaultExtensions;
  if (auto it = defaults.find(name); it != defaults.end()) return it->second;
  if (auto it = defaults.find("*"); it != defaults.end()) return it->second;
  return NodeDiffConfig();
}

// Resets the table and both maps to a newly built state, as after construction.
void Configuration::clear() { *impl_ = ConfigurationImpl(); }

// Exact, case-sensitive words with underscores; any other text, "non-breaking" included, throws at
// that value.
Option stringToOption(JV const* value) {
  std::string_view const word = value->stringValue();
  if (word == "breaking") return Option::breaking;
  if (word == "non_breaking") return Option::non_breaking;
  if (word == "non_functional") return Option::non_functional;
  if (word == "none") return Option::none;
  if (word == "nested") return Option::nested;
  throw JVError("Invalid option", value);
}

// A word sets only the modified rule; an object needs a string "modify" member.
void readRequiredLeafConfig(JV const* value, NodeDiffConfig& config) {
  failUnlessStringOrObject(value);
  if (value->isString()) {
    config.setForModified(stringToOption(value));
    return;
  }
  // Members besides "modify" are tolerated here, unlike in the other shapes.
  JV const* modify = value->optionalStringProperty("modify");
  if (modify == nullptr) throw JVError("Expected 'modified' property", value);
  config.setForModified(stringToOption(modify));
}

// A word sets add, remove and modify alike. An object sets only the members it has, e.g.
// {"remove":"breaking"} leaves add and modify as they were, and any other member throws.
void readOptionalLeafConfig(JV const* value, NodeDiffConfig& config) {
  failUnlessStringOrObject(value);
  if (value->isString()) {
    Option const option = stringToOption(value);
    config.setForAdded(option);
    config.setForRemoved(option);
    config.setForModified(option);
    return;
  }
  std::size_t known = 0;
  known += readOptionMember(value, "add", [&](Option o) { config.setForAdded(o); });
  known += readOptionMember(value, "remove", [&](Option o) { config.setForRemoved(o); });
  known += readOptionMember(value, "modify", [&](Option o) { config.setForModified(o); });
  checkNoOtherMembers(value, known);
}

// Each of add, remove and modify may be a word or {if, then, else}; e.g.
// {"modify":{"if":true,"then":"breaking","else":"none"}} calls setForModified(true, breaking,
// none).
void readOptionalConditionalLeafConfig(JV const* value, NodeDiffConfig& config) {
  failUnlessStringOrObject(value);
  if (value->isString()) {
    readOptionalLeafConfig(value, config);
    return;
  }
  std::size_t known = 0;
  known += readConditionalMember(
      value, "add", [&](Option o) { config.setForAdded(o); },
      [&](bool v, Option t, Option e) { config.setForAdded(v, t, e); });
  known += readConditionalMember(
      value, "remove", [&](Option o) { config.setForRemoved(o); },
      [&](bool v, Option t, Option e) { config.setForRemoved(v, t, e); });
  known += readConditionalMember(
      value, "modify", [&](Option o) { config.setForModified(o); },
      [&](bool v, Option t, Option e) { config.setForModified(v, t, e); });
  checkNoOtherMembers(value, known);
}

// Rules for a container's items: a word sets all three item fields, while an object accepts only
// add_item, remove_item and modify_item.
void readContainerConfig(JV const* value, NodeDiffConfig& config) {
  using Field = NodeDiffConfig::Field;
  failUnlessStringOrObject(value);
  if (value->isString()) {
    Option const option = stringToOption(value);
    config.set(Field::itemAdded, option);
    config.set(Field::itemRemoved, option);
    config.set(Field::itemModified, option);
    return;
  }
  std::size_t known = 0;
  known += readOptionMember(value, "add_item", [&](Option o) { config.set(Field::itemAdded, o); });
  known +=
      readOptionMember(value, "remove_item", [&](Option o) { config.set(Field::itemRemoved, o); });
  known +=
      readOptionMember(value, "modify_item", [&](Option o) { config.set(Field::itemModified, o); });
  checkNoOtherMembers(value, known);
}

// A bare word becomes the "*" default for every extension name; an object's members are rules by
// name, each read as an optional-leaf rule.
void readDefaultExtensionConfig(JV const* value, DefaultExtensionConfigMap& extensions) {
  failUnlessStringOrObject(value);
  if (value->isString()) {
    extensions.insert_or_assign("*", optionalRule(value));
    return;
  }
  for (auto const& [name, rule] : value->objectValue())
    extensions.insert_or_assign(std::string(name), optionalRule(rule));
}

// Works like the defaults but files under the section's node kind, so a word becomes that kind's
// "*" rule.
void readExtensionConfig(JV const* value, NodeType type, ExtensionConfigMap& extensions) {
  failUnlessStringOrObject(value);
  if (value->isString()) {
    extensions.insert_or_assign({type, "*"}, optionalRule(value));
    return;
  }
  for (auto const& [name, rule] : value->objectValue())
    extensions.insert_or_assign({type, std::string(name)}, optionalRule(rule));
}

// Parses the built-in YAML on every call; the caller owns the returned document.
std::unique_ptr<jv::JVDoc> recommendedConfig() {
  return jv::readString(std::string(resources::recommended), FileFormat::YAML);
}

}  // namespace corvane::openapi_diff
