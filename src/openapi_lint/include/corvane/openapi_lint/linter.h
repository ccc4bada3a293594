#pragma once

// The lint engine: the enabled rules with their severities and options, the report formatter, and
// the run over one read document (optional fix pass, check pass, rewrite of a fixed file, report).
// Call order: setConfig or setDefaultConfig, setAutoFix, setFormatter, then process per document.
// Each process call reports that document's issues only.

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "corvane/openapi_lint/context.h"
#include "corvane/openapi_lint/formatter.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class OpenAPIReadResult;
}  // namespace corvane::openapi

namespace corvane::openapi_lint {

class Linter {
 public:
  // Reports and configuration messages go to `out`, which must outlive the linter. The formatter
  // starts as stylish.
  explicit Linter(std::ostream& out);
  ~Linter();
  Linter(Linter const&) = delete;
  Linter& operator=(Linter const&) = delete;

  void setFormatter(std::unique_ptr<Formatter> formatter);
  // Throws "Formatter not found: <id>" and keeps the held formatter.
  void setFormatter(std::string const& id);
  void setAutoFix(bool autoFix) { autoFix_ = autoFix; }

  // Applies {"extends": [...], "rules": {...}} to the rules held; null changes nothing. A rule set
  // that fails is reported on `out` ("Cannot load ruleset: ...") and skipped; a bad rule entry is
  // reported ("Cannot load rule: ...") and ends the call with RuleConfigurationError.
  void setConfig(jv::JV const* config);
  // {"extends": ["recommended"]}.
  void setDefaultConfig();

  // Lints the document under `fileName`, made absolute and canonical (the file must exist).
  void process(openapi::OpenAPIReadResult* readResult, std::string const& fileName);
  // Lints with the file name the context holds. With auto-fix on, a document that a fix changed is
  // written back to that file atomically; an empty file name then throws "Cannot auto-fix:
  // filename is not set". Exceptions of rules, writer and formatter pass through.
  void process(openapi::OpenAPIReadResult* readResult);

  Context const& context() const { return context_; }
  std::map<std::string, std::unique_ptr<Rule>> const& rules() const { return rules_; }

 private:
  void extendRuleset(std::string const& rulesetId);
  void applyRuleEntry(std::string const& ruleId, jv::JV const* entry);
  void enableRule(std::string const& ruleId, Severity severity, jv::JV const* options);

  std::ostream& out_;
  Context context_;
  bool autoFix_ = false;
  std::map<std::string, std::unique_ptr<Rule>> rules_;
  std::unique_ptr<Formatter> formatter_;
};

}  // namespace corvane::openapi_lint
