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
  info.argumentText = javaTypeText(element);
  info.argumentImports = typeImports(element);
  return info;
}

std::string javaTypeText(TypeInfo const& info) {
  std::string text = code_morph::java::classNameFromQName(info.typeName);
  if (info.typeArgument.empty()) return text;
  std::string const argument = info.argumentText.empty()
                                   ? code_morph::java::classNameFromQName(info.typeArgument)
                                   : info.argumentText;
  return text + "<" + argument + ">";
}

std::vector<std::string> typeImports(TypeInfo const& info) {
  std::vector<std::string> imports{info.typeName};
  if (!info.typeArgument.empty()) imports.push_back(info.typeArgument);
  imports.insert(imports.end(), info.argumentImports.begin(), info.argumentImports.end());
  return imports;
}

}  // namespace corvane::openapi_generator::server_spring
