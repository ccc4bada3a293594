/*
 * Builds the NestJS layout. For each distinct module among the document's operations, it adds an
 * empty module file and an empty controller file to a TypeScript project, and it saves the project
 * after generation. The configuration is read by nothing. configureParts must run before
 * generateCode, because it points the context at the document and the project at the output path.
 */
#include "corvane/openapi_generator_server_nestjs/plugin.h"

#include <map>
#include <set>
#include <string>

#include "context.h"
#include "controller.h"
#include "corvane/code_morph_typescript/project.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator/context.h"
#include "module_file.h"

namespace corvane::openapi_generator::server_nestjs {

// The plugin's own state: the NestJS context, then the TypeScript project (destroyed first).
struct PluginImpl {
  explicit PluginImpl(FileSystem* fs) : project(fs) {}

  Context context;
  code_morph::typescript::Project project;
};

Plugin::Plugin(openapi_generator::Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      impl_(std::make_unique<PluginImpl>(generatorContext.fs())) {}

// Parts borrow the context and the source files held in impl_, so they are released here, while
// impl_ still exists.
Plugin::~Plugin() { destroyParts(); }

void Plugin::setConfig(jv::JV const* /*config*/) {}

void Plugin::setDefaultConfig() {}

void Plugin::configureParts() {
  Context* const nestContext = &impl_->context;
  code_morph::typescript::Project& project = impl_->project;
  nestContext->setOpenAPI(openapi);
  project.setPath(outputPath);
  // A multimap ordered by module name, so files are added in name order and operations of one
  // module sit together.
  std::multimap<std::string, openapi::OperationInfo> modules;
  for (openapi::OperationInfo const& info : openapi::OperationIterator(openapi)) {
    modules.emplace(Context::operationModule(info), info);
  }
  std::set<std::string> handled;
  for (auto const& [module, info] : modules) {
    // Operations that share a module add its two files only once.
    if (!handled.insert(module).second) continue;
    parts.push_back(std::make_unique<ModuleFile>(
        nestContext, project.addSourceFile(Context::moduleFilePath(module))));
    parts.push_back(std::make_unique<Controller>(
        nestContext, project.addSourceFile(Context::moduleControllerPath(module))));
  }
}

void Plugin::generateCode() {
  openapi_generator::Plugin::generateCode();
  // Runs after the parts so that the saved files hold whatever they produced; here every file is
  // empty.
  impl_->project.save();
}

}  // namespace corvane::openapi_generator::server_nestjs
