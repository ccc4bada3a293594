#pragma once

// How large a schema becomes when every reference in it is replaced by its target, as the
// standalone schema text is written. Schemas that share their parts through references can grow
// beyond any memory that way, so the size is estimated before the text is written.

#include <cstddef>

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

// The number of schema objects of the inlined schema, counting a reference back to a schema
// being expanded as one; stops counting at `limit` and answers it.
std::size_t inlinedSchemaCount(openapi::Schema const* schema, std::size_t limit);

}  // namespace corvane::openapi_generator::doc_html
