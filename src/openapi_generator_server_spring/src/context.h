#pragma once

// What every part of the Spring generator shares: the document, the configuration, the template
// environment, the issues, the type map, where model nodes sit in the source, and the action namer.
// It is also the one place where package, class and method names are made.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "component_schema_keys.h"
#include "configuration.h"
#include "corvane/jv/pos.h"
#include "corvane/openapi_generator/action_naming.h"
#include "corvane/openapi_generator/issue.h"
#include "corvane/template/environment.h"
#include "type_info_map.h"

namespace corvane::code_morph::java {
class SourceFile;
}  // namespace corvane::code_morph::java

namespace corvane::openapi {
class MediaType;
class Node;
class OpenAPI;
class Operation;
class Parameter;
class RequestBody;
class Response;
class Schema;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

// Every node at the unknown position.
Pos defaultNodePos(openapi::Node const* node);

class Context {
 public:
  using NodePosFunc = std::function<Pos(openapi::Node const*)>;
  using NodePointerFunc = std::function<std::string(openapi::Node const*)>;

  Context();
  ~Context();
  Context(Context const&) = delete;
  Context& operator=(Context const&) = delete;

  openapi::OpenAPI const* openapi() const { return document_; }
  void setOpenAPI(openapi::OpenAPI const* document) { document_ = document; }
  Configuration& configuration() { return configuration_; }
  Configuration const& configuration() const { return configuration_; }
  TypeInfoMap& typeInfoMap() { return typeInfoMap_; }
  ActionNamer& actionNamer() { return actionNamer_; }
  ActionNamer const& actionNamer() const { return actionNamer_; }
  void setNodePosFunc(NodePosFunc function) { nodePos_ = std::move(function); }
  // The JSON pointer of a node's value, for messages; empty when unknown.
  void setNodePointerFunc(NodePointerFunc function) { nodePointer_ = std::move(function); }
  NodePointerFunc const& nodePointerFunc() const { return nodePointer_; }

  // The Spring section of a configuration file: its keys, then "action_naming".
  void fromJV(jv::JV const* section);

  // Located at the node, or, when it has no position of its own, at the nearest node around it
  // that has one. A finding already recorded (same severity, message and node) is not recorded
  // again: the controller, service interface and service class methods of one operation, and the
  // schema visitor, each meet the same body, parameters, response and schemas.
  void addIssue(IssueSeverity severity, std::string message, openapi::Node const* node);
  std::vector<Issue> const& issues() const { return issues_; }
  bool hasErrors() const;
  void printIssues() const;

  // A copy of the entry recorded for exactly this node.
  std::optional<TypeInfo> typeInfo(openapi::Node const* node) const;

  tpl::Template compileTemplate(std::string_view text) const;
  std::string renderTemplate(tpl::Template const& compiled, nlohmann::json const& data) const;
  void renderTemplate(tpl::Template const& compiled, nlohmann::json const& data,
                      code_morph::java::SourceFile* file) const;

  // Gives each group (module) its package segment (code_morph::java::toPackageSegment, "_"
  // appended to a device name such as "con"), numbered "2", "3", … in the order given when an
  // earlier group has it ignoring case, so that no two groups share a package folder on any disk;
  // and the stem of its classes' simple names (moduleClassName) with the same number, so that no
  // two controllers or services share a bean name ("Pets" and "pets" give pets.PetsController and
  // pets2.Pets2Controller). A module not named here gets both unnumbered.
  void nameModules(std::vector<std::string> const& modules);
  std::string moduleSegment(std::string const& module) const;
  // The PascalCase class-name stem of a module's classes; "_" is appended to a stem whose classes
  // would take the simple name of a class they import ("Rest" + "Controller").
  static std::string moduleClassName(std::string const& module);

  std::string webRootPackageName() const;
  std::string webModulePackageName(std::string const& module) const;
  std::string domainRootPackageName() const;
  std::string domainSharedPackageName() const;
  std::string domainModulePackageName(std::string const& module) const;
  std::string applicationClassQName() const;
  std::string controllerQName(std::string const& module) const;
  std::string controllerTestQName(std::string const& module) const;
  std::string serviceInterfaceQName(std::string const& module) const;
  std::string serviceClassQName(std::string const& module) const;

  // The action name as a Java variable name, with `prefix` put in front first.
  std::optional<std::string> actionName(openapi::OperationInfo const& info) const;
  std::optional<std::string> actionName(openapi::OperationInfo const& info,
                                        std::string const& prefix) const;

  std::string paramDtoQName(std::string const& module, openapi::Operation const* operation,
                            openapi::Parameter const* parameter) const;
  std::string requestDtoQName(std::string const& module, openapi::Operation const* operation,
                              openapi::RequestBody const* requestBody,
                              openapi::MediaType const* mediaType) const;
  std::string responseDtoQName(std::string const& module, openapi::Operation const* operation,
                               openapi::Response const* response,
                               openapi::MediaType const* mediaType) const;
  std::string sharedSchemaQName(openapi::Schema const* schema) const;

 private:
  struct ModuleNames {
    std::string segment;
    std::string classStem;
  };

  void registerCallbacks();
  void registerPartials();
  std::string moduleClassStem(std::string const& module) const;

  openapi::OpenAPI const* document_ = nullptr;
  Configuration configuration_;
  tpl::Environment environment_;
  std::vector<Issue> issues_;
  std::set<std::tuple<IssueSeverity, std::string, openapi::Node const*>> recordedIssues_;
  TypeInfoMap typeInfoMap_;
  NodePosFunc nodePos_ = defaultNodePos;
  NodePointerFunc nodePointer_ = [](openapi::Node const*) { return std::string(); };
  ActionNamer actionNamer_;
  std::map<std::string, ModuleNames> moduleNames_;
  // Filled on first use by the name-making functions, which are const.
  mutable ComponentSchemaKeys schemaKeys_;
};

}  // namespace corvane::openapi_generator::server_spring
