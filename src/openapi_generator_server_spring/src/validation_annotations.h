#pragma once

// The jakarta validation annotations of a schema: @NotNull when it does not admit null, one @Size
// from the first of its length, item-count and property-count bounds, and one @Pattern per pattern.

#include <string>
#include <vector>

#include "corvane/code_morph_java/annotation.h"

namespace corvane::code_morph::java {
class SourceFile;
}  // namespace corvane::code_morph::java

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class Context;

// In the order NotNull, Size, Pattern; each text with its arguments.
using ValidationAnnotations = std::vector<code_morph::java::Annotation>;

// A second group of size bounds records the Error "Schema has multiple Size annotations for
// multiple types, skipping" in the context and adds nothing.
ValidationAnnotations validationAnnotations(Context& context, openapi::Schema const* schema);

// The annotations as `file` writes them (SourceFile::annotationReference), each preceded by one
// space.
std::string annotationsText(ValidationAnnotations const& annotations,
                            code_morph::java::SourceFile& file);

}  // namespace corvane::openapi_generator::server_spring
