#pragma once

// One operation's exported async function in "src/actions.ts": it takes the operation's parameter
// values in `params` (keyed by parameter name) and the per-call settings in `extraParams`, builds
// the request URL with its query parameters and collects the header parameters. Values are read
// with bracket access and quoted names, so any parameter name gives valid code.

#include <map>
#include <string>

#include "corvane/openapi_generator/part.h"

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
  std::string name;
  // Borrowed from the document model.
  openapi::Parameter const* parameter = nullptr;
};

class ActionFunc final : public Part {
 public:
  // `file` is the actions module, borrowed from the plugin's project.
  ActionFunc(openapi::OperationInfo const& info, code_morph::typescript::SourceFile* file);
  ~ActionFunc() override;

  void collectData() override;
  // Throws std::runtime_error "Function already exists NAME" when an earlier operation took the
  // function name.
  void generateCode() override;

  // The comment above the function: summary, then the documented parameters.
  void generateJSDocs(code_morph::typescript::Function* function, bool hasParams) const;

 private:
  void addImports() const;
  void addQueryBlocks(code_morph::typescript::Function* function) const;
  void addHeaderBlocks(code_morph::typescript::Function* function) const;

  code_morph::typescript::SourceFile* sourceFile_;
  std::string path_;
  openapi::Operation const* operation_;
  std::string name_;
  bool hasQueryParams_ = false;
  std::map<std::string, ParameterInfo> params_;
  // Header name to the key its value is read under in `params`: the same name.
  std::map<std::string, std::string> headerParams_;
};

}  // namespace corvane::openapi_generator::client_fetch
