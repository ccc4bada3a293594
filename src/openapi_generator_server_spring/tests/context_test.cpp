#include "context.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi/operation_iterator.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {
namespace {

TEST(SpringContext, PackageAndClassNames) {
  Context context;
  context.configuration().setPackageName("com.example");
  EXPECT_EQ(context.webModulePackageName("pets"), "com.example.pets");
  EXPECT_EQ(context.domainModulePackageName("pet-store"), "com.example.petStore");
  EXPECT_EQ(context.domainModulePackageName(""), "com.example");
  EXPECT_EQ(context.webModulePackageName(""), "com.example.");
  EXPECT_EQ(context.domainSharedPackageName(), "com.example.shared");
  context.configuration().setWebPackageNameSuffix("web");
  context.configuration().setDomainPackageNameSuffix("domain");
  EXPECT_EQ(context.controllerQName("pet-store"), "com.example.web.petStore.PetStoreController");
  EXPECT_EQ(context.controllerTestQName("pets"), "com.example.web.pets.PetsControllerTest");
  EXPECT_EQ(context.serviceInterfaceQName("pets"), "com.example.domain.pets.PetsService");
  EXPECT_EQ(context.serviceClassQName("pets"), "com.example.domain.pets.PetsServiceImpl");
  EXPECT_EQ(context.applicationClassQName(), "com.example.Application");
  EXPECT_EQ(context.domainSharedPackageName(), "com.example.domain.shared");
}

TEST(SpringContext, IssuesBlockOnlyFromErrorOn) {
  Context context;
  context.addIssue(IssueSeverity::Info, "i", nullptr);
  context.addIssue(IssueSeverity::Warning, "w", nullptr);
  EXPECT_FALSE(context.hasErrors());
  EXPECT_FALSE(context.issues().front().pos.isSet());
  context.addIssue(IssueSeverity::Fatal, "f", nullptr);
  EXPECT_TRUE(context.hasErrors());
  openapi::OperationInfo const info;
  EXPECT_EQ(context.actionName(info), std::nullopt);
}

TEST(SpringContext, TemplatePartialsAndCallbacks) {
  Context context;
  auto const list = context.compileTemplate(resources::function_decl_param_list);
  nlohmann::json const args = nlohmann::json::parse(R"({"args": [
      {"annotation": "@PathVariable", "type": "String", "name": "petId"},
      {"annotation": "", "type": "Integer", "name": "limit"},
      {"annotation": " @NotNull", "type": "Pet", "name": "body"}]})");
  EXPECT_EQ(context.renderTemplate(list, args),
            "@PathVariable String petId, Integer limit,  @NotNull Pet body");
  auto const imports = context.compileTemplate(resources::import_list);
  EXPECT_EQ(context.renderTemplate(imports, nlohmann::json::parse(R"({"imports": []})")), "");
  EXPECT_EQ(context.renderTemplate(imports, nlohmann::json::parse(R"({"imports": ["a.B"]})")),
            "import a.B;\n");
  auto const literal = context.compileTemplate("{{toJavaStringLiteral(text)}}");
  EXPECT_EQ(context.renderTemplate(literal, nlohmann::json{{"text", "a\\u0041\""}}),
            R"("a\\u0041\"")");
  auto const startsWith = context.compileTemplate(R"({{startsWith(a, "Li")}})");
  EXPECT_EQ(context.renderTemplate(startsWith, nlohmann::json{{"a", "List<X>"}}), "true");
  try {
    context.renderTemplate(startsWith, nlohmann::json{{"a", 1}});
    ADD_FAILURE();
  } catch (nlohmann::json::type_error const& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("type must be string, but is number"));
  }
}

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
