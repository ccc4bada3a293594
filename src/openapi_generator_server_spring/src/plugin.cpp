/*
 * Drives the Spring server generation. Configuration is read into the Spring context.
 * configureParts groups the operations and adds one application class; for each group it adds a
 * service interface, an optional service class, a controller and an optional controller test, then
 * walks that group's schemas so they add their own parts. generateCode writes nothing once an
 * Error has been recorded; otherwise it prints the issues, runs the base generation and saves the
 * Java project. The context and the project live in PluginImpl, and the parts borrow them.
 */
#include "corvane/openapi_generator_server_spring/plugin.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>

#include "app_class.h"
#include "controller.h"
#include "controller_test.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator/config_section.h"
#include "corvane/openapi_generator/context.h"
#include "corvane/openapi_generator/operation_grouper.h"
#include "plugin_impl.h"
#include "schema_visitor_handler.h"
#include "service_class.h"
#include "service_interface.h"

namespace corvane::openapi_generator::server_spring {

namespace {

// The reader's key of a node's property is the pointer of its value with the property appended:
// with an empty property, that pointer and a final "/". A node the reader made without a value of
// its own has none.
Context::NodePointerFunc nodePointerFunc(openapi_generator::Context const& generatorContext) {
  auto const& keyOf = generatorContext.translationKeyFunc();
  // Without a key function, every node gets an empty pointer.
  if (!keyOf) return [](openapi::Node const*) { return std::string(); };
  return [keyOf](openapi::Node const* node) {
    try {
      // For example, "/components/schemas/Pet/" loses its last character and becomes
      // "/components/schemas/Pet".
      std::string pointer = keyOf(node, "");
      if (!pointer.empty()) pointer.pop_back();
      return pointer;
    } catch (std::out_of_range const&) {
      return std::string();
    }
  };
}

}  // namespace

Plugin::Plugin(openapi_generator::Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      impl_(std::make_unique<PluginImpl>(generatorContext.fs())) {
  // Defaults, which setDefaultConfig and configureSelf copy into the context's configuration.
  packageName = "com.corvane";
  packageVersion = "0.1.0";
}

// Parts hold pointers into the context and project inside impl_, so they are destroyed in the
// body, before the member impl_ is.
Plugin::~Plugin() { destroyParts(); }

void Plugin::setConfig(jv::JV const* config) {
  // Without a server_spring section, the context's configuration stays as it is.
  if (jv::JV const* section = findTargetSection(config, "server_spring")) {
    impl_->context.fromJV(section);
  }
}

void Plugin::setDefaultConfig() {
  Configuration& configuration = impl_->context.configuration();
  configuration.setPackageName(packageName);
  configuration.setPackageVersion(packageVersion);
  // The default grouping is by tag.
  configuration.setControllerGroupCriterium(GroupingCriterium::Tag);
}

void Plugin::configureSelf() {
  impl_->project.setPath(outputPath);
  impl_->context.setOpenAPI(openapi);
  impl_->context.configuration().setPackageName(packageName);
  impl_->context.configuration().setPackageVersion(packageVersion);
  impl_->context.setNodePosFunc(context.nodePosFunc());
  impl_->context.setNodePointerFunc(nodePointerFunc(context));
}

void Plugin::configureParts() {
  Context& springContext = impl_->context;
  Configuration const& configuration = springContext.configuration();
  impl_->project.setPath(outputPath);
  OperationGrouper grouper;
  grouper.skipDeprecatedOperations = configuration.skipDeprecatedOperations();
  grouper.skipDisabledOperations = configuration.skipDisabledOperations();
  for (GroupingCriterium const criterium : configuration.controllerGroupCriteria()) {
    grouper.addCriterium(criterium);
  }
  grouper.run(openapi);
  std::vector<std::string> groups;
  for (auto const& [group, operations] : grouper.groups) groups.push_back(group);
  // The group names reach the context before any part asks it for a qualified name.
  springContext.nameModules(groups);
  // Ungrouped operations become Errors, which later keep generateCode from writing any file.
  for (auto const& info : grouper.ungrouped) {
    springContext.addIssue(IssueSeverity::Error,
                           fmt::format("Operation {} '{}' could not be grouped",
                                       openapi::operationMethodToString(info.method), info.path),
                           info.operation);
  }
  auto* const appFile =
      impl_->project.addSourceFileFromQName(springContext.applicationClassQName());
  // The application class is the first part, added once whatever the groups are.
  parts.push_back(std::make_unique<AppClass>(&springContext, appFile));
  try {
    for (auto const& [group, operations] : grouper.groups) addGroupParts(group, operations);
  } catch (openapi::NodeError const& error) {
    // Located like the reader's errors, so the user finds the schema in the document.
    Pos const pos = context.nodePosFunc() ? context.nodePosFunc()(error.node()) : Pos::invalid();
    // Without a position, only the input path and the message are reported.
    if (!pos.isSet())
      throw std::runtime_error(fmt::format("{}: {}", context.inputPath(), error.what()));
    throw std::runtime_error(
        fmt::format("{}: {} at ({}, {})", context.inputPath(), error.what(), pos.line, pos.column));
  }
}

void Plugin::addGroupParts(std::string const& group,
                           std::vector<openapi::OperationInfo> const& operations) {
  Context& springContext = impl_->context;
  Configuration const& configuration = springContext.configuration();
  auto& project = impl_->project;

  std::string const interfaceQName = springContext.serviceInterfaceQName(group);
  auto serviceInterface = std::make_unique<ServiceInterface>(
      &springContext, project.addSourceFileFromQName(interfaceQName), operations, interfaceQName);
  // The raw pointer stays valid after the move, because the vector takes over the unique_ptr and
  // not the object.
  ServiceInterface const* const interfacePart = serviceInterface.get();
  parts.push_back(std::move(serviceInterface));
  if (configuration.generateServiceClasses()) {
    std::string const qname = springContext.serviceClassQName(group);
    parts.push_back(std::make_unique<ServiceClass>(
        &springContext, project.addSourceFileFromQName(qname), operations, qname, interfacePart));
  }
  std::string const controllerQName = springContext.controllerQName(group);
  // The controller is given the interface's qualified name to refer to the service.
  parts.push_back(std::make_unique<Controller>(&springContext,
                                               project.addSourceFileFromQName(controllerQName),
                                               operations, controllerQName, interfaceQName));
  if (configuration.generateControllerTests()) {
    std::string const qname = springContext.controllerTestQName(group);
    // Controller tests go into the project's test files, not its source files.
    parts.push_back(std::make_unique<ControllerTest>(
        &springContext, project.addTestFileFromQName(qname), operations, qname));
  }

  // Schema parts are added to the same parts list while the group's operations are walked with
  // NodeVisitor; checkUnresolved runs once, after every operation of the group.
  SchemaVisitorHandler handler(impl_.get(), &parts, group);
  openapi::NodeVisitor visitor(handler);
  for (auto const& info : operations) visitor.visit(info.operation);
  handler.checkUnresolved();
}

// Without these two settings every operation is an error: say once which are missing and where
// they are described.
void Plugin::printMissingSettings() const {
  Context const& springContext = impl_->context;
  std::vector<std::string> missing;
  // An empty list of action naming sources and an empty list of grouping criteria are each named,
  // quoted as they appear in the configuration.
  if (springContext.actionNamer().sources().empty()) missing.emplace_back("\"action_naming\"");
  if (springContext.configuration().controllerGroupCriteria().empty()) {
    missing.emplace_back("\"controller_grouping\"");
  }
  if (missing.empty()) return;
  fmt::print(
      "The configuration's section \"/commands/generate/server_spring\" needs {} to name and "
      "group the operations; docs/configuration.md describes {} under "
      "\"/commands/generate/server_spring\".\n",
      fmt::join(missing, " and "), missing.size() == 1 ? "it" : "them");
  // Flushed so the text is written out before the run goes on.
  std::fflush(stdout);
}

void Plugin::generateCode() {
  Context const& springContext = impl_->context;
  // Any Error stops the run: the issues and the missing settings are printed, failed_ is set and
  // no file is written.
  if (springContext.hasErrors()) {
    springContext.printIssues();
    printMissingSettings();
    failed_ = true;
    return;
  }
  // Warnings do not stop the run, but are shown.
  springContext.printIssues();
  // The base generation runs first, then the project saves the files.
  openapi_generator::Plugin::generateCode();
  impl_->project.save();
}

}  // namespace corvane::openapi_generator::server_spring
