/*
 * Exercises schema compiling, validation results and the dialect registry with small schemas given
 * as JSON text. Most tests compile through compileDraft4, which gives each schema a fresh context
 * set to draft 4, then inspect the issues or annotations left in a JVValidationResult. The
 * registry is one process-wide instance, so a test that changes its default sets it back to
 * "2020-12", which the other registry tests expect.
 */
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv/pointer.h"
#include "corvane/jv_schema/dialect.h"
#include "corvane/jv_schema/utils.h"
#include "draft4/title_keyword.h"
#include "schema_test_support.h"

namespace corvane::jv::schema {
namespace {

using ::testing::IsEmpty;
using testing_support::compileDraft4;
using testing_support::parse;
using testing_support::validateDraft4;

// A boolean schema decides by its value alone, and neither verdict records an issue, so a false
// result here carries no message.
TEST(JVSchema, BooleanSchemasAreFixedVerdictsWithoutIssues) {
  auto const value = parse("[1]");
  for (bool const verdict : {true, false}) {
    SCOPED_TRACE(verdict);
    auto const schema = compileDraft4(verdict ? "true" : "false");
    JVValidationResult result;
    EXPECT_EQ(schema->validate(value->root(), result), verdict);
    EXPECT_THAT(result.issues, IsEmpty());
  }
}

TEST(JVSchema, ObjectsWithoutKeywordsAcceptEverything) {
  // "const" and "if" are not draft 4 keywords and "x-note" is no keyword, so the second object
  // must accept just as the empty one does.
  for (char const* schema : {"{}", R"({"x-note": 1, "const": 2, "if": false})"}) {
    SCOPED_TRACE(schema);
    auto const outcome = validateDraft4(schema, R"({"a": [null]})");
    EXPECT_TRUE(outcome.valid);
    EXPECT_THAT(outcome.messages, IsEmpty());
  }
}

// Compiling refuses these kinds with a JVError that carries the offending node, so the message can
// be placed in the schema text.
TEST(JVSchema, OtherKindsAreNoSchema) {
  for (char const* text : {R"("s")", "1", "[]", "null"}) {
    SCOPED_TRACE(text);
    try {
      compileDraft4(text);
      FAIL() << "compiled";
    } catch (jv::JVError const& error) {
      EXPECT_STREQ(error.what(), "schema must be a boolean or an object");
      EXPECT_NE(error.node, nullptr);
    }
  }
}

// {} has the right type but lacks "a", so both calls must report that one issue with the same
// message and position.
TEST(JVSchema, DocumentValidationIsRootValidation) {
  auto const schema = compileDraft4(R"({"type": "object", "required": ["a"]})");
  auto const document = parse("{}");
  JVValidationResult byDocument;
  JVValidationResult byRoot;
  EXPECT_FALSE(schema->validate(document.get(), byDocument));
  EXPECT_FALSE(schema->validate(document->root(), byRoot));
  ASSERT_EQ(byDocument.issues.size(), 1u);
  EXPECT_EQ(byDocument.issues[0].message, byRoot.issues[0].message);
  EXPECT_EQ(byDocument.issues[0].pos, byRoot.issues[0].pos);
}

// Compiling a schema whose "$schema" names draft 4 leaves draft 4 as the shared context's dialect;
// the second schema, with no "$schema", still rejects 1 through "type".
TEST(JVSchema, SchemaDialectOfItsOwnDoesNotFixTheContext) {
  auto const document = parse(R"({"$schema": "http://json-schema.org/draft-04/schema#"})");
  auto context = std::make_shared<SchemaContext>();
  JVSchema const first(context, document->root());
  EXPECT_EQ(context->dialectUri(), kDraft4Uri);
  auto const second = parse(R"({"type": "string"})");
  JVSchema const inherited(context, second->root());  // no "$schema": the context's draft 4
  auto const value = parse("1");
  JVValidationResult result;
  EXPECT_FALSE(inherited.validate(value->root(), result));
}

// Two titles validated into one result for the same node leave the later one; lookup goes by node
// identity, so an equal 1 parsed separately finds nothing.
TEST(JVSchema, TitleLeavesAnAnnotationOnTheValue) {
  auto const value = parse("1");
  JVValidationResult result;
  compileDraft4(R"({"title": "first"})")->validate(value->root(), result);
  compileDraft4(R"({"title": "second"})")->validate(value->root(), result);
  auto const* title =
      dynamic_cast<draft4::TitleAnnotation const*>(result.findAnnotation(value->root(), "title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->title, "second");
  auto const equalValue = parse("1");
  EXPECT_EQ(result.findAnnotation(equalValue->root(), "title"), nullptr);
}

// Annotation of integer sets whose merge takes the union and reports success, so a merged value
// can be told apart from a replaced one.
class Mark : public JVAnnotation {
 public:
  explicit Mark(std::set<int> marks) : marks_(std::move(marks)) {}
  bool mergeFrom(JVAnnotation const& later) override {
    auto const& other = dynamic_cast<Mark const&>(later);
    marks_.insert(other.marks_.begin(), other.marks_.end());
    return true;
  }
  std::set<int> marks_;
};

// Adding under a node and name already present keeps only the later {2}, not {1, 2}. Removing an
// absent name, or the right name on the array's element, leaves the one entry.
TEST(JVValidationResult, KeepsAnnotationsByNodeAndName) {
  auto const value = parse("[1]");
  JVValidationResult result;
  result.addAnnotation(value->root(), "n", std::make_unique<Mark>(std::set<int>{1}));
  result.addAnnotation(value->root(), "n", std::make_unique<Mark>(std::set<int>{2}));
  auto const* stored = dynamic_cast<Mark const*>(result.findAnnotation(value->root(), "n"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->marks_, (std::set<int>{2}));
  result.removeAnnotation(value->root(), "other");
  result.removeAnnotation(value->root()->arrayValue()[0], "n");
  EXPECT_EQ(result.annotations.size(), 1u);
  result.removeAnnotation(value->root(), "n");
  EXPECT_EQ(result.findAnnotation(value->root(), "n"), nullptr);
}

TEST(JVValidationResult, IssueWithoutNodeHasNoPosition) {
  JVValidationResult result;
  result.addIssue("x", nullptr);
  EXPECT_EQ(result.issues.at(0).pos, Pos::invalid());
}

// The branch shares the parent's state but starts with none of its issues: the merge ends with
// exactly "before" then "inside". Annotations for the same node and name combine through
// mergeFrom, giving {1, 2}.
TEST(JVValidationResult, BranchesMergeIssuesAfterAndAnnotationsInto) {
  auto const value = parse("1");
  JVValidationResult result;
  result.addIssue("before", nullptr);
  result.addAnnotation(value->root(), "m", std::make_unique<Mark>(std::set<int>{1}));
  JVValidationResult branch = result.branch();
  EXPECT_EQ(&branch.state(), &result.state());
  branch.addIssue("inside", nullptr);
  branch.addAnnotation(value->root(), "m", std::make_unique<Mark>(std::set<int>{2}));
  result.mergeIssues(branch);
  result.mergeAnnotations(branch);
  ASSERT_EQ(result.issues.size(), 2u);
  EXPECT_EQ(result.issues[1].message, "inside");
  auto const* merged = dynamic_cast<Mark const*>(result.findAnnotation(value->root(), "m"));
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->marks_, (std::set<int>{1, 2}));
}

TEST(JVValidationResult, AnnotationsOfAFailedBranchAreDropped) {
  // "anyOf" tries the title branch, which fails on "type"; its annotation must not surface.
  auto const schema =
      compileDraft4(R"({"anyOf": [{"title": "t", "type": "string"}, {"type": "number"}]})");
  auto const value = parse("1");
  JVValidationResult result;
  EXPECT_TRUE(schema->validate(value->root(), result));
  EXPECT_EQ(result.findAnnotation(value->root(), "title"), nullptr);
}

// 1 is no string, so only the title branch passes, and its annotation must reach the result.
TEST(JVValidationResult, AnnotationsOfAPassingBranchAreKept) {
  auto const schema = compileDraft4(R"({"oneOf": [{"type": "string"}, {"title": "t"}]})");
  auto const value = parse("1");
  JVValidationResult result;
  EXPECT_TRUE(schema->validate(value->root(), result));
  EXPECT_NE(result.findAnnotation(value->root(), "title"), nullptr);
}

// Lookup is by exact text: the draft 4 URI without its '#' throws, with no node since no schema
// place is involved.
TEST(JVDialectRegistry, FindsTheFiveDialectsOnlyByTheirExactUris) {
  auto const& registry = JVDialectRegistry::instance();
  EXPECT_NE(registry.findDialect(std::string(kDraft4Uri)), nullptr);
  try {
    registry.findDialect(std::string("http://json-schema.org/draft-04/schema"));
    FAIL();
  } catch (jv::JVError const& error) {
    EXPECT_STREQ(error.what(), "Unknown schema dialect: http://json-schema.org/draft-04/schema");
    EXPECT_EQ(error.node, nullptr);
  }
  EXPECT_EQ(registry.defaultDialect(), kDraft202012Uri);
}

TEST(JVDialectRegistry, RejectsAnUnknownDefaultAndKeepsTheOldOne) {
  auto& registry = JVDialectRegistry::instance();
  EXPECT_THAT([&] { registry.setDefaultDialect("draft-05"); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  ::testing::StrEq("Unknown schema dialect: draft-05")));
  EXPECT_EQ(registry.defaultDialect(), kDraft202012Uri);
}

// A schema built without a context takes the registry default when constructed and keeps draft 4
// after the default changes back.
TEST(JVDialectRegistry, DefaultAppliesToContextsThatFixedNoDialect) {
  auto& registry = JVDialectRegistry::instance();
  registry.setDefaultDialect("draft-04");
  auto const document = parse(R"({"type": "string"})");
  JVSchema const schema(document->root());
  registry.setDefaultDialect("2020-12");
  EXPECT_EQ(schema.context()->dialectUri(), kDraft4Uri);
}

// The root is registered under the default base URL, pushed once, and each subschema under its
// pointer below it; "#/allOf/1" and the pointer reach the same "type": "string" schema.
TEST(SchemaContext, RegistersEverySchemaUnderItsLocation) {
  auto const document = parse(R"({"allOf": [{}, {"type": "string"}]})");
  auto context = std::make_shared<SchemaContext>();
  context->fixDialect(kDraft4Uri);
  JVSchema const root(context, document->root());
  EXPECT_EQ(context->currentBaseUrl(), defaultBaseUrl());
  EXPECT_EQ(context->baseUrlDepth(), 1u);
  EXPECT_EQ(context->findSchema(defaultBaseUrl(), false), &root);
  JVSchema const* second = context->findSchema(jv::JVPointer("/allOf/1"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(context->findSchema("#/allOf/1", false), second);
  auto const value = parse("1");
  JVValidationResult result;
  EXPECT_FALSE(second->validate(value->root(), result));
}

// Segments are escaped as a JSON pointer ('/' as ~1) and percent-encoded (space as %20); either
// spelling of the space finds the schema. After two pops the path is empty and a third throws.
TEST(SchemaContext, RegistersPathsBelowPushedBaseWithEscapes) {
  SchemaContext context;
  context.pushBaseUrl("http://example.com/root.json");
  context.pushPath("definitions");
  context.pushPath("a b/c");
  JVSchema schema;
  context.addSchema(&schema);
  EXPECT_EQ(context.findRegisteredSchema("http://example.com/root.json#/definitions/a%20b~1c"),
            &schema);
  EXPECT_EQ(context.findSchema("#/definitions/a%20b~1c", false), &schema);
  EXPECT_EQ(context.findSchema("#/definitions/a b~1c", false), &schema);
  context.popPath();
  context.popPath();
  EXPECT_THROW(context.popPath(), jv::JVPointerError);
}

}  // namespace
}  // namespace corvane::jv::schema
