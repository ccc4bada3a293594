#pragma once

// "html": One standalone HTML page: the issue counts, then a table per file with issues whose rows
// link each rule id to its documentation. Every inserted text is HTML-escaped (& < > " '), since
// messages quote the linted document. Issues without a position show "0:0".

#include <string>

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class HTMLFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "html";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

// The address of a rule's section in our rule documentation: the documentation base the build was
// configured with, "/rules.md#" and the rule id.
std::string ruleDocUrl(std::string const& ruleId);

}  // namespace corvane::openapi_lint
