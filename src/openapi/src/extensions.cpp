/*
 * Reads typed values from a node's single vendor extension, an object stored under rootKey and
 * addressed by a JVPointer. The required readers throw ExtensionError when the root is absent, the
 * pointer finds nothing or the value has the wrong kind. The optional readers return nothing in
 * the first two cases and throw only on a wrong kind. root itself throws, for either kind of
 * reader, when the extension exists but is not an object. The string overloads just build a
 * JVPointer from the text.
 */
#include "corvane/openapi/extensions.h"

#include <fmt/format.h>

#include "corvane/foundation/escape.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/pointer.h"
#include "corvane/openapi/node.h"

namespace corvane::openapi::extensions {

namespace {

// One kind of value: how to recognise it and how to name it in messages.
struct Kind {
  // Member test such as isBoolean, called on the found value through ->*.
  bool (jv::JV::*is)() const;
  char const* name;
};

constexpr Kind kBoolean{&jv::JV::isBoolean, "boolean"};
constexpr Kind kString{&jv::JV::isString, "string"};
constexpr Kind kNumber{&jv::JV::isNumber, "number"};

// Missing root, missing value and wrong kind all give one message. For example, a string value
// read as a boolean reports that it "does not represent a boolean".
jv::JV const* required(Node const* node, jv::JVPointer const& pointer, Kind const& kind) {
  jv::JV const* const extension = root(node);
  jv::JV const* const value = extension == nullptr ? nullptr : extension->find(pointer);
  if (value == nullptr || !(value->*kind.is)()) {
    throw ExtensionError(fmt::format("Extension '{}' is not present or does not represent a {}",
                                     escapeControlCharacters(pointer.string()), kind.name));
  }
  return value;
}

// Absence at either level is not an error here; only a present value of another kind is.
jv::JV const* optional(Node const* node, jv::JVPointer const& pointer, Kind const& kind) {
  jv::JV const* const extension = root(node);
  if (extension == nullptr) return nullptr;
  jv::JV const* const value = extension->find(pointer);
  if (value == nullptr) return nullptr;
  if (!(value->*kind.is)()) {
    throw ExtensionError(fmt::format("Extension '{}' does not represent a {}",
                                     escapeControlCharacters(pointer.string()), kind.name));
  }
  return value;
}

}  // namespace

std::string const& rootKey() {
  // Built on first call and kept for the program's lifetime, so the returned reference never
  // dangles.
  static std::string const key = "x-corvane";
  return key;
}

jv::JV const* root(Node const* node) {
  jv::JV const* const extension = node->extension(rootKey());
  if (extension != nullptr && !extension->isObject()) {
    throw ExtensionError("Extension root is not an object");
  }
  return extension;
}

bool booleanExtension(Node const* node, jv::JVPointer const& pointer) {
  return required(node, pointer, kBoolean)->booleanValue();
}

bool booleanExtension(Node const* node, std::string const& pointer) {
  return booleanExtension(node, jv::JVPointer(pointer));
}

// Returns a reference into the stored extension value rather than a copy, unlike
// optionalStringExtension.
jv::JVString const& stringExtension(Node const* node, jv::JVPointer const& pointer) {
  return required(node, pointer, kString)->stringValue();
}

jv::JVString const& stringExtension(Node const* node, std::string const& pointer) {
  return stringExtension(node, jv::JVPointer(pointer));
}

number::Number const& numericExtension(Node const* node, jv::JVPointer const& pointer) {
  return required(node, pointer, kNumber)->numberValue();
}

number::Number const& numericExtension(Node const* node, std::string const& pointer) {
  return numericExtension(node, jv::JVPointer(pointer));
}

std::optional<bool> optionalBooleanExtension(Node const* node, jv::JVPointer const& pointer) {
  jv::JV const* const value = optional(node, pointer, kBoolean);
  if (value == nullptr) return std::nullopt;
  return value->booleanValue();
}

std::optional<bool> optionalBooleanExtension(Node const* node, std::string const& pointer) {
  return optionalBooleanExtension(node, jv::JVPointer(pointer));
}

std::optional<std::string> optionalStringExtension(Node const* node, jv::JVPointer const& pointer) {
  jv::JV const* const value = optional(node, pointer, kString);
  if (value == nullptr) return std::nullopt;
  // The value is copied into a std::string, so the result does not depend on the node.
  return std::string(value->stringValue());
}

std::optional<std::string> optionalStringExtension(Node const* node, std::string const& pointer) {
  return optionalStringExtension(node, jv::JVPointer(pointer));
}

std::optional<number::Number> optionalNumericExtension(Node const* node,
                                                       jv::JVPointer const& pointer) {
  jv::JV const* const value = optional(node, pointer, kNumber);
  if (value == nullptr) return std::nullopt;
  return value->numberValue();
}

std::optional<number::Number> optionalNumericExtension(Node const* node,
                                                       std::string const& pointer) {
  return optionalNumericExtension(node, jv::JVPointer(pointer));
}

}  // namespace corvane::openapi::extensions
