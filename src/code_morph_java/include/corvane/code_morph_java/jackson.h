#pragma once

// The Jackson property annotation of a record component whose JSON name is given.

#include <string>
#include <string_view>

namespace corvane::code_morph::java::jackson {

struct PropertyAnnotation {
  std::string_view import;  // empty when no annotation is needed
  std::string annotation;   // empty when no annotation is needed
  std::string variableName;
};

// The variable name is toVariableName(name); the annotation names the JSON property when that
// differs, and says when it is required.
PropertyAnnotation propertyAnnotation(std::string const& name, bool required);

}  // namespace corvane::code_morph::java::jackson
