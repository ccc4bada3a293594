#pragma once

// The base of every lint rule. A concrete rule has a static `Id`, a constructor taking only a
// Severity, and overrides `run` (and `autoFixable`, `setOptions`, `autoFix` where it has options
// or can fix). Rules report through addIssue; a vendor extension listing the rule's id on a node
// or any of its ancestors switches the rule off there.

#include <string>

#include "corvane/openapi_lint/types.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_lint {

class Context;

class Rule {
 public:
  explicit Rule(std::string id, Severity severity = Severity::error);
  virtual ~Rule();
  Rule(Rule const&) = delete;
  Rule& operator=(Rule const&) = delete;

  // A fixable rule marks every issue it reports as fixable.
  virtual bool autoFixable() const;
  // The base ignores options. Rules throw RuleConfigurationError for options they cannot use and
  // copy what they keep (the options belong to the caller).
  virtual void setOptions(jv::JV const* options);
  virtual void run(Context& context);
  // Changes the model held by the context's read result, and marks the context when it did.
  virtual void autoFix(Context& context);

  std::string const& id() const { return id_; }
  Severity severity() const { return severity_; }
  void setSeverity(Severity severity) { severity_ = severity; }

  void addIssue(Context& context, std::string const& message, openapi::Node const* node) const;

  // "x-corvane-lint-disable" (or, when a node lacks it, "x-lint-disable") listing this rule's id
  // on the node or an ancestor. A null node is never disabled.
  bool isDisabled(openapi::Node const* node) const;
  bool isDisabled(openapi::Node const* first, openapi::Node const* second) const;
  bool isDisabled(openapi::Node const* first, openapi::Node const* second,
                  openapi::Node const* third) const;
  // True when `value` (not null) is an array holding the string `id`.
  static bool isDisabled(jv::JV const* value, std::string const& id);
  // The linter clears this for a document whose disable lists never name the rule, so that
  // isDisabled answers without climbing; it is set again after the checks.
  void setMayBeDisabled(bool mayBe) { mayBeDisabled_ = mayBe; }

 private:
  std::string id_;
  Severity severity_;
  bool mayBeDisabled_ = true;
};

}  // namespace corvane::openapi_lint
