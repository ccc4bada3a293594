/*
 * Checks how Server turns the placeholders in its URL text into named ServerVariable children,
 * both from the constructor and from setUrl. Each parameterized row gives a URL and then either
 * the names expected back from variables() or the exact runtime_error message. The remaining cases
 * check four things. Calling setUrl with identical text keeps the variables and their values,
 * while new text rebuilds them. A failing setUrl leaves the server as it was. hasEnum matches only
 * the exact spelling.
 */
#include "corvane/openapi/server.h"

#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Copies the names in the order variables() yields them; the ListedInByteOrder row shows that this
// order is byte order, not the order of the placeholders in the URL.
std::vector<std::string> variableNames(Server const& server) {
  std::vector<std::string> names;
  for (auto const& entry : server.variables()) names.push_back(entry.first);
  return names;
}

struct UrlCase {
  char const* name;
  char const* url;
  std::vector<std::string> variables;
  char const* error;  // null when the URL parses
};

class ServerUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ServerUrlTest, DerivesVariablesFromPlaceholders) {
  UrlCase const& row = GetParam();
  if (row.error != nullptr) {
    EXPECT_THAT([&] { Server(nullptr, row.url); },
                ThrowsMessage<std::runtime_error>(StrEq(row.error)));
    return;
  }
  Server server(nullptr, row.url);
  EXPECT_EQ(variableNames(server), row.variables);
  for (auto const& entry : server.variables()) EXPECT_EQ(entry.second->parent(), &server);
}

// In "/{a{b}/c" a second opening brace does not start a new placeholder, so the name runs to the
// first closing brace; a brace that is never closed, or a closing brace with no opener, stays
// plain text.
UrlCase const kUrlCases[] = {
    {"NoBraces", "https://example.com/v1", {}, nullptr},
    {"ListedInByteOrder", "{scheme}://{host}/v{version}", {"host", "scheme", "version"}, nullptr},
    {"DuplicateName", "{a}/{a}", {}, "Duplicate server variable name: a"},
    {"EmptyName", "/x/{}", {}, "Empty variable name"},
    {"OpeningBraceBelongsToTheName", "/{a{b}/c", {"a{b"}, nullptr},
    {"UnclosedBraceIsText", "/{a/b", {}, nullptr},
    {"LoneClosingBraceIsText", "/a}/{b}", {"b"}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Urls, ServerUrlTest, ::testing::ValuesIn(kUrlCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Server, SameUrlKeepsTheVariablesAndAnotherTextRebuildsThem) {
  Server server(nullptr, "https://{host}");
  server.variable("host")->setDefaultValue("example.com");
  // The text is identical to the current URL, so the variable and the default just set on it
  // survive.
  server.setUrl("https://{host}");
  EXPECT_EQ(server.variable("host")->defaultValue(), "example.com");
  // Different text rebuilds the variables, so "host" comes back with an empty default even though
  // the name is unchanged.
  server.setUrl("http://{host}");
  EXPECT_EQ(server.url(), "http://{host}");
  EXPECT_EQ(server.variable("host")->defaultValue(), "");
}

TEST(Server, AFailedSetUrlChangesNothing) {
  Server server(nullptr, "https://{host}");
  ServerVariable* const host = server.variable("host");
  host->setDefaultValue("example.com");
  EXPECT_THAT([&] { server.setUrl("https://{port}/{port}"); },
              ThrowsMessage<std::runtime_error>(StrEq("Duplicate server variable name: port")));
  EXPECT_EQ(server.url(), "https://{host}");
  EXPECT_EQ(variableNames(server), std::vector<std::string>{"host"});
  EXPECT_EQ(server.variable("host"), host);
  EXPECT_EQ(host->defaultValue(), "example.com");
}

TEST(ServerVariable, HasEnumIsExact) {
  Server server(nullptr, "{v}");
  ServerVariable* const variable = server.variable("v");
  variable->enumValues() = {"A", "b"};
  EXPECT_TRUE(variable->hasEnum("A"));
  EXPECT_TRUE(variable->hasEnum("b"));
  EXPECT_FALSE(variable->hasEnum("a"));
  EXPECT_FALSE(variable->hasEnum("B"));
}

}  // namespace
}  // namespace corvane::openapi
