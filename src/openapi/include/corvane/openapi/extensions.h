#pragma once

// Typed, read-only access to the system's own settings on any model object: the members of the
// "x-corvane" extension object, addressed by JSON Pointers relative to it ("/codegen/name").
// Pointer texts that do not parse fail with the pointer's own error before the node is looked at.

#include <optional>
#include <stdexcept>
#include <string>

#include "corvane/jv/jv_string.h"
#include "corvane/number/number.h"

namespace corvane::jv {
class JV;
class JVPointer;
}  // namespace corvane::jv

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi::extensions {

class ExtensionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "x-corvane".
std::string const& rootKey();
// The node's extension object, or null when it has none; throws ExtensionError "Extension root is
// not an object" for any other value.
jv::JV const* root(Node const* node);

// Required values throw ExtensionError "Extension 'POINTER' is not present or does not represent a
// KIND" when the value is absent or of another kind. The references stay valid while the extension
// value is unchanged.
bool booleanExtension(Node const* node, jv::JVPointer const& pointer);
bool booleanExtension(Node const* node, std::string const& pointer);
jv::JVString const& stringExtension(Node const* node, jv::JVPointer const& pointer);
jv::JVString const& stringExtension(Node const* node, std::string const& pointer);
number::Number const& numericExtension(Node const* node, jv::JVPointer const& pointer);
number::Number const& numericExtension(Node const* node, std::string const& pointer);

// Optional values answer nothing when absent and throw ExtensionError "Extension 'POINTER' does not
// represent a KIND" for a value of another kind (null included).
std::optional<bool> optionalBooleanExtension(Node const* node, jv::JVPointer const& pointer);
std::optional<bool> optionalBooleanExtension(Node const* node, std::string const& pointer);
std::optional<std::string> optionalStringExtension(Node const* node, jv::JVPointer const& pointer);
std::optional<std::string> optionalStringExtension(Node const* node, std::string const& pointer);
std::optional<number::Number> optionalNumericExtension(Node const* node,
                                                       jv::JVPointer const& pointer);
std::optional<number::Number> optionalNumericExtension(Node const* node,
                                                       std::string const& pointer);

}  // namespace corvane::openapi::extensions
