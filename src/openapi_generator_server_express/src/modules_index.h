#pragma once

// "src/modules/index.ts": imports every module and offers an includeMe(app) that registers the
// routes of all modules in one order (route_order.h); written also when there are no modules,
// since the application imports it.

#include <string>
#include <vector>

#include "part.h"

namespace corvane::openapi_generator::server_express {

class ModulesIndex final : public Part {
 public:
  ModulesIndex(Context* context, code_morph::typescript::SourceFile* file,
               std::vector<std::string> moduleNames, std::vector<std::string> routeOrder);
  ~ModulesIndex() override;

  // "imports": per module its "name" and its import "path"; "routes": every route's "METHOD PATH"
  // in registration order.
  void collectData() override;

 private:
  std::vector<std::string> moduleNames_;
  std::vector<std::string> routeOrder_;
};

}  // namespace corvane::openapi_generator::server_express
