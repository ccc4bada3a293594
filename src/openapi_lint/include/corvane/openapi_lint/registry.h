#pragma once

// Process-wide tables from the ids users write (formatter names, rule set and rule ids) to
// factories of the classes behind them. Empty until registerStandardStuff fills them; ids match
// exactly, case included, and a second registration of an id keeps the first.

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvane/openapi_lint/formatter.h"
#include "corvane/openapi_lint/rule.h"
#include "corvane/openapi_lint/ruleset.h"
#include "corvane/openapi_lint/types.h"

namespace corvane::openapi_lint {

using FormatterFactory = std::function<std::unique_ptr<Formatter>(std::ostream&)>;
using RulesetFactory = std::function<std::unique_ptr<Ruleset>()>;
using RuleFactory = std::function<std::unique_ptr<Rule>(Severity)>;

std::map<std::string, FormatterFactory>& registeredFormatters();
std::map<std::string, RulesetFactory>& registeredRulesets();
std::map<std::string, RuleFactory>& registeredRules();
// The registered rules that declare their severities in "all" and "strict", by id.
std::map<std::string, BuiltInSeverities>& registeredBuiltInSeverities();

template <typename FormatterType>
void registerFormatter() {
  registeredFormatters().try_emplace(
      FormatterType::Id, [](std::ostream& out) { return std::make_unique<FormatterType>(out); });
}

template <typename RulesetType>
void registerRuleset() {
  registeredRulesets().try_emplace(RulesetType::Id, [] { return std::make_unique<RulesetType>(); });
}

template <typename RuleType>
void registerRule() {
  registeredRules().try_emplace(
      RuleType::Id, [](Severity severity) { return std::make_unique<RuleType>(severity); });
  if constexpr (requires { RuleType::Severities; }) {
    registeredBuiltInSeverities().try_emplace(RuleType::Id, RuleType::Severities);
  }
}

// Registers every built-in formatter, rule set and rule; calling it again changes nothing.
void registerStandardStuff();

// Throw std::runtime_error "Formatter not found: <id>", "Ruleset not found: <id>" or "Rule not
// found: <id>" for an unregistered id.
std::unique_ptr<Formatter> createFormatter(std::string const& id, std::ostream& out);
std::unique_ptr<Ruleset> createRuleset(std::string const& id);
std::unique_ptr<Rule> createRule(std::string const& id, Severity severity);

// In byte order.
std::vector<std::string> registeredFormatterIds();
std::vector<std::string> registeredRulesetIds();
std::vector<std::string> registeredRuleIds();

}  // namespace corvane::openapi_lint
