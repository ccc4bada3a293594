/*
 * Exercises Link and Callback children. addParameter and setRequestBody create a null JV once and
 * answer that same value on later calls. setParameter stores its own copy of the caller's value,
 * and setServer keeps the first server it made. Callback items are keyed by expression and refuse
 * a taken key with std::runtime_error.
 */
#include "corvane/openapi/link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/server.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Link, ParametersAreCreatedOnceAndReplacedByCopies) {
  Link link(nullptr);
  jv::JV* const created = link.addParameter("id");
  EXPECT_TRUE(created->isNull());
  // A second add under a taken name answers the stored value rather than making another.
  EXPECT_EQ(link.addParameter("id"), created);
  jv::JV value("$response.body#/id");
  link.setParameter("id", &value);
  EXPECT_EQ(link.parameters().size(), 1u);
  EXPECT_TRUE(link.parameter("id")->equal(&value));
  // Equal content at a different address shows that the link holds its own copy.
  EXPECT_NE(link.parameter("id"), &value);
}

TEST(Link, RequestBodyIsCreatedOnce) {
  Link link(nullptr);
  jv::JV* const body = link.setRequestBody();
  EXPECT_TRUE(body->isNull());
  EXPECT_EQ(link.setRequestBody(), body);
  link.removeRequestBody();
  EXPECT_EQ(link.requestBody(), nullptr);
}

TEST(Link, SetServerKeepsAnExistingServer) {
  Link link(nullptr);
  Server* const server = link.setServer("https://first");
  // The second URL is ignored: the first server is answered and keeps its URL.
  EXPECT_EQ(link.setServer("https://second"), server);
  EXPECT_EQ(server->url(), "https://first");
  link.setOperationId("getPet");
  link.setOperationRef("#/paths/~1pets/get");
  // operationId and operationRef can both be set; neither setter clears the other.
  EXPECT_TRUE(link.operationId().has_value() && link.operationRef().has_value());
}

TEST(Callback, ExpressionsAreUniqueAndInByteOrder) {
  Callback callback(nullptr);
  callback.addItem("{$request.body#/b}");
  PathItem* const first = callback.addItem("{$request.body#/a}");
  EXPECT_EQ(first->parent(), &callback);
  // The /a expression comes first although it was added second, since the items are kept in byte
  // order of their keys.
  EXPECT_EQ(callback.items().begin()->second.get(), first);
  EXPECT_THAT(
      [&] { callback.addItem("{$request.body#/a}"); },
      ThrowsMessage<std::runtime_error>(StrEq("Callback item already exists: {$request.body#/a}")));
  EXPECT_EQ(callback.item("{$request.body#/a}"), first);
}

}  // namespace
}  // namespace corvane::openapi
