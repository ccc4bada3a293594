/*
 * Compares the properties every parameter location shares, reading each side through the same
 * lambda over Parameter so that a null side never has to be dereferenced here. Scalar properties
 * go first. Examples and schema-or-content go to child comparers built with this as their parent,
 * and the inherited NodeDiff pass runs last. There is no compareOnce and no emitSelf here.
 * PathParameterDiff and QueryParameterDiff call this inside their own compareOnce block, after
 * their location-specific properties.
 */
#include "diffs/parameter_diff.h"

#include "corvane/openapi/parameter.h"
#include "diffs/compare.h"
#include "diffs/examples_diff.h"
#include "diffs/schema_or_media_type_diff.h"

namespace corvane::openapi_diff {

using openapi::Parameter;

ParameterDiff::~ParameterDiff() = default;

void ParameterDiff::process(Parameter const* source, Parameter const* dest, Context& context) {
  diffs::compareProperty(context, ConfigKey::parameter_name, source, dest,
                         [](Parameter const& parameter) { return parameter.name(); });
  diffs::compareProperty(context, ConfigKey::parameter_in, source, dest,
                         [](Parameter const& parameter) {
                           // The location enum is turned into its string form, so "in" is compared
                           // as text like the other properties.
                           return openapi::parameterLocationToString(parameter.location());
                         });
  diffs::compareProperty(context, ConfigKey::parameter_description, source, dest,
                         [](Parameter const& parameter) { return parameter.description(); });
  diffs::compareFlag(context, ConfigKey::parameter_deprecated, source, dest,
                     [](Parameter const& parameter) { return parameter.deprecated(); });
  diffs::compareFlag(context, ConfigKey::parameter_explode, source, dest,
                     [](Parameter const& parameter) { return parameter.explode(); });
  // Each side passes both the parameter and its examples. A null parameter passes null for its
  // examples too, so an added or removed parameter is handled without a dereference.
  ExamplesDiff(this, ConfigKey::parameter_example, ConfigKey::parameter_examples)
      .process(source, source != nullptr ? &source->examples() : nullptr, dest,
               dest != nullptr ? &dest->examples() : nullptr, context);
  // This uses the same null-propagation as the examples. One child comparer takes the schema and
  // content keys together, because a parameter carries one schemaOrMediaType value.
  SchemaOrMediaTypeDiff(this, ConfigKey::parameter_schema, ConfigKey::parameter_content)
      .process(source, source != nullptr ? &source->schemaOrMediaType() : nullptr, dest,
               dest != nullptr ? &dest->schemaOrMediaType() : nullptr, context);
  // The inherited pass runs after every property and child, so its output comes last for this
  // parameter.
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
