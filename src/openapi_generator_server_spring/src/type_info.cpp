/*
 * Builds TypeInfo entries and writes them as Java type text. A list keeps its element's entry, so
 * the text comes from walking that chain from the outside in.
 */
#include "type_info.h"

#include <utility>

#include "corvane/code_morph_java/source_file.h"

namespace corvane::openapi_generator::server_spring {

TypeInfo objectTypeInfo() {
  TypeInfo info;
  info.typeName = "Object";
  return info;
}

// The element's namedType is carried up, so a list of DTOs still knows its DTO.
TypeInfo listTypeInfo(TypeInfo const& element, ValidationAnnotations annotations) {
  TypeInfo info;
  info.typeName = "java.util.List";
  info.typeArgument = element.typeName;
  info.namedType = element.namedType;
  info.annotations = std::move(annotations);
  info.itemAnnotations = element.annotations;
  info.element = std::make_shared<TypeInfo const>(element);
  return info;
}

// Down the elements of nested lists without recursion: the nesting can be as deep as the document.
std::string javaTypeText(TypeInfo const& info, ClassWriter const& writeClass) {
  // For List<List<String>>, two levels have an element, giving "List<List<" and 2 closings. Then
  // come "String" and ">>".
  std::string text;
  std::size_t closings = 0;
  TypeInfo const* level = &info;
  for (; level->element != nullptr; level = level->element.get(), ++closings) {
    text += writeClass(level->typeName) + "<";
  }
  text += writeClass(level->typeName);
  if (!level->typeArgument.empty()) text += "<" + writeClass(level->typeArgument) + ">";
  return text.append(closings, '>');
}

std::string javaTypeText(TypeInfo const& info, code_morph::java::SourceFile& file) {
  // Each class goes through the file's typeReference, which also decides its import.
  return javaTypeText(info,
                      [&file](std::string const& qname) { return file.typeReference(qname); });
}

}  // namespace corvane::openapi_generator::server_spring
