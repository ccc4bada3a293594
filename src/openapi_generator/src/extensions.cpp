/*
 * Reads the code-generation extensions of an OpenAPI document. The action name and the generated
 * schema name are strings, the controller name can be read from an operation or from its path
 * item, and the disabled flag is a boolean. Each key is a pointer under "/codegen" built once, on
 * first use, as a function-local static and returned by reference.
 */
#include "corvane/openapi_generator/extensions.h"

#include "corvane/jv/pointer.h"
#include "corvane/openapi/extensions.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::extensions {

namespace {

// A missing flag means not disabled.
bool disabledFlag(openapi::Node const* node) {
  return openapi::extensions::optionalBooleanExtension(node, disabledKey()).value_or(false);
}

}  // namespace

jv::JVPointer const& actionNameKey() {
  static jv::JVPointer const key("/codegen/action-name");
  return key;
}

jv::JVPointer const& controllerNameKey() {
  static jv::JVPointer const key("/codegen/controller-name");
  return key;
}

jv::JVPointer const& disabledKey() {
  static jv::JVPointer const key("/codegen/disabled");
  return key;
}

jv::JVPointer const& generatedNameKey() {
  static jv::JVPointer const key("/codegen/name");
  return key;
}

std::optional<std::string> actionName(openapi::Operation const* operation) {
  return openapi::extensions::optionalStringExtension(operation, actionNameKey());
}

// The path item's controller name; the grouper consults it only when the operation names none.
std::optional<std::string> controllerName(openapi::PathItem const* pathItem) {
  return openapi::extensions::optionalStringExtension(pathItem, controllerNameKey());
}

std::optional<std::string> controllerName(openapi::Operation const* operation) {
  return openapi::extensions::optionalStringExtension(operation, controllerNameKey());
}

bool disabled(openapi::PathItem const* pathItem) { return disabledFlag(pathItem); }

bool disabled(openapi::Operation const* operation) { return disabledFlag(operation); }

std::optional<std::string> generatedName(openapi::Schema const* schema) {
  return openapi::extensions::optionalStringExtension(schema, generatedNameKey());
}

}  // namespace corvane::openapi_generator::extensions
