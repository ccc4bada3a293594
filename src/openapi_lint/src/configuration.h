#pragma once

// What rules share for reading their options: the error for options a rule cannot use, and the
// naming-convention option word of the naming rules.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/foundation/naming_convention.h"

namespace corvane::openapi_lint {

// Options or a configuration entry that a rule rejects; `ruleId` names the rule. Callers print
// what(); nothing in the engine branches on the id.
class RuleConfigurationError : public std::runtime_error {
 public:
  RuleConfigurationError(std::string ruleId, std::string const& message)
      : std::runtime_error(message), ruleId_(std::move(ruleId)) {}
  std::string const& ruleId() const noexcept { return ruleId_; }

 private:
  std::string ruleId_;
};

// "camel", "const", "pascal", "snake", "kebab" or "header", exactly; any other word throws
// RuleConfigurationError "Unknown naming convention: <word>" for `ruleId`.
NamingConvention namingConventionFromString(std::string_view word, std::string const& ruleId);

}  // namespace corvane::openapi_lint
