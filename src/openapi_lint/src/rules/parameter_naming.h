#pragma once

// "parameter-naming": a parameter's name must already be in the naming convention of its location;
// otherwise "Parameter should be named <converted name>" on the parameter. By default query names
// are kebab-case, header names Header-Case, path and cookie names snake_case. Options: one word
// ("camel", "const", "kebab", "pascal", "header", "snake") for every location, or {"default":
// word, "path"/"query"/"header"/"cookie": word}, where the named locations replace the built-in
// ones and the rest follow "default".

#include <map>

#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class ParameterNaming final : public Rule {
 public:
  static constexpr char const* Id = "parameter-naming";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::warning};
  explicit ParameterNaming(Severity severity) : Rule(Id, severity) {}
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

  NamingConvention conventionForType(openapi::Parameter::Location location) const;

 private:
  std::map<openapi::Parameter::Location, NamingConvention> conventions_{
      {openapi::Parameter::Location::query, NamingConvention::Kebab},
      {openapi::Parameter::Location::header, NamingConvention::Header}};
  NamingConvention defaultConvention_ = NamingConvention::Snake;
};

}  // namespace corvane::openapi_lint
