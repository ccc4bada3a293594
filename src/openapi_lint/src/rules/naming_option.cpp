/*
 * Turns a rule's option value into a naming convention, rejecting null and non-string values with
 * configuration errors tagged by the rule's id.
 */
#include "rules/naming_option.h"

#include "configuration.h"
#include "corvane/jv/jv.h"

namespace corvane::openapi_lint {

NamingConvention readNamingOption(jv::JV const* options, std::string const& ruleId) {
  if (options == nullptr) throw RuleConfigurationError(ruleId, "Options must not be null");
  if (!options->isString()) throw RuleConfigurationError(ruleId, "Options must be a string");
  // Unknown words are rejected inside namingConventionFromString, under the same rule id.
  return namingConventionFromString(options->stringValue(), ruleId);
}

}  // namespace corvane::openapi_lint
