// The actions module: one exported async function per operation, in operation order, reading its
// parameter values from `params` by quoted name.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client_fetch_test_support.h"

namespace corvane::openapi_generator::client_fetch {
namespace {

using test::ClientRun;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::string actionsOf(char const* fixtureName) {
  ClientRun run(test::fixture(fixtureName));
  run.run();
  return run.file("actions.ts");
}

TEST(ActionFunc, PetsGiveTheExpectedModule) {
  EXPECT_EQ(actionsOf("pets.yaml"),
            "import { COMMON_HEADERS, makeUrl, callApi, addQueryParam, ExtraCallParams, "
            "applyExtraParams } from \"./utils\";\n"
            "\n"
            "/**\n"
            " * List pets\n"
            " *\n"
            " * @param params\n"
            " * @param extraParams\n"
            " */\n"
            "export async function listPets(params: Record<string, unknown>, "
            "extraParams?: ExtraCallParams) {\n"
            "  const url = makeUrl(\"/pets\");\n"
            "  addQueryParam(url, \"limit\", params[\"limit\"]);\n"
            "  const headerParameters: Record<string, string> = {};\n"
            "}\n"
            "\n"
            "/**\n"
            " * \n"
            " *\n"
            " * @param params\n"
            " * @param extraParams\n"
            " */\n"
            "export async function getPet(params: Record<string, unknown>, "
            "extraParams?: ExtraCallParams) {\n"
            "  const url = makeUrl(\"/pets/{petId}\");\n"
            "  const headerParameters: Record<string, string> = {};\n"
            "  if (params[\"traceId\"]) headerParameters[\"traceId\"] = "
            "String(params[\"traceId\"]);\n"
            "}\n");
}

TEST(ActionFunc, EachKindOfParameterLeavesItsOwnTrace) {
  std::string const actions = actionsOf("parameter_kinds.yaml");
  // The first operation has no query parameter: addQueryParam joins the import line last.
  EXPECT_THAT(actions, StartsWith("import { COMMON_HEADERS, makeUrl, callApi, ExtraCallParams, "
                                  "applyExtraParams, addQueryParam } from \"./utils\";\n"));
  EXPECT_THAT(actions, HasSubstr(" *\n"
                                 " * @param extraParams\n"
                                 " */\n"
                                 "export async function noParameters(extraParams?: "
                                 "ExtraCallParams) {\n"
                                 "  const url = makeUrl(\"/a\");\n"
                                 "  const headerParameters: Record<string, string> = {};\n"
                                 "}\n"));
  // Path and cookie parameters are only reachable through `params`.
  EXPECT_THAT(actions, HasSubstr("export async function pathAndCookie(params: Record<string, "
                                 "unknown>, extraParams?: ExtraCallParams) {\n"
                                 "  const url = makeUrl(\"/b/{id}\");\n"
                                 "  const headerParameters: Record<string, string> = {};\n"
                                 "}\n"));
  // Query parameters in name order; the path-level "id" is overridden, so it occurs once.
  EXPECT_THAT(actions, HasSubstr("export async function overridden(params: Record<string, "
                                 "unknown>, extraParams?: ExtraCallParams) {\n"
                                 "  const url = makeUrl(\"/c/{id}\");\n"
                                 "  addQueryParam(url, \"a\", params[\"a\"]);\n"
                                 "  addQueryParam(url, \"b\", params[\"b\"]);\n"
                                 "  const headerParameters: Record<string, string> = {};\n"
                                 "  if (params[\"token\"]) headerParameters[\"token\"] = "
                                 "String(params[\"token\"]);\n"
                                 "}\n"));
}

TEST(ActionFunc, HostileNamesAndSummariesStayInsideTheirLiteralsAndComments) {
  std::string const actions = actionsOf("hostile_names.yaml");
  EXPECT_THAT(actions, HasSubstr(" * Ends the comment *\\/ early\n"));
  EXPECT_THAT(actions, Not(HasSubstr("comment */")));
  EXPECT_THAT(actions, HasSubstr("export async function delete_(params"));
  EXPECT_THAT(actions, HasSubstr("export async function items_list_(extraParams"));
  EXPECT_THAT(actions, HasSubstr("export async function _2fa(extraParams"));
  EXPECT_THAT(actions, HasSubstr("export async function makeUrl_(extraParams"));
  EXPECT_THAT(actions, HasSubstr("export async function $patch(extraParams"));
  EXPECT_THAT(actions, HasSubstr("  const url = makeUrl(\"/a\\\"b\\\\c\");\n"));
  EXPECT_THAT(actions,
              HasSubstr("  addQueryParam(url, \"page[size]\", params[\"page[size]\"]);\n"));
  EXPECT_THAT(actions, HasSubstr("  if (params[\"x-a\\\"b\"]) headerParameters[\"x-a\\\"b\"] = "
                                 "String(params[\"x-a\\\"b\"]);\n"));
}

}  // namespace
}  // namespace corvane::openapi_generator::client_fetch
