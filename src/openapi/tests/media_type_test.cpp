/*
 * Tests SchemaOrMediaType, the holder inside parameters and headers. It can be empty, hold an
 * inline schema, hold a schema reference, or hold one named media type, and effectiveSchema reads
 * through whichever form is set. Also covers MediaType schemas and encodings, Encoding defaults
 * and headers, and conversion of encoding styles to and from text. References register themselves
 * with their target. Several tests check that a refused add or a switch of form leaves no stale
 * registration behind.
 */
#include "corvane/openapi/media_type.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_or_media_type.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(SchemaOrMediaType, NoneFormHasNothingAndNoMediaType) {
  QueryParameter parameter(nullptr, "q");
  SchemaOrMediaType const& holder = parameter.schemaOrMediaType();
  // In the none form the schema accessors answer null, but mediaType throws because there is no
  // entry to answer.
  EXPECT_EQ(holder.schemaMode(), SchemaOrMediaType::SchemaMode::none);
  EXPECT_EQ(holder.schema(), nullptr);
  EXPECT_EQ(holder.schemaNode(), nullptr);
  EXPECT_EQ(holder.effectiveSchema(), nullptr);
  EXPECT_THAT([&] { holder.mediaType(); },
              ThrowsMessage<std::runtime_error>(StrEq("Media type does not exist")));
}

TEST(SchemaOrMediaType, ContentFormAnswersTheMediaTypesSchema) {
  QueryParameter parameter(nullptr, "q");
  SchemaOrMediaType& holder = parameter.schemaOrMediaType();
  MediaType* const json = holder.setMediaType("application/json");
  EXPECT_EQ(json->parent(), &parameter);
  // Once a media type is set, schema and schemaNode throw rather than answer null. effectiveSchema
  // answers null until the media type itself gets a schema.
  EXPECT_THAT([&] { holder.schema(); },
              ThrowsMessage<std::runtime_error>(StrEq("Schema does not exist")));
  EXPECT_THAT([&] { holder.schemaNode(); },
              ThrowsMessage<std::runtime_error>(StrEq("Schema does not exist")));
  EXPECT_EQ(holder.effectiveSchema(), nullptr);
  Schema* const schema = json->setSchema(SchemaType::String);
  EXPECT_EQ(holder.effectiveSchema(), schema);

  // A second setMediaType replaces the first: the holder answers only the new entry, which has no
  // schema yet.
  MediaType* const text = holder.setMediaType("text/plain");
  EXPECT_EQ(holder.mediaType().first, "text/plain");
  EXPECT_EQ(holder.mediaType().second, text);
  EXPECT_EQ(holder.effectiveSchema(), nullptr);

  // Setting an inline schema switches the form away from content, and the new schema's parent is
  // the parameter.
  Schema* const inlineSchema = holder.setSchema();
  EXPECT_EQ(holder.schemaMode(), SchemaOrMediaType::SchemaMode::schema);
  EXPECT_EQ(holder.schema(), inlineSchema);
  EXPECT_EQ(inlineSchema->parent(), &parameter);
  // Clearing returns the holder to the none form, whatever form it was in.
  holder.clearSchemaAndMediaType();
  EXPECT_EQ(holder.schemaMode(), SchemaOrMediaType::SchemaMode::none);
}

TEST(SchemaOrMediaType, AReferencedSchemaGoesNullWithItsTarget) {
  Components components(nullptr);
  Schema* const shared = components.addSchema("Pet");
  Header header(nullptr);
  SchemaOrMediaType& holder = header.schemaOrMediaType();
  Reference* const reference = holder.setSchemaRef(shared);
  EXPECT_EQ(holder.schema(), shared);
  EXPECT_EQ(holder.schemaNode(), reference);
  EXPECT_EQ(reference->parent(), &header);
  // Removing the component leaves the reference dangling. schema resolves to null, while
  // schemaNode still answers the Reference.
  components.removeSchema("Pet");
  EXPECT_EQ(holder.schema(), nullptr);
  EXPECT_EQ(holder.effectiveSchema(), nullptr);
  EXPECT_EQ(holder.schemaNode(), reference);
}

TEST(SchemaOrMediaType, SwitchingFormsUnregistersTheOldReference) {
  Components components(nullptr);
  Schema* const shared = components.addSchema("Pet");
  Header header(nullptr);
  Reference* const first = header.schemaOrMediaType().setSchemaRef(shared);
  // Passing the current Reference as the new target still leaves exactly one registration on the
  // shared schema. The new reference follows through to the final target, and the replaced one
  // unregisters.
  header.schemaOrMediaType().setSchemaRef(first);
  EXPECT_EQ(shared->references().size(), 1u);
  // Switching to the content form drops the reference together with its registration.
  header.schemaOrMediaType().setMediaType("application/json");
  EXPECT_TRUE(shared->references().empty());
}

TEST(MediaType, SetSchemaWithATypeGivesExactlyThatType) {
  MediaType mediaType(nullptr);
  Schema* const schema = mediaType.setSchema(SchemaType::Integer);
  EXPECT_EQ(schema->parent(), &mediaType);
  EXPECT_EQ(mediaType.schema(), schema);
  // The schema carries Integer only; Number is not implied by it.
  EXPECT_TRUE(schema->hasType(SchemaType::Integer));
  EXPECT_FALSE(schema->hasType(SchemaType::Number));
  mediaType.removeSchema();
  EXPECT_EQ(mediaType.schema(), nullptr);
}

TEST(MediaType, EncodingsRefuseTakenNamesAndSortByBytes) {
  MediaType mediaType(nullptr);
  mediaType.addEncoding("profile");
  Encoding* const upper = mediaType.addEncoding("Avatar");
  EXPECT_THAT([&] { mediaType.addEncoding("profile"); },
              ThrowsMessage<std::runtime_error>(StrEq("Encoding already exists")));
  // Byte order puts the uppercase A of Avatar before the p of profile.
  EXPECT_EQ(mediaType.encoding().begin()->second.get(), upper);
  // A missing name answers null rather than throwing.
  EXPECT_EQ(mediaType.encoding("missing"), nullptr);
}

TEST(Encoding, StartsAsFormWithoutFlags) {
  Encoding encoding(nullptr);
  // A new Encoding starts with style form, both flags false and no content type.
  EXPECT_EQ(encoding.style(), Encoding::Style::form);
  EXPECT_FALSE(encoding.explode());
  EXPECT_FALSE(encoding.allowReserved());
  EXPECT_FALSE(encoding.contentType().has_value());
}

TEST(Encoding, HeadersRefuseTakenNamesBeforeMakingReferences) {
  Components components(nullptr);
  Header* const shared = components.addHeader("Rate");
  Encoding encoding(nullptr);
  encoding.addHeader("X-Rate");
  // The name is checked before the Reference is made, so the refused add leaves no registration on
  // the shared header.
  EXPECT_THAT([&] { encoding.addHeaderRef("X-Rate", shared); },
              ThrowsMessage<std::runtime_error>(StrEq("Header already exists")));
  EXPECT_TRUE(shared->references().empty());
  encoding.addHeaderRef("X-Shared", shared);
  EXPECT_EQ(encoding.header("X-Shared"), shared);
  // header resolves through to the component, while headerNode answers the Reference itself.
  EXPECT_EQ(encoding.headerNode("X-Shared")->nodeType(), NodeType::Reference);
}

TEST(EncodingStyle, ConvertsExactTexts) {
  EXPECT_EQ(stringToEncodingStyle("form"), Encoding::Style::form);
  for (char const* text : {"form", "spaceDelimited", "pipeDelimited", "deepObject"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(encodingStyleToString(stringToEncodingStyle(text)), text);
  }
  // Matching is case-sensitive, so "Form" is refused.
  EXPECT_THAT([] { stringToEncodingStyle("Form"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid encoding style: Form")));
  Encoding encoding(nullptr);
  // An unknown style text throws and leaves the current style unchanged.
  EXPECT_THROW(encoding.setStyle("simple"), std::runtime_error);
  EXPECT_EQ(encoding.style(), Encoding::Style::form);
}

}  // namespace
}  // namespace corvane::openapi
