/*
 * Tests of OpenAPIReadResult, the record a read keeps beside its model: the source value and
 * position of each model node, the JSON pointer of a node, the order of properties as the source
 * had them, and the lookup from a pointer back to a node. Some tests fill an empty result by hand
 * through addMapping and query it directly; the others read kDocument through readJson and check
 * what the reader recorded.
 */
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/tag.h"
#include "reader_test_support.h"

namespace corvane::openapi {
namespace {

using reader_test::readJson;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The tag name holds both "/" and "~" so that pointer escaping shows, and schema "B" comes before
// "A" so that a recorded order can only come from the source, not from sorting.
constexpr char const* kDocument = R"({
  "openapi": "3.1.0",
  "info": {"title": "T", "version": "1"},
  "tags": [{"name": "a/b~c"}],
  "components": {"schemas": {"B": {}, "A": {}}}
})";

// With nothing mapped, position, source value and property order answer invalid, null or empty for
// an unknown node and for null, and clearing an unknown node does nothing; only jsonPointer throws
// std::out_of_range, and findNode("") is null because no root was read.
TEST(ReadResult, AnEmptyResultAnswersUnmappedNodesQuietlyExceptForPointers) {
  OpenAPIReadResult result;
  OpenAPI document;
  EXPECT_EQ(result.nodePos(&document), Pos::invalid());
  EXPECT_EQ(result.nodePos(nullptr), Pos::invalid());
  EXPECT_EQ(result.sourceValue(&document), nullptr);
  EXPECT_EQ(result.sourceValue(nullptr), nullptr);
  EXPECT_THAT(result.propOrder(nullptr), IsEmpty());
  EXPECT_THAT(result.propOrder(&document), IsEmpty());
  EXPECT_THAT(result.propOrder(&document, "schemas"), IsEmpty());
  result.clearPropOrder(&document);
  EXPECT_THROW(result.jsonPointer(&document), std::out_of_range);
  EXPECT_THROW(result.jsonPointer(&document, "info"), std::out_of_range);
  EXPECT_EQ(result.findNode(""), nullptr);
}

// Mapping the same node, or the same node and property, twice replaces the entry rather than
// adding one, so each list still holds a single mapping to the second value.
TEST(ReadResult, RecordingANodeAgainKeepsTheLaterValue) {
  OpenAPIReadResult result;
  OpenAPI document;
  jv::JV first;
  jv::JV second;
  result.addMapping(&document, &first);
  result.addMapping(&document, &second);
  result.addMapping(&document, "schemas", &first);
  result.addMapping(&document, "schemas", &second);
  EXPECT_EQ(result.sourceValue(&document), &second);
  ASSERT_EQ(result.nodeMappings.size(), 1u);
  EXPECT_EQ(result.nodeMappings.front(), OpenAPIReadResult::NodeMapping(&document, &second));
  EXPECT_EQ(result.propertyMappings.size(), 1u);
  EXPECT_EQ(result.propertyMappings.begin()->second, &second);
}

TEST(ReadResult, PointersOfReadNodesEscapeTheAddedName) {
  auto const result = readJson(kDocument);
  OpenAPI const* document = result->openapi.get();
  EXPECT_EQ(result->jsonPointer(document), "");
  EXPECT_EQ(result->jsonPointer(document, "info"), "/info");
  Tag const* tag = document->tags().front().get();
  EXPECT_EQ(result->jsonPointer(tag), "/tags/0");
  EXPECT_EQ(result->jsonPointer(tag, "a/b~c"), "/tags/0/a~1b~0c");
  EXPECT_EQ(result->nodePos(document->info()), (Pos{3, 11}));
}

// Only values the reader turned into model nodes are found: "/info/title" is a plain string and
// "/components/schemas" a map inside Components, so both give null, as an absent path does.
TEST(ReadResult, FindNodeAnswersOnlyValuesThatBecameModelNodes) {
  auto const result = readJson(kDocument);
  EXPECT_EQ(result->findNode(""), result->openapi.get());
  EXPECT_EQ(result->findNode("/info"), result->openapi->info());
  EXPECT_EQ(result->findNode("/info/title"), nullptr);
  EXPECT_EQ(result->findNode("/components/schemas"), nullptr);
  EXPECT_EQ(result->findNode("/nowhere"), nullptr);
}

// Clearing the property order leaves the node's position in place, here (1, 1) for the root.
TEST(ReadResult, PropertyOrdersFollowTheSourceUntilCleared) {
  auto const result = readJson(kDocument);
  OpenAPI const* document = result->openapi.get();
  EXPECT_THAT(result->propOrder(document), ElementsAre("openapi", "info", "tags", "components"));
  EXPECT_THAT(result->propOrder(document->components(), "schemas"), ElementsAre("B", "A"));
  result->clearPropOrder(document);
  EXPECT_THAT(result->propOrder(document), IsEmpty());
  EXPECT_EQ(result->nodePos(document), (Pos{1, 1}));
}

// Only the shape of each dump line is checked, a type name with its address and the kind of the
// source value it maps to, since the addresses change from run to run.
TEST(ReadResult, DumpListsNodesByTypeAndPropertiesByName) {
  auto const result = readJson(R"({"info": {"title": "T"}, "openapi": "3.1.0"})");
  std::ostringstream out;
  result->dumpMappings(out);
  EXPECT_THAT(out.str(), HasSubstr("Info@0x"));
  EXPECT_THAT(out.str(), HasSubstr(" -> object@0x"));
}

TEST(ReadResult, NodeTypeNamesSpellTheSchemeKindsAsTheDocumentsDo) {
  EXPECT_EQ(nodeTypeToString(NodeType::OpenAPI), "OpenAPI");
  EXPECT_EQ(nodeTypeToString(NodeType::HttpSecurityScheme), "HttpSecurityScheme");
  EXPECT_EQ(nodeTypeToString(NodeType::MutualTlsSecurityScheme), "MutualTlsSecurityScheme");
  EXPECT_EQ(nodeTypeToString(NodeType::SecurityRequirement), "SecurityRequirement");
}

}  // namespace
}  // namespace corvane::openapi
