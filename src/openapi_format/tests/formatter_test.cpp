/*
 * Tests Formatter end to end. Each case parses a JSON or YAML text, writes it through process in
 * an output format, then parses the output again and reads the key order of chosen objects by JSON
 * Pointer. The cases check that a new formatter keeps source order and that the recommended preset
 * and a sorted default reorder only objects that have a kind. They also cover how fixed lists
 * treat absent and repeated keys, escaped keys, indentation widths, and that process leaves the
 * configuration unchanged. The last cases cover null sections and documents without a root.
 */
#include "corvane/openapi_format/formatter.h"

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::openapi_format {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

std::unique_ptr<jv::JVDoc> read(std::string const& text, FileFormat format) {
  return jv::readString(text, format);
}

std::string format(Formatter const& formatter, std::string const& text, FileFormat input,
                   FileFormat output) {
  // The document must stay alive until process has written it; it is destroyed when this helper
  // returns.
  auto const document = read(text, input);
  std::ostringstream stream;
  formatter.process(document.get(), stream, output);
  return stream.str();
}

// The keys of the object at `pointer` in the order `text` writes them.
std::vector<std::string> keysAt(std::string const& text, FileFormat format,
                                std::string const& pointer) {
  auto const document = read(text, format);
  jv::JV const* node = document->findNode(pointer);
  // A missing node yields a one-element marker naming the pointer, so the failure message shows it
  // instead of dereferencing null.
  if (node == nullptr) return {"<no node at " + pointer + ">"};
  // propOrder gives the keys in the order the parsed text wrote them, which is the formatter's
  // output order.
  return document->propOrder(node).toVector();
}

Formatter withSection(std::string const& yaml) {
  auto const section = read(yaml, FileFormat::YAML);
  Formatter formatter;
  // setConfig reads the section root; the section document is released when this returns.
  formatter.setConfig(section->root());
  return formatter;
}

Formatter recommendedFormatter() { return withSection("extends: [recommended]\nopenapi: {}\n"); }

// Keys are out of the recommended order at every level: x-root comes first at the root, version
// before title in info, and default before 404 and 200 in responses. It also holds a nested
// property, name, that no kind covers.
constexpr char const* kDocument = R"({
  "x-root": true,
  "paths": {
    "/zebras": {"get": {"responses": {"default": {"description": "d"}, "404": {"description": "n"},
                                      "200": {"description": "ok"}}}},
    "/apes": {}
  },
  "info": {"version": "1", "x-logo": "l", "title": "T", "description": "D"},
  "openapi": "3.1.0",
  "components": {
    "schemas": {
      "Pet": {"properties": {"name": {"type": "string", "description": "n", "title": "t"}},
              "type": "object", "title": "Pet"}
    }
  }
})";

TEST(Formatter, NewFormatterKeepsSourceOrderInBothFormats) {
  Formatter const formatter;
  for (FileFormat const output : {FileFormat::JSON, FileFormat::YAML}) {
    // The format is traced by its enum number.
    SCOPED_TRACE(static_cast<int>(output));
    std::string const text = format(formatter, kDocument, FileFormat::JSON, output);
    EXPECT_THAT(keysAt(text, output, ""),
                ElementsAre("x-root", "paths", "info", "openapi", "components"));
    EXPECT_THAT(keysAt(text, output, "/info"),
                ElementsAre("version", "x-logo", "title", "description"));
    EXPECT_THAT(keysAt(text, output, "/paths/~1zebras/get/responses"),
                ElementsAre("default", "404", "200"));
  }
}

TEST(Formatter, RecommendedOrderListsKnownKeysFirstThenTheRestInByteOrder) {
  Formatter const formatter = recommendedFormatter();
  for (FileFormat const output : {FileFormat::JSON, FileFormat::YAML}) {
    SCOPED_TRACE(static_cast<int>(output));
    std::string const text = format(formatter, kDocument, FileFormat::JSON, output);
    // Known keys follow the fixed list, and x-root, which is not listed, comes after them.
    EXPECT_THAT(keysAt(text, output, ""),
                ElementsAre("openapi", "info", "paths", "components", "x-root"));
    EXPECT_THAT(keysAt(text, output, "/info"),
                ElementsAre("title", "description", "version", "x-logo"));
    EXPECT_THAT(keysAt(text, output, "/paths/~1zebras/get/responses"),
                ElementsAre("200", "404", "default"));
    // The map of paths is classified as nothing, so it keeps its source order.
    EXPECT_THAT(keysAt(text, output, "/paths"), ElementsAre("/zebras", "/apes"));
    EXPECT_THAT(keysAt(text, output, "/components/schemas/Pet"),
                ElementsAre("title", "type", "properties"));
    // ".../properties/name" has no kind, so it keeps its source order.
    EXPECT_THAT(keysAt(text, output, "/components/schemas/Pet/properties/name"),
                ElementsAre("type", "description", "title"));
  }
}

TEST(Formatter, YamlInputOrderIsUsedLikeJsonInputOrder) {
  std::string const yaml =
      "info:\n  version: '1'\n  title: T\nopenapi: 3.0.3\npaths:\n  /b: {}\n  /a: {}\n";
  std::string const text = format(recommendedFormatter(), yaml, FileFormat::YAML, FileFormat::JSON);
  EXPECT_THAT(keysAt(text, FileFormat::JSON, ""), ElementsAre("openapi", "info", "paths"));
  // A YAML source carries its key order just as JSON does: version and title are swapped into the
  // fixed order, while the unclassified /paths keeps /b before /a.
  EXPECT_THAT(keysAt(text, FileFormat::JSON, "/info"), ElementsAre("title", "version"));
  EXPECT_THAT(keysAt(text, FileFormat::JSON, "/paths"), ElementsAre("/b", "/a"));
}

TEST(Formatter, DefaultSortedSortsOnlyClassifiedObjects) {
  Formatter const formatter = withSection("openapi:\n  property_order:\n    default: sorted\n");
  std::string const text = format(formatter, kDocument, FileFormat::JSON, FileFormat::JSON);
  // A sorted default reorders the classified root and info objects by byte order.
  EXPECT_THAT(keysAt(text, FileFormat::JSON, ""),
              ElementsAre("components", "info", "openapi", "paths", "x-root"));
  EXPECT_THAT(keysAt(text, FileFormat::JSON, "/info"),
              ElementsAre("description", "title", "version", "x-logo"));
  // /paths and the nested property have no kind, so the default does not touch them.
  EXPECT_THAT(keysAt(text, FileFormat::JSON, "/paths"), ElementsAre("/zebras", "/apes"));
  EXPECT_THAT(keysAt(text, FileFormat::JSON, "/components/schemas/Pet/properties/name"),
              ElementsAre("type", "description", "title"));
}

TEST(Formatter, FixedListSkipsAbsentKeysAndWritesRepeatedKeysOnce) {
  Formatter const formatter =
      withSection("openapi:\n  property_order:\n    info: [summary, version, version, title]\n");
  std::string const text = format(formatter, kDocument, FileFormat::JSON, FileFormat::JSON);
  // summary is absent and skipped, version is written once, then the unlisted description and
  // x-logo follow in byte order.
  EXPECT_THAT(keysAt(text, FileFormat::JSON, "/info"),
              ElementsAre("version", "title", "description", "x-logo"));
}

TEST(Formatter, KeysNeedingEscapesAreClassifiedByTheirPointer) {
  Formatter const formatter = recommendedFormatter();
  std::string const json = R"({"paths": {"/a~b/c": {"get": {"responses": {"b": {}, "a": {}}}}}})";
  std::string const text = format(formatter, json, FileFormat::JSON, FileFormat::JSON);
  // The key "/a~b/c" escapes to "~1a~0b~1c", so the path item token holds no raw "/" and the
  // responses two tokens further down are still found and sorted.
  EXPECT_THAT(keysAt(text, FileFormat::JSON, "/paths/~1a~0b~1c/get/responses"),
              ElementsAre("a", "b"));
}

TEST(Formatter, IndentationFollowsTheConfiguration) {
  std::string const json = R"({"a": [1, {"b": null}]})";
  // The default indent is two spaces, with a trailing newline after the closing brace.
  EXPECT_EQ(format(Formatter(), json, FileFormat::JSON, FileFormat::JSON),
            "{\n  \"a\": [\n    1,\n    {\n      \"b\": null\n    }\n  ]\n}\n");
  Formatter const four = withSection("openapi:\n  indent: 4\n");
  EXPECT_EQ(
      format(four, json, FileFormat::JSON, FileFormat::JSON),
      "{\n    \"a\": [\n        1,\n        {\n            \"b\": null\n        }\n    ]\n}\n");
  Formatter const compact = withSection("openapi:\n  indent: 0\n");
  // Indent 0 writes compact JSON with no spaces and no trailing newline.
  EXPECT_EQ(format(compact, json, FileFormat::JSON, FileFormat::JSON), R"({"a":[1,{"b":null}]})");
}

TEST(Formatter, ProcessLeavesTheConfigurationAsItWas) {
  Formatter const formatter = recommendedFormatter();
  Configuration const before = formatter.config;
  std::string const first = format(formatter, kDocument, FileFormat::JSON, FileFormat::YAML);
  std::string const second = format(formatter, kDocument, FileFormat::JSON, FileFormat::YAML);
  // process is const, so two runs over the same input give the same text and leave the
  // configuration's entries and format as they were.
  EXPECT_EQ(first, second);
  EXPECT_EQ(formatter.config.propertyOrders, before.propertyOrders);
  EXPECT_EQ(formatter.config.format, before.format);
}

TEST(Formatter, NullSectionChangesNothingAndDefaultConfigStartsOver) {
  Formatter formatter = recommendedFormatter();
  // A null section is ignored, and the 27 preset entries stay.
  formatter.setConfig(nullptr);
  EXPECT_EQ(formatter.config.propertyOrders.size(), 27u);
  // setDefaultConfig ends in the same state as Configuration::reset: YAML format and no entries.
  formatter.setDefaultConfig();
  EXPECT_EQ(formatter.config.format, FileFormat::YAML);
  EXPECT_TRUE(formatter.config.propertyOrders.empty());
}

TEST(Formatter, DocumentWithoutRootIsRefused) {
  Formatter const formatter;
  std::ostringstream stream;
  jv::JVDoc const empty;
  // A default JVDoc has no root; it and a null document are both refused before anything is
  // written, so the stream stays empty.
  EXPECT_THAT([&] { formatter.process(&empty, stream, FileFormat::JSON); },
              ThrowsMessage<std::invalid_argument>(StrEq("No document to format")));
  EXPECT_THAT([&] { formatter.process(nullptr, stream, FileFormat::YAML); },
              ThrowsMessage<std::invalid_argument>(StrEq("No document to format")));
  EXPECT_TRUE(stream.str().empty());
}

}  // namespace
}  // namespace corvane::openapi_format
