/*
 * Builds the jakarta validation annotations of a schema from the constraints collected over it,
 * and renders a list of them as text for one source file. validationAnnotations collects the
 * constraints once. It then appends NotNull, the single Size chosen by appendSize, and one Pattern
 * per pattern. Warnings about bounds are recorded in the Context. annotationsText asks the file
 * how to write each annotation, so one list can read differently in different files.
 */
#include "validation_annotations.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "context.h"
#include "corvane/code_morph_java/annotation.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_constraints.h"

namespace corvane::openapi_generator::server_spring {

namespace {

namespace constraints = code_morph::java::jakarta::constraints;

// One kind of size constraint; the keyword strings name its bounds in warnings.
struct Bounds {
  char const* minKeyword;
  std::optional<std::size_t> min;
  char const* maxKeyword;
  std::optional<std::size_t> max;
};

// @Size takes int bounds: a larger one would not compile, so it is clamped, with a warning.
void clampToInt(Context& context, openapi::Schema const* schema, char const* keyword,
                std::optional<std::size_t>& bound) {
  // 2147483647, Java's Integer.MAX_VALUE.
  constexpr std::size_t kIntMax = std::numeric_limits<std::int32_t>::max();
  // An absent bound stays absent. For example, maxLength 3000000000 becomes 2147483647, with one
  // warning naming both numbers.
  if (!bound || *bound <= kIntMax) return;
  context.addIssue(
      IssueSeverity::Warning,
      fmt::format("{} {} is beyond Integer.MAX_VALUE: @Size uses {}", keyword, *bound, kIntMax),
      schema);
  bound = kIntMax;
}

void appendSize(Context& context, openapi::Schema const* schema,
                openapi::SchemaConstraints const& found, ValidationAnnotations& result) {
  bool written = false;
  // The structured binding copies each Bounds, so clamping below changes only the copy and leaves
  // found as collected.
  for (auto [minKeyword, min, maxKeyword, max] :
       {Bounds{"minLength", found.minLength, "maxLength", found.maxLength},
        Bounds{"minItems", found.minItems, "maxItems", found.maxItems},
        Bounds{"minProperties", found.minProperties, "maxProperties", found.maxProperties}}) {
    // A group with neither bound does not count as written, so the first group that has any bound
    // gives the annotation.
    if (!min && !max) continue;
    if (written) {
      // Only the annotation is dropped: the project still compiles.
      context.addIssue(IssueSeverity::Warning,
                       "Schema has multiple Size annotations for multiple types, skipping", schema);
      continue;
    }
    // Each bound is clamped on its own, with its own warning when it is too large.
    clampToInt(context, schema, minKeyword, min);
    clampToInt(context, schema, maxKeyword, max);
    result.push_back({constraints::formatSizeValidation(min, max), constraints::SIZE.import});
    written = true;
  }
}

}  // namespace

ValidationAnnotations validationAnnotations(Context& context, openapi::Schema const* schema) {
  ValidationAnnotations result;
  openapi::SchemaConstraints found{};
  openapi::collectConstraints(schema, found);
  if (!found.nullable) result.push_back(constraints::NOT_NULL);
  appendSize(context, schema, found, result);
  if (found.patterns) {
    // Each pattern goes in as a Java string literal, so backslashes and quotes from the document
    // reach the regexp unchanged.
    for (auto const& pattern : *found.patterns) {
      result.push_back({fmt::format("{}(regexp = {})", constraints::PATTERN.text,
                                    code_morph::java::toJavaStringLiteral(pattern)),
                        constraints::PATTERN.import});
    }
  }
  return result;
}

std::string annotationsText(ValidationAnnotations const& annotations,
                            code_morph::java::SourceFile& file) {
  std::string text;
  // Each annotation gets one leading space, so an empty list gives an empty string.
  for (auto const& annotation : annotations) text += " " + file.annotationReference(annotation);
  return text;
}

}  // namespace corvane::openapi_generator::server_spring
