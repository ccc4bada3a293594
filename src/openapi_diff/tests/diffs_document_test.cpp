/*
 * Exercises the whole-document comparison: spec version, info with contact and license, servers
 * and their variables, tags, security requirements, paths, operations, referenced path items,
 * webhooks and extensions. Tests call `diff`, whose lines keep the severity word. Some then look
 * at `changes()` and at the read results kept by the fixture, to check which node and source
 * position a change is attached to. Several cases pin the order of output: additions, then
 * removals, then modifications.
 */
#include <string>

#include <gtest/gtest.h>

#include "corvane/openapi/info.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "diffs_helper.h"

namespace corvane::openapi_diff {
namespace {

using test::Lines;

// Adds nothing to test::DiffTest.
class DocumentDiffTest : public test::DiffTest {};

TEST_F(DocumentDiffTest, EqualDocumentsYieldNothing) {
  // Touches info, contact, license, a templated server with an enum variable, a tag with external
  // docs, a tag reference and a parameter, so comparing the text with itself shows that none of
  // these report on equal input.
  std::string const text = R"(
info: {title: Pets, version: '1', contact: {email: a@b.c}, license: {name: MIT}}
servers: [{url: 'https://a.example/{v}', variables: {v: {default: v1, enum: [v1, v2]}}}]
tags: [{name: pets, externalDocs: {url: 'https://docs'}}]
paths:
  /pets:
    get:
      tags: [pets]
      parameters: [{name: limit, in: query, schema: {type: integer}}]
      responses: {'200': {description: ok}}
)";
  EXPECT_EQ(diff(text, text), Lines{});
}

TEST_F(DocumentDiffTest, VersionChangeIsRecordedFirst) {
  // The source has no info, so `complete` gives it title T and version '1', while the destination
  // has title U. Hence info and title are modified, and the specVersion change from 3.0.3 to 3.1.0
  // comes first. All three are weighed as breaking.
  EXPECT_EQ(diff("openapi: 3.0.3\npaths: {}", "openapi: 3.1.0\ninfo: {title: U, version: '1'}"),
            (Lines{"property_modified breaking specVersion", "property_modified breaking info",
                   "property_modified breaking title"}));
}

TEST_F(DocumentDiffTest, InfoContactAndLicense) {
  // A contact present only in the destination with an email: its self change then the email.
  EXPECT_EQ(diff("info: {title: T, version: '1'}",
                 "info: {title: T, version: '1', contact: {email: a@b.c}}"),
            (Lines{"property_modified non-breaking info", "property_added non-breaking contact",
                   "property_added non-breaking email"}));
  // An empty contact records only itself, which yields nothing.
  EXPECT_EQ(diff("info: {title: T, version: '1'}", "info: {title: T, version: '1', contact: {}}"),
            Lines{});
  // Two changes at once: the license name changes from MIT to Apache, and the version from '1' to
  // '2'. The license lines come before the version line, and the version change carries severity
  // "none".
  EXPECT_EQ(diff("info: {title: T, version: '1', license: {name: MIT}}",
                 "info: {title: T, version: '2', license: {name: Apache}}"),
            (Lines{"property_modified breaking info", "property_modified breaking license",
                   "property_modified breaking name", "property_modified none version"}));
}

TEST_F(DocumentDiffTest, ServersMatchByUrl) {
  // Reordered servers are kept; a changed url is one added (new index) before one removed.
  EXPECT_EQ(diff("servers: [{url: 'https://a'}, {url: 'https://b'}]",
                 "servers: [{url: 'https://b'}, {url: 'https://a'}]"),
            Lines{});
  // Servers a,b become b,c. b is matched by url and says nothing, c is added at index 1 of the new
  // list, and a is removed from index 0 of the old list.
  Lines const lines = diff("servers: [{url: 'https://a'}, {url: 'https://b'}]",
                           "servers: [{url: 'https://b'}, {url: 'https://c'}]");
  // Each server element line is followed by one property line. Indices 1 and 3 are left unchecked.
  ASSERT_EQ(lines.size(), 4U);
  // substr lengths 13 and 15 are exactly the lengths of "element_added" and "element_removed".
  EXPECT_EQ(lines[0].substr(0, 13), "element_added");
  EXPECT_TRUE(lines[0].ends_with("servers #1")) << lines[0];
  EXPECT_EQ(lines[2].substr(0, 15), "element_removed");
  EXPECT_TRUE(lines[2].ends_with("servers #0")) << lines[2];
  // The element changes of the document's list sit on the destination document.
  EXPECT_EQ(changes()[0].node, destRoot());
  EXPECT_EQ(changes()[2].node, destRoot());
}

TEST_F(DocumentDiffTest, ServerVariablesAndEnums) {
  // Renaming the variable changes the url template from {x} to {y}, and servers match by url.
  Lines const renamed = diff("servers: [{url: 'https://a/{x}', variables: {x: {default: d}}}]",
                             "servers: [{url: 'https://a/{y}', variables: {y: {default: d}}}]");
  // Different urls: the whole server is added and removed.
  ASSERT_FALSE(renamed.empty());
  EXPECT_TRUE(renamed[0].starts_with("element_added")) << renamed[0];

  // The url and default are equal. The enum goes from [a, b] to [b, c]: b is kept, c is added at
  // new index 1, and a is removed from old index 0.
  Lines const lines =
      diff("servers: [{url: 'https://a/{x}', variables: {x: {default: b, enum: [a, b]}}}]",
           "servers: [{url: 'https://a/{x}', variables: {x: {default: b, enum: [b, c]}}}]");
  // Expects four lines: the server, the variable x, then the enum addition and removal.
  ASSERT_EQ(lines.size(), 4U) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lines[0].starts_with("element_modified")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("key_modified") && lines[1].ends_with("variables x"))
      << lines[1];
  EXPECT_TRUE(lines[2].starts_with("element_added") && lines[2].ends_with("enum #1")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("element_removed") && lines[3].ends_with("enum #0")) << lines[3];
  // The same enum values in another order report nothing, so enum values match by value rather
  // than by position.
  EXPECT_EQ(diff("servers: [{url: 'https://a/{x}', variables: {x: {default: b, enum: [a, b]}}}]",
                 "servers: [{url: 'https://a/{x}', variables: {x: {default: b, enum: [b, a]}}}]"),
            Lines{});
}

TEST_F(DocumentDiffTest, TagsMatchByName) {
  // Tags a and b (with external docs) become b and c. b is matched by name and has lost its
  // externalDocs.
  Lines const lines = diff("tags: [{name: a}, {name: b, externalDocs: {url: 'https://d'}}]",
                           "tags: [{name: b}, {name: c}]");
  // Seven lines: c added with its name, a removed with its name (index 3 left unchecked), then b
  // modified with externalDocs and its url removed.
  ASSERT_EQ(lines.size(), 7U) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lines[0].starts_with("element_added") && lines[0].ends_with("tags #1")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("property_added") && lines[1].ends_with(" name")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("element_removed") && lines[2].ends_with("tags #0")) << lines[2];
  // The kept tag b is reported at index 0, its position in the new list, not at index 1 as in the
  // old one.
  EXPECT_TRUE(lines[4].starts_with("element_modified") && lines[4].ends_with("tags #0"))
      << lines[4];
  EXPECT_TRUE(lines[5].starts_with("property_removed") && lines[5].ends_with("externalDocs"))
      << lines[5];
  EXPECT_TRUE(lines[6].starts_with("property_removed") && lines[6].ends_with(" url")) << lines[6];
}

TEST_F(DocumentDiffTest, SecurityRequirementsMatchByPosition) {
  // Defines an HTTP basic scheme A and an OAuth2 scheme B with scopes r and w, shared by every
  // document in this test.
  std::string const schemes =
      "components: {securitySchemes: {A: {type: http, scheme: basic}, "
      "B: {type: oauth2, flows: {implicit: {authorizationUrl: 'https://x', scopes: {r: read, w: "
      "write}}}}}}\n";
  Lines const lines =
      diff(schemes + "security: [{A: []}, {B: [r]}]", schemes + "security: [{B: [r]}]");
  // Position 0 compares A with B, position 1 compares B with nothing.
  ASSERT_EQ(lines.size(), 5U) << ::testing::PrintToString(lines);
  // At position 0, B is added and A removed inside the same requirement.
  EXPECT_TRUE(lines[0].starts_with("element_modified") && lines[0].ends_with("#0")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("property_added")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("property_removed")) << lines[2];
  // Position 1 only exists in the source, so the whole requirement is removed along with its B
  // entry.
  EXPECT_TRUE(lines[3].starts_with("element_removed") && lines[3].ends_with("#1")) << lines[3];
  EXPECT_TRUE(lines[4].starts_with("property_removed")) << lines[4];
  // The removed requirement's scheme change is reported on no node.
  EXPECT_EQ(changes()[4].node, nullptr);

  // One more OAuth scope for a listed scheme: one modification; another order: nothing.
  Lines const scopes = diff(schemes + "security: [{B: [r]}]", schemes + "security: [{B: [r, w]}]");
  // Expects the element line for requirement 0, then the modification of B's scope list.
  ASSERT_EQ(scopes.size(), 2U) << ::testing::PrintToString(scopes);
  EXPECT_TRUE(scopes[1].starts_with("property_modified")) << scopes[1];
  // Reordering scopes reports nothing, so scopes match by value rather than by position.
  EXPECT_EQ(diff(schemes + "security: [{B: [r, w]}]", schemes + "security: [{B: [w, r]}]"),
            Lines{});
}

TEST_F(DocumentDiffTest, PathsInThreePasses) {
  // Renames the template variable of /a and adds a summary to /b's get.
  Lines const lines = diff(R"(
paths:
  /a/{id}: {get: {responses: {'200': {description: ok}}}}
  /b: {get: {responses: {'200': {description: ok}}}}
)",
                           R"(
paths:
  /a/{petId}: {get: {responses: {'200': {description: ok}}}}
  /b: {get: {summary: S, responses: {'200': {description: ok}}}}
)");
  // Keeps only the lines about path keys, dropping the operation and property lines beneath them.
  Lines heads;
  for (std::string const& line : lines)
    if (line.find(" paths ") != std::string::npos) heads.push_back(line);
  // The two /a templates are not matched, so there are three head lines: one added, one removed
  // and one modified.
  ASSERT_EQ(heads.size(), 3U) << ::testing::PrintToString(lines);
  // Additions are located in the destination, removals in the source.
  openapi::Paths const* newPaths = destRoot()->paths();
  openapi::Paths const* oldPaths = sourceRoot()->paths();
  // The first change is the new path. Its position is that of the destination path item, and it
  // hangs on the destination Paths node.
  EXPECT_EQ(changes()[0].pos, destPos(newPaths->item("/a/{petId}")));
  EXPECT_EQ(changes()[0].node, newPaths);
  EXPECT_TRUE(changes()[0].pos.isSet());
  // Every removed path key takes its position from the source item, never from the destination
  // item that replaced it.
  for (Change const& change : changes())
    if (change.type == ChangeType::key_removed && change.configKey == ConfigKey::paths) {
      EXPECT_EQ(change.pos, sourcePos(oldPaths->item("/a/{id}")));
      EXPECT_NE(change.pos, destPos(newPaths->item("/a/{petId}")));
    }
  // Heads come in three passes: additions, then removals, then modifications.
  EXPECT_TRUE(heads[0].starts_with("key_added") && heads[0].ends_with("/a/{petId}")) << heads[0];
  EXPECT_TRUE(heads[1].starts_with("key_removed") && heads[1].ends_with("/a/{id}")) << heads[1];
  EXPECT_TRUE(heads[2].starts_with("key_modified") && heads[2].ends_with("/b")) << heads[2];
}

TEST_F(DocumentDiffTest, OperationsInMethodOrder) {
  // The source has get and delete. The destination has post, put and get, with get now deprecated.
  Lines const lines = diff(R"(
paths:
  /p:
    get: {responses: {'200': {description: ok}}}
    delete: {responses: {'200': {description: ok}}}
)",
                           R"(
paths:
  /p:
    post: {operationId: create, responses: {'200': {description: ok}}}
    put: {responses: {'200': {description: ok}}}
    get: {deprecated: true, responses: {'200': {description: ok}}}
)");
  // Keeps only operation-level head lines.
  Lines operations;
  for (std::string const& line : lines)
    if (line.find(" operations ") != std::string::npos) operations.push_back(line);
  ASSERT_EQ(operations.size(), 4U) << ::testing::PrintToString(lines);
  // put is listed before post. This is neither the destination's order nor alphabetical order, so
  // added operations follow a fixed method order.
  EXPECT_TRUE(operations[0].starts_with("key_added") && operations[0].ends_with(" put"));
  EXPECT_TRUE(operations[1].starts_with("key_added") && operations[1].ends_with(" post"));
  EXPECT_TRUE(operations[2].starts_with("key_removed") && operations[2].ends_with(" delete"));
  EXPECT_TRUE(operations[3].starts_with("key_modified") && operations[3].ends_with(" get"));
  // The last line belongs to get's deprecated flag, which has turned true and is weighed as
  // breaking.
  EXPECT_EQ(lines.back(), "property_modified breaking deprecated");
}

TEST_F(DocumentDiffTest, ReferencedPathItemsCompareByContent) {
  // The same item text is used inline in the source and as a path-item component in the
  // destination.
  std::string const item = "{get: {responses: {'200': {description: ok}}}}";
  // The destination's /p only refers to component P, and its resolved content equals the inline
  // item.
  Lines const lines =
      diff("paths: {/p: " + item + "}",
           "paths: {/p: {$ref: '#/components/pathItems/P'}}\ncomponents: {pathItems: {P: " + item +
               "}}");
  // Only the new component entry reports; the path compares equal.
  for (std::string const& line : lines)
    EXPECT_EQ(line.find(" paths "), std::string::npos) << ::testing::PrintToString(lines);
  ASSERT_FALSE(lines.empty());
  // The new component entry is the first line and is weighed as non-breaking.
  EXPECT_EQ(lines[0], "key_added non-breaking pathItems P");
  // The source gains only an info from `complete`. An empty paths map and no paths at all compare
  // equal.
  EXPECT_EQ(diff("paths: {}", "info: {title: T, version: '1'}"), Lines{});
}

TEST_F(DocumentDiffTest, WebhooksAndExtensions) {
  // In the source, x-a is only present there, x-b has members p and q, x-c is a list, and webhooks
  // is empty. In the destination, x-b has the same members in another order, x-c becomes a map,
  // x-d is new, and webhook ping is added.
  Lines const lines = diff("x-a: 1\nx-b: {p: 1, q: 2}\nx-c: [1]\nwebhooks: {}",
                           "x-b: {q: 2, p: 1}\nx-c: {}\nx-d: 1\n"
                           "webhooks: {ping: {post: {responses: {'200': {description: ok}}}}}");
  ASSERT_GE(lines.size(), 3U) << ::testing::PrintToString(lines);
  // The added webhook is the first line.
  EXPECT_TRUE(lines[0].starts_with("key_added") && lines[0].ends_with("webhooks ping"))
      << ::testing::PrintToString(lines);
  // Takes the extension changes from the full change list through isExtensionType. Their `name`
  // holds the extension key.
  Lines extensions;
  for (Change const& change : changes())
    if (isExtensionType(change.type))
      extensions.push_back(changeTypeToString(change.type) + " " + change.name);
  // Added in name order, then removed, then modified; members in another order are equal.
  EXPECT_EQ(extensions,
            (Lines{"extension_added x-d", "extension_removed x-a", "extension_modified x-c"}))
      << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace corvane::openapi_diff
