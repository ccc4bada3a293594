// Schema descriptions in words, constraints as template data, effective security, and the walks
// between operations and the schemas they use.

#include "utils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi/operation_method.h"
#include "part_test_support.h"
#include "schema_type_texts.h"
#include "schema_usages.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using nlohmann::json;

// Each component schema below isolates one case of the type text or of requirement collection, and
// the tests fetch it by name.
class SchemaWords : public test::SitePartTest {
 protected:
  void SetUp() override {
    load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths: {}
components:
  schemas:
    Empty: {}
    Nothing: {not: {}}
    PropertiesOnly: {properties: {a: {type: string}}}
    StringOrNull: {type: [string, "null"]}
    Three: {type: ["null", object, boolean]}
    Long: {type: integer, format: int64}
    Dates: {type: [number, string], format: date-time}
    Bare: {type: array}
    Nested: {type: array, items: {type: array, items: {type: string}}}
    OfAnything: {type: array, items: {}}
    OfLongs: {type: array, items: {$ref: "#/components/schemas/Long"}}
    NullableEnum: {type: [integer, "null"], enum: [1, a, null, true, [1]]}
    Bounded: {type: integer, minimum: 1, maximum: 10, multipleOf: 2, exclusiveMaximum: 20}
    StringWithMinimum: {type: string, minimum: 1, minLength: 2, maxLength: 5, pattern: "a"}
    Items: {type: array, minItems: 1, maxItems: 3, minLength: 4, uniqueItems: true}
    Members: {type: object, minProperties: 1, maxProperties: 2, maxItems: 9}
    OnlyContainers: {enum: [[1], {a: 1}]}
)");
  }
};

// The second argument of of() selects the plural, which pluralizes each type name before its
// format and inside an array's item text. The rows show the types listed with null last, not in
// the declared order.
TEST_F(SchemaWords, TypeStrings) {
  struct Row {
    char const* name;
    char const* singular;
    char const* plural;
  };
  // An empty schema and one with only properties both read as <any>, and not: {} reads as <empty>.
  // OfLongs shows a referenced item schema resolved to its own text.
  Row const rows[] = {
      {"Empty", "<any>", "<any>"},
      {"Nothing", "<empty>", "<empty>"},
      {"PropertiesOnly", "<any>", "<any>"},
      {"StringOrNull", "string or null", "strings or nulls"},
      {"Three", "boolean, object or null", "booleans, objects or nulls"},
      {"Long", "integer(int64)", "integers(int64)"},
      {"Dates", "number(date-time) or string(date-time)",
       "numbers(date-time) or strings(date-time)"},
      {"Bare", "array", "arrays"},
      {"Nested", "array of arrays of strings", "arrays of arrays of strings"},
      {"OfAnything", "array of <any>", "arrays of <any>"},
      {"OfLongs", "array of integers(int64)", "arrays of integers(int64)"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(context.typeTexts().of(schema(row.name)), row.singular);
    EXPECT_EQ(context.typeTexts().of(schema(row.name), true), row.plural);
  }
}

// Within an enum the number 1 becomes "1", null and true stay, and the array value is dropped, so
// OnlyContainers yields an empty list. StringWithMinimum loses minimum and Members loses maxItems,
// because those keywords belong to other types.
TEST_F(SchemaWords, RequirementsByType) {
  struct Row {
    char const* name;
    char const* members;
  };
  // Bounds are floating point (1.0); keywords of other types and the unlisted ones stay out.
  Row const rows[] = {
      {"Empty", "{}"},
      {"NullableEnum", R"({"enum":["1","a",null,true]})"},
      {"Bounded", R"({"maximum":10.0,"minimum":1.0})"},
      {"StringWithMinimum", R"({"maxLength":5,"minLength":2})"},
      {"Items", R"({"maxItems":3,"minItems":1})"},
      {"Members", R"({"maxProperties":2,"minProperties":1})"},
      {"OnlyContainers", R"({"enum":[]})"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    // A null target still dumps as {}, so the call turns it into an object even when it adds
    // nothing.
    json target;
    collectRequirements(schema(row.name), target);
    EXPECT_EQ(target.dump(), row.members);
  }
}

// Existing members survive and only the collected keys are replaced; a target that is not an
// object makes the call throw json::type_error.
TEST_F(SchemaWords, RequirementsOverwriteTheirOwnMembersOnly) {
  json target = {{"keep", 1}, {"minimum", "old"}};
  collectRequirements(schema("Bounded"), target);
  EXPECT_EQ(target.dump(), R"({"keep":1,"maximum":10.0,"minimum":1.0})");
  json text = "not an object";
  EXPECT_THROW(collectRequirements(schema("Bounded"), text), json::type_error);
}

// One document serves all the walks: global security with two alternatives, path-level and content
// parameters, a callback, a webhook, a referenced response and the A/B reference cycle.
class Walks : public test::SitePartTest {
 protected:
  void SetUp() override {
    load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
security:
  - apiKey: []
  - oauth: [read]
paths:
  /b:
    get:
      operationId: getB
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema: {$ref: "#/components/schemas/Shared"}
  /a:
    parameters:
      - {name: q, in: query, schema: {$ref: "#/components/schemas/PathOnly"}}
    post:
      operationId: postA
      security: []
      requestBody:
        content:
          application/json:
            schema: {$ref: "#/components/schemas/Shared"}
      responses:
        "200": {description: ok}
  /a/own:
    get:
      operationId: ownSecurity
      security:
        - oauth: [read]
        - oauth: [write]
          apiKey: []
      callbacks:
        done:
          "{$url}":
            post:
              requestBody:
                content:
                  application/json:
                    schema: {$ref: "#/components/schemas/CallbackOnly"}
              responses:
                "200": {description: ok}
      responses:
        "200": {description: ok}
  /d:
    get:
      operationId: getD
      parameters:
        - name: filter
          in: query
          content:
            application/json:
              schema: {$ref: "#/components/schemas/A"}
      responses:
        "200": {description: ok}
  /e:
    post:
      operationId: postE
      requestBody:
        content:
          application/json:
            schema: {$ref: "#/components/schemas/Pet"}
          text/plain:
            schema: {type: string}
      responses:
        default:
          $ref: "#/components/responses/Failure"
        "200":
          description: ok
          headers:
            X-Rate:
              schema: {$ref: "#/components/schemas/HeaderOnly"}
webhooks:
  hook:
    post:
      requestBody:
        content:
          application/json:
            schema: {$ref: "#/components/schemas/HookOnly"}
      responses:
        "200": {description: ok}
components:
  securitySchemes:
    apiKey: {type: apiKey, name: k, in: header}
    oauth:
      type: oauth2
      flows: {implicit: {authorizationUrl: "https://a", scopes: {read: r, write: w}}}
  responses:
    Failure:
      description: failed
      content:
        application/json:
          schema: {$ref: "#/components/schemas/Error"}
  schemas:
    Shared: {type: string}
    PathOnly: {type: string}
    CallbackOnly: {type: string}
    HookOnly: {type: string}
    HeaderOnly: {type: string}
    Error: {type: string}
    A: {type: object, properties: {b: {$ref: "#/components/schemas/B"}}}
    B: {type: object, properties: {a: {$ref: "#/components/schemas/A"}}}
    Pet: {type: object, properties: {owner: {$ref: "#/components/schemas/User"}}}
    User: {type: object}
    Unused: {type: object}
)");
  }

  // Renders each usage as "method path" in the set's order; the rows expect lowercase methods,
  // such as "post /a".
  std::vector<std::string> usages(std::string const& name) {
    UsageSet const found = context.schemaUsages().of(schema(name));
    std::vector<std::string> texts;
    for (auto const& info : found) {
      texts.push_back(openapi::operationMethodToString(info.method) + " " + info.path);
    }
    return texts;
  }

  // Also checks that each collected entry points at the component schema of its name; the
  // expectations show the names in alphabetical order, as the set yields them.
  std::vector<std::string> resources(std::string const& operationId) {
    ResourceSet found;
    collectOperationResourceUsage(operation(operationId), context.componentSchemaNames(), found);
    std::vector<std::string> names;
    for (auto const& [name, resource] : found) {
      EXPECT_EQ(resource, schema(name));
      names.push_back(name);
    }
    return names;
  }

  // Writes "inherited" or "own", then each scheme with its scopes, each scope followed by ";".
  static std::string security(OperationSecurity const& found) {
    std::string text = found.inherited ? "inherited" : "own";
    for (auto const& [scheme, scopes] : found.requirements) {
      text += " " + scheme + "(";
      for (auto const& scope : scopes) text += scope + ";";
      text += ")";
    }
    return text;
  }
};

// getB declares no security and takes the document's. postA's empty list counts as its own and
// clears the global requirement.
TEST_F(Walks, SecurityIsInheritedOwnOrEmpty) {
  EXPECT_EQ(security(collectSecurityRequirements(operation("getB").operation)),
            "inherited apiKey() oauth(read;)");
  EXPECT_EQ(security(collectSecurityRequirements(operation("postA").operation)), "own");
}

// The two alternatives that name oauth merge into one scope set, and apiKey from the second
// alternative is listed too, so the alternatives are flattened.
TEST_F(Walks, SchemeNamedBySeveralRequirementsKeepsTheUnionOfTheirScopes) {
  EXPECT_EQ(security(collectSecurityRequirements(operation("ownSecurity").operation)),
            "own apiKey() oauth(read;write;)");
}

// B is reached only through A's property, and the cycle does not repeat "get /d". Schemas used
// only in callbacks or webhooks map to no operation.
TEST_F(Walks, UsagesFollowParentsAndReferencesToOperations) {
  using Texts = std::vector<std::string>;
  struct Row {
    char const* name;
    Texts operations;
  };
  Row const rows[] = {
      {"Shared", {"post /a", "get /b"}},  // path order first
      {"A", {"get /d"}},                  // through a content parameter, and a cycle
      {"B", {"get /d"}},
      {"User", {"post /e"}},
      {"HeaderOnly", {"post /e"}},
      {"Error", {"post /e"}},  // through a referenced response
      {"PathOnly", {}},        // a path-level parameter reaches no operation
      {"CallbackOnly", {}},
      {"HookOnly", {}},
      {"Unused", {}},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(usages(row.name), row.operations);
  }
}

// postA counts PathOnly, although usages() gives PathOnly no operation. postE reaches Error
// through the referenced default response and User through Pet, and skips the inline text/plain
// schema. The callback leaves ownSecurity empty.
TEST_F(Walks, ResourcesOfAnOperation) {
  using Names = std::vector<std::string>;
  // Path-item parameters count; inline schemas and response headers do not.
  EXPECT_EQ(resources("postA"), (Names{"PathOnly", "Shared"}));
  EXPECT_EQ(resources("getD"), (Names{"A", "B"}));
  EXPECT_EQ(resources("postE"), (Names{"Error", "Pet", "User"}));
  EXPECT_EQ(resources("ownSecurity"), Names{});
  // Entries already in the set stay: after getB adds Shared, Kept is still there, giving two.
  ResourceSet found = {{"Kept", nullptr}};
  collectOperationResourceUsage(operation("getB"), context.componentSchemaNames(), found);
  EXPECT_EQ(found.size(), 2u);
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
