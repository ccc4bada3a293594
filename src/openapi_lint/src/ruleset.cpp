/*
 * Keeps one severity-and-options entry per rule id. Adding an id again replaces both values, and
 * the two-argument form leaves its options null.
 */
#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {

Ruleset::Ruleset(std::string name) : name_(std::move(name)) {}

Ruleset::~Ruleset() = default;

void Ruleset::addRule(std::string const& id, Severity severity, std::unique_ptr<jv::JV> options) {
  Entry& entry = rules_[id];
  entry.first = severity;
  entry.second = std::move(options);
}

void Ruleset::addRule(std::string const& id, Severity severity) { addRule(id, severity, nullptr); }

}  // namespace corvane::openapi_lint
