#pragma once

// The name of an operation's function in the actions module. An operationId that is an identifier
// (ASCII letters, digits, "_" and "$", not starting with a digit) and no reserved name is used as
// it stands. Any other is mapped: every byte outside the identifier characters becomes "_", a
// leading digit gets a "_" in front, and the empty text becomes "_"; a result that is a reserved
// name gets a "_" appended. Reserved are the JavaScript reserved words of strict-mode modules, the
// names the actions module itself uses (its imports from "./utils", and the globals "String",
// "JSON", "encodeURIComponent" and "undefined"), and the names that TypeScript's emitted code for
// it refers to when compiled to CommonJS or for an older target ("Object", "exports", "require",
// "module", "__esModule", "Promise", "Symbol", "Iterator", "TypeError" and the helpers "__awaiter",
// "__generator" and "__assign"): a function of the same name would clash with them or shadow them.

#include <string>
#include <unordered_map>

namespace corvane::openapi {
class OpenAPI;
class Operation;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::client_fetch {

std::string toFunctionName(std::string const& operationId);

// What names an operation without operationId: its lower-case method and its path segments,
// joined by "_", braces dropped ("GET /repositories/{workspace}" gives
// "get_repositories_workspace").
std::string methodAndPathName(openapi::OperationInfo const& info);

// The function names of a document's operations, each mapped by toFunctionName and assigned
// once: first the operations with an operationId, then the others, each in operation order, so
// that a name taken from an operationId never yields to one made from a path. A name that an
// earlier operation took gets "_2", "_3", ...; operationIds outside ASCII, which map to as many
// "_" as they have bytes, thus stay apart. Two operations with the same operationId get the same
// name, which the actions module refuses ("Function already exists NAME").
class FunctionNames {
 public:
  explicit FunctionNames(openapi::OpenAPI const* document);

  // The name of an operation of the document.
  std::string const& nameOf(openapi::Operation const* operation) const;

 private:
  std::unordered_map<openapi::Operation const*, std::string> names_;
};

}  // namespace corvane::openapi_generator::client_fetch
