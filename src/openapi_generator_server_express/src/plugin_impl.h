#pragma once

// The plugin's own state: the Express context, then the TypeScript project (destroyed first).

#include "context.h"
#include "corvane/code_morph_typescript/project.h"

namespace corvane::openapi_generator::server_express {

struct PluginImpl {
  explicit PluginImpl(FileSystem* fs) : project(fs) {}

  Context context;
  code_morph::typescript::Project project;
};

}  // namespace corvane::openapi_generator::server_express
