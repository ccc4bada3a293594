#include "corvane/test_support/chain_document.h"

namespace corvane::test_support {

namespace {

std::string pointerTo(std::size_t index) {
  return "\"#/components/schemas/S" + std::to_string(index) + "\"";
}

}  // namespace

std::string schemaChain(std::size_t links, std::string_view link, std::string_view last) {
  std::string_view const placeholder = "NEXT";
  std::string schemas = "{";
  for (std::size_t index = 0; index < links; ++index) {
    schemas += "\"S" + std::to_string(index) + "\": ";
    std::string const next = pointerTo(index + 1);
    std::size_t from = 0;
    for (std::size_t at = link.find(placeholder); at != std::string_view::npos;
         at = link.find(placeholder, from)) {
      schemas += link.substr(from, at - from);
      schemas += next;
      from = at + placeholder.size();
    }
    schemas += link.substr(from);
    schemas += ", ";
  }
  schemas += "\"S" + std::to_string(links) + "\": ";
  schemas += last;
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
