#include "validation_annotations.h"

#include <optional>

#include <fmt/core.h>

#include "context.h"
#include "corvane/code_morph_java/annotation.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_constraints.h"

namespace corvane::openapi_generator::server_spring {

namespace {

namespace constraints = code_morph::java::jakarta::constraints;

using Bounds = std::pair<std::optional<std::size_t>, std::optional<std::size_t>>;

void appendSize(Context& context, openapi::Schema const* schema,
                openapi::SchemaConstraints const& found, ValidationAnnotations& result) {
  bool written = false;
  for (auto const& [min, max] :
       {Bounds{found.minLength, found.maxLength}, Bounds{found.minItems, found.maxItems},
        Bounds{found.minProperties, found.maxProperties}}) {
    if (!min && !max) continue;
    if (written) {
      context.addIssue(IssueSeverity::Error,
                       "Schema has multiple Size annotations for multiple types, skipping", schema);
      continue;
    }
    result.text += " " + constraints::formatSizeValidation(min, max);
    result.imports.push_back(constraints::SIZE.import);
    written = true;
  }
}

}  // namespace

ValidationAnnotations validationAnnotations(Context& context, openapi::Schema const* schema) {
  ValidationAnnotations result;
  openapi::SchemaConstraints found{};
  openapi::collectConstraints(schema, found);
  if (!found.nullable) {
    result.text += " " + constraints::NOT_NULL.text;
    result.imports.push_back(constraints::NOT_NULL.import);
  }
  appendSize(context, schema, found, result);
  if (found.patterns && !found.patterns->empty()) {
    result.imports.push_back(constraints::PATTERN.import);
    for (auto const& pattern : *found.patterns) {
      result.text += fmt::format(" {}(regexp = {})", constraints::PATTERN.text,
                                 code_morph::java::toJavaStringLiteral(pattern));
    }
  }
  return result;
}

}  // namespace corvane::openapi_generator::server_spring
