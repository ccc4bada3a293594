/*
 * Builds a rule table from configuration and runs it over one OpenAPI document at a time.
 * setConfig first loads each rule set named in "extends", then applies the "rules" entries on top,
 * so those entries override or switch off inherited rules; rules_ keeps one Rule per id. process
 * then runs auto-fixes (when enabled), then every check, then writes the fixed file, and finally
 * hands the shared context_ to the current formatter. The report goes to the same stream the
 * Linter reports configuration problems on. The default formatter is the stylish one.
 */
#include "corvane/openapi_lint/linter.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "configuration.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/writer.h"
#include "corvane/openapi_lint/registry.h"
#include "corvane/telemetry/telemetry.h"
#include "disable_lists.h"
#include "formatters/stylish.h"

namespace corvane::openapi_lint {

namespace {

// Fixable rules first, so the checks see the fixed document; then by id, for stable reports.
std::vector<Rule*> runOrder(std::map<std::string, std::unique_ptr<Rule>> const& rules) {
  std::vector<Rule*> order;
  order.reserve(rules.size());
  for (auto const& entry : rules) order.push_back(entry.second.get());
  // When the two flags differ, the fixable rule goes first. For example, a fixable "b" sorts
  // before an unfixable "a".
  std::sort(order.begin(), order.end(), [](Rule const* left, Rule const* right) {
    if (left->autoFixable() != right->autoFixable()) return left->autoFixable();
    return left->id() < right->id();
  });
  return order;
}

// word is a severity name or "off". options points into the caller's configuration, is not owned,
// and stays null for the plain string form.
struct RuleEntry {
  std::string word;
  jv::JV const* options = nullptr;
};

// A severity word (or "off"), or [word, options]. Anything else is rejected.
RuleEntry readRuleEntry(std::string const& ruleId, jv::JV const* value) {
  if (value->isString()) return RuleEntry{std::string(value->stringValue()), nullptr};
  if (!value->isArray()) throw RuleConfigurationError(ruleId, "Invalid rule configuration");
  auto const& items = value->arrayValue();
  // Items past the second are ignored. The out_of_range thrown here is turned into a
  // RuleConfigurationError by applyRuleEntry.
  if (items.size() < 2) {
    throw std::out_of_range("A rule entry array needs a severity and the rule's options");
  }
  return RuleEntry{std::string(items[0]->stringValue()), items[1]};
}

}  // namespace

// The default report format is stylish, written to the same stream as the Linter's own messages.
Linter::Linter(std::ostream& out)
    : out_(out), formatter_(std::make_unique<StylishFormatter>(out)) {}

Linter::~Linter() = default;

void Linter::setFormatter(std::unique_ptr<Formatter> formatter) {
  formatter_ = std::move(formatter);
}

// An unknown id throws before the assignment, so the previous formatter stays in place.
void Linter::setFormatter(std::string const& id) { formatter_ = createFormatter(id, out_); }

// A null configuration changes nothing. A rule set that fails to load is reported and skipped, so
// the other sets still load. A bad rule entry throws out of here, and the remaining entries are
// not applied.
void Linter::setConfig(jv::JV const* config) {
  if (config == nullptr) return;
  if (jv::JV const* extends = config->optionalArrayProperty("extends")) {
    for (jv::JV const* element : extends->arrayValue()) {
      try {
        extendRuleset(std::string(element->stringValue()));
      } catch (std::exception const& error) {
        out_ << "Cannot load ruleset: " << error.what() << std::endl;
      }
    }
  }
  // Checked here so that a misplaced "rules" names itself instead of failing on a bare kind error.
  jv::JV const* const rules = config->optionalObjectProperty("rules");
  if (rules == nullptr) return;
  for (auto const& [ruleId, entry] : rules->objectValue()) {
    applyRuleEntry(std::string(ruleId), entry);
  }
}

// Equivalent to the configuration {"extends": ["recommended"]}. The local object can go once
// setConfig returns, because rules copy their options.
void Linter::setDefaultConfig() {
  jv::JV config(jv::JV::Object);
  config.setArrayProperty("extends")->addString("recommended");
  setConfig(&config);
}

// The rule set is freed when this returns, so each rule must take its own copy of the options
// during enableRule.
void Linter::extendRuleset(std::string const& rulesetId) {
  std::unique_ptr<Ruleset> const ruleset = createRuleset(rulesetId);
  for (auto const& [ruleId, entry] : ruleset->rules()) {
    enableRule(ruleId, entry.first, entry.second.get());
  }
}

// "off" erases the rule whether or not it was enabled. Every failure is printed, then rethrown as
// a RuleConfigurationError. This includes an unknown severity word, an unknown rule id and a short
// entry array.
void Linter::applyRuleEntry(std::string const& ruleId, jv::JV const* value) {
  try {
    RuleEntry const entry = readRuleEntry(ruleId, value);
    if (entry.word == "off") {
      rules_.erase(ruleId);
      return;
    }
    enableRule(ruleId, severityFromString(entry.word), entry.options);
  } catch (RuleConfigurationError const& error) {
    out_ << "Cannot load rule: " << error.what() << std::endl;
    throw;
  } catch (std::exception const& error) {
    out_ << "Cannot load rule: " << error.what() << std::endl;
    throw RuleConfigurationError(ruleId, "Invalid rule configuration");
  }
}

// Re-enabling a rule changes only its severity. It keeps its earlier options unless new ones are
// given. An unknown id makes createRule throw, and nothing is inserted.
void Linter::enableRule(std::string const& ruleId, Severity severity, jv::JV const* options) {
  auto found = rules_.find(ruleId);
  if (found != rules_.end()) {
    found->second->setSeverity(severity);
  } else {
    found = rules_.emplace(ruleId, createRule(ruleId, severity)).first;
  }
  // Options belong to the caller (a rule set about to go, or the configuration): rules copy them.
  if (options != nullptr) found->second->setOptions(options);
}

void Linter::process(openapi::OpenAPIReadResult* readResult, std::string const& fileName) {
  // canonical needs the file to exist; otherwise it throws, and nothing is linted.
  context_.fileName = std::filesystem::canonical(std::filesystem::absolute(fileName)).string();
  process(readResult);
}

void Linter::process(openapi::OpenAPIReadResult* readResult) {
  context_.startDocument();
  context_.readResult = readResult;
  std::vector<Rule*> const order = runOrder(rules_);
  // Fixes run before the checks, so the issues describe the fixed document.
  if (autoFix_) {
    auto const span = telemetry::startSpan("autoFix");
    for (Rule* rule : order) {
      if (rule->autoFixable()) rule->autoFix(context_);
    }
    span->end();
  }
  {
    auto const span = telemetry::startSpan("check");
    context_.recordWalk();
    std::optional<std::set<std::string>> const named = ruleIdsNamedByDisableLists(*readResult);
    // With no disable lists found, every rule consults lists. Otherwise only the rules named in
    // them do, which saves the parent walk in isDisabled.
    for (Rule* rule : order) rule->setMayBeDisabled(!named || named->count(rule->id()) != 0);
    for (Rule* rule : order) rule->run(context_);
    // Restored afterwards, so isDisabled outside process walks the lists again.
    for (Rule* rule : order) rule->setMayBeDisabled(true);
    span->end();
  }
  if (autoFix_) {
    // This throws after the checks but before formatting, so no report is printed.
    if (context_.fileName.empty()) throw std::runtime_error("Cannot auto-fix: filename is not set");
    // A document no fix touched keeps its bytes, comments and layout.
    if (context_.documentChanged()) openapi::writeToFile(readResult, context_.fileName);
  }
  auto const span = telemetry::startSpan("format");
  formatter_->format(context_);
  span->end();
  out_.flush();
}

}  // namespace corvane::openapi_lint
