/*
 * Checks Schema::isTruthy (the schema accepts every value) and Schema::isFalsy (it accepts none);
 * when both are false, neither could be shown. A table of single schemas built in a 3.1 document
 * pins the answer for each keyword. Further tests follow references, end on self-reference and
 * dangling references, avoid walking shared schemas again, and settle cycles by cutting at the
 * second arrival. expectAnswersAsAlone builds one shape many times: once per schema in a fresh
 * document to get an answer asked alone, then once as a shared document whose schemas are asked
 * forwards and backwards, so answers kept from earlier calls must match. Later tests walk long
 * chains on a small stack and check that kept answers go when the model changes.
 */
#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/test_support/small_stack.h"
#include "schema_document.h"

namespace corvane::openapi {
namespace {

// The boolean schema false: only an empty "not".
void makeFalse(Schema& schema) { schema.setNot(); }

// One row of kCases; name becomes the gtest parameter name, so it must be unique and made only of
// letters, digits or underscores.
struct TruthCase {
  char const* name;
  // Fills in the schema held by SchemaInDocument, which starts empty; an empty schema alone is
  // truthy, as EmptySchemaIsTrue shows.
  std::function<void(Schema&)> build;
  // Expected isTruthy; no row expects both answers true, and a row with both false marks a schema
  // that is expected to stay undecided.
  bool truthy;
  bool falsy;
};

// Each case builds one schema in a 3.1 document; the columns are isTruthy and isFalsy.
TruthCase const kCases[] = {
    {"EmptySchemaIsTrue", [](Schema&) {}, true, false},
    {"EmptyNotIsFalse", makeFalse, false, true},
    {"AllSevenTypes",
     [](Schema& s) {
       // With every one of the seven types listed, the type keyword lets every value through, so
       // the schema is truthy.
       for (SchemaType t : allSchemaTypes) s.addType(t);
     },
     true, false},
    {"SixTypes",
     [](Schema& s) {
       for (SchemaType t : allSchemaTypes) s.addType(t);
       // Dropping Null leaves six types: null is rejected, so the schema is not truthy, yet every
       // other value passes, so it is not falsy.
       s.removeType(SchemaType::Null);
     },
     false, false},
    {"AnyPattern", [](Schema& s) { s.setPattern(".*"); }, true, false},
    {"OtherPattern", [](Schema& s) { s.setPattern(".+"); }, false, false},
    {"MinItemsZero", [](Schema& s) { s.setMinItems(0); }, true, false},
    {"MaxItemsZero", [](Schema& s) { s.setMaxItems(0); }, false, false},
    {"ItemsWithAType", [](Schema& s) { s.setItems()->addType(SchemaType::String); }, false, false},
    {"FormatRestricts", [](Schema& s) { s.setFormat(&SchemaFormat::Uuid); }, false, false},
    {"ExclusiveBoundRestricts", [](Schema& s) { s.setExclusiveMinimum(0); }, false, false},
    {"DynamicRefRestricts", [](Schema& s) { s.setDynamicRef("#node"); }, false, false},
    {"AnnotationsRestrictNothing",
     [](Schema& s) {
       // Title, description and deprecated are annotations that reject no value, so the schema
       // stays as truthy as an empty one.
       s.setTitle("Anything");
       s.setDescription("Accepts every value");
       s.setDeprecated(true);
     },
     true, false},
    // Numbers.
    {"IntegerMinimumAboveMaximum",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       // A minimum of 5 above a maximum of 3 leaves no integer, and Integer is the only type
       // allowed, so nothing passes.
       s.setMinimum(5);
       s.setMaximum(3);
     },
     false, true},
    {"IntegerSingleValue",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       // A minimum and maximum of 3 still admit the value 3, so the range is not empty and the
       // schema is not falsy.
       s.setMinimum(3);
       s.setMaximum(3);
     },
     false, false},
    {"IntegerExclusiveMaximumOnTheMinimum",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       s.setMinimum(3);
       // A minimum of 3 with an exclusive maximum of 3 asks for 3 <= x < 3, which no number meets.
       s.setExclusiveMaximum(3);
     },
     false, true},
    {"NumberExclusiveMinimumOnTheMaximum",
     [](Schema& s) {
       s.addType(SchemaType::Number);
       // An exclusive minimum of 3 with a maximum of 3 asks for 3 < x <= 3, which is just as
       // empty, here checked with the Number type.
       s.setExclusiveMinimum(3);
       s.setMaximum(3);
     },
     false, true},
    {"EmptyRangeButNullAllowed",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       // Null is also allowed and numeric bounds do not apply to null, so null passes and the
       // crossed range no longer makes the schema falsy.
       s.addType(SchemaType::Null);
       s.setMinimum(5);
       s.setMaximum(3);
     },
     false, false},
    // Strings.
    {"StringLengthsCross",
     [](Schema& s) {
       s.addType(SchemaType::String);
       // A minimum length of 5 above a maximum of 2 leaves no string, and String is the only type
       // allowed.
       s.setMinLength(5);
       s.setMaxLength(2);
     },
     false, true},
    {"IntegerIgnoresStringLengths",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       // Length keywords only restrict strings, so with Integer as the type every integer still
       // passes.
       s.setMinLength(5);
       s.setMaxLength(2);
     },
     false, false},
    {"UntypedStillAcceptsNonStrings",
     [](Schema& s) {
       // With no type, numbers, objects and other non-strings pass the length keywords, so the
       // crossed lengths only empty the strings.
       s.setMinLength(5);
       s.setMaxLength(2);
     },
     false, false},
    // Arrays.
    {"ArrayCountsCross",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       // At least 3 but at most 1 items: no array fits, and Array is the only type.
       s.setMinItems(3);
       s.setMaxItems(1);
     },
     false, true},
    {"ClosedTupleStillAcceptsShortArrays",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       // One prefix item and items false reject arrays longer than one, but [] and a one-string
       // array still pass.
       s.addPrefixItem()->addType(SchemaType::String);
       makeFalse(*s.setItems());
     },
     false, false},
    {"ItemsFalseWithItemsRequired",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       // Items false with no prefix items rejects every element, so only [] passes, and minItems 1
       // rules it out.
       s.setMinItems(1);
       makeFalse(*s.setItems());
     },
     false, true},
    {"ContainsFalse",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       // Contains false without minContains still needs at least one element that matches false,
       // which no element can do.
       makeFalse(*s.setContains());
     },
     false, true},
    {"ContainsFalseWithMinContainsZero",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       makeFalse(*s.setContains());
       // minContains 0 makes the contains match optional, so [] passes again.
       s.setMinContains(0);
     },
     false, false},
    {"ContainsWithoutMinContainsNeedsAMatch",
     [](Schema& s) { s.setContains()->addType(SchemaType::String); }, false, false},
    {"ContainsOptional",
     [](Schema& s) {
       s.setContains()->addType(SchemaType::String);
       // minContains 0 removes the need for any string element, so contains restricts nothing and
       // the schema is truthy, unlike the same contains alone in the row above.
       s.setMinContains(0);
     },
     true, false},
    // Objects.
    {"RequiredPropertyFalse",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       makeFalse(*s.addProperty("gone"));
       // Requiring gone while its schema is false leaves no object that can pass, and Object is
       // the only type.
       s.addRequired("gone");
     },
     false, true},
    {"OptionalPropertyFalse",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       // Without required, objects that lack gone, such as {}, still pass.
       makeFalse(*s.addProperty("gone"));
     },
     false, false},
    {"PatternMustMatchTheWholeName",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("x-a");
       // The test expects ^x- not to count as covering the required name x-a, because the pattern
       // does not match the whole name; ^x-.* in the next row does, and there the schema is falsy.
       makeFalse(*s.addPatternProperty("^x-"));
     },
     false, false},
    {"PatternMatchingARequiredName",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("x-a");
       makeFalse(*s.addPatternProperty("^x-.*"));
     },
     false, true},
    {"BrokenPatternProvesNothing",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("x-a");
       // (x- is not a valid regular expression, so no required name can be shown to match it and
       // nothing is proven.
       makeFalse(*s.addPatternProperty("(x-"));
     },
     false, false},
    {"PropertyNamesStringOnly",
     [](Schema& s) { s.setPropertyNames()->addType(SchemaType::String); }, true, false},
    {"PropertyNamesWithMoreThanAType",
     [](Schema& s) {
       Schema* names = s.setPropertyNames();
       // A string type on property names alone restricts nothing, since names are always strings;
       // adding maxLength 3 rejects objects with longer names, while non-objects still pass.
       names->addType(SchemaType::String);
       names->setMaxLength(3);
     },
     false, false},
    {"PropertyNamesFalseWithARequiredName",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("id");
       // Names must match false, so the required id can never appear and no object passes.
       makeFalse(*s.setPropertyNames());
     },
     false, true},
    {"PropertyNamesFalseAllowsTheEmptyObject",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       // With no required name, {} has no names for propertyNames to reject, so it passes.
       makeFalse(*s.setPropertyNames());
     },
     false, false},
    // Applicators.
    {"AnyOfTwoFalse",
     [](Schema& s) {
       makeFalse(*s.addAnyOf());
       // An anyOf whose entries are all false matches no value.
       makeFalse(*s.addAnyOf());
     },
     false, true},
    {"AnyOfFalseAndTrue",
     [](Schema& s) {
       makeFalse(*s.addAnyOf());
       // addAnyOf with nothing set adds an empty, true entry, which alone makes anyOf accept
       // everything.
       s.addAnyOf();
     },
     true, false},
    {"OneOfTwoTrueAcceptsNothingTwice",
     [](Schema& s) {
       s.addOneOf();
       s.addOneOf();
     },
     false, false},
    {"OneOfTrueAndFalse",
     [](Schema& s) {
       s.addOneOf();
       // Every value matches the true entry and never the false one, so exactly one entry matches
       // and oneOf accepts everything.
       makeFalse(*s.addOneOf());
     },
     true, false},
    {"AllOfWithAFalseEntry",
     [](Schema& s) {
       s.addAllOf();
       // allOf needs every entry to match, and the false entry matches nothing.
       makeFalse(*s.addAllOf());
     },
     false, true},
    {"NotOfANotEmpty", [](Schema& s) { makeFalse(*s.setNot()); }, true, false},
    {"IfTrueThenFalse",
     [](Schema& s) {
       s.setIfSchema();
       // The empty if matches every value, so every value must also pass then, which is false.
       makeFalse(*s.setThenSchema());
     },
     false, true},
    {"IfFalseWithoutElse",
     [](Schema& s) {
       makeFalse(*s.setIfSchema());
       makeFalse(*s.setThenSchema());
     },
     false, false},
    {"IfWithTrueBranches",
     [](Schema& s) {
       s.setIfSchema()->addType(SchemaType::String);
       s.setThenSchema();
       // Both branches accept everything, so the string type in if does not change the answer.
       s.setElseSchema();
     },
     true, false},
    {"IfUnknownBothBranchesFalse",
     [](Schema& s) {
       s.setIfSchema()->addType(SchemaType::String);
       makeFalse(*s.setThenSchema());
       // Both branches reject everything, so a value fails whichever branch it takes.
       makeFalse(*s.setElseSchema());
     },
     false, true},
};

class SchemaTruthinessTest : public ::testing::TestWithParam<TruthCase> {};

TEST_P(SchemaTruthinessTest, RecognisesTrueAndFalseSchemas) {
  // Each case runs in a document that declares 3.1.0, the version the table's answers are written
  // for.
  SchemaInDocument setting("3.1.0");
  GetParam().build(setting.schema);
  EXPECT_EQ(setting.schema.isTruthy(), GetParam().truthy);
  EXPECT_EQ(setting.schema.isFalsy(), GetParam().falsy);
}

// Each case is named after its row, as in
// Cases/SchemaTruthinessTest.RecognisesTrueAndFalseSchemas/EmptySchemaIsTrue.
INSTANTIATE_TEST_SUITE_P(Cases, SchemaTruthinessTest, ::testing::ValuesIn(kCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SchemaTruthiness, FollowsReferences) {
  // A root made with no parent holds the definitions that the references below point at.
  Schema root(nullptr);
  Schema* never = root.addDefinition("Never");
  makeFalse(*never);
  Schema* user = root.addProperty("user");
  // user is only an allOf reference to Never, so its answers come from what the reference reaches.
  user->addAllOfRef(never);
  EXPECT_TRUE(user->isFalsy());
  // Removing the empty not turns Never into an empty schema; user must now be truthy, so nothing
  // kept from the first question may outlast the change.
  never->removeNot();
  EXPECT_TRUE(user->isTruthy());
}

TEST(SchemaTruthiness, SelfReferencingSchemasEnd) {
  // A tree node whose children are tree nodes.
  Schema root(nullptr);
  Schema* node = root.addDefinition("Node");
  node->addType(SchemaType::Object);
  // Each element of children must again be a Node, which is a reference back to the schema being
  // asked.
  node->addProperty("children")->setItemsRef(node);
  // The object type rejects non-objects, so Node is not truthy; {} passes, so it is not falsy;
  // both calls must end in spite of the loop.
  EXPECT_FALSE(node->isTruthy());
  EXPECT_FALSE(node->isFalsy());

  // Schemas that are nothing but a reference to themselves.
  Schema* loop = root.addDefinition("Loop");
  // Loop refers to itself through not, allOf, anyOf and if, so following any of its references
  // only leads back to it.
  loop->setNotRef(loop);
  loop->addAllOfRef(loop);
  loop->addAnyOfRef(loop);
  loop->setIfSchemaRef(loop);
  EXPECT_FALSE(loop->isTruthy());
  EXPECT_FALSE(loop->isFalsy());
}

TEST(SchemaTruthiness, SharedSchemasAreExaminedOncePerCall) {
  // Each level refers to the next one twice: 2^64 paths, 64 schemas.
  Schema root(nullptr);
  Schema* next = root.addDefinition("Level64");
  for (int level = 63; level >= 0; --level) {
    // The loop counts from 63 down to 0, so each LevelN is created while next holds Level(N+1),
    // which was built one step before.
    Schema* schema = root.addDefinition("Level" + std::to_string(level));
    schema->addAllOfRef(next);
    schema->addAnyOfRef(next);
    schema->addOneOfRef(next);
    schema->addPropertyRef("a", next);
    schema->addPropertyRef("b", next);
    next = schema;
  }
  // After the loop, next is Level0; its object type keeps it from being truthy but not from being
  // falsy.
  next->addType(SchemaType::Object);
  // Level1 through Level63 only refer onwards and Level64 is empty, so every place ends in a true
  // schema and Level1 is truthy.
  EXPECT_TRUE(root.definition("Level1")->isTruthy());
  EXPECT_FALSE(next->isFalsy());
  // Level64 becomes false, so Level63's allOf fails for every value, then each level above it up
  // to Level1; the answer kept from the earlier question must not survive this.
  root.definition("Level64")->setNot();
  EXPECT_TRUE(root.definition("Level1")->isFalsy());
}

TEST(SchemaTruthiness, DanglingReferenceIsNeitherTrueNorFalse) {
  Schema root(nullptr);
  Schema* holder = root.addProperty("holder");
  holder->setNotRef(root.addDefinition("Gone"));
  holder->addAllOfRef(root.definition("Gone"));
  // Removing Gone leaves both references of holder pointing at nothing, and the expected answer is
  // neither.
  root.removeDefinition("Gone");
  EXPECT_FALSE(holder->isTruthy());
  EXPECT_FALSE(holder->isFalsy());
}

// Shapes whose schemas reach themselves again, where a test answers "no" at the second arrival
// (a cut). Each builds its schemas in the components of a 3.1 document and answers the one asked.
struct CycleCase {
  char const* name;
  // Builds the shape in the given components and returns the schema that the row's answers are
  // for.
  std::function<Schema*(Components&)> build;
  bool truthy;
  bool falsy;
};

CycleCase const kCycleCases[] = {
    {"TwoSchemasInEachOthersAllOf",
     [](Components& components) {
       Schema* const first = components.addSchema("A");
       Schema* const second = components.addSchema("B");
       first->addAllOfRef(second);
       // Each schema only requires the other, so no value is shown to pass or to fail.
       second->addAllOfRef(first);
       return first;
     },
     false, false},
    {"AnyOfOfItselfAndTrue",
     [](Components& components) {
       Schema* const schema = components.addSchema("A");
       schema->addAnyOfRef(schema);
       // The empty anyOf entry accepts every value, so the answer holds whatever the
       // self-reference gives.
       schema->addAnyOf();
       return schema;
     },
     true, false},
    {"OneOfOfItselfAndFalse",
     [](Components& components) {
       Schema* const schema = components.addSchema("A");
       schema->addOneOfRef(schema);
       // The false entry never matches, so oneOf passes exactly when A itself does, which the cut
       // leaves open.
       makeFalse(*schema->addOneOf());
       return schema;
     },
     false, false},
    {"NotOfItself",
     [](Components& components) {
       Schema* const schema = components.addSchema("A");
       // A not of itself has no consistent answer either way, so neither is expected.
       schema->setNotRef(schema);
       return schema;
     },
     false, false},
    {"IfOfItselfThenFalse",
     [](Components& components) {
       Schema* const schema = components.addSchema("A");
       schema->setIfSchemaRef(schema);
       // Whether then applies depends on A itself, so the false then proves nothing.
       makeFalse(*schema->setThenSchema());
       return schema;
     },
     false, false},
    // Falsy through its "oneOf" once the way back to Derived is cut (see the test below).
    {"AllOfOfASchemaThatLeadsBack",
     [](Components& components) {
       Schema* const derived = components.addSchema("Derived");
       Schema* const either = components.addSchema("Either");
       derived->addAllOfRef(either);
       either->addAnyOfRef(derived);
       // A oneOf whose only entry is false matches no value, so Either is falsy whatever Derived
       // gives, and Derived, which needs Either through allOf, is falsy too.
       makeFalse(*either->addOneOf());
       return derived;
     },
     false, true},
    // Cycles through "not" and "oneOf" inside others: the answers of an inner cycle depend on the
    // cut of an outer one they lead back to, and must wait for it whichever was met first.
    {"CyclesInsideCycles",
     [](Components& components) {
       std::vector<Schema*> s;
       for (int index = 0; index < 7; ++index) {
         s.push_back(components.addSchema("S" + std::to_string(index)));
       }
       // Trace: S0 is false; S2's oneOf holds only S0, so S2 is falsy; S6's oneOf holds only S2,
       // so S6 is falsy; S5 and S3 pass that on through their single oneOf entries; S1 requires a,
       // whose schema is S3, so S1 is falsy, while the not and anyOf links through S4 and back to
       // S1 form the surrounding cycles.
       makeFalse(*s[0]);
       for (int index : {1, 6}) {
         s[index]->addType(SchemaType::Object);
         s[index]->addRequired("a");
       }
       s[1]->addPropertyRef("a", s[3]);
       s[1]->setNotRef(s[4]);
       s[2]->addOneOfRef(s[0]);
       s[3]->addOneOfRef(s[5]);
       s[4]->setNotRef(s[6]);
       s[4]->addAnyOf()->addType(SchemaType::String);
       s[5]->addOneOfRef(s[6]);
       s[6]->addPropertyRef("a", s[5]);
       s[6]->addOneOfRef(s[2]);
       s[6]->addAnyOfRef(s[1]);
       return s[1];
     },
     false, true},
    {"ChainIntoACycle",
     [](Components& components) {
       Schema* const top = components.addSchema("Top");
       Schema* const middle = components.addSchema("Middle");
       Schema* const loop = components.addSchema("Loop");
       top->addAllOfRef(middle);
       middle->setItemsRef(loop);
       loop->addAnyOfRef(loop);
       // Loop's true anyOf entry makes it truthy, so Middle's items accept anything and Top, which
       // needs only Middle, is truthy.
       loop->addAnyOf();
       return top;
     },
     true, false},
};

// Each schema of what `build` makes asked on its own, then all of them in turn and again in
// reverse: the answers that earlier questions kept must be those a question of its own gives.
void expectAnswersAsAlone(std::function<Schema*(Components&)> const& build) {
  OpenAPI document;
  document.setSpecVersion("3.1.0");
  build(*document.components());
  std::vector<Schema const*> schemas;
  std::vector<std::pair<bool, bool>> alone;
  // For each schema name, a fresh document is built so its twin is asked with nothing asked
  // before.
  for (auto const& [name, schema] : document.components()->schemas()) {
    OpenAPI fresh;
    fresh.setSpecVersion("3.1.0");
    build(*fresh.components());
    Schema const* const twin = fresh.components()->schema(name);
    // The pair is stored as (falsy, truthy), the reverse of the order the other tests use.
    alone.emplace_back(twin->isFalsy(), twin->isTruthy());
    schemas.push_back(schema.get());
  }
  // Round 0 asks in iteration order and round 1 in reverse, so each schema is asked both before
  // and after the others, and the second round reads answers kept by the first.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t index = 0; index < schemas.size(); ++index) {
      std::size_t const at = round == 0 ? index : schemas.size() - 1 - index;
      // Puts the index into any failure message so the schema can be identified.
      SCOPED_TRACE(at);
      EXPECT_EQ(schemas[at]->isFalsy(), alone[at].first);
      EXPECT_EQ(schemas[at]->isTruthy(), alone[at].second);
    }
  }
}

class SchemaCycleTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(SchemaCycleTest, AnswersAsAloneWhateverWasAskedBefore) {
  OpenAPI document;
  document.setSpecVersion("3.1.0");
  // Asked first in its own document, the returned schema must give the row's answers; then every
  // schema is checked against its answer asked alone.
  Schema const* const asked = GetParam().build(*document.components());
  EXPECT_EQ(asked->isTruthy(), GetParam().truthy);
  EXPECT_EQ(asked->isFalsy(), GetParam().falsy);
  expectAnswersAsAlone(GetParam().build);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SchemaCycleTest, ::testing::ValuesIn(kCycleCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Schemas that refer to each other at random through every place the tests read, with true and
// false schemas among them: cycles inside cycles, some through "not" and "oneOf", whose answers
// turn with what lies below.
std::function<Schema*(Components&)> randomCycles(unsigned seed) {
  // The seed is captured by value and the engine is seeded again on each run, so each call of the
  // returned build makes the same shape, as expectAnswersAsAlone needs in order to compare twins.
  return [seed](Components& components) {
    std::mt19937 random(seed);
    // below(bound) draws uniformly from 0 to bound - 1, so bound must not be 0.
    auto const below = [&](unsigned bound) {
      return std::uniform_int_distribution<unsigned>(0, bound - 1)(random);
    };
    // The count is between 2 and 8 schemas.
    unsigned const count = 2 + below(7);
    std::vector<Schema*> schemas;
    for (unsigned index = 0; index < count; ++index) {
      schemas.push_back(components.addSchema("S" + std::to_string(index)));
    }
    // Any schema may be picked, including the one being built, so self-references arise.
    auto const anyOne = [&] { return schemas[below(count)]; };
    for (Schema* schema : schemas) {
      // Each schema gets 1 to 3 features, and the same feature may come up more than once.
      for (unsigned feature = 0, features = 1 + below(3); feature < features; ++feature) {
        // below(9) yields 0 to 8, and 8 falls to the default case.
        switch (below(9)) {
          case 0:
            schema->addAllOfRef(anyOne());
            break;
          case 1:
            schema->addAnyOfRef(anyOne());
            schema->addAnyOfRef(anyOne());
            break;
          case 2:
            schema->addAnyOf();
            break;
          case 3:
            schema->addOneOfRef(anyOne());
            // Paired with a false entry, oneOf passes exactly when the referenced schema does.
            makeFalse(*schema->addOneOf());
            break;
          case 4:
            schema->setNotRef(anyOne());
            break;
          case 5:
            schema->setItemsRef(anyOne());
            break;
          case 6:
            schema->addPropertyRef("a", anyOne());
            // With object as the type and a required, every value that passes is an object holding
            // an a that meets the referenced schema.
            schema->addRequired("a");
            schema->addType(SchemaType::Object);
            break;
          case 7:
            schema->setIfSchemaRef(anyOne());
            schema->setThenSchemaRef(anyOne());
            break;
          default:
            // A false allOf entry makes this schema falsy whatever else it has.
            makeFalse(*schema->addAllOf());
            break;
        }
      }
    }
    // Only the first schema is returned, but expectAnswersAsAlone checks every schema by name.
    return schemas.front();
  };
}

TEST(SchemaTruthiness, RandomCyclesAnswerAsAloneWhateverWasAskedBefore) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    // Names the seed in failures so the failing shape can be built again.
    SCOPED_TRACE(seed);
    expectAnswersAsAlone(randomCycles(seed));
  }
}

// Answers that hang on a cut of a ring of schemas are worked out once for the whole ring, not
// again from each of its schemas: thousands of schemas, each asked, in time in proportion to them.
TEST(SchemaTruthiness, ARingOfSchemasIsAnsweredOnce) {
  // 3000 schemas, each linked to the next, with the last linked back to the first through the
  // modulo.
  constexpr int kSchemas = 3000;
  auto const ring = [](Components& components, auto const& link) {
    std::vector<Schema*> schemas;
    for (int index = 0; index < kSchemas; ++index) {
      schemas.push_back(components.addSchema("S" + std::to_string(index)));
    }
    for (int index = 0; index < kSchemas; ++index) {
      link(*schemas[index], schemas[(index + 1) % kSchemas], index);
    }
    return schemas;
  };
  // Each accepts what the next does: nothing shows whether that is anything or nothing.
  OpenAPI plain;
  plain.setSpecVersion("3.1.0");
  // Each schema's oneOf holds only the next one, so every answer around the ring waits on the
  // others and none can be settled.
  for (Schema const *schema : ring(*plain.components(), [](Schema&schema, Schema*next, int) {
         schema.addOneOfRef(next);
       })) {
    EXPECT_FALSE(schema->isTruthy());
    EXPECT_FALSE(schema->isFalsy());
  }
  // One contradiction in the ring empties every schema of it, whichever is asked first.
  OpenAPI contradicted;
  contradicted.setSpecVersion("3.1.0");
  std::vector<Schema*> const schemas =
      ring(*contradicted.components(), [](Schema& schema, Schema* next, int index) {
        schema.addOneOfRef(next);
        // Only S1500 gets a false allOf entry; being falsy, it makes S1499 falsy through that
        // schema's single oneOf entry, and so on back around the ring.
        if (index == kSchemas / 2) makeFalse(*schema.addAllOf());
      });
  // S0 is asked first and reaches S1500 only after 1500 links.
  for (Schema const* schema : schemas) EXPECT_TRUE(schema->isFalsy());
}

// Either's test cuts the way back through Derived, which then looks not falsy; Either turns out
// falsy all the same, so what was found on the contrary assumption is not kept: Derived, asked
// next, is falsy too.
TEST(SchemaTruthiness, AnAnswerFoundOnAnAssumptionThatFailedIsNotKept) {
  OpenAPI document;
  document.setSpecVersion("3.1.0");
  Schema* const derived = document.components()->addSchema("Derived");
  Schema* const either = document.components()->addSchema("Either");
  derived->addAllOfRef(either);
  either->addAnyOfRef(derived);
  makeFalse(*either->addOneOf());
  // Either is asked first, so its walk reaches Derived before Derived is asked on its own.
  EXPECT_TRUE(either->isFalsy());
  EXPECT_TRUE(derived->isFalsy());
}

// The places through which a schema can lead to the next one of a chain, all of which the tests
// follow. With the last schema empty, every link accepts every value; a "not" turns the answer
// at each link, so an even number of links does the same.
struct TruthChainCase {
  char const* name;
  // Adds one reference from from to to, at the place the row names.
  std::function<void(Schema*, Schema*)> link;
};

TruthChainCase const kTruthChainCases[] = {
    {"AllOf", [](Schema* from, Schema* to) { from->addAllOfRef(to); }},
    {"AnyOf", [](Schema* from, Schema* to) { from->addAnyOfRef(to); }},
    {"OneOf", [](Schema* from, Schema* to) { from->addOneOfRef(to); }},
    {"Not", [](Schema* from, Schema* to) { from->setNotRef(to); }},
    {"Items", [](Schema* from, Schema* to) { from->setItemsRef(to); }},
    {"PrefixItems", [](Schema* from, Schema* to) { from->addPrefixItemRef(to); }},
    {"Property", [](Schema* from, Schema* to) { from->addPropertyRef("p", to); }},
    {"AdditionalProperties",
     [](Schema* from, Schema* to) { from->setAdditionalPropertiesRef(to); }},
    {"Then",
     [](Schema* from, Schema* to) {
       // then only counts under an if; the empty if matches every value, so then always applies.
       from->setIfSchema();
       from->setThenSchemaRef(to);
     }},
};

class TruthChainTest : public ::testing::TestWithParam<TruthChainCase> {};

// A test that nested once per link would need far more stack than the thread has; asking every
// link afterwards finds every answer kept.
TEST_P(TruthChainTest, ALongChainIsExaminedOnASmallStack) {
  // 20000 links join 20001 schemas, and the last schema has nothing set.
  constexpr std::size_t kLinks = 20000;
  OpenAPI document;
  document.setSpecVersion("3.1.0");
  std::vector<Schema*> chain;
  for (std::size_t index = 0; index <= kLinks; ++index) {
    chain.push_back(document.components()->addSchema("S" + std::to_string(index)));
    if (index > 0) GetParam().link(chain[index - 1], chain[index]);
  }
  // Both values start opposite to the expected answers, so a call that never ran fails the checks.
  bool truthy = false;
  bool falsy = true;
  test_support::runOnSmallStack([&] {
    truthy = chain.front()->isTruthy();
    falsy = chain.front()->isFalsy();
  });
  EXPECT_TRUE(truthy);
  EXPECT_FALSE(falsy);
  std::size_t truthyLinks = 0;
  // Asks every schema in turn after the first pair of questions has run.
  for (Schema const* schema : chain) truthyLinks += schema->isTruthy() ? 1 : 0;
  // With Not, the answers alternate back from the true end: S20000 is truthy, S19999 falsy, and so
  // on, so the 10001 schemas at even indexes 0 to 20000 are truthy; every other place passes the
  // true answer up, giving all 20001.
  EXPECT_EQ(truthyLinks, std::string(GetParam().name) == "Not" ? kLinks / 2 + 1 : kLinks + 1);
}

INSTANTIATE_TEST_SUITE_P(Places, TruthChainTest, ::testing::ValuesIn(kTruthChainCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Answers kept in the schemas of a chain hold only while nothing they were read from changes.
struct ChangeCase {
  char const* name;
  // Makes one change to Top, Middle or Leaf after Top has been found truthy.
  std::function<void(Components&)> change;
};

ChangeCase const kChangeCases[] = {
    {"KeywordOfTheSchemaAsked",
     [](Components& components) { components.schema("Top")->setMinLength(1); }},
    {"KeywordTwoReferencesBelow",
     [](Components& components) { components.schema("Leaf")->addType(SchemaType::String); }},
    {"SchemaReachedRemoved", [](Components& components) { components.removeSchema("Leaf"); }},
    {"ReferenceTurnedElsewhere",
     [](Components& components) {
       // Restricted rejects strings longer than 3 characters, so a reference turned to it
       // restricts Top.
       Schema* const restricted = components.addSchema("Restricted");
       restricted->setMaxLength(3);
       // The cast relies on Middle's first allOf entry having been added by addAllOfRef in the
       // test below.
       auto* const reference =
           static_cast<Reference*>(components.schema("Middle")->allOf().front().get());
       reference->setNode(restricted);
     }},
    {"EntryAddedBelow",
     [](Components& components) { makeFalse(*components.schema("Middle")->addAllOf()); }},
};

class TruthChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TruthChangeTest, AKeptAnswerGoesWhenTheModelChanges) {
  OpenAPI document;
  document.setSpecVersion("3.1.0");
  Components& components = *document.components();
  // Top requires Middle and Middle requires Leaf, and all three are empty, so Top starts truthy.
  Schema* const top = components.addSchema("Top");
  Schema* const middle = components.addSchema("Middle");
  top->addAllOfRef(middle);
  middle->addAllOfRef(components.addSchema("Leaf"));
  // Asking before the change lets an answer be kept; the change must then make Top not truthy, so
  // the kept answer cannot be reused.
  ASSERT_TRUE(top->isTruthy());
  GetParam().change(components);
  EXPECT_FALSE(top->isTruthy());
}

INSTANTIATE_TEST_SUITE_P(Changes, TruthChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi
