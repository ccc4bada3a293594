/*
 * Holds the Spring generator's shared state: the configuration, the action namer, the template
 * environment, the recorded issues, type information and module names. Its methods derive every
 * Java package and qualified class name the parts emit. The plugin reads the configuration through
 * fromJV and calls nameModules before parts ask for module names. Parts compile and render
 * templates through the environment, which gets its callbacks and partials in the constructor.
 * Parts report problems through addIssue, and hasErrors with printIssues then decides whether
 * anything is written.
 */
#include "context.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "corvane/foundation/naming_convention.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator/text_callbacks.h"
#include "corvane/openapi_generator/unique_names.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

namespace {

namespace java = code_morph::java;

// Simple names the generated files use for other classes: a DTO of the same name would hide them.
constexpr std::array<std::string_view, 12> kTakenClassNames{
    "Boolean", "Double",  "Integer", "List", "Object", "Override",
    "Record",  "Service", "String",  "Test", "Void",   "RestController"};

// Methods that java.lang.Object already has; action names that match one are changed in
// actionName.
constexpr std::array<std::string_view, 9> kObjectMethods{"clone",     "equals",   "finalize",
                                                         "getClass",  "hashCode", "notify",
                                                         "notifyAll", "toString", "wait"};

// The key under which `node` is stored in `map`, if it is.
template <typename Map>
std::optional<std::string> keyIn(Map const& map, openapi::Node const* node) {
  // A linear scan that compares stored pointers by identity and gives the first key in the map's
  // iteration order.
  for (auto const& [key, value] : map) {
    if (value.get() == node) return key;
  }
  return std::nullopt;
}

openapi::Components const* componentsOf(openapi::Node const* node) {
  // Nodes outside an OpenAPI document have no components. Callers then skip the shared-DTO lookup,
  // and schemaKeys_.keyOf gives no key.
  auto const* document = dynamic_cast<openapi::OpenAPI const*>(node->root());
  return document == nullptr ? nullptr : document->components();
}

// A class name from a phrase of the document that compiles, hides none of the classes the
// generated code uses, and whose file is no device's name (isDeviceFileName).
std::string dtoClassName(std::string const& phrase) {
  // A phrase whose class name comes out as "List" gives "ListDTO"; the same holds for device
  // names.
  std::string name = java::toClassName(phrase);
  if (std::find(kTakenClassNames.begin(), kTakenClassNames.end(), name) != kTakenClassNames.end() ||
      isDeviceFileName(name)) {
    name += "DTO";
  }
  return name;
}

// The package segment of a module, which is also its folder.
std::string packageSegment(std::string const& module) {
  // A device name gets "_", so "con" becomes "con_", as the NestJS device-name test shows for its
  // own layout.
  std::string segment = java::toPackageSegment(module);
  if (isDeviceFileName(segment)) segment += '_';
  return segment;
}

// The phrase's schema word: its key among the component schemas, else its title.
void appendSchemaWord(std::string& phrase, std::optional<std::string> const& key,
                      openapi::Schema const* schema) {
  // A null schema adds nothing, and a component key wins over a title. Each word ends in a space,
  // so it stays apart from the word that follows.
  if (schema == nullptr) return;
  if (key) {
    phrase += *key + " ";
  } else if (schema->title()) {
    phrase += *schema->title() + " ";
  }
}

std::string operationWord(openapi::Operation const* operation) {
  // Without an operationId the phrase begins with whatever word comes next.
  return operation->operationId() ? *operation->operationId() + " " : std::string();
}

// The status code (or "default") under which the operation lists the response; a response that
// the operation reuses from another one through a reference is found under its own owner.
std::string responseKey(openapi::Operation const* operation, openapi::Response const* response) {
  // The operation's own entries are searched first, resolving references, so a shared response
  // gets the status code under which this operation uses it. If no key is found, the result is
  // empty.
  if (openapi::Responses const* responses = operation->responses()) {
    for (auto const& [key, node] : responses->responses()) {
      if (node && node->resolveNode() == response) return key;
    }
  }
  if (auto const* owner = dynamic_cast<openapi::Responses const*>(response->parent())) {
    if (auto const key = owner->responseKey(response)) return *key;
  }
  return {};
}

std::string stringArgument(tpl::Arguments const& arguments, std::size_t index) {
  return arguments.at(index)->get<std::string>();
}

}  // namespace

// With no position source, addIssue climbs to the root, and the issue is kept without a position.
Pos defaultNodePos(openapi::Node const* /*node*/) { return Pos::invalid(); }

// Callbacks and partials must be in the environment before any part compiles a template that uses
// them.
Context::Context() {
  registerCallbacks();
  registerPartials();
}

Context::~Context() = default;

void Context::registerCallbacks() {
  // Reads its first two arguments as strings; arguments that are missing or not strings make the
  // lookup fail.
  environment_.add_callback("startsWith", -1, [](tpl::Arguments& arguments) {
    return nlohmann::json(startsWith(stringArgument(arguments, 0), stringArgument(arguments, 1)));
  });
  addSharedTextCallbacks(environment_);
  // Texts of the document written into Java source.
  addTextCallback(environment_, "toJavaStringLiteral",
                  [](std::string const& text) { return java::toJavaStringLiteral(text); });
}

void Context::registerPartials() {
  // Each after the partials it includes, which resolve when it is parsed.
  environment_.include_template("function_decl_param.jinja",
                                environment_.parse(resources::function_decl_param));
  environment_.include_template("function_decl_param_list.jinja",
                                environment_.parse(resources::function_decl_param_list));
  environment_.include_template("import_list.jinja", environment_.parse(resources::import_list));
  environment_.include_template("named_type_noarg_ctor.jinja",
                                environment_.parse(resources::named_type_noarg_ctor));
}

// "action_naming" is read here because the action namer belongs to the context, not to the
// configuration.
void Context::fromJV(jv::JV const* section) {
  configuration_.fromJV(section);
  if (jv::JV const* naming = section->property("action_naming")) {
    actionNamer_.fromJV(naming);
  }
}

void Context::addIssue(IssueSeverity severity, std::string message, openapi::Node const* node) {
  // The same severity, message and node are recorded only once. Otherwise the position climbs
  // through the parents until one has a position or the root is reached, so an issue on a scalar
  // shows at its enclosing object.
  if (!recordedIssues_.emplace(severity, message, node).second) return;
  // The YAML reader keeps no position for a scalar such as "additionalProperties: true".
  Pos pos = nodePos_(node);
  for (openapi::Node const* around = node;
       !pos.isSet() && around != nullptr && around->parent() != nullptr;) {
    around = around->parent();
    pos = nodePos_(around);
  }
  issues_.emplace_back(severity, std::move(message), pos);
}

// Only Error and Fatal issues stop the run; warnings are printed but do not block writing.
bool Context::hasErrors() const {
  return std::any_of(issues_.begin(), issues_.end(), [](Issue const& issue) {
    return issue.severity == IssueSeverity::Error || issue.severity == IssueSeverity::Fatal;
  });
}

void Context::printIssues() const { print(issues_); }

std::optional<TypeInfo> Context::typeInfo(openapi::Node const* node) const {
  // Gives a copy, and nothing for nodes that have no type information.
  if (TypeInfo const* info = typeInfoMap_.find(node)) return *info;
  return std::nullopt;
}

tpl::Template Context::compileTemplate(std::string_view text) const {
  return environment_.parse(text);
}

std::string Context::renderTemplate(tpl::Template const& compiled,
                                    nlohmann::json const& data) const {
  return environment_.render(compiled, data);
}

// Replaces the file's whole text with the rendered template.
void Context::renderTemplate(tpl::Template const& compiled, nlohmann::json const& data,
                             code_morph::java::SourceFile* file) const {
  file->setText(renderTemplate(compiled, data));
}

// Assigns each module a unique package segment and class stem, with earlier modules in the list
// keeping the plain names. Names that differ only in case count as taken. If a later module's
// segment gets a suffix appended to its base, the stem gets the same suffix, and it is numbered
// further if it still clashes. A module listed twice keeps the name from its last occurrence.
// Calling the method again discards the earlier naming.
void Context::nameModules(std::vector<std::string> const& modules) {
  moduleNames_.clear();
  std::set<std::string> takenSegments;
  std::set<std::string> takenStems;
  auto const isIn = [](std::set<std::string> const& taken) {
    return
        [&taken](std::string const& candidate) { return taken.contains(asciiToLower(candidate)); };
  };
  for (std::string const& module : modules) {
    std::string const base = packageSegment(module);
    std::string const segment = java::uniqueName(base, isIn(takenSegments));
    std::string const number = segment.substr(base.size());
    // The stem takes the segment's number; where the class-name and package mappings of two
    // modules still meet, it is numbered further.
    std::string const stem = java::uniqueName(moduleClassName(module) + number, isIn(takenStems));
    takenSegments.insert(asciiToLower(segment));
    takenStems.insert(asciiToLower(stem));
    moduleNames_.insert_or_assign(module, ModuleNames{segment, stem});
  }
}

// A module that was never named falls back to its plain segment, without numbering.
std::string Context::moduleSegment(std::string const& module) const {
  auto const found = moduleNames_.find(module);
  return found != moduleNames_.end() ? found->second.segment : packageSegment(module);
}

std::string Context::moduleClassStem(std::string const& module) const {
  auto const found = moduleNames_.find(module);
  return found != moduleNames_.end() ? found->second.classStem : moduleClassName(module);
}

// "Rest" would make the controller "RestController", which would hide the annotation of that name;
// an empty name would leave classes named only by their suffix.
std::string Context::moduleClassName(std::string const& module) {
  std::string name = java::toClassName(module);
  if (name.empty() || name == "Rest") name += '_';
  return name;
}

// A package "com.corvane" with the suffix "web" gives "com.corvane.web"; without a suffix the base
// package is used.
std::string Context::webRootPackageName() const {
  auto const& suffix = configuration_.webPackageNameSuffix();
  return suffix ? configuration_.packageName() + "." + *suffix : configuration_.packageName();
}

std::string Context::webModulePackageName(std::string const& module) const {
  return fmt::format("{}.{}", webRootPackageName(), moduleSegment(module));
}

std::string Context::domainRootPackageName() const {
  auto const& suffix = configuration_.domainPackageNameSuffix();
  return suffix ? configuration_.packageName() + "." + *suffix : configuration_.packageName();
}

std::string Context::domainSharedPackageName() const {
  return fmt::format("{}.shared", domainRootPackageName());
}

// An empty module stays in the domain root package, with no segment.
std::string Context::domainModulePackageName(std::string const& module) const {
  std::string name = domainRootPackageName();
  if (!module.empty()) name += "." + moduleSegment(module);
  return name;
}

// The application class sits in the base package, outside the web and domain suffixes.
std::string Context::applicationClassQName() const {
  return fmt::format("{}.Application", configuration_.packageName());
}

std::string Context::controllerQName(std::string const& module) const {
  return fmt::format("{}.{}Controller", webModulePackageName(module), moduleClassStem(module));
}

std::string Context::controllerTestQName(std::string const& module) const {
  return fmt::format("{}.{}ControllerTest", webModulePackageName(module), moduleClassStem(module));
}

std::string Context::serviceInterfaceQName(std::string const& module) const {
  return fmt::format("{}.{}Service", domainModulePackageName(module), moduleClassStem(module));
}

std::string Context::serviceClassQName(std::string const& module) const {
  return fmt::format("{}.{}ServiceImpl", domainModulePackageName(module), moduleClassStem(module));
}

std::optional<std::string> Context::actionName(openapi::OperationInfo const& info) const {
  return actionName(info, "");
}

std::optional<std::string> Context::actionName(openapi::OperationInfo const& info,
                                               std::string const& prefix) const {
  // No name from the namer means no action. The prefix joins the name before it is converted, so
  // both form one identifier.
  auto const name = actionNamer_(info);
  if (!name) return std::nullopt;
  std::string method = java::toVariableName(prefix + *name);
  // A method named like one of Object's would override or hide it ("wait" is final).
  if (std::find(kObjectMethods.begin(), kObjectMethods.end(), method) != kObjectMethods.end()) {
    // "wait" becomes "wait1", which neither overrides nor hides Object's method.
    method += '1';
  }
  return method;
}

std::string Context::paramDtoQName(std::string const& module, openapi::Operation const* operation,
                                   openapi::Parameter const* parameter) const {
  // A parameter stored among the component parameters gets one shared DTO named after its key. Any
  // other parameter gets a DTO in the module's package, named from the operationId and the schema
  // word.
  openapi::Components const* const components = componentsOf(operation);
  if (components != nullptr) {
    // The lookup compares pointers, so it matches only when the parameter passed is the stored
    // node itself.
    if (auto const key = keyIn(components->parameters(), parameter)) {
      return fmt::format("{}.dto.{}", domainSharedPackageName(), dtoClassName(*key));
    }
  }
  std::string phrase = operationWord(operation);
  openapi::Schema const* const schema = parameter->schemaOrMediaType().effectiveSchema();
  appendSchemaWord(phrase, schemaKeys_.keyOf(components, schema), schema);
  return fmt::format("{}.{}", domainModulePackageName(module), dtoClassName(phrase + "ParamDTO"));
}

std::string Context::requestDtoQName(std::string const& module, openapi::Operation const* operation,
                                     openapi::RequestBody const* requestBody,
                                     openapi::MediaType const* mediaType) const {
  openapi::Components const* const components = componentsOf(operation);
  if (components != nullptr) {
    // The request body is matched against the component request bodies, the same way parameters
    // are.
    if (auto const key = keyIn(components->requestBodies(), requestBody)) {
      return fmt::format("{}.dto.{}", domainSharedPackageName(), dtoClassName(*key));
    }
  }
  std::string phrase = operationWord(operation);
  appendSchemaWord(phrase, schemaKeys_.keyOf(components, mediaType->schema()), mediaType->schema());
  return fmt::format("{}.{}", domainModulePackageName(module), dtoClassName(phrase + "RequestDTO"));
}

std::string Context::responseDtoQName(std::string const& module,
                                      openapi::Operation const* operation,
                                      openapi::Response const* response,
                                      openapi::MediaType const* mediaType) const {
  openapi::Components const* const components = componentsOf(operation);
  if (components != nullptr) {
    if (auto const key = keyIn(components->responses(), response)) {
      return fmt::format("{}.dto.{}", domainSharedPackageName(), dtoClassName(*key));
    }
  }
  // The status code keeps apart the DTOs for different responses of one operation: operationId
  // "getUser" with a 404 response starts the phrase "getUser 404 ".
  std::string phrase = operationWord(operation) + responseKey(operation, response) + " ";
  appendSchemaWord(phrase, schemaKeys_.keyOf(components, mediaType->schema()), mediaType->schema());
  return fmt::format("{}.{}", domainModulePackageName(module),
                     dtoClassName(phrase + "ResponseDTO"));
}

// The class is named from the schema's component key and placed in the shared dto package.
std::string Context::sharedSchemaQName(openapi::Schema const* schema) const {
  return fmt::format("{}.dto.{}", domainSharedPackageName(),
                     dtoClassName(schemaKeys_.keyOf(componentsOf(schema), schema).value_or("")));
}

}  // namespace corvane::openapi_generator::server_spring
