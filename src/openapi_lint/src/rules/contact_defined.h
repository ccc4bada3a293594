#pragma once

// "contact-defined": the Info object needs a contact ("Contact object is missing", on the Info
// object) with a name, an e-mail address and a URL, none empty ("Contact name is missing or
// empty", "Contact email is missing", "Contact URL is missing", each on the contact, in this
// order). Their forms are not checked. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class ContactDefined final : public Rule {
 public:
  static constexpr char const* Id = "contact-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit ContactDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
