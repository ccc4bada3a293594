/*
 * Gives the Spring Web annotation text and import for HTTP methods and parameter sources by
 * indexing constant tables with the enum values, and builds an argument's annotation from the
 * document name, the variable name and whether it is required. The tables are indexed by
 * underlying value, so their rows must follow the enum order; an index past a table goes to
 * corvane::unreachable instead of being read.
 */
#include "corvane/code_morph_java/spring.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <fmt/core.h>

#include "corvane/code_morph_java/naming.h"
#include "corvane/foundation/assert.h"

namespace corvane::code_morph::java::spring {

namespace {

using Row = std::pair<std::string_view, std::string_view>;

// By HttpMethod, GET to TRACE.
constexpr std::array<Row, 8> methodAnnotations{{
    {"org.springframework.web.bind.annotation.GetMapping", "@GetMapping"},
    {"org.springframework.web.bind.annotation.PutMapping", "@PutMapping"},
    {"org.springframework.web.bind.annotation.PostMapping", "@PostMapping"},
    {"org.springframework.web.bind.annotation.DeleteMapping", "@DeleteMapping"},
    {"org.springframework.web.bind.annotation.RequestMapping", "@RequestMapping"},
    {"org.springframework.web.bind.annotation.RequestMapping", "@RequestMapping"},
    {"org.springframework.web.bind.annotation.PatchMapping", "@PatchMapping"},
    {"org.springframework.web.bind.annotation.RequestMapping", "@RequestMapping"},
}};

// By ParamSource, Path to Body: the annotation, then its import.
constexpr std::array<Row, 5> argAnnotations{{
    {"@PathVariable", "org.springframework.web.bind.annotation.PathVariable"},
    {"@RequestParam", "org.springframework.web.bind.annotation.RequestParam"},
    {"@RequestHeader", "org.springframework.web.bind.annotation.RequestHeader"},
    {"@CookieValue", "org.springframework.web.bind.annotation.CookieValue"},
    {"@RequestBody", "org.springframework.web.bind.annotation.RequestBody"},
}};

}  // namespace

std::pair<std::string_view, std::string_view> controllerMethodAnnotation(HttpMethod method) {
  // GET is 0 and TRACE 7, so OPTIONS (4), HEAD (5) and TRACE (7) land on "@RequestMapping".
  auto const index = static_cast<std::size_t>(method);
  if (index >= methodAnnotations.size()) {
    corvane::unreachable("HTTP method out of range", __FILE__, __LINE__);
  }
  return methodAnnotations[index];
}

bool needsRequestMethod(HttpMethod method) {
  return method == HttpMethod::OPTIONS || method == HttpMethod::HEAD || method == HttpMethod::TRACE;
}

std::string_view requestMethodImport() {
  return "org.springframework.web.bind.annotation.RequestMethod";
}

std::string requestMethodConstant(HttpMethod method, std::string_view enumName) {
  // The enumeration's constants are the document's keys in capitals.
  std::string constant = openapi::operationMethodToString(method);
  // The cast to unsigned char keeps toupper defined for bytes above 0x7F; HEAD gives
  // "RequestMethod.HEAD".
  std::transform(constant.begin(), constant.end(), constant.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
  return fmt::format("{}.{}", enumName, constant);
}

ControllerMethodArg controllerMethodArg(std::string const& name, ParamSource source,
                                        bool required) {
  return controllerMethodArg(name, toVariableName(name), source, required);
}

// Traced: ("pet_id", Path, required) gives "@PathVariable("pet_id")"; ("limit", Query, optional)
// gives "@RequestParam(required=false)"; ("X-Trace", Header, optional) gives
// "@RequestHeader(name="X-Trace", required=false)"; a renamed required body gives
// "@RequestBody()".
ControllerMethodArg controllerMethodArg(std::string const& name, std::string variableName,
                                        ParamSource source, bool required) {
  auto const index = static_cast<std::size_t>(source);
  if (index >= argAnnotations.size()) {
    corvane::unreachable("parameter source out of range", __FILE__, __LINE__);
  }
  auto const& [annotation, import] = argAnnotations[index];
  ControllerMethodArg result{import, std::string(annotation), std::move(variableName)};
  bool const renamed = result.variableName != name;
  if (!renamed && required) return result;
  result.annotation += "(";
  // A request body is bound by content, not by name, so its annotation never carries the name,
  // even when renamed.
  if (source != ParamSource::Body && renamed) {
    if (!required) result.annotation += "name=";
    result.annotation += toJavaStringLiteral(name);
    if (!required) result.annotation += ", ";
  }
  if (!required) result.annotation += "required=false";
  result.annotation += ")";
  return result;
}

}  // namespace corvane::code_morph::java::spring
