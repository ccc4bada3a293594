#pragma once

// Spring Web annotations of controller methods and of their arguments.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/openapi/operation_method.h"

namespace corvane::code_morph::java::spring {

// The first four equal the parameter locations of the document model.
enum class ParamSource : std::int32_t { Path = 0, Query = 1, Header = 2, Cookie = 3, Body = 4 };

struct ControllerMethodArg {
  std::string_view import;
  std::string annotation;
  std::string variableName;
};

// The request mapping of a handler, without its path: the import first, then the annotation.
// GET, PUT, POST, DELETE and PATCH have their own mapping annotation; OPTIONS, HEAD and TRACE have
// none in Spring Web and are mapped through "@RequestMapping" with a RequestMethod (see
// requestMethodImport), so this gives "@RequestMapping" for them.
std::pair<std::string_view, std::string_view> controllerMethodAnnotation(HttpMethod method);
// Whether the method is mapped through "@RequestMapping(value = ..., method = RequestMethod.X)".
bool needsRequestMethod(HttpMethod method);
// "org.springframework.web.bind.annotation.RequestMethod".
std::string_view requestMethodImport();
// "RequestMethod.OPTIONS" and the like, the enum written as `enumName`: its simple name, or its
// qualified name in a file where that simple name stands for another class.
std::string requestMethodConstant(HttpMethod method, std::string_view enumName);

// The binding annotation of an argument named `name` in the document, and its variable name.
ControllerMethodArg controllerMethodArg(std::string const& name, ParamSource source, bool required);
// The same for a given variable name (one made unique among a method's arguments, say): the
// annotation names the argument whenever the variable name differs from it.
ControllerMethodArg controllerMethodArg(std::string const& name, std::string variableName,
                                        ParamSource source, bool required);

}  // namespace corvane::code_morph::java::spring
