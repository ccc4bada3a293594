/*
 * Checks each parameter name against the naming convention chosen for its location. setOptions
 * replaces the default convention and the per-location map. run hands the handler a member pointer
 * to conventionForType, which the handler calls on the rule for every parameter the context's
 * visit gives it. A name passes only when converting it to that convention yields the same string,
 * and the issue message carries the converted form.
 */
#include "rules/parameter_naming.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "configuration.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

using Location = openapi::Parameter::Location;
using ConventionFor = NamingConvention (ParameterNaming::*)(Location) const;

// Option keys for the four locations; an options object is read only at these keys and at
// "default".
constexpr std::array<std::pair<char const*, Location>, 4> kLocationKeys{{
    {"path", Location::path},
    {"query", Location::query},
    {"header", Location::header},
    {"cookie", Location::cookie},
}};

class ParameterNamingHandler final : public openapi::NodeVisitHandler {
 public:
  ParameterNamingHandler(Context& context, ParameterNaming const& rule, ConventionFor conventionFor)
      : context_(context), rule_(rule), conventionFor_(conventionFor) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Parameter const* parameter) override {
    if (rule_.isDisabled(parameter)) return;
    // Looked up per parameter, so a location absent from the map falls back to the default
    // convention; with the built-in settings, for example, a path parameter gets Snake.
    NamingConvention const convention = (rule_.*conventionFor_)(parameter->location());
    std::string const expected = toConvention(parameter->name(), convention);
    if (expected != parameter->name()) {
      rule_.addIssue(context_, fmt::format("Parameter should be named {}", expected), parameter);
    }
  }

 private:
  Context& context_;
  ParameterNaming const& rule_;
  ConventionFor conventionFor_;
};

// Any exception from reading "default" or from parsing its word is replaced by one configuration
// error with a fixed message naming this rule.
NamingConvention readDefaultConvention(jv::JV const* options) {
  try {
    return namingConventionFromString(options->stringPropertyValue("default"), ParameterNaming::Id);
  } catch (std::exception const&) {
    throw RuleConfigurationError(ParameterNaming::Id, "Invalid default convention");
  }
}

}  // namespace

NamingConvention ParameterNaming::conventionForType(Location location) const {
  auto const found = conventions_.find(location);
  return found == conventions_.end() ? defaultConvention_ : found->second;
}

void ParameterNaming::setOptions(jv::JV const* options) {
  if (options == nullptr) throw RuleConfigurationError(Id, "Options must not be null");
  if (options->isString()) {
    defaultConvention_ = namingConventionFromString(options->stringValue(), Id);
    // A single word applies to every location, so the built-in query and header entries must be
    // dropped or they would still override it.
    conventions_.clear();
    return;
  }
  if (!options->isObject()) {
    throw RuleConfigurationError(Id, "Options must be a string or an object");
  }
  // Everything is read before anything is kept, so rejected options change nothing.
  NamingConvention const defaultConvention = readDefaultConvention(options);
  std::map<Location, NamingConvention> conventions;
  for (auto const& [key, location] : kLocationKeys) {
    if (jv::JV const* const word = options->optionalStringProperty(key)) {
      conventions[location] = namingConventionFromString(word->stringValue(), Id);
    }
  }
  defaultConvention_ = defaultConvention;
  conventions_ = std::move(conventions);
}

void ParameterNaming::run(Context& context) {
  ParameterNamingHandler handler(context, *this, &ParameterNaming::conventionForType);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
