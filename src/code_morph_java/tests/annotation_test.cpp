/*
 * Checks the annotation builders against literal expected text: the @Size bounds, the Jackson
 * annotation and variable name of each property, Spring argument annotations with derived and
 * given variable names, and the mapping annotation, RequestMethod need and constant of every HTTP
 * method.
 */
#include "corvane/code_morph_java/annotation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/code_morph_java/jackson.h"
#include "corvane/code_morph_java/spring.h"

namespace corvane::code_morph::java {
namespace {

TEST(JavaAnnotations, SizeValidation) {
  using jakarta::constraints::formatSizeValidation;
  EXPECT_EQ(formatSizeValidation(1, 10), "@Size(min = 1, max = 10)");
  EXPECT_EQ(formatSizeValidation(0, 10), "@Size(max = 10)");
  EXPECT_EQ(formatSizeValidation(3, std::nullopt), "@Size(min = 3)");
  // A zero min is dropped, so a zero min alone leaves empty parentheses.
  EXPECT_EQ(formatSizeValidation(0, std::nullopt), "@Size()");
  // Only min is tested against zero, so a max of 0 is still written.
  EXPECT_EQ(formatSizeValidation(std::nullopt, 0), "@Size(max = 0)");
  EXPECT_EQ(formatSizeValidation(std::nullopt, std::nullopt), "");
  EXPECT_EQ(jakarta::constraints::NOT_NULL.import, "jakarta.validation.constraints.NotNull");
  EXPECT_EQ(junit5::TEST.text, "@Test");
  EXPECT_EQ(junit5::TEST.import, "org.junit.jupiter.api.Test");
}

TEST(JavaAnnotations, JacksonProperty) {
  struct Case {
    char const* name;
    bool required;
    char const* annotation;
    char const* variableName;
  };
  // "pet_id" becomes "petId" and so is named by value; "class" takes "class1" from the reserved
  // table; "+1" becomes "_1"; an optional "id" needs no annotation.
  for (auto const& [name, required, annotation, variableName] : std::vector<Case>{
           {"pet_id", true, R"(@JsonProperty(value="pet_id", required=true))", "petId"},
           {"class", false, R"(@JsonProperty(value="class"))", "class1"},
           {"id", true, "@JsonProperty(required=true)", "id"},
           {"id", false, "", "id"},
           {"+1", false, R"(@JsonProperty(value="+1"))", "_1"}}) {
    auto const result = jackson::propertyAnnotation(name, required);
    EXPECT_EQ(result.annotation, annotation) << name;
    EXPECT_EQ(result.variableName, variableName) << name;
    // The import is expected exactly when an annotation was produced.
    EXPECT_EQ(result.import,
              result.annotation.empty() ? "" : "com.fasterxml.jackson.annotation.JsonProperty");
  }
}

TEST(JavaAnnotations, ControllerMethodArguments) {
  using spring::ParamSource;
  struct Case {
    char const* name;
    ParamSource source;
    bool required;
    char const* annotation;
    char const* import;
  };
  // Cases cover each source, a renamed and an unrenamed name, and required and optional arguments;
  // the renamed required body "Pet" shows the body never names its argument.
  for (auto const& [name, source, required, annotation, import] : std::vector<Case>{
           {"pet_id", ParamSource::Path, true, R"(@PathVariable("pet_id"))", "PathVariable"},
           {"limit", ParamSource::Query, false, "@RequestParam(required=false)", "RequestParam"},
           {"X-Trace", ParamSource::Header, false,
            R"(@RequestHeader(name="X-Trace", required=false))", "RequestHeader"},
           {"session", ParamSource::Cookie, true, "@CookieValue", "CookieValue"},
           {"body", ParamSource::Body, true, "@RequestBody", "RequestBody"},
           {"Pet", ParamSource::Body, true, "@RequestBody()", "RequestBody"},
           {"body", ParamSource::Body, false, "@RequestBody(required=false)", "RequestBody"}}) {
    auto const result = spring::controllerMethodArg(name, source, required);
    EXPECT_EQ(result.annotation, annotation) << name;
    EXPECT_EQ(result.import, std::string("org.springframework.web.bind.annotation.") + import);
  }
}

TEST(JavaAnnotations, ArgumentsWithAGivenVariableNameAreNamed) {
  using spring::ParamSource;
  // "body2" differs from "body", so the name is written; being required, it goes without "name=".
  EXPECT_EQ(spring::controllerMethodArg("body", "body2", ParamSource::Query, true).annotation,
            R"(@RequestParam("body"))");
  EXPECT_EQ(spring::controllerMethodArg("id", "id", ParamSource::Path, true).annotation,
            "@PathVariable");
  EXPECT_EQ(spring::controllerMethodArg("id", "id2", ParamSource::Header, false).annotation,
            R"(@RequestHeader(name="id", required=false))");
}

TEST(JavaAnnotations, MappingsOfEveryMethod) {
  struct Case {
    HttpMethod method;
    char const* annotation;
    bool viaRequestMethod;
    char const* constant;
  };
  // Rows follow HttpMethod order; the three methods without a mapping of their own expect
  // "RequestMapping" and a RequestMethod constant.
  for (auto const& [method, annotation, viaRequestMethod, constant] :
       std::vector<Case>{{HttpMethod::GET, "GetMapping", false, "GET"},
                         {HttpMethod::PUT, "PutMapping", false, "PUT"},
                         {HttpMethod::POST, "PostMapping", false, "POST"},
                         {HttpMethod::DELETE, "DeleteMapping", false, "DELETE"},
                         {HttpMethod::OPTIONS, "RequestMapping", true, "OPTIONS"},
                         {HttpMethod::HEAD, "RequestMapping", true, "HEAD"},
                         {HttpMethod::PATCH, "PatchMapping", false, "PATCH"},
                         {HttpMethod::TRACE, "RequestMapping", true, "TRACE"}}) {
    auto const [import, text] = spring::controllerMethodAnnotation(method);
    EXPECT_EQ(text, std::string("@") + annotation);
    EXPECT_EQ(import, std::string("org.springframework.web.bind.annotation.") + annotation);
    EXPECT_EQ(spring::needsRequestMethod(method), viaRequestMethod);
    EXPECT_EQ(spring::requestMethodConstant(method, "RequestMethod"),
              std::string("RequestMethod.") + constant);
  }
  // Passing the qualified import as the enum name gives the qualified constant, the spelling for a
  // file where "RequestMethod" stands for another class.
  EXPECT_EQ(spring::requestMethodConstant(HttpMethod::HEAD, spring::requestMethodImport()),
            "org.springframework.web.bind.annotation.RequestMethod.HEAD");
}

}  // namespace
}  // namespace corvane::code_morph::java
