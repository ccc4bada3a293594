#pragma once

// The base of the targets that generate nothing yet: running one writes its announcement line to
// standard output and then runs the usual phases, which have no parts to visit. It reads no
// configuration and writes no file.

#include <string>

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi_generator {

class PlaceholderPlugin : public Plugin {
 public:
  PlaceholderPlugin(Context& generatorContext, std::string announcement);
  ~PlaceholderPlugin() override;

  void run(openapi::OpenAPI const* document) override;

 private:
  std::string announcement_;
};

}  // namespace corvane::openapi_generator
