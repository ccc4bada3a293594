#include "type_info.h"

#include <utility>

#include "corvane/code_morph_java/naming.h"

namespace corvane::openapi_generator::server_spring {

TypeInfo objectTypeInfo() {
  TypeInfo info;
  info.typeName = "Object";
  return info;
}

TypeInfo listTypeInfo(TypeInfo const& element, std::string annotation,
                      std::vector<std::string> imports) {
  TypeInfo info;
  info.typeName = "java.util.List";
  info.typeArgument = element.typeName;
  info.namedType = element.namedType;
  info.annotation = std::move(annotation);
  info.itemAnnotation = element.annotation;
  info.imports = std::move(imports);
  info.element = std::make_shared<TypeInfo const>(element);
  return info;
}

// Down the elements of nested lists without recursion: the nesting can be as deep as the document.
std::string javaTypeText(TypeInfo const& info) {
  std::string text;
  std::size_t closings = 0;
  TypeInfo const* level = &info;
  for (; level->element != nullptr; level = level->element.get(), ++closings) {
    text += code_morph::java::classNameFromQName(level->typeName) + "<";
  }
  text += code_morph::java::classNameFromQName(level->typeName);
  if (!level->typeArgument.empty()) {
    text += "<" + code_morph::java::classNameFromQName(level->typeArgument) + ">";
  }
  return text.append(closings, '>');
}

std::vector<std::string> typeImports(TypeInfo const& info) {
  std::vector<std::string> imports;
  for (TypeInfo const* level = &info; level != nullptr; level = level->element.get()) {
    imports.push_back(level->typeName);
    if (!level->typeArgument.empty()) imports.push_back(level->typeArgument);
  }
  return imports;
}

}  // namespace corvane::openapi_generator::server_spring
