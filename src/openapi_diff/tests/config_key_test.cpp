/*
 * Checks configKeyToPropertyName for every ConfigKey. A full sweep in numbering order joins all
 * names into one string, so a key numbered out of place shows up as a shifted name. Spot checks
 * cover keys whose property name differs from the enumerator, such as openapi_openapi and
 * parameter_in, and names shared by several keys. A death test checks that a value the enumeration
 * does not name aborts the process.
 */
#include "corvane/openapi_diff/config_key.h"

#include <string>

#include <gtest/gtest.h>

namespace corvane::openapi_diff {
namespace {

// Every key in numbering order: a key numbered out of place prints another key's name here.
TEST(ConfigKey, EveryKeyPrintsItsPropertyNameInNumberingOrder) {
  std::string joined;
  // kConfigKeyCount bounds the sweep, so adding a key without updating the count, or without
  // extending the expected string, fails the test.
  for (std::size_t key = 0; key < kConfigKeyCount; ++key) {
    std::string const name = configKeyToPropertyName(static_cast<ConfigKey>(key));
    // The key's number is streamed into the failure message, so an unnamed key can be found.
    EXPECT_FALSE(name.empty()) << key;
    joined += name + " ";
  }
  EXPECT_EQ(joined,
            "specVersion info jsonSchemaDialect servers paths webhooks components security tags "
            "externalDocs title summary description termsOfService contact license version name "
            "url email name identifier url url description variables enum default description "
            "schemas responses parameters examples requestBodies headers securitySchemes links "
            "callbacks pathItems paths summary description parameters operations servers tags "
            "summary operationId description externalDocs deprecated parameters requestBody "
            "responses callbacks security servers description url name location description "
            "required deprecated allowEmptyValue style explode allowReserved schema content "
            "example examples description content required schema encoding example examples "
            "contentType headers style explode allowReserved responses description headers "
            "content links callback summary description value externalValue description server "
            "operationRef operationId parameters requestBody name description required deprecated "
            "allowEmptyValue explode allowReserved schema content example examples name "
            "description externalDocs $ref summary description id title description type format "
            "const enum deprecated readOnly writeOnly minimum exclusiveMinimum maximum "
            "exclusiveMaximum multipleOf minLength maxLength pattern items contains minContains "
            "maxContains prefixItems minItems maxItems uniqueItems unevaluatedItems required "
            "properties patternProperties propertyNames additionalProperties minProperties "
            "maxProperties unevaluatedProperties allOf anyOf oneOf not if then else anchor "
            "dynamicAnchor dynamicRef vocabulary contentEncoding contentMediaType contentSchema "
            "discriminator xml externalDocs examples default dialect propertyName mapping name "
            "namespace prefix attribute wrapped name description type location scheme "
            "bearerFormat flows openIdConnectUrl implicit password clientCredentials "
            "authorizationCode authorizationUrl tokenUrl refreshUrl scopes securityRequirement ");
}

TEST(ConfigKey, ExceptionsAndSharedNames) {
  struct Row {
    ConfigKey key;
    char const* name;
  };
  // Some rows differ from the enumerator name: openapi_openapi prints "specVersion" and both "in"
  // keys print "location". Others share a name, such as license_url and externalDocumentation_url,
  // which both print "url".
  Row const rows[] = {{ConfigKey::openapi_openapi, "specVersion"},
                      {ConfigKey::parameter_in, "location"},
                      {ConfigKey::securityScheme_in, "location"},
                      {ConfigKey::paths, "paths"},
                      {ConfigKey::responses, "responses"},
                      {ConfigKey::operation_responses, "responses"},
                      {ConfigKey::callback, "callback"},
                      {ConfigKey::components_callbacks, "callbacks"},
                      {ConfigKey::securityRequirement, "securityRequirement"},
                      {ConfigKey::reference_ref, "$ref"},
                      {ConfigKey::schema_if, "if"},
                      {ConfigKey::license_url, "url"},
                      {ConfigKey::externalDocumentation_url, "url"}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(configKeyToPropertyName(row.key), row.name);
  }
}

TEST(ConfigKeyDeathTest, AValueOutsideTheEnumerationEndsTheProcess) {
  // The death message must name the config_key source, where the conversion aborts.
  EXPECT_DEATH(configKeyToPropertyName(static_cast<ConfigKey>(196)),
               "src/openapi_diff/src/config_key");
}

}  // namespace
}  // namespace corvane::openapi_diff
