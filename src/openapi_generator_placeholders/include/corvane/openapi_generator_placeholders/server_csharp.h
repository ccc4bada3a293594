#pragma once

// The target that will generate a C# server: for now it only announces itself.

#include "corvane/openapi_generator_placeholders/placeholder_plugin.h"

namespace corvane::openapi_generator::server_csharp {

class Plugin final : public PlaceholderPlugin {
 public:
  explicit Plugin(Context& generatorContext);
};

}  // namespace corvane::openapi_generator::server_csharp
