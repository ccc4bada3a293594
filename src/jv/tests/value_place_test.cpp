/*
 * Tests placeIn, which locates a node within a document as a position and a pointer. It also tests
 * configurationErrorText, which builds a configuration error message from a file name, such a
 * place and a cause, omitting each part of the place that is unset.
 */
#include "corvane/jv/value_place.h"

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv {
namespace {

TEST(ValuePlace, AScalarOfYamlHasTheLineOfTheCollectionHoldingIt) {
  auto const document = readString(
      "version: '1.0'\nopenapi:\n  custom_formats:\n    - {name: s, type: x}\n", FileFormat::YAML);
  JV const* const type = document->findNode(std::string("/openapi/custom_formats/0/type"));
  ValuePlace const place = placeIn(document.get(), type);
  EXPECT_EQ(place.pos.line, 4);
  EXPECT_EQ(place.pointer, "/openapi/custom_formats/0/type");
  EXPECT_EQ(configurationErrorText("config.yaml", place, "Invalid schema type: x"),
            "Error reading configuration file config.yaml (line 4) at "
            "/openapi/custom_formats/0/type: Invalid schema type: x");
}

// A built-in default, say: no place in the file, only the file is named.
TEST(ValuePlace, AValueOfAnotherDocumentHasNone) {
  auto const document = readString("{\"a\": 1}", FileFormat::JSON);
  auto const other = readString("{\"a\": 1}", FileFormat::JSON);
  // A node from a different document gives an unset position and an empty pointer.
  ValuePlace const place = placeIn(document.get(), other->findNode(std::string("/a")));
  EXPECT_FALSE(place.pos.isSet());
  EXPECT_EQ(place.pointer, "");
  EXPECT_EQ(configurationErrorText("config.json", place, "Refused"),
            "Error reading configuration file config.json: Refused");
  // Only the line of a position is printed, so column 5 does not appear, and an empty file name is
  // simply left out.
  EXPECT_EQ(configurationErrorText("", {{2, 5}, ""}, "Refused"),
            "Error reading configuration file (line 2): Refused");
}

}  // namespace
}  // namespace corvane::jv
