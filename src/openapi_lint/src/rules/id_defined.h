#pragma once

// "id-defined": the Info object must carry an identifier extension whose text matches a pattern.
// Reports "API identifier (<attribute>) is missing" or "API identifier (<attribute>) has invalid
// format" on the Info object. Options: {"attribute": "x-...", "pattern": "uuid" | <regex>}, both
// required; "uuid" (the default, with "x-id") accepts any UUID layout in either letter case. The
// fix writes a fresh lower-case version-4 UUID, and only for the "uuid" pattern.

#include <optional>
#include <string>

#include "corvane/foundation/regex.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class IDDefined final : public Rule {
 public:
  static constexpr char const* Id = "id-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit IDDefined(Severity severity) : Rule(Id, severity) {}
  bool autoFixable() const override { return true; }
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;
  void autoFix(Context& context) override;

 private:
  bool isValidId(jv::JV const* value) const;

  std::string attribute_ = "x-id";
  std::string pattern_ = "uuid";
  // Set for a pattern of the configuration; the "uuid" pattern has its own matcher.
  std::optional<Regex> regex_;
};

}  // namespace corvane::openapi_lint
