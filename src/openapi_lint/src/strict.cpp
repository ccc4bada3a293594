#include "strict.h"

namespace corvane::openapi_lint {

StrictRuleset::StrictRuleset() : Ruleset(Id) {
  addRule("audience-defined", Severity::error);
  addRule("contact-defined", Severity::error);
  addRule("id-defined", Severity::error);
  addRule("info-defined", Severity::error);
  addRule("json-schema-validation", Severity::error);
  addRule("license-defined", Severity::error);
  addRule("no-content-response-defined", Severity::error);
  addRule("openapi-json-schema-validation", Severity::error);
  addRule("operation-description-defined", Severity::error);
  addRule("operation-document-not-primitive", Severity::warning);
  addRule("operation-id-defined", Severity::error);
  addRule("operation-id-unique", Severity::error);
  addRule("operation-rate-limiting-defined", Severity::warning);
  addRule("operation-security-defined", Severity::warning);
  addRule("operation-success-response", Severity::error);
  addRule("operation-tags-defined", Severity::warning);
  addRule("parameter-description-defined", Severity::warning);
  addRule("parameter-naming", Severity::warning);
  addRule("parameters-unique", Severity::error);
  addRule("path-parameters-defined", Severity::error);
  addRule("path-parameters-on-items", Severity::warning);
  addRule("paths-max-count", Severity::warning);
  addRule("paths-max-depth", Severity::warning);
  addRule("paths-sorted", Severity::error);
  addRule("paths-unique", Severity::error);
  addRule("paths-well-formed", Severity::error);
  addRule("safe-markdown", Severity::error);
  addRule("schema-constraints", Severity::warning);
  addRule("schema-datetime-suffix", Severity::error);
  addRule("schema-discriminator-defined", Severity::error);
  addRule("schema-enum-naming", Severity::error);
  addRule("schema-enum-no-duplicates", Severity::error);
  addRule("schema-enum-types", Severity::error);
  addRule("schema-example-defined", Severity::error);
  addRule("schema-format-defined", Severity::error);
  addRule("schema-format-type-mismatch", Severity::error);
  addRule("schema-no-additional-properties", Severity::error);
  addRule("schema-property-naming", Severity::error);
  addRule("server-urls", Severity::error);
  addRule("servers-defined", Severity::error);
  addRule("spell-check", Severity::warning);
  addRule("standard-media-types", Severity::error);
  addRule("standard-response-codes", Severity::error);
  addRule("standard-response-errors", Severity::warning);
  addRule("tag-description-defined", Severity::warning);
  addRule("tags-sorted", Severity::error);
  addRule("tags-unique", Severity::error);
  addRule("unambiguous-response-codes", Severity::error);
  addRule("unused-request-body", Severity::error);
  addRule("unused-shared-component", Severity::error);
}

}  // namespace corvane::openapi_lint
