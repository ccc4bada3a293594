/*
 * Tests the component maps of Components: when the container counts as empty, the byte order of
 * listed names, nodeKey answering only for registered objects, clearing one map at a time, and
 * refusal of a second add under a taken name. The scheme kinds share one name space, and parameter
 * keys are kept apart from parameter names.
 */
#include "corvane/openapi/components.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/callback.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_scheme.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Components, EmptyUntilSomethingIsAddedAndAgainAfterRemoval) {
  Components components(nullptr);
  EXPECT_TRUE(components.isEmpty());
  components.addExample("e");
  EXPECT_FALSE(components.isEmpty());
  components.removeExample("e");
  // Removing a name that is already gone is a silent no-op, not an error.
  components.removeExample("e");
  EXPECT_TRUE(components.isEmpty());
}

TEST(Components, SchemasAreListedInByteOrder) {
  Components components(nullptr);
  components.addSchema("Pet");
  components.addSchema("Error");
  components.addSchema("pet");
  std::vector<std::string> names;
  for (auto const& entry : components.schemas()) names.push_back(entry.first);
  // Byte order puts uppercase before lowercase, so "Error" < "Pet" < "pet" whatever order they
  // were added in.
  EXPECT_EQ(names, (std::vector<std::string>{"Error", "Pet", "pet"}));
}

TEST(Components, NodeKeyNamesRegisteredObjectsOnly) {
  Components components(nullptr);
  Schema* const pet = components.addSchema("Pet");
  EXPECT_EQ(pet->parent(), &components);
  // nodeKey answers only for the object stored in the map; a Reference to it and an unregistered
  // schema both get nullopt.
  EXPECT_EQ(components.nodeKey(pet), "Pet");
  std::unique_ptr<Reference> reference = pet->addReference(&components);
  EXPECT_EQ(components.nodeKey(reference.get()), std::nullopt);
  Schema inlineSchema(nullptr);
  EXPECT_EQ(components.nodeKey(&inlineSchema), std::nullopt);

  components.removeSchema("Pet");
  // Removing the target leaves the reference without a node. A new schema under the same name is
  // keyed again.
  EXPECT_EQ(reference->resolveNode(), nullptr);
  EXPECT_EQ(components.schema("Pet"), nullptr);
  Schema* const again = components.addSchema("Pet");
  EXPECT_EQ(components.nodeKey(again), "Pet");
}

TEST(Components, ClearingForgetsTheNamesOfTheClearedMapOnly) {
  Components components(nullptr);
  Schema* const schema = components.addSchema("Error");
  Response* const response = components.addResponse("Error");
  components.clearSchemas();
  EXPECT_TRUE(components.schemas().empty());
  // The same name may live in two maps; clearing schemas leaves the response's name intact.
  EXPECT_EQ(components.nodeKey(response), "Error");
  EXPECT_NE(schema, nullptr);
}

// name becomes the test suffix, add performs one insertion, and message is the expected error
// text.
struct TakenNameCase {
  char const* name;
  std::function<void(Components&)> add;
  char const* message;
};

class ComponentsTakenNameTest : public ::testing::TestWithParam<TakenNameCase> {};

TEST_P(ComponentsTakenNameTest, SecondAddUnderOneNameIsRefused) {
  Components components(nullptr);
  GetParam().add(components);
  // The first add succeeds and the identical second add must throw the map's own message.
  EXPECT_THAT([&] { GetParam().add(components); },
              ThrowsMessage<std::runtime_error>(StrEq(GetParam().message)));
}

TakenNameCase const kTakenNameCases[] = {
    {"Schema", [](Components& c) { c.addSchema("x"); }, "Schema already exists"},
    {"Header", [](Components& c) { c.addHeader("x"); }, "Header already exists"},
    {"Link", [](Components& c) { c.addLink("x"); }, "Link already exists"},
    {"Response", [](Components& c) { c.addResponse("x"); }, "Response already exists"},
    {"Example", [](Components& c) { c.addExample("x"); }, "Example already exists"},
    {"RequestBody", [](Components& c) { c.addRequestBody("x"); }, "Request body already exists"},
    {"Callback", [](Components& c) { c.addCallback("x"); }, "Callback already exists"},
    {"PathItem", [](Components& c) { c.addPathItem("x"); }, "Path item already exists"},
    {"Parameter", [](Components& c) { c.addQueryParameter("x", "limit"); },
     "Parameter already exists"},
    {"SecurityScheme", [](Components& c) { c.addMutualTlsScheme("x"); },
     "Security scheme already exists"},
};

INSTANTIATE_TEST_SUITE_P(Maps, ComponentsTakenNameTest, ::testing::ValuesIn(kTakenNameCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Components, SchemeKindsShareOneNameSpace) {
  Components components(nullptr);
  components.addApiKeyScheme("auth", "X-Key", ApiKeySecurityScheme::Location::header);
  EXPECT_THAT([&] { components.addHttpScheme("auth", HTTPSecurityScheme::Scheme::bearer); },
              ThrowsMessage<std::runtime_error>(StrEq("Security scheme already exists")));
  // The refused HTTP scheme leaves the earlier API key scheme in place.
  EXPECT_EQ(components.securityScheme("auth")->type(), SecurityScheme::Type::apiKey);
}

TEST(Components, ParameterKeysAreSeparateFromParameterNames) {
  Components components(nullptr);
  EXPECT_THAT([&] { components.addPathParameter("", "id"); },
              ThrowsMessage<std::runtime_error>(StrEq("Parameter key cannot be empty")));
  // A refused empty key adds nothing.
  EXPECT_TRUE(components.parameters().empty());
  PathParameter* const parameter = components.addPathParameter("PetId", "id");
  EXPECT_EQ(parameter->name(), "id");
  EXPECT_EQ(components.parameter("PetId"), parameter);
  // Lookups use the component key "PetId"; the parameter name "id" finds nothing.
  EXPECT_EQ(components.parameter("id"), nullptr);
  EXPECT_EQ(components.nodeKey(parameter), "PetId");
  EXPECT_NE(components.addSchema(""), nullptr);  // only parameter keys must not be empty
}

}  // namespace
}  // namespace corvane::openapi
