/*
 * Checks how a single operation and its parts compare: parameters, tags, operationId, servers,
 * callbacks and request bodies, plus how path-level and operation-level parameters relate. Most
 * cases build their documents with `withOperation` and match the lines returned by `kinds`, which
 * drop the severity. `diff` is used where the severity is the point. Among the rules shown:
 * parameters match by name and location, and kept ones are reported at their index in the new
 * list; tags not declared by the document take no part; self-referring callbacks still terminate.
 */
#include <string>

#include <gtest/gtest.h>

#include "diffs_helper.h"

namespace corvane::openapi_diff {
namespace {

using test::Lines;

// Documents with one operation, GET /p, whose body is `operation` (YAML flow members).
std::string withOperation(std::string const& operation, std::string const& extra = "") {
  // The comma is only written when `operation` has members. For example,
  // withOperation("deprecated: true") yields "paths: {/p: {get: {deprecated: true, responses:
  // {'200': {description: ok}}}}}\n".
  return "paths: {/p: {get: {" + operation + (operation.empty() ? "" : ", ") +
         "responses: {'200': {description: ok}}}}}\n" + extra;
}

// Adds nothing to test::DiffTest.
class OperationDiffTest : public test::DiffTest {};

TEST_F(OperationDiffTest, AddedOperationBringsItsParts) {
  // The source path /p has no operations, so get and everything inside it are new.
  Lines const lines = kinds("paths: {/p: {}}", R"(
paths:
  /p:
    get:
      summary: S
      parameters:
        - {name: a, in: query}
        - {name: b, in: query, required: true}
      responses: {'200': {description: ok}}
)");
  // The parameters are listed last first (#1 before #0). Each reports style, name, location and
  // explode although neither writes style or explode, and only b, whose required is true, reports
  // required.
  EXPECT_EQ(lines,
            (Lines{"key_modified paths /p", "key_added operations get", "property_added summary",
                   "element_added parameters #1", "property_added required", "property_added style",
                   "property_added name", "property_added location", "property_added explode",
                   "element_added parameters #0", "property_added style", "property_added name",
                   "property_added location", "property_added explode", "key_added responses 200",
                   "property_added description"}));
}

TEST_F(OperationDiffTest, DeprecatedFlagWeighsByItsNewValue) {
  // The last line carries the weight. Setting deprecated to true is breaking, while clearing it is
  // non-breaking.
  EXPECT_EQ(diff(withOperation(""), withOperation("deprecated: true")).back(),
            "property_modified breaking deprecated");
  EXPECT_EQ(diff(withOperation("deprecated: true"), withOperation("")).back(),
            "property_modified non-breaking deprecated");
}

TEST_F(OperationDiffTest, ParametersMatchByNameAndLocation) {
  // Reordering reports nothing.
  EXPECT_EQ(kinds(withOperation("parameters: [{name: a, in: query}, {name: b, in: header}]"),
                  withOperation("parameters: [{name: b, in: header}, {name: a, in: query}]")),
            Lines{});
  // Another location is another parameter: the header one is added, then the query one removed.
  Lines const moved = kinds(withOperation("parameters: [{name: a, in: query}]"),
                            withOperation("parameters: [{name: a, in: header}]"));
  // Keeps only the parameter element lines, dropping their properties.
  Lines heads;
  for (std::string const& line : moved)
    if (line.find(" parameters ") != std::string::npos) heads.push_back(line);
  EXPECT_EQ(heads, (Lines{"element_added parameters #0", "element_removed parameters #0"}));
  // Names compare by exact bytes.
  Lines const cased = kinds(withOperation("parameters: [{name: X-Id, in: header}]"),
                            withOperation("parameters: [{name: x-id, in: header}]"));
  // A case difference alone keeps the two names from matching, so the parameter is added and
  // removed.
  EXPECT_EQ(cased.size(), 8U) << ::testing::PrintToString(cased);
  // Kept parameters carry their index in the new list.
  EXPECT_EQ(kinds(withOperation("parameters: [{name: a, in: query}, {name: b, in: query}]"),
                  withOperation("parameters: [{name: b, in: query, style: deepObject}]")),
            (Lines{"key_modified paths /p", "key_modified operations get",
                   "element_removed parameters #0", "property_removed style",
                   "property_removed name", "property_removed location", "property_removed explode",
                   "element_modified parameters #0", "property_modified style",
                   "property_modified explode"}));
}

// The path item and its get each declare a path parameter id. Changing only the path-level one
// must not show up under the operation.
TEST_F(OperationDiffTest, PathLevelAndOperationParametersStayApart) {
  auto const document = [](std::string const& style) {
    return "paths:\n  /p/{id}:\n    parameters: [{name: id, in: path, required: true" + style +
           "}]\n    get: {parameters: [{name: id, in: path, required: true}], responses: "
           "{'200': {description: ok}}}\n";
  };
  // The expected lines hold no operations entry, and the style change sits under the path's own
  // parameter list.
  Lines const lines = kinds(document(""), document(", style: label"));
  EXPECT_EQ(lines, (Lines{"key_modified paths /p/{id}", "element_modified parameters #0",
                          "property_modified style"}));
}

TEST_F(OperationDiffTest, ReferencedParametersCompareByContent) {
  // A and B are separate components with identical contents.
  std::string const components =
      "components: {parameters: {A: {name: q, in: query}, B: {name: q, in: query}}}";
  // The parameters point at different components, but their resolved contents are equal, so
  // nothing is reported.
  EXPECT_EQ(kinds(withOperation("parameters: [{$ref: '#/components/parameters/A'}]", components),
                  withOperation("parameters: [{$ref: '#/components/parameters/B'}]", components)),
            Lines{});
}

TEST_F(OperationDiffTest, TagsSecurityServersAndCallbacks) {
  // Declares both tags a and b, so the operation's tag change counts.
  std::string const declared = "tags: [{name: a}, {name: b}]\n";
  Lines const lines =
      kinds(withOperation("tags: [a], operationId: x", declared),
            withOperation("tags: [b], operationId: y, servers: [{url: 'https://s'}], "
                          "callbacks: {cb: {'{$url}': {post: {responses: "
                          "{'200': {description: ok}}}}}}",
                          declared));
  // Expected order: tags, then operationId, then the callback with its nested operation and
  // response, then the servers.
  EXPECT_EQ(
      lines,
      (Lines{"key_modified paths /p", "key_modified operations get", "element_added tags #0",
             "property_added name", "element_removed tags #0", "property_removed name",
             "property_modified operationId", "key_added callbacks cb", "key_added callback {$url}",
             "key_added operations post", "key_added responses 200", "property_added description",
             "element_added servers #0", "property_added url"}));
}

// Names the document does not declare are kept for rewriting only: adding, removing or renaming
// them changes nothing, and declared tags keep their index in the operation's list.
TEST_F(OperationDiffTest, UndeclaredTagNamesTakeNoPart) {
  // Only a is declared. x, y and z are not, so swapping them reports nothing.
  std::string const declared = "tags: [{name: a}]\n";
  EXPECT_EQ(kinds(withOperation("tags: [x]", declared), withOperation("tags: [y, z]", declared)),
            Lines{});
  // a sits at index 1 in the source list and is reported removed there. Losing x and gaining y add
  // nothing.
  EXPECT_EQ(kinds(withOperation("tags: [x, a]", declared), withOperation("tags: [y]", declared)),
            (Lines{"key_modified paths /p", "key_modified operations get",
                   "element_removed tags #1", "property_removed name"}));
}

TEST_F(OperationDiffTest, RecursiveCallbacksEnd) {
  auto const document = [](std::string const& summary) {
    // Component callback C has a post whose own callback `again` refers back to C.
    return "components:\n  callbacks:\n    C:\n      '{$url}':\n        summary: " + summary +
           "\n        post:\n          callbacks: {again: {$ref: '#/components/callbacks/C'}}\n"
           "          responses: {'200': {description: ok}}\n";
  };
  Lines const lines = kinds(document("a"), document("b"));
  // Only the summary change appears. The self-reference adds no further lines, so the comparison
  // stops rather than following C again.
  EXPECT_EQ(lines, (Lines{"key_modified callbacks C", "key_modified callback {$url}",
                          "property_modified summary"}));
}

TEST_F(OperationDiffTest, RequestBodies) {
  // `body` leaves the request body map open, so each call can add members before closing it.
  std::string const body = "requestBody: {content: {application/json: {schema: {type: object}}}";
  EXPECT_EQ(kinds(withOperation(body + "}"), withOperation(body + ", required: true}")),
            (Lines{"key_modified paths /p", "key_modified operations get",
                   "property_modified requestBody", "property_modified required"}));
  // The source operation has no request body. The new body's required: true is the last line and
  // is weighed as breaking.
  Lines const added = diff(withOperation(""), withOperation(body + ", required: true}"));
  EXPECT_EQ(added.back(), "property_added breaking required") << ::testing::PrintToString(added);
}

}  // namespace
}  // namespace corvane::openapi_diff
