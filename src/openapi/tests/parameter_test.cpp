/*
 * Tests the four parameter kinds and the text conversions they rely on. Each kind starts with its
 * location's defaults for required, style and explode, and style and explode change independently.
 * The conversions map location and style names to enums and back, refuse unknown names with an
 * error quoting the text, and map each location to its node type.
 */
#include "corvane/openapi/parameter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Parameter, KindsStartWithTheirLocationsDefaults) {
  // A null parent is enough, since nothing here needs a document.
  PathParameter path(nullptr, "id");
  // A path parameter starts required, with simple style and no explode; a query parameter starts
  // optional, with form style and explode on.
  EXPECT_TRUE(path.required());
  EXPECT_EQ(path.style(), PathParameter::Style::simple);
  EXPECT_FALSE(path.explode());
  EXPECT_EQ(path.nodeType(), NodeType::PathParameter);

  QueryParameter query(nullptr, "limit");
  EXPECT_FALSE(query.required());
  EXPECT_EQ(query.style(), QueryParameter::Style::form);
  EXPECT_TRUE(query.explode());
  EXPECT_FALSE(query.allowEmptyValue());
  EXPECT_FALSE(query.allowReserved());

  HeaderParameter header(nullptr, "X-Trace");
  CookieParameter cookie(nullptr, "session");
  EXPECT_FALSE(header.required() || header.explode());
  EXPECT_FALSE(cookie.required() || cookie.explode());
  EXPECT_EQ(cookie.nodeType(), NodeType::CookieParameter);
  // Examples and schema both start in their none mode, so a new parameter carries neither.
  EXPECT_EQ(query.examples().exampleMode(), Examples::ExampleMode::none);
  EXPECT_EQ(query.schemaOrMediaType().schemaMode(), SchemaOrMediaType::SchemaMode::none);
}

TEST(Parameter, StyleAndExplodeAreIndependent) {
  QueryParameter query(nullptr, "filter");
  query.setStyle(QueryParameter::Style::deepObject);
  // Setting a style leaves explode as it was, so deepObject keeps explode true until it is set
  // false.
  EXPECT_TRUE(query.explode());
  query.setExplode(false);
  EXPECT_EQ(query.style(), QueryParameter::Style::deepObject);
  // setStyle also takes the style name as text.
  query.setStyle("pipeDelimited");
  EXPECT_EQ(query.style(), QueryParameter::Style::pipeDelimited);
}

TEST(Parameter, DescriptionIsOptional) {
  CookieParameter cookie(nullptr, "session");
  cookie.removeDescription();
  EXPECT_FALSE(cookie.description().has_value());
  cookie.setDescription("");
  // An empty description still counts as present; only removeDescription makes it absent.
  EXPECT_TRUE(cookie.description().has_value());
}

TEST(ParameterConversions, TextsRoundTrip) {
  for (char const* text : {"path", "query", "header", "cookie"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parameterLocationToString(parameterLocationFromString(text)), text);
  }
  for (char const* text : {"matrix", "label", "simple"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(pathParameterStyleToString(stringToPathParameterStyle(text)), text);
  }
  for (char const* text : {"form", "spaceDelimited", "pipeDelimited", "deepObject"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(queryParameterStyleToString(stringToQueryParameterStyle(text)), text);
  }
  EXPECT_EQ(parameterLocationFromString("cookie"), Parameter::Location::cookie);
}

TEST(ParameterConversions, UnknownTextsNameThemselvesInTheError) {
  // Names are matched with case, so Query, Simple and deepobject are all refused.
  EXPECT_THAT([] { parameterLocationFromString("Query"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid parameter location: Query")));
  EXPECT_THAT([] { stringToPathParameterStyle("Simple"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid path parameter style: Simple")));
  EXPECT_THAT(
      [] { stringToQueryParameterStyle("deepobject"); },
      ThrowsMessage<std::runtime_error>(StrEq("Invalid query parameter style: deepobject")));
  PathParameter path(nullptr, "id");
  // form is a query style, so a path parameter refuses it and keeps simple.
  EXPECT_THROW(path.setStyle("form"), std::runtime_error);
  EXPECT_EQ(path.style(), PathParameter::Style::simple);
}

TEST(ParameterConversions, NodeTypesFollowTheLocation) {
  EXPECT_EQ(paramTypeToNodeType(Parameter::Location::path), NodeType::PathParameter);
  EXPECT_EQ(paramTypeToNodeType(Parameter::Location::query), NodeType::QueryParameter);
  EXPECT_EQ(paramTypeToNodeType(Parameter::Location::header), NodeType::HeaderParameter);
  EXPECT_EQ(paramTypeToNodeType(Parameter::Location::cookie), NodeType::CookieParameter);
  // Cast value 4 differs from the four locations above, as their distinct results show, and maps
  // to the generic Parameter node type.
  EXPECT_EQ(paramTypeToNodeType(static_cast<Parameter::Location>(4)), NodeType::Parameter);
}

}  // namespace
}  // namespace corvane::openapi
