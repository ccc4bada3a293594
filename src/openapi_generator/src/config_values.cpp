/*
 * Reads optional and required members of a configuration object through the value layer's
 * accessors, which check each member's kind. readMember moves the accessor's error from the
 * enclosing object to the member itself, so a reported line points at the bad value.
 * optionalString and requiredString copy the text out, so the result outlives the document.
 */
#include "corvane/openapi_generator/config_values.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi_generator/config_error.h"

namespace corvane::openapi_generator {

namespace {

using Accessor = jv::JV const* (jv::JV::*)(char const*) const;

// The value layer's accessor, its error moved from the object to the member it names (or kept at
// the object when the member is missing).
jv::JV const* readMember(jv::JV const* object, char const* key, Accessor accessor) {
  try {
    return (object->*accessor)(key);
  } catch (jv::JVError const& error) {
    // The member exists when its kind is wrong and is the one to blame; a missing required member
    // leaves the error at the object.
    jv::JV const* const member = object->property(key);
    throw ConfigError(error.what(), member != nullptr ? member : object);
  }
}

}  // namespace

// Nothing when the member is absent; a non-boolean member throws instead.
std::optional<bool> optionalBoolean(jv::JV const* object, char const* key) {
  if (jv::JV const* value = readMember(object, key, &jv::JV::optionalBooleanProperty)) {
    return value->booleanValue();
  }
  return std::nullopt;
}

std::optional<std::string> optionalString(jv::JV const* object, char const* key) {
  if (jv::JV const* value = optionalStringValue(object, key)) {
    return std::string(value->stringValue());
  }
  return std::nullopt;
}

jv::JV const* optionalObject(jv::JV const* object, char const* key) {
  return readMember(object, key, &jv::JV::optionalObjectProperty);
}

jv::JV const* optionalArray(jv::JV const* object, char const* key) {
  return readMember(object, key, &jv::JV::optionalArrayProperty);
}

jv::JV const* optionalStringValue(jv::JV const* object, char const* key) {
  return readMember(object, key, &jv::JV::optionalStringProperty);
}

std::string requiredString(jv::JV const* object, char const* key) {
  return std::string(readMember(object, key, &jv::JV::stringProperty)->stringValue());
}

}  // namespace corvane::openapi_generator
