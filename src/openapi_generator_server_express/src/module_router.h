#pragma once

// "src/modules/MODULE/routes.ts": an includeMe(app) that registers every operation of the module
// on the application, each answering { status: 'ok', id: ROUTE } and, for a route with path
// parameters, their values under the document's names in "params".

#include <vector>

#include "corvane/openapi/operation_iterator.h"
#include "part.h"

namespace corvane::openapi_generator::server_express {

class ModuleRouter final : public Part {
 public:
  ModuleRouter(Context* context, code_morph::typescript::SourceFile* file,
               std::vector<openapi::OperationInfo> operations);
  ~ModuleRouter() override;

  // "operations": per operation its lower-case "method", its Express route "url" and "params", the
  // reply's member that maps the document's parameter names to the router's values (or nothing).
  void collectData() override;

 private:
  std::vector<openapi::OperationInfo> operations_;
};

}  // namespace corvane::openapi_generator::server_express
