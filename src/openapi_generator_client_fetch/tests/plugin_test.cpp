// The files the fetch client consists of, their order on disk, and that a failing run writes none.

#include "corvane/openapi_generator_client_fetch/plugin.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client_fetch_test_support.h"
#include "function_name.h"

namespace corvane::openapi_generator::client_fetch {
namespace {

using test::ClientRun;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Writes come in path order, and RecordingFileSystem::order records each write, so a change to the
// write sequence fails here even if the contents match.
TEST(ClientFetchPlugin, DocumentWithoutOperationsWritesTheFiveModulesInPathOrder) {
  ClientRun run(test::fixture("no_operations.yaml"));
  run.run();
  EXPECT_THAT(run.written().order,
              ElementsAre("out/src/actions.ts", "out/src/formatters.ts", "out/src/index.ts",
                          "out/src/types.ts", "out/src/utils.ts"));
  // Modules, so that index.ts may re-export them.
  EXPECT_EQ(run.file("actions.ts"), "export {};\n");
  EXPECT_EQ(run.file("types.ts"), "export {};\n");
  // index.ts does not re-export formatters.ts, so that file may stay empty.
  EXPECT_EQ(run.file("formatters.ts"), "");
  // utils.ts imports the JSON value type even when there are no operations.
  EXPECT_THAT(run.file("utils.ts"),
              StartsWith("import type { JSONValue } from \"@quintara/wrendle-core\";\n"));
}

TEST(ClientFetchPlugin, IndexReExportsTypesActionsAndThePublicUtilities) {
  ClientRun run(test::fixture("pets.yaml"));
  run.run();
  // Only the public utilities are re-exported by name; helpers such as callApi and fillPath stay
  // internal to the package.
  EXPECT_EQ(run.file("index.ts"),
            "export * from \"./types\";\n"
            "export * from \"./actions\";\n"
            "export { init, setAuthCookie, APIClientErrorKind, APIClientError } from "
            "\"./utils\";\n");
}

TEST(ClientFetchPlugin, UtilsDeclaresWhatTheActionsAndIndexImport) {
  ClientRun run(test::fixture("pets.yaml"));
  run.run();
  std::string const& utils = run.file("utils.ts");
  for (char const* declaration :
       {"export type APIClientErrorKind = \"config\" | \"network\" | \"logic\";",
        "export class APIClientError extends Error {", "export const init = (",
        "export const setAuthCookie = (", "export const makeUrl = (url: string): URL => {",
        "export type ExtraCallParams = {", "export const applyExtraParams = (",
        "export const addQueryParam = (\n  url: URL,\n  name: string,\n  param: unknown,\n",
        "export const formUrlEncoded = (\n  body: unknown,\n  styles: FieldStyle[] = [],\n",
        "export const multipartFormData = (body: unknown): BodyInit | undefined => {",
        "export const withoutContentType = (",
        "export const fillPath = (functionName: string, ...parts: (string | PathParam)[]): "
        "string => {",
        "export const pathParam = (", "export const encodeHeaderParam = (",
        "export const COMMON_HEADERS: Record<string, string> = {", "export const callApi = async (",
        "export const callJsonApi = async (", "export const dispatchSuccess = (",
        "let fetcher: FetchFunc = globalThis.fetch;"}) {
    // Several expected strings contain parameter lists with their line breaks, so reformatting the
    // utils template breaks these checks as well as renaming.
    EXPECT_THAT(utils, HasSubstr(declaration));
  }
}

TEST(ClientFetchPlugin, SecondFunctionOfANameStopsTheRunBeforeAnythingIsWritten) {
  ClientRun run(test::fixture("duplicate_operation_id.yaml"));
  EXPECT_THAT([&] { run.run(); },
              ThrowsMessage<std::runtime_error>(StrEq("Function already exists listPets")));
  // No write happened at all, so names are checked before any module is written.
  EXPECT_THAT(run.written().order, IsEmpty());
}

// The exported function names of the actions module, in order.
std::vector<std::string> functionNames(std::string const& actions) {
  std::string const head = "export async function ";
  std::vector<std::string> names;
  for (auto at = actions.find(head); at != std::string::npos; at = actions.find(head, at + 1)) {
    auto const start = at + head.size();
    // The name is the text between the declaration head and the first following '('.
    names.push_back(actions.substr(start, actions.find('(', start) - start));
  }
  return names;
}

TEST(ClientFetchPlugin, NamesThatCollideOrVanishOnceMappedGiveDistinctFunctions) {
  ClientRun run(test::fixture("colliding_names.yaml"));
  run.run();
  // In operation order; names from operationIds are assigned before names from paths.
  EXPECT_THAT(functionNames(run.file("actions.ts")),
              ElementsAre("get", "delete_", "get_a_2", "get_a", "______", "_______2",
                          "get_items_id_json", "get_repositories_workspace",
                          "delete_repositories_workspace", "get_repositories_workspace_2"));
}

// A function named like an import would clash with it; the fixture's module imports every helper.
TEST(ClientFetchPlugin, EveryNameTheActionsModuleImportsIsReserved) {
  ClientRun run(test::fixture("requests.yaml"));
  ::testing::internal::CaptureStdout();
  run.run();
  ::testing::internal::GetCapturedStdout();
  std::string const& actions = run.file("actions.ts");
  // 9 is the length of "import { ", so this assumes actions.ts opens with its utils import on a
  // single line.
  std::string const names = actions.substr(9, actions.find(" } from \"./utils\";") - 9);
  std::vector<std::string> imports;
  for (std::size_t start = 0; start < names.size();) {
    // The last name has no ", " after it; find returns npos, min clamps it to the end, and start
    // then passes the size and ends the loop.
    std::size_t const end = std::min(names.find(", ", start), names.size());
    imports.push_back(names.substr(start, end - start));
    start = end + 2;
  }
  // The fixture's operations make the module import all 18 helpers.
  EXPECT_EQ(imports.size(), 18U);
  // Each imported helper must be reserved, so mapping it only appends an underscore and no
  // function can shadow an import.
  for (std::string const& name : imports) EXPECT_EQ(toFunctionName(name), name + "_");
}

}  // namespace
}  // namespace corvane::openapi_generator::client_fetch
