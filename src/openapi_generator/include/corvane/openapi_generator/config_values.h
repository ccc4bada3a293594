#pragma once

// Typed reads of the members of a target's configuration section (or of an object inside it).
// A member of the wrong kind throws ConfigError located at the member itself, so that the
// generator's message gives the line of the offending value, not of the object holding it; the
// wording is the value layer's ("A boolean value is expected for 'KEY'."). `object` must be an
// object.

#include <optional>
#include <string>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_generator {

// The member's value; nothing when the member is absent.
std::optional<bool> optionalBoolean(jv::JV const* object, char const* key);
std::optional<std::string> optionalString(jv::JV const* object, char const* key);

// The member itself, for readers that locate later errors at it; null when it is absent.
jv::JV const* optionalStringValue(jv::JV const* object, char const* key);
jv::JV const* optionalObject(jv::JV const* object, char const* key);
jv::JV const* optionalArray(jv::JV const* object, char const* key);

// A missing member throws ConfigError "Required property 'KEY' is missing." at `object`.
std::string requiredString(jv::JV const* object, char const* key);

}  // namespace corvane::openapi_generator
