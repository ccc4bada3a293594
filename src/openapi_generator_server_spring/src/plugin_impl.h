#pragma once

// The plugin's own state: the Spring context, then the Java project (destroyed first).

#include <string>
#include <unordered_set>

#include "context.h"
#include "corvane/code_morph_java/project.h"
#include "type_nesting.h"

namespace corvane::openapi_generator::server_spring {

struct PluginImpl {
  explicit PluginImpl(FileSystem* fs) : project(fs) {}

  Context context;
  code_morph::java::Project project;
  // The qualified names of the DTO classes in lower case: the class files of one package share a
  // folder, which the default disks of common desktop systems compare ignoring case.
  std::unordered_set<std::string> dtoQNamesIgnoringCase;
  // Shared by the walks of every operation group, so each schema is measured once.
  TypeNesting typeNesting;
};

}  // namespace corvane::openapi_generator::server_spring
