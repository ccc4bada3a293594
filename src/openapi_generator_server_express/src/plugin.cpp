#include "corvane/openapi_generator_server_express/plugin.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app_object.h"
#include "corvane/foundation/escape.h"
#include "corvane/openapi_generator/config_section.h"
#include "corvane/openapi_generator/context.h"
#include "corvane/openapi_generator/operation_grouper.h"
#include "corvane/openapi_generator/schema_copy.h"
#include "module_index.h"
#include "module_name.h"
#include "module_router.h"
#include "modules_index.h"
#include "openapi_schema_file.h"
#include "package_json.h"
#include "plugin_impl.h"
#include "server_object.h"
#include "typescript_config.h"

namespace corvane::openapi_generator::server_express {

Plugin::Plugin(openapi_generator::Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      impl_(std::make_unique<PluginImpl>(generatorContext.fs())) {
  packageName = "@brenholt/server-express";
  packageVersion = "0.1.0";
}

Plugin::~Plugin() { destroyParts(); }

void Plugin::setConfig(jv::JV const* config) {
  if (jv::JV const* section = findTargetSection(config, "server_express")) {
    impl_->context.configuration().fromJV(section);
  }
}

void Plugin::setDefaultConfig() {}

void Plugin::configureSelf() {
  impl_->project.setPath(outputPath);
  impl_->context.setOpenAPI(openapi);
  Configuration& configuration = impl_->context.configuration();
  configuration.setPackageName(packageName);
  configuration.setPackageVersion(packageVersion);
}

void Plugin::configureParts() {
  Context* const expressContext = &impl_->context;
  Configuration const& configuration = expressContext->configuration();
  code_morph::typescript::Project& project = impl_->project;

  OperationGrouper grouper;
  grouper.addCriterium(GroupingCriterium::Tag);
  grouper.run(openapi);
  // Checked before any part exists, so a bad tag stops the run with nothing planned.
  for (auto const& [tag, operations] : grouper.groups) {
    if (!isUsableModuleName(Context::moduleName(tag))) {
      throw std::runtime_error(
          fmt::format("Tag '{}' gives no usable module name", escapeControlCharacters(tag)));
    }
  }
  std::vector<std::string> moduleNames;
  for (auto& [tag, operations] : grouper.groups) {
    parts.push_back(std::make_unique<ModuleIndex>(
        expressContext, project.addModuleFile(Context::moduleIndexFile(tag))));
    parts.push_back(std::make_unique<ModuleRouter>(
        expressContext, project.addModuleFile(Context::moduleRouterFile(tag)),
        std::move(operations)));
    moduleNames.push_back(Context::moduleName(tag));
  }
  parts.push_back(std::make_unique<ModulesIndex>(
      expressContext, project.addModuleFile("modules/index"), std::move(moduleNames)));
  if (configuration.generateAppObject()) {
    parts.push_back(std::make_unique<AppObject>(expressContext, project.addModuleFile("app")));
    if (configuration.generateServerObject()) {
      parts.push_back(
          std::make_unique<ServerObject>(expressContext, project.addModuleFile("server")));
    }
  }
  if (configuration.generatePackage()) {
    parts.push_back(std::make_unique<PackageJson>(expressContext, project.packageJsonFile()));
    parts.push_back(std::make_unique<TypeScriptConfig>(expressContext, project.tsConfigFile()));
  }
  addSchemaFilePart();
}

void Plugin::addSchemaFilePart() {
  auto const path =
      schemaCopyPath(impl_->context.configuration().copyOpenAPISchema(), context.inputPath());
  if (!path) return;
  checkSchemaCopyClash(impl_->project, *path);
  parts.push_back(std::make_unique<OpenAPISchemaFile>(
      &impl_->context, impl_->project.addSourceFile(*path), context.inputPath()));
}

void Plugin::generateCode() {
  openapi_generator::Plugin::generateCode();
  impl_->project.save();
}

}  // namespace corvane::openapi_generator::server_express
