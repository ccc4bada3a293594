/*
 * Checks the keyed maps of the OpenAPI response model: Responses by status key, RequestBody and
 * Response content by media type, and Response headers and links. Entries are added directly or as
 * References to objects held in Components. Lookups resolve a Reference to its target. The tests
 * pin key order, which taken keys throw and with what message, lookups after a target is removed,
 * and the defaults of new objects.
 */
#include "corvane/openapi/responses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Keys come back sorted by bytes, not by status meaning: "2XX" follows "200" because 'X' (0x58)
// sorts after '0' (0x30), and "default" comes last because lowercase letters sort after digits and
// capitals.
TEST(Responses, KeysComeInByteOrder) {
  Responses responses(nullptr);
  for (char const* key : {"default", "404", "200", "2XX"}) responses.addResponse(key);
  std::vector<std::string> keys;
  for (auto const& entry : responses.responses()) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"200", "2XX", "404", "default"}));
}

TEST(Responses, ATakenKeyIsNamedInTheError) {
  Responses responses(nullptr);
  Response* const ok = responses.addResponse("200");
  EXPECT_THAT([&] { responses.addResponse("200"); },
              ThrowsMessage<std::runtime_error>(StrEq("Response already exists: 200")));
  EXPECT_THAT([&] { responses.addResponseRef("200", ok); },
              ThrowsMessage<std::runtime_error>(StrEq("Response already exists: 200")));
  // A refused addition, whether direct or by reference, leaves the first entry in place and
  // records no reference on it.
  EXPECT_EQ(responses.response("200"), ok);
  EXPECT_TRUE(ok->references().empty());
}

TEST(Responses, ReferencedResponsesResolveUntilTheTargetGoes) {
  Components components(nullptr);
  Response* const shared = components.addResponse("NotFound");
  Responses responses(nullptr);
  Reference* const reference = responses.addResponseRef("404", shared);
  EXPECT_EQ(responses.response("404"), shared);
  // A referenced entry answers in two ways: response() gives the target, while responseNode()
  // gives the Reference stored under the key.
  EXPECT_EQ(responses.responseNode("404"), reference);
  // responseKey finds only responses that this map holds itself; the shared one belongs to
  // Components.
  EXPECT_EQ(responses.responseKey(shared), std::nullopt);
  Response* const own = responses.addResponse("200");
  EXPECT_EQ(responses.responseKey(own), "200");
  // Removing the target leaves the Reference under "404", so response() then answers nullptr while
  // responseNode() still finds the Reference.
  components.removeResponse("NotFound");
  EXPECT_EQ(responses.response("404"), nullptr);
  EXPECT_EQ(responses.responseNode("404"), reference);
}

TEST(RequestBody, ContentTypesAreUnique) {
  RequestBody body(nullptr);
  EXPECT_FALSE(body.required());
  MediaType* const json = body.addMediaType("application/json");
  // Unlike Responses, RequestBody's message does not name the taken key.
  EXPECT_THAT([&] { body.addMediaType("application/json"); },
              ThrowsMessage<std::runtime_error>(StrEq("content already exists")));
  EXPECT_EQ(body.mediaTypeKey(json), "application/json");
  MediaType other(nullptr);
  EXPECT_EQ(body.mediaTypeKey(&other), std::nullopt);
}

TEST(Response, AddMediaTypeAnswersTheStoredOne) {
  Response response(nullptr);
  EXPECT_EQ(response.description(), "");
  MediaType* const json = response.addMediaType("application/json");
  // Response does not throw on a taken content type: it answers the media type already stored, and
  // the map keeps one entry.
  EXPECT_EQ(response.addMediaType("application/json"), json);
  EXPECT_EQ(response.mediaTypes().size(), 1u);
  EXPECT_EQ(json->parent(), &response);
}

TEST(Response, HeadersAndLinksRefuseTakenNames) {
  Components components(nullptr);
  Response response(nullptr);
  response.addHeader("X-Rate");
  EXPECT_THAT([&] { response.addHeader("X-Rate"); },
              ThrowsMessage<std::runtime_error>(StrEq("Header already exists")));
  EXPECT_THAT([&] { response.addHeaderRef("X-Rate", components.addHeader("Rate")); },
              ThrowsMessage<std::runtime_error>(StrEq("Header already exists")));
  response.addLink("next");
  EXPECT_THAT([&] { response.addLinkRef("next", components.addLink("Next")); },
              ThrowsMessage<std::runtime_error>(StrEq("Link already exists")));
  // "Next" exists here because the lambda above added it to Components before addLinkRef threw.
  response.addLinkRef("shared", components.link("Next"));
  EXPECT_EQ(response.link("shared"), components.link("Next"));
  Header header(nullptr);
  EXPECT_FALSE(header.required() || header.deprecated() || header.explode());
}

}  // namespace
}  // namespace corvane::openapi
