/*
 * Builds the template data for one Java record from an object schema: package and class names,
 * then one field per property with its name, type and annotations, and finally the file's imports
 * through the base. A schema with several non-null types, without the object type, or with more
 * properties than a record can take gets a Warning and keeps an empty field list, so it renders as
 * a record without components. Property names go through the codegen-name extension and are made
 * unique against each other and against Object's method names. Each annotation and type is
 * registered with the source file while its text is produced.
 */
#include "named_type.h"

#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "context.h"
#include "corvane/code_morph_java/jackson.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "corvane/openapi/extensions.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator/extensions.h"
#include "resources.h"
#include "validation_annotations.h"

namespace corvane::openapi_generator::server_spring {

namespace {

namespace java = code_morph::java;

// Record components may not take the names of Object's no-argument methods.
std::set<std::string> const& forbiddenComponentNames() {
  // The set is copied into every record's used names, so a property named like one of these
  // methods is given another Java name.
  static std::set<std::string> const names{"clone",  "finalize",  "getClass", "hashCode",
                                           "notify", "notifyAll", "toString", "wait"};
  return names;
}

// An inclusive limit: 254 properties are kept, and 255 are refused.
constexpr std::size_t kMaxRecordComponents = 254;

bool hasSeveralTypes(openapi::Schema const* schema) {
  auto const types = schema->types();
  // A null type beside one other still counts as a single type: {string, null} has size 2 and
  // allows 2, so false; {string, integer} has size 2 and allows 1, so true.
  std::size_t const allowed = types.has(openapi::SchemaType::Null) ? 2 : 1;
  return types.size() > allowed;
}

}  // namespace

NamedType::NamedType(Context* context, code_morph::java::SourceFile* file,
                     openapi::Schema const* schema, std::string const& qname)
    : Part(context, file),
      schema_(schema),
      packageName_(java::packageNameFromQName(qname)),
      className_(java::classNameFromQName(qname)) {
  template_ = context_->compileTemplate(resources::named_type);
}

NamedType::~NamedType() = default;

std::string NamedType::propertyName(std::string const& key, openapi::Schema const* propertySchema) {
  // The runtime_error thrown below is no ExtensionError, so it leaves this function; only an
  // extension value that is not a string is caught here, reported as Fatal and answered with the
  // JSON key.
  try {
    auto const generated = extensions::generatedName(propertySchema);
    // Without the extension the JSON key itself is the name.
    if (!generated) return key;
    if (java::isValidVariableName(*generated)) return *generated;
    context_->addIssue(
        IssueSeverity::Fatal,
        fmt::format("x-corvane/codegen/name must be a valid variable name ({}.{}.{})", packageName_,
                    className_, key),
        schema_);
    throw std::runtime_error("Invalid variable name");
  } catch (openapi::extensions::ExtensionError const&) {
    context_->addIssue(
        IssueSeverity::Fatal,
        fmt::format("x-corvane/codegen/name must be a string ({}.{})", packageName_, className_),
        schema_);
    return key;
  }
}

void NamedType::collectData() {
  data_["packageName"] = packageName_;
  data_["className"] = className_;
  // Set before the checks, so every early return still leaves an empty array for the template.
  data_["fields"] = nlohmann::json::array();
  if (hasSeveralTypes(schema_)) {
    context_->addIssue(IssueSeverity::Warning,
                       fmt::format("NamedType with multiple types is not supported ({}.{})",
                                   packageName_, className_),
                       schema_);
    // The imports are still filled in, so the file renders as a record without components.
    Part::collectData();
    return;
  }
  if (!schema_->hasType(openapi::SchemaType::Object)) {
    context_->addIssue(IssueSeverity::Warning,
                       fmt::format("NamedType with non-object type is not supported ({}.{})",
                                   packageName_, className_),
                       schema_);
    Part::collectData();
    return;
  }
  // A constructor takes at most 254 arguments besides `this`, so a record holds no more components.
  if (schema_->properties().size() > kMaxRecordComponents) {
    context_->addIssue(
        IssueSeverity::Warning,
        fmt::format("NamedType with {} properties is more than a record can hold "
                    "({}), left without fields ({}.{})",
                    schema_->properties().size(), kMaxRecordComponents, packageName_, className_),
        schema_);
    Part::collectData();
    return;
  }
  // Different JSON names may give one Java name ("+1" and "-1"): later ones are numbered.
  std::set<std::string> used = forbiddenComponentNames();
  for (auto const& [key, place] : schema_->properties()) {
    openapi::Schema const* const propertySchema = schema_->property(key);
    bool const required = schema_->required().contains(key);
    std::string const jsonName = propertyName(key, propertySchema);
    auto property = java::jackson::propertyAnnotation(jsonName, required);
    std::string const variableName = java::uniqueName(
        property.variableName, [&used](std::string const& name) { return used.contains(name); });
    // A renamed component no longer matches its JSON name, so the annotation is rewritten to state
    // that name explicitly, keeping required=true for required properties.
    if (variableName != property.variableName) {
      property.annotation =
          fmt::format("@JsonProperty(value={}{})", java::toJavaStringLiteral(jsonName),
                      required ? ", required=true" : "");
      property.import = "com.fasterxml.jackson.annotation.JsonProperty";
    }
    // Recorded only after the choice, so later properties that map to the same Java name avoid it.
    used.insert(variableName);
    // A schema for which the context has no type becomes the plain object type.
    TypeInfo const type = context_->typeInfo(propertySchema).value_or(objectTypeInfo());
    // Written in the order of the text: where two classes share a simple name, the first keeps it.
    std::string const jackson =
        file_->annotationReference({property.annotation, std::string(property.import)});
    std::string const validation = annotationsText(type.annotations, *file_);
    std::string typeText = javaTypeText(type, *file_);
    // The Jackson text comes first, then the validation annotations, joined by a single space.
    data_["fields"].push_back({{"annotation", fmt::format("{} {}", jackson, validation)},
                               {"name", variableName},
                               {"type", std::move(typeText)}});
  }
  Part::collectData();
}

}  // namespace corvane::openapi_generator::server_spring
