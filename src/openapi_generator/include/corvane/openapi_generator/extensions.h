#pragma once

// The code-generation settings a document author places under "codegen" in the "x-corvane"
// extension object of an operation, path item or schema. Each reader looks at the node itself only
// (an operation does not fall back to its path item). A value of the wrong kind, or an "x-corvane"
// that is not an object, throws openapi::extensions::ExtensionError.

#include <optional>
#include <string>

namespace corvane::jv {
class JVPointer;
}  // namespace corvane::jv

namespace corvane::openapi {
class Operation;
class PathItem;
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::extensions {

// "/codegen/action-name", "/codegen/controller-name", "/codegen/disabled", "/codegen/name",
// relative to the extension object.
jv::JVPointer const& actionNameKey();
jv::JVPointer const& controllerNameKey();
jv::JVPointer const& disabledKey();
jv::JVPointer const& generatedNameKey();

std::optional<std::string> actionName(openapi::Operation const* operation);
std::optional<std::string> controllerName(openapi::PathItem const* pathItem);
std::optional<std::string> controllerName(openapi::Operation const* operation);
// Absent counts as false.
bool disabled(openapi::PathItem const* pathItem);
bool disabled(openapi::Operation const* operation);
std::optional<std::string> generatedName(openapi::Schema const* schema);

}  // namespace corvane::openapi_generator::extensions
