/*
 * Tests how the comparison walks the components section, using DiffTest's kinds to list each
 * change as its type, the property it concerns and, for map entries or list items, the entry name
 * or index. Each case wraps its maps with withComponents and compares the expected listing: the
 * maps are walked in a fixed order, and a parameter or security scheme whose kind changes is
 * replaced rather than modified. A scheme name differing only in case lists nothing. OAuth flows
 * and their scopes, request bodies, links and callbacks are also walked.
 */
#include <string>

#include <gtest/gtest.h>

#include "diffs_helper.h"

namespace corvane::openapi_diff {
namespace {

using test::Lines;

// Nests the given YAML under a top-level components key; callers indent each map by two spaces so
// it becomes a member of components.
std::string withComponents(std::string const& components) {
  return "components:\n" + components + "\n";
}

class ComponentsDiffTest : public test::DiffTest {};

TEST_F(ComponentsDiffTest, MapsInFixedOrder) {
  // The document lists the maps in another order; the walk takes its own.
  Lines const lines = kinds(withComponents("  schemas: {}"), withComponents(R"(
  pathItems: {P: {summary: s}}
  headers: {H: {description: d}}
  schemas: {S: {type: string}}
  examples: {E: {summary: s}})"));
  // The walk goes schemas, examples, headers, pathItems whatever order the document gives, and
  // each added entry brings its members' additions right after it.
  EXPECT_EQ(lines,
            (Lines{"key_added schemas S", "element_added type #0", "key_added examples E",
                   "property_added summary", "key_added headers H", "property_added description",
                   "key_added pathItems P", "property_added summary"}));
  // Identical components list no change at all.
  EXPECT_EQ(kinds(withComponents("  schemas: {S: {type: string}}"),
                  withComponents("  schemas: {S: {type: string}}")),
            Lines{});
}

TEST_F(ComponentsDiffTest, ParameterMovedToAnotherLocationIsReplaced) {
  Lines const lines = kinds(withComponents("  parameters: {P: {name: a, in: query}}"),
                            withComponents("  parameters: {P: {name: a, in: header}}"));
  // Moving the parameter from query to header lists it as added first and then removed, rather
  // than modified.
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines.front(), "key_added parameters P");
  Lines heads;
  // Keeps only the lines for the parameter entry itself, dropping those for the members of the
  // added and removed parameter.
  for (std::string const& line : lines)
    if (line.ends_with("parameters P")) heads.push_back(line);
  EXPECT_EQ(heads, (Lines{"key_added parameters P", "key_removed parameters P"}));
}

TEST_F(ComponentsDiffTest, SecuritySchemes) {
  auto const schemes = [&](std::string const& scheme) {
    return withComponents("  securitySchemes: {A: " + scheme + "}");
  };
  // Changing only where an apiKey is sent lists as a modified location inside the modified scheme.
  EXPECT_EQ(kinds(schemes("{type: apiKey, name: k, in: header}"),
                  schemes("{type: apiKey, name: k, in: query}")),
            (Lines{"key_modified securitySchemes A", "property_modified location"}));
  Lines const retyped =
      kinds(schemes("{type: apiKey, name: k, in: header}"), schemes("{type: http, scheme: basic}"));
  ASSERT_GE(retyped.size(), 2U);
  // Switching a scheme from apiKey to http replaces it, so the listing opens with the new scheme's
  // addition.
  EXPECT_EQ(retyped.front(), "key_added securitySchemes A");
  EXPECT_EQ(kinds(schemes("{type: http, scheme: basic}"), schemes("{type: http, scheme: bearer}")),
            (Lines{"key_modified securitySchemes A", "property_modified scheme"}));
  // bearer and Bearer compare equal, so this pair lists nothing.
  EXPECT_EQ(kinds(schemes("{type: http, scheme: bearer}"), schemes("{type: http, scheme: Bearer}")),
            Lines{});
  EXPECT_EQ(kinds(schemes("{type: mutualTLS}"), schemes("{type: mutualTLS, description: d}")),
            (Lines{"key_modified securitySchemes A", "property_added description"}));
}

TEST_F(ComponentsDiffTest, OAuthFlowsAndScopes) {
  std::string const head = "  securitySchemes: {O: {type: oauth2, flows: {";
  std::string const password = "password: {tokenUrl: 'https://t', scopes: {r: read, w: write}}";
  Lines const added = kinds(
      withComponents(head + password + "}}}"),
      withComponents(head + password +
                     ", implicit: {authorizationUrl: 'https://a', scopes: {x: 'X', e: ''}}}}}"));
  // Adding the implicit flow lists the flow and its authorizationUrl; the expected listing has a
  // line for scope x and none for e, whose value is the empty string.
  EXPECT_EQ(added, (Lines{"key_modified securitySchemes O", "property_modified flows",
                          "property_added implicit", "property_added authorizationUrl",
                          "key_added scopes x"}));
  Lines const changed =
      kinds(withComponents(head + password + "}}}"),
            withComponents(head +
                           "password: {tokenUrl: 'https://t', scopes: {r: reading, w: write}}}}}"));
  // Only scope r's text changes, which lists as a modified key inside the password flow.
  EXPECT_EQ(changed, (Lines{"key_modified securitySchemes O", "property_modified flows",
                            "property_modified password", "key_modified scopes r"}));
}

TEST_F(ComponentsDiffTest, CallbacksLinksAndRequestBodies) {
  Lines const lines = kinds(withComponents(R"(
  requestBodies: {B: {content: {a/b: {}}}}
  links: {L: {operationId: x}})"),
                            withComponents(R"(
  requestBodies: {B: {content: {a/b: {}}, description: d}}
  links: {L: {operationId: y, server: {url: 'https://s'}}}
  callbacks: {C: {'{$url}': {summary: s}}})"));
  // The request body gains a description, the link changes its operationId and gains a server with
  // a url, and the new callback brings its expression entry and that entry's summary.
  EXPECT_EQ(lines, (Lines{"key_modified requestBodies B", "property_added description",
                          "key_modified links L", "property_modified operationId",
                          "property_added server", "property_added url", "key_added callbacks C",
                          "key_added callback {$url}", "property_added summary"}));
}

}  // namespace
}  // namespace corvane::openapi_diff
