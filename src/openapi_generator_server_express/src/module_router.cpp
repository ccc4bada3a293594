#include "module_router.h"

#include <utility>

#include "context.h"
#include "corvane/openapi/operation_method.h"
#include "express_url.h"
#include "resources.h"

namespace corvane::openapi_generator::server_express {

ModuleRouter::ModuleRouter(Context* context, code_morph::typescript::SourceFile* file,
                           std::vector<openapi::OperationInfo> operations)
    : Part(context, file), operations_(std::move(operations)) {
  template_ = context->compileTemplate(resources::module_router);
}

ModuleRouter::~ModuleRouter() = default;

void ModuleRouter::collectData() {
  nlohmann::json operations = nlohmann::json::array();
  for (openapi::OperationInfo const& info : operations_) {
    operations.push_back({{"method", openapi::operationMethodToString(info.method)},
                          {"url", pathItemUrlToExpressUrlExp(info.path)}});
  }
  data_["operations"] = std::move(operations);
}

}  // namespace corvane::openapi_generator::server_express
