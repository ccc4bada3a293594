#include "module_router.h"

#include <utility>

#include "context.h"
#include "corvane/foundation/escape.h"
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

namespace {

// The key of a parameter in an object literal. "__proto__" is computed: written plainly it would
// set the object's prototype instead of adding a member.
std::string objectKey(std::string const& name) {
  std::string const literal = toJavaScriptLiteral(name);
  return name == "__proto__" ? "[" + literal + "]" : literal;
}

// ", params: { 'DOCUMENT-NAME': req.params['ROUTER_NAME'], … }": the path parameters under the
// document's names; nothing for a route without any.
std::string paramsMember(std::vector<RouteParameter> const& parameters) {
  if (parameters.empty()) return {};
  std::string text = ", params: { ";
  for (RouteParameter const& parameter : parameters) {
    if (&parameter != &parameters.front()) text += ", ";
    text += objectKey(parameter.documentName) + ": req.params[" +
            toJavaScriptLiteral(parameter.routerName) + "]";
  }
  return text + " }";
}

}  // namespace

void ModuleRouter::collectData() {
  nlohmann::json operations = nlohmann::json::array();
  for (openapi::OperationInfo const& info : operations_) {
    ExpressRoute const route = toExpressRoute(info.path);
    operations.push_back({{"method", openapi::operationMethodToString(info.method)},
                          {"url", route.path},
                          {"params", paramsMember(route.parameters)}});
  }
  data_["operations"] = std::move(operations);
}

}  // namespace corvane::openapi_generator::server_express
