#pragma once

// The fetch target of the client group: a TypeScript client whose modules live under
// "OUTPUT/src": "actions.ts" with one exported async function per operation, "utils.ts" with the
// run-time settings and request helpers, "index.ts" re-exporting both, and "types.ts" and
// "formatters.ts" as empty modules. It reads no configuration and knows only the base options.
// Nothing is written until every part has generated its code, so a failing run writes no file.

#include <memory>

#include "corvane/openapi_generator/plugin.h"

namespace corvane::code_morph::typescript {
class Project;
}  // namespace corvane::code_morph::typescript

namespace corvane::openapi_generator::client_fetch {

class Plugin final : public openapi_generator::Plugin {
 public:
  // The project writes through the context's file system as it is now.
  explicit Plugin(Context& generatorContext);
  ~Plugin() override;

  void configureParts() override;
  void generateCode() override;

 private:
  std::unique_ptr<code_morph::typescript::Project> project_;
};

}  // namespace corvane::openapi_generator::client_fetch
