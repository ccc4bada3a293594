/*
 * Builds the JSON text of long schema chains and rings by plain string concatenation: each schema
 * is the caller's link text with its NEXT and INDEX placeholders replaced. schemaChainDocument
 * wraps a chain in a small OpenAPI document whose one response refers to the first schema.
 */
#include "corvane/test_support/chain_document.h"

namespace corvane::test_support {

namespace {

// The pointer to schema S<index>, with its quotes, so it stands as a JSON string: 3 gives
// "#/components/schemas/S3".
std::string pointerTo(std::size_t index) {
  return "\"#/components/schemas/S" + std::to_string(index) + "\"";
}

// `text` with every `placeholder` replaced by `replacement`, appended to `out`.
void appendReplaced(std::string& out, std::string_view text, std::string_view placeholder,
                    std::string_view replacement) {
  std::size_t from = 0;
  // Matches are searched for in `text` only, never in `out`, so a replacement that itself holds
  // the placeholder is not replaced again.
  for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
       at = text.find(placeholder, from)) {
    out += text.substr(from, at - from);
    out += replacement;
    from = at + placeholder.size();
  }
  out += text.substr(from);
}

// Schema "S<index>": `link` with NEXT pointing to schema `next` and INDEX the index.
void appendLink(std::string& schemas, std::size_t index, std::string_view link, std::size_t next) {
  schemas += "\"S" + std::to_string(index) + "\": ";
  std::string withNext;
  appendReplaced(withNext, link, "NEXT", pointerTo(next));
  appendReplaced(schemas, withNext, "INDEX", std::to_string(index));
}

}  // namespace

std::string schemaChain(std::size_t links, std::string_view link, std::string_view last) {
  std::string schemas = "{";
  for (std::size_t index = 0; index < links; ++index) {
    appendLink(schemas, index, link, index + 1);
    schemas += ", ";
  }
  // The closing schema takes the number `links`, so a chain of n links holds n + 1 schemas.
  schemas += "\"S" + std::to_string(links) + "\": ";
  schemas += last;
  return schemas + "}";
}

std::string schemaRing(std::size_t links, std::string_view link) {
  std::string schemas = "{";
  for (std::size_t index = 0; index < links; ++index) {
    if (index > 0) schemas += ", ";
    // The modulo sends the last schema back to the first: with 3 links, S2 points to S0.
    appendLink(schemas, index, link, (index + 1) % links);
  }
  return schemas + "}";
}

std::string schemaChainDocument(std::size_t links, std::string_view link) {
  return R"({"openapi": "3.0.3", "info": {"title": "Chain", "version": "1"},)"
         R"( "paths": {"/a": {"get": {"responses": {"200": {"description": "ok",)"
         R"( "content": {"application/json": {"schema": {"$ref": )" +
         pointerTo(0) + R"(}}}}}}}}, "components": {"schemas": )" +
         schemaChain(links, link, R"({"type": "string"})") + "}}";
}

}  // namespace corvane::test_support
