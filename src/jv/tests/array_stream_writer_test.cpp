/*
 * Checks that ArrayStreamWriter, which hands out text in pieces through a callback, produces
 * exactly what writing the same items as one array document produces. The check covers JSON and
 * YAML, with one, two and seven items.
 */
#include "corvane/jv/array_stream_writer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv {
namespace {

// Items as a program builds them (keys set out of byte order), not as a reader made them.
std::unique_ptr<JV> item(long number) {
  // Covers the hard cases: a multi-line string, "yes" (which needs quotes in YAML), an empty key,
  // and empty collections.
  auto value = std::make_unique<JV>(JV::Object);
  value->setStringProperty("name",
                           "line one\nline two, a long text that a YAML emitter might fold");
  value->setIntProperty("id", number);
  JV* const tags = value->setArrayProperty("tags");
  tags->addString("yes");
  tags->addObject()->setNullProperty("");
  tags->addArray();
  value->setObjectProperty("empty");
  value->setFloatProperty("ratio", 0.5);
  return value;
}

std::string streamed(FileFormat format, int count) {
  std::string text;
  std::size_t pieces = 0;
  ArrayStreamWriter writer(format, [&](std::string_view piece) {
    text += piece;
    ++pieces;
  });
  for (int i = 0; i < count; ++i) writer.add(*item(i));
  writer.finish();
  // At least one piece must reach the callback, so the text cannot come from anywhere else.
  EXPECT_GT(pieces, 0U);
  return text;
}

std::string whole(FileFormat format, int count) {
  JVDoc document;
  document.setRoot(JV::Type::Array);
  // The document's root takes ownership of each released item.
  for (int i = 0; i < count; ++i) document.root()->add(item(i).release());
  std::string text;
  writeString(document, text, format);
  return text;
}

TEST(ArrayStreamWriterTest, WritesWhatTheWholeArrayWouldGive) {
  for (FileFormat const format : {FileFormat::JSON, FileFormat::YAML}) {
    for (int const count : {1, 2, 7}) {
      SCOPED_TRACE(testing::Message() << extensionForFormat(format) << " " << count);
      EXPECT_EQ(streamed(format, count), whole(format, count));
    }
  }
}

}  // namespace
}  // namespace corvane::jv
