#pragma once

// "src/modules/index.ts": imports every module and offers an includeMe(app) that includes each in
// turn; written also when there are no modules, since the application imports it.

#include <string>
#include <vector>

#include "part.h"

namespace corvane::openapi_generator::server_express {

class ModulesIndex final : public Part {
 public:
  ModulesIndex(Context* context, code_morph::typescript::SourceFile* file,
               std::vector<std::string> moduleNames);
  ~ModulesIndex() override;

  // "imports": per module its "name" and its import "path".
  void collectData() override;

 private:
  std::vector<std::string> moduleNames_;
};

}  // namespace corvane::openapi_generator::server_express
