#pragma once

// One operation's exported async function in "src/actions.ts": it takes the operation's parameter
// values in `params`, the request body in `body` (for an operation that sends one: not a GET or
// HEAD) and the per-call settings in `extraParams`; it fills the path parameters into the URL
// (refusing, before any request, one without a value or one that leaves a "." or ".." segment) and
// adds the query parameters, each in its style (one described by a media type as one text in that
// type), builds the request from the method, the common headers, the header parameters (each that
// is not undefined, in the simple style or as one text in its media type; one named like a common
// header in any case replaces it) and the body in its media type, and sends it; cookie parameters
// are not sent.
// Values are read by quoted keys, so any parameter name gives valid code, from the caller's own
// properties of `params` only, so a parameter named like an inherited property ("constructor") is
// missing when left out. A parameter's key is its name; a later parameter with the name of an
// earlier one (in another location) is read from "NAME_LOCATION", so that neither is lost.

#include <map>
#include <optional>
#include <string>

#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator/part.h"
#include "operation_traits.h"

namespace corvane::code_morph::typescript {
class Function;
class SourceFile;
}  // namespace corvane::code_morph::typescript

namespace corvane::openapi {
class Operation;
class Parameter;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::client_fetch {

struct ParameterInfo {
  // The parameter's own name; the key it is read under in `params` may differ.
  std::string name;
  // Borrowed from the document model.
  openapi::Parameter const* parameter = nullptr;
};

class ActionFunc final : public Part {
 public:
  // `file` is the actions module, borrowed from the plugin's project; `name` is the function's
  // name among all operations of the document (function_name.h).
  ActionFunc(openapi::OperationInfo const& info, code_morph::typescript::SourceFile* file,
             std::string name);
  ~ActionFunc() override;

  void collectData() override;
  // Throws std::runtime_error "Function already exists NAME" when an earlier operation took the
  // function name.
  void generateCode() override;

  // The comment above the function: summary, then the documented parameters.
  void generateJSDocs(code_morph::typescript::Function* function, bool hasParams) const;

 private:
  void addImports() const;
  void addParameterImports() const;
  void addUrlBlock(code_morph::typescript::Function* function) const;
  void addQueryBlocks(code_morph::typescript::Function* function) const;
  void addHeaderBlocks(code_morph::typescript::Function* function) const;
  void addRequestBlocks(code_morph::typescript::Function* function) const;
  // The request's "headers" and "body" members.
  std::string bodyMembers() const;
  void addCallBlocks(code_morph::typescript::Function* function, bool hasParams) const;
  // The key under which the parameter's value is read from `params`.
  std::string keyFor(openapi::Parameter const& parameter) const;

  code_morph::typescript::SourceFile* sourceFile_;
  std::string path_;
  HttpMethod method_;
  openapi::Operation const* operation_;
  std::string name_;
  bool hasQueryParams_ = false;
  // None when the function sends no body.
  std::optional<RequestBodyMedia> body_;
  bool answersWithJson_ = false;
  bool needsAuthorizationCookie_ = false;
  // By key.
  std::map<std::string, ParameterInfo> params_;
  // Header name to the key its value is read under in `params`.
  std::map<std::string, std::string> headerParams_;
};

}  // namespace corvane::openapi_generator::client_fetch
