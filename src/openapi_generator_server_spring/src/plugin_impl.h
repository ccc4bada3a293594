#pragma once

// The plugin's own state: the Spring context, then the Java project (destroyed first).

#include "context.h"
#include "corvane/code_morph_java/project.h"

namespace corvane::openapi_generator::server_spring {

struct PluginImpl {
  explicit PluginImpl(FileSystem* fs) : project(fs) {}

  Context context;
  code_morph::java::Project project;
};

}  // namespace corvane::openapi_generator::server_spring
