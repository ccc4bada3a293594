#pragma once

// The Java type that stands for one schema, and how code writes and imports it.

#include <functional>
#include <memory>
#include <string>

#include "validation_annotations.h"

namespace corvane::code_morph::java {
class SourceFile;
}  // namespace corvane::code_morph::java

namespace corvane::openapi_generator::server_spring {

class NamedType;

struct TypeInfo {
  // A qualified name ("java.util.List", a DTO class) or a java.lang simple name ("String").
  std::string typeName;
  // For a list: the element entry's typeName; empty otherwise.
  std::string typeArgument;
  // The DTO part that declares the type (for a list, the element's); null for built-in types.
  NamedType const* namedType = nullptr;
  // The schema's validation annotations.
  ValidationAnnotations annotations;
  // For a list: the element entry's annotations.
  ValidationAnnotations itemAnnotations;
  // For a list: the element's entry, so a list of lists keeps its innermost element type. Shared,
  // not copied: a list nested a thousand deep costs one entry per level, not its whole type text.
  std::shared_ptr<TypeInfo const> element;
};

// The entry of schemas that get no type of their own (and of lists without items).
TypeInfo objectTypeInfo();
// A list of the given element.
TypeInfo listTypeInfo(TypeInfo const& element, ValidationAnnotations annotations);

// Writes a class, given as a qualified name or a java.lang simple name, into the type text.
using ClassWriter = std::function<std::string(std::string const& qname)>;

// "String", "Pet", "List<Pet>", "List<List<String>>": the type with each class as `writeClass`
// writes it.
std::string javaTypeText(TypeInfo const& info, ClassWriter const& writeClass);
// The type as `file` writes it: each class by its simple name, imported, unless that simple name
// stands for another class in the file (its own class, say, when a DTO is named like the group's
// service); then by its qualified name.
std::string javaTypeText(TypeInfo const& info, code_morph::java::SourceFile& file);

}  // namespace corvane::openapi_generator::server_spring
