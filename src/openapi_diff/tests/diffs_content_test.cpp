/*
 * Checks how responses, media types, headers, parameter content, links and examples compare. Each
 * test diffs two small YAML documents built around one GET /p operation and matches the summary
 * lines that `kinds` returns, which leave out the severity word. `withResponses` builds the
 * documents, and `inner` drops the path and operation lines so that expectations start at the
 * response. Across these cases, additions are listed before removals of the same kind, and
 * unchanged members produce no line.
 */
#include <string>

#include <gtest/gtest.h>

#include "diffs_helper.h"

namespace corvane::openapi_diff {
namespace {

using test::Lines;

// GET /p answering `responses` (YAML flow members).
std::string withResponses(std::string const& responses, std::string const& extra = "") {
  // `extra` goes on its own line after the paths map. For example, withResponses("'200':
  // {description: ok}") yields "paths: {/p: {get: {responses: {'200': {description: ok}}}}}\n".
  // The fixture's `complete` adds openapi and info, since neither is written here.
  return "paths: {/p: {get: {responses: {" + responses + "}}}}\n" + extra;
}

// The lines below the operation's own line.
Lines inner(Lines lines) {
  // EXPECT_GE records a failure but does not stop the test. The guard on the next line keeps erase
  // from running past the end when fewer than two lines came back. For example, three lines ending
  // in "key_modified responses 200" leave only that last one.
  EXPECT_GE(lines.size(), 2U);
  if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
  return lines;
}

// Adds nothing to test::DiffTest. Each test relies on its `diff`/`kinds` and on the read results
// it keeps for later inspection.
class ContentDiffTest : public test::DiffTest {};

// Responses are keyed by status code, so a changed description under the same code gives one
// chain: path, operation, response 200, description.
TEST_F(ContentDiffTest, ResponsesMatchByCode) {
  EXPECT_EQ(
      kinds(withResponses("'200': {description: ok}"), withResponses("'200': {description: fine}")),
      (Lines{"key_modified paths /p", "key_modified operations get", "key_modified responses 200",
             "property_modified description"}));
  // Codes 200 and 201 do not match, so 201 is added with its description before 200 is removed
  // with its own.
  EXPECT_EQ(inner(kinds(withResponses("'200': {description: ok}"),
                        withResponses("'201': {description: ok}"))),
            (Lines{"key_added responses 201", "property_added description",
                   "key_removed responses 200", "property_removed description"}));
}

TEST_F(ContentDiffTest, MediaTypesSchemasAndEncodings) {
  // S holds the same content as the inline schema in the first document, so resolving the
  // reference leaves nothing to report.
  std::string const schemas = "components: {schemas: {S: {type: string}}}";
  // An inline schema against a reference to one of equal content: nothing.
  EXPECT_EQ(kinds(withResponses("'200': {description: ok, content: {a/b: {schema: {type: "
                                "string}}}}",
                                schemas),
                  withResponses("'200': {description: ok, content: {a/b: {schema: {$ref: "
                                "'#/components/schemas/S'}}}}",
                                schemas)),
            Lines{});
  // An added encoding reports its style even when the document writes none.
  EXPECT_EQ(
      inner(kinds(withResponses("'200': {description: ok, content: {a/b: {}}}"),
                  withResponses("'200': {description: ok, content: {a/b: {encoding: {f: "
                                "{contentType: text/plain}}}}}"))),
      (Lines{"key_modified responses 200", "key_modified content a/b", "key_added encoding f",
             "property_added contentType", "property_added style", "property_added explode"}));
}

// A header's schema type is reported as an element at index 0, so the schema's `type` appears as a
// list here.
TEST_F(ContentDiffTest, HeadersAndTheirSchemaOrContent) {
  // A header only in the destination reports required only when it is true.
  EXPECT_EQ(inner(kinds(withResponses("'200': {description: ok}"),
                        withResponses("'200': {description: ok, headers: {H: {schema: {type: "
                                      "string}}}}"))),
            (Lines{"key_modified responses 200", "key_added headers H", "property_added schema",
                   "element_added type #0"}));
  // Switching from schema to content: the schema is removed, the media type added.
  EXPECT_EQ(
      inner(kinds(withResponses("'200': {description: ok, headers: {H: {schema: {type: "
                                "string}}}}"),
                  withResponses("'200': {description: ok, headers: {H: {content: {text/"
                                "plain: {schema: {type: string}}}}}}"))),
      (Lines{"key_modified responses 200", "key_modified headers H", "property_removed schema",
             "element_removed type #0", "key_added content text/plain", "property_added schema",
             "element_added type #0"}));
}

TEST_F(ContentDiffTest, ParameterContentRenamed) {
  // Builds a query parameter q whose content has one media type named by `type`, each with a
  // string schema. The two documents differ only in that name.
  auto const document = [](std::string const& type) {
    return "paths: {/p: {get: {parameters: [{name: q, in: query, content: {" + type +
           ": {schema: {type: string}}}}], responses: {'200': {description: ok}}}}}";
  };
  // The parameter matches by name and location, so it stays at element 0 and only its content
  // entries change.
  Lines const lines = kinds(document("a/x"), document("a/y"));
  // The new name is added before the old one is removed.
  EXPECT_EQ(inner(lines),
            (Lines{"element_modified parameters #0", "key_added content a/y",
                   "property_added schema", "element_added type #0", "key_removed content a/x",
                   "property_removed schema", "element_removed type #0"}));
}

TEST_F(ContentDiffTest, Links) {
  // `link` leaves the parameters map open. Each call closes it with "}}}}", which ends parameters,
  // L, links and the 200 response in turn.
  std::string const link = "'200': {description: ok, links: {L: {operationId: x, parameters: ";
  // b is unchanged and reports nothing. c is added, and a's runtime expression changes from path
  // to query. The added key is listed before the modified one.
  EXPECT_EQ(inner(kinds(withResponses(link + "{a: '$request.path.id', b: 1}}}}"),
                        withResponses(link + "{a: '$request.query.id', b: 1, c: 2}}}}"))),
            (Lines{"key_modified responses 200", "key_modified links L", "key_added parameters c",
                   "key_modified parameters a"}));
}

TEST_F(ContentDiffTest, ExamplesEmbeddedAndNamed) {
  // Wraps `examples` as members of the a/b media type under response 200.
  auto const document = [](std::string const& examples) {
    return withResponses("'200': {description: ok, content: {a/b: {" + examples + "}}}");
  };
  // From an embedded value to named examples: the value is removed, each example added.
  EXPECT_EQ(inner(kinds(document("example: 1"), document("examples: {e: {value: 1}}"))),
            (Lines{"key_modified responses 200", "key_modified content a/b",
                   "property_removed example", "key_added examples e", "property_added value"}));
  // Only value differs, so the named example e is modified and its equal summary is silent.
  EXPECT_EQ(inner(kinds(document("examples: {e: {summary: s, value: 1}}"),
                        document("examples: {e: {summary: s, value: 2}}"))),
            (Lines{"key_modified responses 200", "key_modified content a/b",
                   "key_modified examples e", "property_modified value"}));
  // document("") gives an empty media type a/b on both sides, which compares equal.
  EXPECT_EQ(kinds(document(""), document("")), Lines{});
}

}  // namespace
}  // namespace corvane::openapi_diff
