/*
 * Validates a rule's number option in a fixed order (null, then not a number, then not positive),
 * throwing RuleConfigurationError tagged with the rule's id, and returns the accepted value
 * unchanged.
 */
#include "rules/rule_options.h"

#include "configuration.h"
#include "corvane/jv/jv.h"

namespace corvane::openapi_lint {

number::Number readPositiveNumber(jv::JV const* options, std::string const& ruleId,
                                  char const* notPositiveMessage) {
  if (options == nullptr) throw RuleConfigurationError(ruleId, "Options must not be null");
  if (!options->isNumber()) throw RuleConfigurationError(ruleId, "Options must be a number");
  number::Number const& value = options->numberValue();
  // Only "greater" (1) passes: zero, negatives and a NaN (2 or -2) are rejected alike.
  if (value.compare(0L) != 1) {
    throw RuleConfigurationError(ruleId, notPositiveMessage);
  }
  return value;
}

// Adds the description-length message to the shared check, so a value such as 0 or -3 is rejected
// with that text.
number::Number readMinDescriptionLength(jv::JV const* options, std::string const& ruleId) {
  return readPositiveNumber(options, ruleId,
                            "Minimal description length must be a positive number");
}

}  // namespace corvane::openapi_lint
