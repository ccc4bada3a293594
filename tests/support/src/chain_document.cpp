#include "corvane/test_support/chain_document.h"

namespace corvane::test_support {

namespace {

std::string referenceTo(std::size_t index) {
  return R"({"$ref": "#/components/schemas/S)" + std::to_string(index) + R"("})";
}

}  // namespace

std::string schemaChainDocument(std::size_t links, std::string_view link) {
  std::string document =
      R"({"openapi": "3.0.3", "info": {"title": "Chain", "version": "1"}, "paths": {"/a": {"get":)"
      R"( {"responses": {"200": {"description": "ok", "content": {"application/json":)"
      R"( {"schema": )" +
      referenceTo(0) + R"(}}}}}}}, "components": {"schemas": {)";
  std::string_view const placeholder = "NEXT";
  std::size_t const at = link.find(placeholder);
  for (std::size_t index = 0; index < links; ++index) {
    document += "\"S" + std::to_string(index) + "\": ";
    document += link.substr(0, at);
    document += referenceTo(index + 1);
    document += link.substr(at + placeholder.size());
    document += ", ";
  }
  document += "\"S" + std::to_string(links) + R"(": {"type": "string"}}}})";
  return document;
}

}  // namespace corvane::test_support
