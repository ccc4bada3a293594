/*
 * Turns an operation into an action name by trying the configured sources in order: the
 * operationId, the action-name extension, or the HTTP method and path joined by an underscore.
 * ActionNamer keeps an ordered list of sources with no repeats, and operator() returns the name
 * from the first source that yields one. It returns nothing when no source does or the list is
 * empty. fromJV appends sources from a configuration string or array to those already held, and
 * every refusal becomes a ConfigError placed at the offending value.
 */
#include "corvane/openapi_generator/action_naming.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/openapi_generator/extensions.h"

namespace corvane::openapi_generator {

namespace {

// One wording for both a top-level value and an array element of the wrong kind.
constexpr char const* kSourceShapeMessage = "Name sources must be a string or an array thereof";

std::optional<std::string> nameFrom(ActionNameSource source, openapi::OperationInfo const& info) {
  switch (source) {
    case ActionNameSource::Id:
      return actionNameFromId(info);
    case ActionNameSource::Extension:
      return actionNameFromExtension(info);
    case ActionNameSource::Url:
      return actionNameFromUrl(info);
  }
  // Reached only for a value outside the enumeration.
  corvane::unreachable(nullptr, "src/openapi_generator/src/action_naming", __LINE__);
}

}  // namespace

// Function-local statics, so the returned references stay valid after the call.
std::string const& actionNameSourceToString(ActionNameSource source) {
  static std::string const id = "id";
  static std::string const extension = "extension";
  static std::string const url = "url";
  switch (source) {
    case ActionNameSource::Id:
      return id;
    case ActionNameSource::Extension:
      return extension;
    case ActionNameSource::Url:
      return url;
  }
  corvane::unreachable(nullptr, "src/openapi_generator/src/action_naming", __LINE__);
}

// Only exact lower-case spellings match: "ID" or "Url" is refused.
ActionNameSource actionNameSourceFromString(std::string_view text) {
  if (text == "id") return ActionNameSource::Id;
  if (text == "extension") return ActionNameSource::Extension;
  if (text == "url") return ActionNameSource::Url;
  throw std::runtime_error(fmt::format("Invalid name source: '{}'", text));
}

std::optional<std::string> actionNameFromId(openapi::OperationInfo const& info) {
  return info.operation->operationId();
}

std::optional<std::string> actionNameFromExtension(openapi::OperationInfo const& info) {
  return extensions::actionName(info.operation);
}

// Always yields a name, so any source listed after Url is never consulted; the result is the
// method's text, "_" and the path as written, such as "/pets".
std::optional<std::string> actionNameFromUrl(openapi::OperationInfo const& info) {
  return fmt::format("{}_{}", openapi::operationMethodToString(info.method), info.path);
}

// A repeated source is refused rather than ignored, and fromJV reports it at the value that
// repeats it.
void ActionNamer::addSource(ActionNameSource source) {
  if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) {
    throw std::runtime_error("Element already exists");
  }
  sources_.push_back(source);
}

// Replaces the whole list, unlike addSource.
void ActionNamer::setSource(ActionNameSource source) { sources_ = {source}; }

void ActionNamer::removeSource(ActionNameSource source) { std::erase(sources_, source); }

// The index must be below the number of sources.
void ActionNamer::removeSourceAt(std::size_t index) {
  sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ActionNamer::clearSources() { sources_.clear(); }

std::optional<std::string> ActionNamer::operator()(openapi::OperationInfo const& info) const {
  for (ActionNameSource const source : sources_) {
    // The first source returning a value wins, even when that value is an empty string.
    if (auto name = nameFrom(source, info)) return name;
  }
  return std::nullopt;
}

// The value must not be null, and sources already in the list are kept.
void ActionNamer::fromJV(jv::JV const* value) {
  if (value->isString()) {
    addSourceFrom(value);
    return;
  }
  if (!value->isArray()) throw ConfigError(kSourceShapeMessage, value);
  for (jv::JV const* element : value->arrayValue()) {
    if (!element->isString()) throw ConfigError(kSourceShapeMessage, element);
    addSourceFrom(element);
  }
}

// Rewraps both an unknown name and a repeat so that the error points at this string.
void ActionNamer::addSourceFrom(jv::JV const* text) {
  try {
    addSource(actionNameSourceFromString(text->stringValue()));
  } catch (std::runtime_error const& error) {
    throw ConfigError(error.what(), text);
  }
}

}  // namespace corvane::openapi_generator
