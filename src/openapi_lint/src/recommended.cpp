/*
 * Builds the "recommended" rule set from a fixed list of rule ids and severities. Only
 * schema-constraints receives options: an object that enables bounds checks for number and string
 * schemas and disables them for integer, array and object.
 */
#include "recommended.h"

#include <memory>

#include "corvane/jv/jv.h"

namespace corvane::openapi_lint {

namespace {

// Only number and string schemas are asked for bounds.
std::unique_ptr<jv::JV> numberAndStringBounds() {
  // One bool per schema type. integer is false even though number is true, so integer schemas are
  // not asked for bounds.
  auto options = std::make_unique<jv::JV>(jv::JV::ObjectTag{});
  options->setBoolProperty("integer", false);
  options->setBoolProperty("number", true);
  options->setBoolProperty("string", true);
  options->setBoolProperty("array", false);
  options->setBoolProperty("object", false);
  return options;
}

}  // namespace

// There are 38 addRule calls: 16 at error and 22 at warning. Each id must match a rule registered
// in registry.cpp, or createRule throws when the set is extended.
RecommendedRuleset::RecommendedRuleset() : Ruleset(Id) {
  addRule("info-defined", Severity::error);
  addRule("no-content-response-defined", Severity::error);
  addRule("openapi-json-schema-validation", Severity::error);
  addRule("operation-description-defined", Severity::error);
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
  addRule("paths-well-formed", Severity::warning);
  addRule("safe-markdown", Severity::warning);
  // The set owns these options. Linter::extendRuleset passes only a pointer, and the rule copies
  // it before the set is freed.
  addRule("schema-constraints", Severity::warning, numberAndStringBounds());
  addRule("schema-datetime-suffix", Severity::warning);
  addRule("schema-discriminator-defined", Severity::warning);
  addRule("schema-enum-no-duplicates", Severity::error);
  addRule("schema-enum-types", Severity::error);
  addRule("schema-example-defined", Severity::warning);
  addRule("schema-format-defined", Severity::error);
  addRule("schema-format-type-mismatch", Severity::error);
  addRule("schema-no-additional-properties", Severity::error);
  addRule("server-urls", Severity::warning);
  addRule("servers-defined", Severity::warning);
  addRule("spell-check", Severity::warning);
  addRule("standard-media-types", Severity::warning);
  addRule("standard-response-codes", Severity::error);
  addRule("tag-description-defined", Severity::warning);
  addRule("tags-unique", Severity::warning);
  addRule("unambiguous-response-codes", Severity::error);
  addRule("unused-request-body", Severity::warning);
  addRule("unused-shared-component", Severity::warning);
}

}  // namespace corvane::openapi_lint
