/*
 * Builds the Jackson property annotation for a document name: the variable comes from
 * toVariableName, and the annotation names the document property only when the two differ.
 */
#include "corvane/code_morph_java/jackson.h"

#include "corvane/code_morph_java/naming.h"

namespace corvane::code_morph::java::jackson {

PropertyAnnotation propertyAnnotation(std::string const& name, bool required) {
  PropertyAnnotation result;
  result.variableName = toVariableName(name);
  // Same name: only a required property needs an annotation at all.
  if (result.variableName == name) {
    if (required) result.annotation = "@JsonProperty(required=true)";
  } else {
    result.annotation = "@JsonProperty(value=" + toJavaStringLiteral(name);
    if (required) result.annotation += ", required=true";
    result.annotation += ")";
  }
  if (!result.annotation.empty()) result.import = "com.fasterxml.jackson.annotation.JsonProperty";
  return result;
}

}  // namespace corvane::code_morph::java::jackson
