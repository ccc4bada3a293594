#pragma once

// The jakarta validation annotations of a schema: @NotNull when it does not admit null, one @Size
// from the first of its length, item-count and property-count bounds, and one @Pattern per pattern.

#include <string>
#include <vector>

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class Context;

struct ValidationAnnotations {
  // Every annotation preceded by one space, in the order NotNull, Size, Pattern.
  std::string text;
  // One import per annotation kind, in the same order.
  std::vector<std::string> imports;
};

// A second group of size bounds records the Error "Schema has multiple Size annotations for
// multiple types, skipping" in the context and adds nothing.
ValidationAnnotations validationAnnotations(Context& context, openapi::Schema const* schema);

}  // namespace corvane::openapi_generator::server_spring
