#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace corvane::openapi_lint {

// Options or a configuration entry that a rule rejects; `ruleId` names the rule, so that the lint
// command can point at that rule's entry in the configuration file. The engine itself prints
// what() and never branches on the id.
class RuleConfigurationError : public std::runtime_error {
 public:
  RuleConfigurationError(std::string ruleId, std::string const& message)
      : std::runtime_error(message), ruleId_(std::move(ruleId)) {}
  std::string const& ruleId() const noexcept { return ruleId_; }

 private:
  std::string ruleId_;
};

}  // namespace corvane::openapi_lint
