/*
 * Keeps four name-keyed registries (formatters, rule sets, rules and built-in severities) and
 * offers lookup by id. registerStandardStuff fills them with every built-in class.
 * createFormatter, createRuleset and createRule then build a fresh object from the matching
 * factory, and throw runtime_error "<Kind> not found: <id>" for an unknown id. The registries are
 * std::map, so the id lists come back in ascending byte order. Registration must happen before any
 * Linter configuration, or every lookup fails.
 */
#include "corvane/openapi_lint/registry.h"

#include <stdexcept>

#include <fmt/core.h>

#include "all.h"
#include "formatters/checkstyle.h"
#include "formatters/compact.h"
#include "formatters/html.h"
#include "formatters/json.h"
#include "formatters/junit.h"
#include "formatters/stylish.h"
#include "formatters/tap.h"
#include "formatters/unix.h"
#include "formatters/visual_studio.h"
#include "json_api.h"
#include "recommended.h"
#include "rules/audience_defined.h"
#include "rules/contact_defined.h"
#include "rules/id_defined.h"
#include "rules/info_defined.h"
#include "rules/json_api_content_type.h"
#include "rules/json_api_resource_type_unique.h"
#include "rules/json_api_schema_validation.h"
#include "rules/json_schema_validation.h"
#include "rules/license_defined.h"
#include "rules/no_content_response_defined.h"
#include "rules/openapi_json_schema_validation.h"
#include "rules/operation_description_defined.h"
#include "rules/operation_document_not_primitive.h"
#include "rules/operation_id_defined.h"
#include "rules/operation_id_unique.h"
#include "rules/operation_rate_limiting_defined.h"
#include "rules/operation_security_defined.h"
#include "rules/operation_success_response.h"
#include "rules/operation_tags_defined.h"
#include "rules/parameter_description_defined.h"
#include "rules/parameter_naming.h"
#include "rules/parameters_unique.h"
#include "rules/path_parameters_defined.h"
#include "rules/path_parameters_on_items.h"
#include "rules/paths_max_count.h"
#include "rules/paths_max_depth.h"
#include "rules/paths_sorted.h"
#include "rules/paths_unique.h"
#include "rules/paths_well_formed.h"
#include "rules/safe_markdown.h"
#include "rules/schema_constraints.h"
#include "rules/schema_datetime_suffix.h"
#include "rules/schema_discriminator_defined.h"
#include "rules/schema_enum_naming.h"
#include "rules/schema_enum_no_duplicates.h"
#include "rules/schema_enum_types.h"
#include "rules/schema_example_defined.h"
#include "rules/schema_format_defined.h"
#include "rules/schema_format_type_mismatch.h"
#include "rules/schema_no_additional_properties.h"
#include "rules/schema_property_naming.h"
#include "rules/server_urls.h"
#include "rules/servers_defined.h"
#include "rules/spell_check.h"
#include "rules/standard_media_types.h"
#include "rules/standard_response_codes.h"
#include "rules/standard_response_errors.h"
#include "rules/tag_description_defined.h"
#include "rules/tags_sorted.h"
#include "rules/tags_unique.h"
#include "rules/unambiguous_response_codes.h"
#include "rules/unused_request_body.h"
#include "rules/unused_shared_component.h"
#include "strict.h"

namespace corvane::openapi_lint {

namespace {

// Copies the keys in the map's own order, which is ascending for a std::map with string keys.
template <typename Map>
std::vector<std::string> keysOf(Map const& map) {
  std::vector<std::string> keys;
  keys.reserve(map.size());
  for (auto const& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

// A function-local static is built on first call. This lets registration from any translation unit
// run without depending on static initialization order.
std::map<std::string, FormatterFactory>& registeredFormatters() {
  static std::map<std::string, FormatterFactory> formatters;
  return formatters;
}

std::map<std::string, RulesetFactory>& registeredRulesets() {
  static std::map<std::string, RulesetFactory> rulesets;
  return rulesets;
}

std::map<std::string, RuleFactory>& registeredRules() {
  static std::map<std::string, RuleFactory> rules;
  return rules;
}

// Filled only by the register calls, never read in this file.
std::map<std::string, BuiltInSeverities>& registeredBuiltInSeverities() {
  static std::map<std::string, BuiltInSeverities> severities;
  return severities;
}

// This registers 9 formatters, 4 rule sets and 53 rules. Every id that a rule set adds must appear
// among these rules.
void registerStandardStuff() {
  registerFormatter<CheckstyleFormatter>();
  registerFormatter<CompactFormatter>();
  registerFormatter<HTMLFormatter>();
  registerFormatter<JSONFormatter>();
  registerFormatter<JUnitFormatter>();
  registerFormatter<StylishFormatter>();
  registerFormatter<TAPFormatter>();
  registerFormatter<UnixFormatter>();
  registerFormatter<VisualStudioFormatter>();

  registerRuleset<AllRuleset>();
  registerRuleset<JSONAPIRuleset>();
  registerRuleset<RecommendedRuleset>();
  registerRuleset<StrictRuleset>();

  registerRule<AudienceDefined>();
  registerRule<ContactDefined>();
  registerRule<IDDefined>();
  registerRule<InfoDefined>();
  registerRule<JSONSchemaValidation>();
  registerRule<LicenseDefined>();
  registerRule<NoContentResponseDefined>();
  registerRule<OpenAPIJSONSchemaValidation>();
  registerRule<OperationDescriptionDefined>();
  registerRule<OperationDocumentNotPrimitive>();
  registerRule<OperationIdDefined>();
  registerRule<OperationIdUnique>();
  registerRule<OperationRateLimitingDefined>();
  registerRule<OperationSecurityDefined>();
  registerRule<OperationSuccessResponse>();
  registerRule<OperationTagsDefined>();
  registerRule<ParameterDescriptionDefined>();
  registerRule<ParameterNaming>();
  registerRule<ParametersUnique>();
  registerRule<PathParametersDefined>();
  registerRule<PathParametersOnItems>();
  registerRule<PathsMaxCount>();
  registerRule<PathsMaxDepth>();
  registerRule<PathsSorted>();
  registerRule<PathsUnique>();
  registerRule<PathsWellFormed>();
  registerRule<SafeMarkdown>();
  registerRule<SchemaConstraints>();
  registerRule<SchemaDatetimeSuffix>();
  registerRule<SchemaDiscriminatorDefined>();
  registerRule<SchemaEnumNaming>();
  registerRule<SchemaEnumNoDuplicates>();
  registerRule<SchemaEnumTypes>();
  registerRule<SchemaExampleDefined>();
  registerRule<SchemaFormatDefined>();
  registerRule<SchemaFormatTypeMismatch>();
  registerRule<SchemaNoAdditionalProperties>();
  registerRule<SchemaPropertyNaming>();
  registerRule<ServerURLs>();
  registerRule<ServersDefined>();
  registerRule<SpellCheck>();
  registerRule<StandardMediaTypes>();
  registerRule<StandardResponseCodes>();
  registerRule<StandardResponseErrors>();
  registerRule<TagDescriptionDefined>();
  registerRule<TagsSorted>();
  registerRule<TagsUnique>();
  registerRule<UnambiguousResponseCodes>();
  registerRule<UnusedRequestBody>();
  registerRule<UnusedSharedComponent>();
  registerRule<JSONAPIContentType>();
  registerRule<JSONAPISchemaValidation>();
  registerRule<ResourceTypeUnique>();
}

// The formatter gets the output stream it will write its report to.
std::unique_ptr<Formatter> createFormatter(std::string const& id, std::ostream& out) {
  auto const found = registeredFormatters().find(id);
  if (found == registeredFormatters().end()) {
    throw std::runtime_error(fmt::format("Formatter not found: {}", id));
  }
  return found->second(out);
}

// Each call returns a new rule set. Linter::extendRuleset owns it only until it returns.
std::unique_ptr<Ruleset> createRuleset(std::string const& id) {
  auto const found = registeredRulesets().find(id);
  if (found == registeredRulesets().end()) {
    throw std::runtime_error(fmt::format("Ruleset not found: {}", id));
  }
  return found->second();
}

// The chosen severity goes straight to the rule's constructor.
std::unique_ptr<Rule> createRule(std::string const& id, Severity severity) {
  auto const found = registeredRules().find(id);
  if (found == registeredRules().end()) {
    throw std::runtime_error(fmt::format("Rule not found: {}", id));
  }
  return found->second(severity);
}

// Ids come out sorted, since keysOf walks a std::map.
std::vector<std::string> registeredFormatterIds() { return keysOf(registeredFormatters()); }

std::vector<std::string> registeredRulesetIds() { return keysOf(registeredRulesets()); }

std::vector<std::string> registeredRuleIds() { return keysOf(registeredRules()); }

}  // namespace corvane::openapi_lint
