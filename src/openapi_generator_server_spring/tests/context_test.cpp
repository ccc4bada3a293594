/*
 * Tests the Spring Context: the packages and qualified class names it derives for groups, DTOs and
 * shared schemas, how it records issues, and the template functions it offers. Names are checked
 * against a Context whose package name is set first. nameModules gives each group a package and
 * class prefix of its own before the names are asked for. Documents are read from inline JSON, so
 * operations, responses and media types can be handed straight to the naming methods.
 */
#include "context.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi/components.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {
namespace {

// Without nameModules, pet-store becomes the segment petStore. An empty name adds no segment to
// the domain package but _0 to the web one.
TEST(SpringContext, PackageAndClassNames) {
  Context context;
  context.configuration().setPackageName("com.example");
  EXPECT_EQ(context.webModulePackageName("pets"), "com.example.pets");
  EXPECT_EQ(context.domainModulePackageName("pet-store"), "com.example.petStore");
  EXPECT_EQ(context.domainModulePackageName(""), "com.example");
  EXPECT_EQ(context.webModulePackageName(""), "com.example._0");
  EXPECT_EQ(context.domainSharedPackageName(), "com.example.shared");
  // From here the controller and its test go under the web suffix, and the services and the shared
  // package under the domain suffix. Application stays at the base package.
  context.configuration().setWebPackageNameSuffix("web");
  context.configuration().setDomainPackageNameSuffix("domain");
  EXPECT_EQ(context.controllerQName("pet-store"), "com.example.web.petStore.PetStoreController");
  EXPECT_EQ(context.controllerTestQName("pets"), "com.example.web.pets.PetsControllerTest");
  EXPECT_EQ(context.serviceInterfaceQName("pets"), "com.example.domain.pets.PetsService");
  EXPECT_EQ(context.serviceClassQName("pets"), "com.example.domain.pets.PetsServiceImpl");
  EXPECT_EQ(context.applicationClassQName(), "com.example.Application");
  EXPECT_EQ(context.domainSharedPackageName(), "com.example.domain.shared");
}

TEST(SpringContext, EveryGroupGetsAPackageAndClassNamesOfItsOwn) {
  Context context;
  context.configuration().setPackageName("com.example");
  // Names are handed out in list order and compared ignoring case. Pets keeps pets, so pets
  // becomes pets2. pet-store takes petStore first, so petStore becomes petStore2.
  context.nameModules({"1-Click Applications", "Pets", "class", "con", "pet-store", "petStore",
                       "pets", "petstore", "rest"});
  // A leading digit gets an underscore, and the words are joined in camel case.
  EXPECT_EQ(context.webModulePackageName("1-Click Applications"),
            "com.example._1ClickApplications");
  EXPECT_EQ(context.controllerQName("Pets"), "com.example.pets.PetsController");
  // The package's number goes into the class names too, so that bean names stay apart.
  EXPECT_EQ(context.controllerQName("pets"), "com.example.pets2.Pets2Controller");
  EXPECT_EQ(context.controllerTestQName("pets"), "com.example.pets2.Pets2ControllerTest");
  EXPECT_EQ(context.serviceInterfaceQName("petStore"), "com.example.petStore2.PetStore2Service");
  // Folders petStore and petStore2 are taken on a disk that ignores case.
  EXPECT_EQ(context.serviceClassQName("petstore"), "com.example.petstore3.Petstore3ServiceImpl");
  // con and class get a trailing underscore in the package only; their class names stay
  // ConController and ClassController.
  EXPECT_EQ(context.controllerQName("con"), "com.example.con_.ConController");
  EXPECT_EQ(context.controllerQName("class"), "com.example.class_.ClassController");
  // "RestController" is the annotation every controller imports.
  EXPECT_EQ(context.controllerQName("rest"), "com.example.rest.Rest_Controller");
  EXPECT_EQ(context.serviceInterfaceQName("rest"), "com.example.rest.Rest_Service");
}

TEST(SpringContext, DtoNames) {
  // Operation /a has the operationId listPets and a 201 response whose schema has a title. /b has
  // neither, so its names fall back to the status code.
  auto const read = openapi::readFromString(R"({"openapi": "3.0.3",
      "info": {"title": "t", "version": "1"},
      "paths": {"/a": {"get": {"operationId": "listPets",
          "parameters": [{"name": "q", "in": "query", "schema": {"type": "object"}}],
          "responses": {"201": {"description": "x", "content": {"application/json":
              {"schema": {"title": "New Pet", "type": "object"}}}}}}},
        "/b": {"get": {"responses": {"200": {"description": "x", "content": {"application/json":
              {"schema": {"type": "object"}}}}}}}},
      "components": {"schemas": {"pet-item": {"type": "object"}, "nul": {"type": "object"}}}})",
                                            FileFormat::JSON);
  openapi::OpenAPI const* const document = read->openapi.get();
  Context context;
  context.configuration().setPackageName("com.example");
  // Looked up by operationId; the rest of the test needs it found.
  auto const listPets = openapi::operationInfoByOperationId(document, "listPets");
  ASSERT_TRUE(listPets);
  openapi::Operation const* const a = listPets->operation;
  openapi::Response const* const created = a->responses()->response("201");
  // The parameter DTO is the operationId in Pascal case plus ParamDTO. The response DTO adds the
  // status and the schema's title, with New Pet becoming NewPet.
  EXPECT_EQ(context.paramDtoQName("pets", a, a->effectiveParameters().front()),
            "com.example.pets.ListPetsParamDTO");
  EXPECT_EQ(context.responseDtoQName("pets", a, created, created->mediaType("application/json")),
            "com.example.pets.ListPets201NewPetResponseDTO");
  // A status code alone would start the class name with a digit.
  openapi::Operation const* b = nullptr;
  // b has no operationId, so it is found by walking every operation and matching its path.
  for (auto const& info : openapi::OperationIterator(document)) {
    if (info.path == "/b") b = info.operation;
  }
  ASSERT_NE(b, nullptr);
  openapi::Response const* const ok = b->responses()->response("200");
  EXPECT_EQ(context.responseDtoQName("pets", b, ok, ok->mediaType("application/json")),
            "com.example.pets._200ResponseDTO");
  // A response that operation a did not list (as when it reuses b's) is named by its own key.
  EXPECT_EQ(context.responseDtoQName("pets", a, ok, ok->mediaType("application/json")),
            "com.example.pets.ListPets200ResponseDTO");
  // A component schema is named by its key in Pascal case under shared.dto, with no DTO suffix
  // unless the name needs one.
  EXPECT_EQ(context.sharedSchemaQName(document->components()->schema("pet-item")),
            "com.example.shared.dto.PetItem");
  // Nul.java would be a device's name.
  EXPECT_EQ(context.sharedSchemaQName(document->components()->schema("nul")),
            "com.example.shared.dto.NulDTO");
}

// Info and Warning leave hasErrors false, and a Fatal issue makes it true. An issue given no node
// has no position set.
TEST(SpringContext, IssuesBlockOnlyFromErrorOn) {
  Context context;
  context.addIssue(IssueSeverity::Info, "i", nullptr);
  context.addIssue(IssueSeverity::Warning, "w", nullptr);
  EXPECT_FALSE(context.hasErrors());
  EXPECT_FALSE(context.issues().front().pos.isSet());
  context.addIssue(IssueSeverity::Fatal, "f", nullptr);
  EXPECT_TRUE(context.hasErrors());
  // A default OperationInfo, on a Context that has read no action naming, gets no action name.
  openapi::OperationInfo const info;
  EXPECT_EQ(context.actionName(info), std::nullopt);
}

// Several parts meet the same finding at the same node; the same finding elsewhere (another
// operation's body) is one of its own.
TEST(SpringContext, AFindingIsRecordedOncePerNode) {
  // Six calls at two nodes give four records. The three equal warnings at first make one, the
  // warning at second makes its own, and a different message or a different severity at first each
  // count separately, all in first-seen order.
  Context context;
  // Two request bodies built with a null argument give two distinct nodes.
  openapi::RequestBody first(nullptr);
  openapi::RequestBody second(nullptr);
  for (int part = 0; part < 3; ++part) context.addIssue(IssueSeverity::Warning, "w", &first);
  context.addIssue(IssueSeverity::Warning, "w", &second);
  context.addIssue(IssueSeverity::Warning, "other", &first);
  context.addIssue(IssueSeverity::Error, "w", &first);
  std::vector<std::pair<IssueSeverity, std::string>> recorded;
  for (Issue const& issue : context.issues()) recorded.emplace_back(issue.severity, issue.message);
  EXPECT_THAT(recorded, ::testing::ElementsAre(std::pair{IssueSeverity::Warning, "w"},
                                               std::pair{IssueSeverity::Warning, "w"},
                                               std::pair{IssueSeverity::Warning, "other"},
                                               std::pair{IssueSeverity::Error, "w"}));
}

TEST(SpringContext, TemplatePartialsAndCallbacks) {
  Context context;
  // The template joins arguments with ", " and writes a space after an annotation only when it is
  // not empty. So " @NotNull" gives two spaces after the comma, and the empty annotation gives
  // none.
  auto const list = context.compileTemplate(resources::function_decl_param_list);
  nlohmann::json const args = nlohmann::json::parse(R"({"args": [
      {"annotation": "@PathVariable", "type": "String", "name": "petId"},
      {"annotation": "", "type": "Integer", "name": "limit"},
      {"annotation": " @NotNull", "type": "Pet", "name": "body"}]})");
  EXPECT_EQ(context.renderTemplate(list, args),
            "@PathVariable String petId, Integer limit,  @NotNull Pet body");
  auto const imports = context.compileTemplate(resources::import_list);
  // An empty import list renders nothing; each import renders as one line ending in a newline.
  EXPECT_EQ(context.renderTemplate(imports, nlohmann::json::parse(R"({"imports": []})")), "");
  EXPECT_EQ(context.renderTemplate(imports, nlohmann::json::parse(R"({"imports": ["a.B"]})")),
            "import a.B;\n");
  auto const literal = context.compileTemplate("{{toJavaStringLiteral(text)}}");
  EXPECT_EQ(context.renderTemplate(literal, nlohmann::json{{"text", "a\\u0041\""}}),
            R"("a\\u0041\"")");
  // startsWith renders its result as the text true.
  auto const startsWith = context.compileTemplate(R"({{startsWith(a, "Li")}})");
  EXPECT_EQ(context.renderTemplate(startsWith, nlohmann::json{{"a", "List<X>"}}), "true");
  try {
    // A number as the first argument raises nlohmann::json's type_error out of renderTemplate.
    context.renderTemplate(startsWith, nlohmann::json{{"a", 1}});
    ADD_FAILURE();
  } catch (nlohmann::json::type_error const& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("type must be string, but is number"));
  }
}

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
