// Recognising schemas that accept every value (isTruthy) or none (isFalsy). Both answer "yes" only
// when they can be sure: the writer turns such schemas into the literals true and false, so a
// wrong "yes" would drop constraints or reject valid documents.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/regex.h"
#include "corvane/openapi/cycle_walk.h"
#include "corvane/openapi/schema.h"
#include "schema_memo.h"

namespace corvane::openapi {

namespace {

// What the tests ask of a sub-schema. Property names are always strings, so a "type" of
// "propertyNames" that allows strings restricts none of them: that schema is asked whether it is
// truthy with its type left aside.
enum class Question : std::uint8_t { Truthy, TruthyOfAnyType, Falsy };

struct Query {
  Schema const* schema;
  Question question;
};

class Examination;

// What a decision asks of sub-schemas. A decision is a plain function of the answers, so instead
// of nesting a call per sub-schema, the examination runs it again once the answer it lacked is
// known: each answer given is logged, and the next run gets the logged ones back in the same
// order. Once an answer is lacking the run is void, and every further question is answered "no".
// A decision so runs once more for each answer it lacked; its log is the end of the
// examination's log, from `first` on.
class Asker {
 public:
  Asker(Examination& examination, std::vector<bool>& answers, std::size_t first)
      : examination_(examination), answers_(answers), given_(first) {}

  bool truthy(Schema const* schema) { return ask({schema, Question::Truthy}); }
  bool truthyOfAnyType(Schema const* schema) { return ask({schema, Question::TruthyOfAnyType}); }
  bool falsy(Schema const* schema) { return ask({schema, Question::Falsy}); }

  std::optional<Query> const& lacking() const { return lacking_; }

 private:
  bool ask(Query query);

  Examination& examination_;
  std::vector<bool>& answers_;
  std::size_t given_;
  std::optional<Query> lacking_;
};

// One call of isTruthy or isFalsy: the queries being decided, innermost last, whose schemas are
// marked while their tests run. A schema reached again through its own References while its test
// runs is answered "no" there (a cut) instead of being entered again.
//
// Answers are kept in the schemas, except one that depended on a cut of a schema on a cycle: an
// answer reached without any cut does not depend on the path that led to the schema, and neither
// does any answer of a schema that no path leads back to, as no path to it can pass through what
// it reads.
class Examination {
 public:
  bool answer(Query root);
  // The answer to a query that needs no decision: kept, or "no" for a cut. Called for the query
  // being decided.
  std::optional<bool> settled(Query query);

 private:
  struct Frame {
    Query query;
    std::size_t firstAnswer;  // where its answers start in `answers_`
    bool cut;                 // a cut was met while deciding it
  };

  void enter(Query query);
  bool decideEntered();

  std::vector<Frame> frames_;
  // The answers given to the decisions being made, outermost first: those of each end where the
  // next one's start.
  std::vector<bool> answers_;
};

bool Asker::ask(Query query) {
  if (lacking_ || query.schema == nullptr) return false;
  if (given_ < answers_.size()) return answers_[given_++];
  std::optional<bool> const settled = examination_.settled(query);
  if (!settled) {
    lacking_ = query;
    return false;
  }
  answers_.push_back(*settled);
  ++given_;
  return *settled;
}

bool absentOrTruthy(Node const* stored, Schema const* schema, Asker& ask) {
  return stored == nullptr || ask.truthy(schema);
}

bool presentAndFalsy(Node const* stored, Schema const* schema, Asker& ask) {
  return stored != nullptr && ask.falsy(schema);
}

bool hasExactlyType(Schema const& schema, SchemaType type) {
  return schema.types().size() == 1 && schema.hasType(type);
}

// Whether the type set counts (see Question::TruthyOfAnyType).
enum class TypeCheck { Apply, Skip };

// --- isTruthy ---

bool restrictsScalars(Schema const& schema, TypeCheck typeCheck) {
  SchemaTypeSet const types = schema.types();
  if (typeCheck == TypeCheck::Apply && !types.empty() && types.size() != allSchemaTypes.size()) {
    return true;
  }
  if (schema.format() != nullptr || !schema.enums().empty() || schema.hasEmptyEnum() ||
      schema.multipleOf()) {
    return true;
  }
  if (schema.effectiveMinimum() || schema.effectiveMaximum()) return true;
  if (schema.minLength() || schema.maxLength()) return true;
  if (schema.pattern() && *schema.pattern() != ".*") return true;
  if (schema.contentEncoding() || schema.contentMediaType()) return true;
  // A dynamic reference validates against whatever it resolves to at run time.
  return schema.dynamicRef().has_value();
}

bool restrictsArrays(Schema const& schema, Asker& ask) {
  if (schema.minItems().value_or(0) != 0 || schema.maxItems() || schema.uniqueItems()) return true;
  if (!absentOrTruthy(schema.additionalItemsNode(), schema.additionalItems(), ask) ||
      !absentOrTruthy(schema.itemsNode(), schema.items(), ask)) {
    return true;
  }
  for (std::size_t index = 0; index < schema.prefixItems().size(); ++index) {
    if (!ask.truthy(schema.prefixItem(index))) return true;
  }
  if (schema.containsNode() != nullptr) {
    // Without "minContains" one matching item is required; "maxContains" caps the matches.
    if (schema.minContains().value_or(1) != 0 && !ask.truthy(schema.contains())) {
      return true;
    }
    if (schema.maxContains()) return true;
  }
  return !absentOrTruthy(schema.unevaluatedItemsNode(), schema.unevaluatedItems(), ask);
}

bool allEntriesTruthy(SchemaPlaceMap const& places, Asker& ask) {
  return std::all_of(places.begin(), places.end(), [&ask](auto const& entry) {
    return ask.truthy(dynamic_cast<Schema const*>(entry.second->resolveNode()));
  });
}

bool restrictsPropertyNames(Schema const& schema, Asker& ask) {
  if (schema.propertyNamesNode() == nullptr) return false;
  Schema const* names = schema.propertyNames();
  if (names == nullptr) return true;
  if (!names->types().empty() && !names->hasType(SchemaType::String)) return true;
  return !ask.truthyOfAnyType(names);
}

bool restrictsObjects(Schema const& schema, Asker& ask) {
  if (schema.minProperties().value_or(0) != 0 || schema.maxProperties() ||
      !schema.required().empty()) {
    return true;
  }
  if (!allEntriesTruthy(schema.properties(), ask) ||
      !allEntriesTruthy(schema.patternProperties(), ask)) {
    return true;
  }
  if (!absentOrTruthy(schema.additionalPropertiesNode(), schema.additionalProperties(), ask)) {
    return true;
  }
  if (restrictsPropertyNames(schema, ask)) return true;
  if (schema.hasDependentRequired()) return true;
  if (!allEntriesTruthy(schema.dependentSchemas(), ask)) return true;
  return !absentOrTruthy(schema.unevaluatedPropertiesNode(), schema.unevaluatedProperties(), ask);
}

// "oneOf" accepts a value that exactly one entry accepts: every value when one entry is truthy
// and all the others are falsy.
bool oneOfAcceptsEverything(Schema const& schema, Asker& ask) {
  std::size_t truthyCount = 0;
  for (std::size_t index = 0; index < schema.oneOf().size(); ++index) {
    Schema const* entry = schema.oneOf(index);
    if (ask.truthy(entry)) {
      ++truthyCount;
    } else if (!ask.falsy(entry)) {
      return false;
    }
  }
  return truthyCount == 1;
}

bool applicatorsRestrict(Schema const& schema, Asker& ask) {
  if (schema.notSchemaNode() != nullptr && !ask.falsy(schema.notSchema())) return true;
  for (std::size_t index = 0; index < schema.allOf().size(); ++index) {
    if (!ask.truthy(schema.allOf(index))) return true;
  }
  if (!schema.anyOf().empty()) {
    bool anyTruthy = false;
    for (std::size_t index = 0; index < schema.anyOf().size() && !anyTruthy; ++index) {
      anyTruthy = ask.truthy(schema.anyOf(index));
    }
    if (!anyTruthy) return true;
  }
  if (!schema.oneOf().empty() && !oneOfAcceptsEverything(schema, ask)) return true;
  if (schema.ifSchemaNode() == nullptr) return false;
  if (!absentOrTruthy(schema.thenSchemaNode(), schema.thenSchema(), ask)) return true;
  return !absentOrTruthy(schema.elseSchemaNode(), schema.elseSchema(), ask);
}

bool restrictsAnything(Schema const& schema, Asker& ask, TypeCheck typeCheck) {
  return restrictsScalars(schema, typeCheck) ||
         !absentOrTruthy(schema.contentSchemaNode(), schema.contentSchema(), ask) ||
         restrictsArrays(schema, ask) || restrictsObjects(schema, ask) ||
         applicatorsRestrict(schema, ask);
}

// --- isFalsy ---

bool onlyNumericTypes(SchemaTypeSet const& types) {
  if (types.empty()) return false;
  return std::all_of(types.begin(), types.end(), [](SchemaType type) {
    return type == SchemaType::Number || type == SchemaType::Integer;
  });
}

// An empty range: the upper bound below the lower one, or both equal with either one exclusive.
bool hasNumericContradiction(Schema const& schema) {
  if (!onlyNumericTypes(schema.types())) return false;
  auto const lower = schema.effectiveMinimum();
  auto const upper = schema.effectiveMaximum();
  if (!lower || !upper) return false;
  int const order = upper->first.compare(lower->first);
  return order == -1 || (order == 0 && (lower->second || upper->second));
}

bool isBelow(std::optional<std::size_t> const& upper, std::optional<std::size_t> const& lower) {
  return upper && lower && *upper < *lower;
}

// Only a schema that accepts strings alone can be emptied by its string keywords.
bool hasStringContradiction(Schema const& schema) {
  return hasExactlyType(schema, SchemaType::String) &&
         isBelow(schema.maxLength(), schema.minLength());
}

// Only a schema that accepts arrays alone can be emptied by its array keywords, and only when the
// empty array is ruled out too: "items": false still accepts [].
bool hasArrayContradiction(Schema const& schema, Asker& ask) {
  if (!hasExactlyType(schema, SchemaType::Array)) return false;
  if (isBelow(schema.maxItems(), schema.minItems())) return true;
  if (schema.containsNode() != nullptr) {
    if (schema.minContains().value_or(1) != 0 && ask.falsy(schema.contains())) return true;
    if (isBelow(schema.maxContains(), schema.minContains())) return true;
  }
  std::size_t const minItems = schema.minItems().value_or(0);
  for (std::size_t index = 0; index < schema.prefixItems().size() && index < minItems; ++index) {
    if (ask.falsy(schema.prefixItem(index))) return true;
  }
  return minItems > schema.prefixItems().size() &&
         presentAndFalsy(schema.itemsNode(), schema.items(), ask);
}

bool patternMatchesAll(std::string const& pattern, std::string const& name) {
  try {
    return Regex(pattern).matches(name);
  } catch (RegexError const&) {
    // A pattern that does not compile, or a match too costly to decide, proves nothing.
    return false;
  }
}

bool hasPatternPropertyContradiction(Schema const& schema, Asker& ask) {
  for (auto const& [pattern, stored] : schema.patternProperties()) {
    if (!ask.falsy(dynamic_cast<Schema const*>(stored->resolveNode()))) continue;
    for (std::string const& name : schema.required()) {
      if (patternMatchesAll(pattern, name)) return true;
    }
  }
  return false;
}

bool requiredEntryFalsy(SchemaPlaceMap const& places, std::set<std::string> const& required,
                        Asker& ask) {
  return std::any_of(places.begin(), places.end(), [&](auto const& entry) {
    return required.count(entry.first) != 0 &&
           ask.falsy(dynamic_cast<Schema const*>(entry.second->resolveNode()));
  });
}

// Property names refused outright only empty objects that must still have a property.
bool propertyNamesContradiction(Schema const& schema, Asker& ask) {
  if (schema.propertyNamesNode() == nullptr) return false;
  if (schema.required().empty() && schema.minProperties().value_or(0) == 0) return false;
  Schema const* names = schema.propertyNames();
  if (names == nullptr) return false;
  bool const refusesStrings = !names->types().empty() && !names->hasType(SchemaType::String);
  return refusesStrings || ask.falsy(names);
}

// Only a schema that accepts objects alone can be emptied by its object keywords.
bool hasObjectContradiction(Schema const& schema, Asker& ask) {
  if (!hasExactlyType(schema, SchemaType::Object)) return false;
  if (isBelow(schema.maxProperties(), schema.minProperties())) return true;
  if (propertyNamesContradiction(schema, ask)) return true;
  if (requiredEntryFalsy(schema.properties(), schema.required(), ask)) return true;
  if (!schema.required().empty() && hasPatternPropertyContradiction(schema, ask)) {
    return true;
  }
  return requiredEntryFalsy(schema.dependentSchemas(), schema.required(), ask);
}

bool allEntriesFalsy(SchemaPlaceList const& entries, Asker& ask) {
  return std::all_of(entries.begin(), entries.end(), [&ask](auto const& entry) {
    return ask.falsy(dynamic_cast<Schema const*>(entry->resolveNode()));
  });
}

bool hasApplicatorContradiction(Schema const& schema, Asker& ask) {
  for (std::size_t index = 0; index < schema.allOf().size(); ++index) {
    if (ask.falsy(schema.allOf(index))) return true;
  }
  if (!schema.anyOf().empty() && allEntriesFalsy(schema.anyOf(), ask)) return true;
  return !schema.oneOf().empty() && allEntriesFalsy(schema.oneOf(), ask);
}

bool hasConditionalContradiction(Schema const& schema, Asker& ask) {
  if (schema.ifSchemaNode() == nullptr) return false;
  Schema const* condition = schema.ifSchema();
  bool const thenFalsy = presentAndFalsy(schema.thenSchemaNode(), schema.thenSchema(), ask);
  if (ask.truthy(condition)) return thenFalsy;
  bool const elseFalsy = presentAndFalsy(schema.elseSchemaNode(), schema.elseSchema(), ask);
  if (ask.falsy(condition)) return elseFalsy;
  return thenFalsy && elseFalsy;
}

bool hasContradiction(Schema const& schema, Asker& ask) {
  // No value is among the values of an empty enum.
  if (schema.hasEmptyEnum()) return true;
  if (schema.notSchemaNode() != nullptr && ask.truthy(schema.notSchema())) return true;
  return hasNumericContradiction(schema) || hasStringContradiction(schema) ||
         hasArrayContradiction(schema, ask) || hasObjectContradiction(schema, ask) ||
         hasApplicatorContradiction(schema, ask) || hasConditionalContradiction(schema, ask);
}

bool decide(Query query, Asker& ask) {
  switch (query.question) {
    case Question::Truthy:
      return !restrictsAnything(*query.schema, ask, TypeCheck::Apply);
    case Question::TruthyOfAnyType:
      return !restrictsAnything(*query.schema, ask, TypeCheck::Skip);
    case Question::Falsy:
      return hasContradiction(*query.schema, ask);
  }
  corvane::unreachable("unknown question", "src/openapi/src/schema_truthiness", __LINE__);
}

// --- Keeping answers ---

// Where the answer is kept; null for a question whose answer is not the schema's own.
std::optional<bool>* keptAnswer(Query query) {
  switch (query.question) {
    case Question::Truthy:
      return &memoOf(*query.schema).truthy;
    case Question::TruthyOfAnyType:
      return nullptr;
    case Question::Falsy:
      return &memoOf(*query.schema).falsy;
  }
  corvane::unreachable("unknown question", "src/openapi/src/schema_truthiness", __LINE__);
}

void addResolved(std::vector<Schema const*>& schemas, Node const* stored) {
  if (stored == nullptr) return;
  if (auto const* schema = dynamic_cast<Schema const*>(stored->resolveNode())) {
    schemas.push_back(schema);
  }
}

void addResolved(std::vector<Schema const*>& schemas, SchemaPlaceList const& list) {
  for (auto const& stored : list) addResolved(schemas, stored.get());
}

void addResolved(std::vector<Schema const*>& schemas, SchemaPlaceMap const& map) {
  for (auto const& entry : map) addResolved(schemas, entry.second.get());
}

// Whether the query's test is running for its schema; the two questions of truthiness share it.
bool& isRunning(Query query) {
  SchemaMemo& memo = memoOf(*query.schema);
  return query.question == Question::Falsy ? memo.falsyTestRunning : memo.truthyTestRunning;
}

// Every sub-schema the tests may read.
std::vector<Schema const*> examinedPlaces(Schema const* schema) {
  std::vector<Schema const*> places;
  addResolved(places, schema->contentSchemaNode());
  addResolved(places, schema->prefixItems());
  addResolved(places, schema->itemsNode());
  addResolved(places, schema->additionalItemsNode());
  addResolved(places, schema->containsNode());
  addResolved(places, schema->unevaluatedItemsNode());
  addResolved(places, schema->properties());
  addResolved(places, schema->patternProperties());
  addResolved(places, schema->additionalPropertiesNode());
  addResolved(places, schema->propertyNamesNode());
  addResolved(places, schema->dependentSchemas());
  addResolved(places, schema->unevaluatedPropertiesNode());
  addResolved(places, schema->notSchemaNode());
  addResolved(places, schema->allOf());
  addResolved(places, schema->anyOf());
  addResolved(places, schema->oneOf());
  addResolved(places, schema->ifSchemaNode());
  addResolved(places, schema->thenSchemaNode());
  addResolved(places, schema->elseSchemaNode());
  return places;
}

bool isOnExaminedCycle(Schema const& schema) {
  SchemaMemo& memo = memoOf(schema);
  if (!memo.onTruthCycle) {
    using Walk = CycleWalk<Schema const*>;
    Walk::run(
        &schema, examinedPlaces,
        [](Schema const* each) { return memoOf(*each).onTruthCycle.has_value(); },
        [](std::vector<Schema const*> const& members, Walk const& walk) {
          bool const onCycle = walk.isCycle(members);
          for (Schema const* member : members) memoOf(*member).onTruthCycle = onCycle;
        });
  }
  return *memo.onTruthCycle;
}

// --- The examination ---

std::optional<bool> Examination::settled(Query query) {
  if (std::optional<bool> const* kept = keptAnswer(query); kept != nullptr && kept->has_value()) {
    return *kept;
  }
  if (!isRunning(query)) return std::nullopt;
  frames_.back().cut = true;
  return false;
}

void Examination::enter(Query query) {
  isRunning(query) = true;
  frames_.push_back(Frame{query, answers_.size(), false});
}

bool Examination::answer(Query root) {
  if (root.schema == nullptr) return false;
  if (std::optional<bool> const* kept = keptAnswer(root); kept != nullptr && kept->has_value()) {
    return **kept;
  }
  enter(root);
  try {
    return decideEntered();
  } catch (...) {
    // The marks live in the schemas: a test that stopped half-way must not leave them behind.
    for (Frame const& frame : frames_) isRunning(frame.query) = false;
    throw;
  }
}

bool Examination::decideEntered() {
  while (true) {
    Asker asker(*this, answers_, frames_.back().firstAnswer);
    bool const decided = decide(frames_.back().query, asker);
    if (asker.lacking()) {
      enter(*asker.lacking());
      continue;
    }
    Frame const done = frames_.back();
    frames_.pop_back();
    isRunning(done.query) = false;
    if (!done.cut || !isOnExaminedCycle(*done.query.schema)) {
      if (std::optional<bool>* kept = keptAnswer(done.query)) *kept = decided;
    }
    if (frames_.empty()) return decided;
    answers_.resize(done.firstAnswer);
    answers_.push_back(decided);
    frames_.back().cut = frames_.back().cut || done.cut;
  }
}

}  // namespace

bool Schema::isTruthy() const { return Examination().answer({this, Question::Truthy}); }

bool Schema::isFalsy() const { return Examination().answer({this, Question::Falsy}); }

}  // namespace corvane::openapi
