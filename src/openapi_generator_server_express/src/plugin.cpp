/*
 * Connects the Express generator to the generic plugin host. It reads its own config section,
 * keeps one TypeScript project and one Express context in impl_, and builds a list of parts that
 * each write one file. Operations are grouped by tag; each tag becomes a module with an index and
 * a router, and a single modules index registers every route in one global order. The app and
 * server objects, the package files and the schema copy follow the configuration. configureSelf
 * gives the project its output path and the context its document and package identity, which the
 * parts read later.
 */
#include "corvane/openapi_generator_server_express/plugin.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app_object.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator/config_section.h"
#include "corvane/openapi_generator/context.h"
#include "corvane/openapi_generator/issue.h"
#include "corvane/openapi_generator/operation_grouper.h"
#include "corvane/openapi_generator/schema_copy.h"
#include "module_index.h"
#include "module_name.h"
#include "module_router.h"
#include "modules_index.h"
#include "openapi_schema_file.h"
#include "package_json.h"
#include "plugin_impl.h"
#include "route_order.h"
#include "server_object.h"
#include "typescript_config.h"

namespace corvane::openapi_generator::server_express {

Plugin::Plugin(openapi_generator::Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      impl_(std::make_unique<PluginImpl>(generatorContext.fs())) {
  // These are copied into the Express configuration in configureSelf.
  packageName = "@brenholt/server-express";
  packageVersion = "0.1.0";
}

// Parts borrow impl_'s context and files. Destroying them here, in the body, ends them before
// impl_ is destroyed.
Plugin::~Plugin() { destroyParts(); }

void Plugin::setConfig(jv::JV const* config) {
  // Without a "server_express" section, the configuration keeps its defaults.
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

  // Operations without a declared tag stay in grouper.ungrouped and are reported as getting no
  // route.
  OperationGrouper grouper;
  grouper.addCriterium(GroupingCriterium::Tag);
  grouper.run(openapi);
  warnAboutUngrouped(grouper.ungrouped);
  std::vector<std::string> tags;
  // All tags are gathered first, so that every module name is settled before any file is added.
  for (auto const& [tag, operations] : grouper.groups) tags.push_back(tag);
  std::map<std::string, std::string> const namesOfTags = uniqueModuleNames(tags);
  std::vector<std::string> moduleNames;
  std::vector<openapi::OperationInfo> routed;
  // The binding is not const because each group's operations are moved into its router. The copy
  // into routed has to come before that move.
  for (auto& [tag, operations] : grouper.groups) {
    std::string const& name = namesOfTags.at(tag);
    // routed collects the operations of every module, so the route order spans all modules and not
    // just one.
    routed.insert(routed.end(), operations.begin(), operations.end());
    parts.push_back(std::make_unique<ModuleIndex>(
        expressContext, project.addModuleFile(Context::moduleIndexFile(name))));
    parts.push_back(std::make_unique<ModuleRouter>(
        expressContext, project.addModuleFile(Context::moduleRouterFile(name)),
        std::move(operations)));
    moduleNames.push_back(name);
  }
  // This is added even when there are no tags, because the app imports the modules index.
  parts.push_back(
      std::make_unique<ModulesIndex>(expressContext, project.addModuleFile("modules/index"),
                                     std::move(moduleNames), routeRegistrationOrder(routed)));
  // The server template imports the app, so the server object is only generated together with it.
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
  // This runs after the other files are added, so that checkSchemaCopyClash sees them in the
  // project.
  addSchemaFilePart();
}

// Operations without a declared tag get no route; each is named, so that a server without them
// does not pass for a complete one.
void Plugin::warnAboutUngrouped(std::vector<openapi::OperationInfo> const& ungrouped) const {
  std::vector<Issue> issues;
  for (openapi::OperationInfo const& info : ungrouped) {
    // Each warning points at the operation's source position when the host provides a position
    // function, and at an invalid position otherwise. Lone surrogates in the path are replaced
    // before the path is formatted.
    issues.emplace_back(
        IssueSeverity::Warning,
        fmt::format("Operation {} '{}' has no declared tag and gets no route",
                    openapi::operationMethodToString(info.method),
                    replaceLoneSurrogates(info.path)),
        context.nodePosFunc() ? context.nodePosFunc()(info.operation) : Pos::invalid());
  }
  // The summary picks the plural: 1 gives "1 operation without…", and 3 gives "3 operations
  // without…".
  printWithSummary(issues, fmt::format("{} operation{} without a declared tag got no route",
                                       ungrouped.size(), ungrouped.size() == 1 ? "" : "s"));
}

void Plugin::addSchemaFilePart() {
  auto const path =
      schemaCopyPath(impl_->context.configuration().copyOpenAPISchema(), context.inputPath());
  // An empty result means no copy is configured.
  if (!path) return;
  checkSchemaCopyClash(impl_->project, *path);
  parts.push_back(std::make_unique<OpenAPISchemaFile>(
      &impl_->context, impl_->project.addSourceFile(*path), context.inputPath()));
}

void Plugin::generateCode() {
  // The base class runs every part's generation first, so the project is saved only after all file
  // texts are in place.
  openapi_generator::Plugin::generateCode();
  impl_->project.save();
}

}  // namespace corvane::openapi_generator::server_express
