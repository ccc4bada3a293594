// Renders the shipped templates, partials included, through the Spring context's environment:
// the layout of the generated Java files, line breaks and blanks included, comes from them.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {
namespace {

// One table row per rendered template: the template source, the JSON it is rendered with, and the
// exact text it must produce.
struct TemplateCase {
  // Becomes the test's name suffix through the naming lambda, so it must stay unique and use only
  // letters, digits and underscores.
  char const* name;
  char const* text;  // the template
  // Parsed by nlohmann::json::parse when the test runs, so malformed JSON throws and fails only
  // that case.
  char const* data;  // JSON
  char const* expected;
};

// Each row also pins a branch: in the record row, the no-argument constructor gets a default for
// each field type (Boolean true, Integer 42, Double 3.14, String "Hello", List List.of(), other
// types new Tag()). An empty field list still leaves its blank lines and an indented empty body.
// An annotation is copied verbatim, so " @NotNull" after a comma gives two spaces. An empty
// requestMethod gives the short @PostMapping("url") form, with the quote in the URL escaped for
// Java. A non-empty one gives value = ..., method = .... A result value or non-void type adds a
// return.
TemplateCase const kTemplateCases[] = {
    {"ApplicationClass", resources::app_class,
     R"({"packageName": "com.example.petstore", "className": "Application"})",
     "package com.example.petstore;\n\n"
     "import org.springframework.boot.SpringApplication;\n"
     "import org.springframework.boot.autoconfigure.SpringBootApplication;\n\n"
     "@SpringBootApplication\npublic class Application {\n"
     "    public static void main(String[] args) {\n"
     "        SpringApplication.run(Application.class, args);\n    }\n}"},
    {"RecordWithEveryKindOfField", resources::named_type,
     R"({"packageName": "p", "className": "Pet", "imports": ["java.util.List"], "fields": [
         {"annotation": "@A", "type": "Boolean", "name": "fB"},
         {"annotation": "@A", "type": "Integer", "name": "fI"},
         {"annotation": "@A", "type": "Double", "name": "fD"},
         {"annotation": "@A", "type": "String", "name": "fS"},
         {"annotation": "@A", "type": "List<String>", "name": "fL"},
         {"annotation": "@A", "type": "Tag", "name": "fT"}]})",
     "package p;\n\nimport java.util.List;\n\n\npublic record Pet (\n    @A Boolean fB,\n"
     "    @A Integer fI,\n    @A Double fD,\n    @A String fS,\n    @A List<String> fL,\n"
     "    @A Tag fT\n) {\n    public Pet() {\n    this(true\n, 42\n, 3.14\n, \"Hello\"\n"
     ", List.of()\n, new Tag()\n);\n}\n}\n"},
    {"RecordWithoutFields", resources::named_type,
     R"({"packageName": "p", "className": "Empty", "imports": [], "fields": []})",
     "package p;\n\n\n\npublic record Empty () {\n    \n}\n"},
    {"InterfaceMethodWithoutArguments", resources::service_interface_method,
     R"({"methodName": "ping", "args": [], "result": {"type": "void"}})", "void ping();\n"},
    {"InterfaceMethodParameterList", resources::service_interface_method,
     R"({"methodName": "f", "result": {"type": "void"}, "args": [
         {"annotation": "", "type": "String", "name": "a"},
         {"annotation": " @NotNull", "type": "Integer", "name": "b"},
         {"annotation": "@X", "type": "Double", "name": "c"}]})",
     "void f(String a,  @NotNull Integer b, @X Double c);\n"},
    {"ClassMethodWithoutAValue", resources::service_class_method,
     R"({"methodName": "ping", "args": [], "result": {"type": "void"}})",
     "@Override\npublic void ping() {\n}\n"},
    {"ClassMethodReturningItsValue", resources::service_class_method,
     R"({"methodName": "getPetById", "result": {"type": "String", "value": "\"some_string\""},
         "args": [{"annotation": " @NotNull", "type": "String", "name": "petId"}]})",
     "@Override\npublic String getPetById( @NotNull String petId) {\nreturn \"some_string\";}\n"},
    {"ControllerMethodWithItsMappingAnnotation", resources::controller_method,
     R"({"methodAnnotation": "@PostMapping", "requestMethod": "", "methodUrl": "/a\"b",
         "methodName": "handlePing", "serviceMethodName": "ping", "args": [],
         "result": {"annotation": "", "type": "void"}})",
     "@PostMapping(\"/a\\\"b\")\nvoid handlePing() {\n    this.service.ping();\n}\n"},
    {"ControllerMethodThroughRequestMapping", resources::controller_method,
     R"({"methodAnnotation": "@RequestMapping", "requestMethod": "RequestMethod.HEAD",
         "methodUrl": "/pets", "methodName": "handleHeadPets", "serviceMethodName": "headPets",
         "args": [{"annotation": "@RequestParam", "type": "Integer", "name": "limit"}],
         "result": {"annotation": " @NotNull", "type": "String"}})",
     "@RequestMapping(value = \"/pets\", method = RequestMethod.HEAD)\n"
     " @NotNull String handleHeadPets(@RequestParam Integer limit) {\n"
     "    return this.service.headPets(limit);\n}\n"},
};

// Exists only to bind TemplateCase as the parameter type for TEST_P.
class SpringTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(SpringTemplateTest, RendersTheExactText) {
  // Each case builds its own Context, so nothing compiled for one case carries into the next.
  Context context;
  // Compilation happens before rendering, and the whole output is compared at once, so any extra
  // or missing newline or space fails the case.
  EXPECT_EQ(context.renderTemplate(context.compileTemplate(GetParam().text),
                                   nlohmann::json::parse(GetParam().data)),
            GetParam().expected);
}

// ValuesIn makes one test per table row, and the lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(Templates, SpringTemplateTest, ::testing::ValuesIn(kTemplateCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
