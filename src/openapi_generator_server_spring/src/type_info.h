#pragma once

// The Java type that stands for one schema, and how code writes and imports it.

#include <memory>
#include <string>
#include <vector>

namespace corvane::openapi_generator::server_spring {

class NamedType;

struct TypeInfo {
  // A qualified name ("java.util.List", a DTO class) or a java.lang simple name ("String").
  std::string typeName;
  // For a list: the element entry's typeName; empty otherwise.
  std::string typeArgument;
  // The DTO part that declares the type (for a list, the element's); null for built-in types.
  NamedType const* namedType = nullptr;
  // The schema's validation annotations, each preceded by one space.
  std::string annotation;
  // For a list: the element entry's annotation.
  std::string itemAnnotation;
  // What `annotation` needs imported.
  std::vector<std::string> imports;
  // For a list: the element's entry, so a list of lists keeps its innermost element type. Shared,
  // not copied: a list nested a thousand deep costs one entry per level, not its whole type text.
  std::shared_ptr<TypeInfo const> element;
};

// The entry of schemas that get no type of their own (and of lists without items).
TypeInfo objectTypeInfo();
// A list of the given element.
TypeInfo listTypeInfo(TypeInfo const& element, std::string annotation,
                      std::vector<std::string> imports);

// "String", a DTO's simple name, "List<Pet>", "List<List<String>>".
std::string javaTypeText(TypeInfo const& info);
// The qualified names a file writing javaTypeText needs (java.lang simple names included; the
// Java source file drops what needs no import).
std::vector<std::string> typeImports(TypeInfo const& info);

}  // namespace corvane::openapi_generator::server_spring
