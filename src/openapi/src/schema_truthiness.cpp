// Recognising schemas that accept every value (isTruthy) or none (isFalsy). Both answer "yes" only
// when they can be sure: the writer turns such schemas into the literals true and false, so a
// wrong "yes" would drop constraints or reject valid documents.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/regex.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/waiting_answers.h"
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
// marked while their tests run. A schema reached again through its own references while its test
// runs is not entered again: the query is answered there (a cut) with what it is assumed to be,
// "no" at first.
//
// Answers are kept in the schemas. One that depended on a cut back to a query further out waits,
// and serves the examination as it is, until that query is decided: then every assumption made
// at the cuts below it is checked against the answer found. When all held, the answers form a
// consistent whole and are kept. Otherwise the query is decided again, each cut now assumed to be
// what this round found; as the tests only say "yes" on more "yes" below, the assumptions only
// grow, and the rounds end at the answers that hold. Where an assumption would turn back from
// "yes" to "no" (a schema that accepts every value only when it does not, through "not" or
// "oneOf"), or the rounds do not end, nothing below the query can be told and every answer there
// is "no". So each query on a cycle is decided a few times, not once per path to it.
class Examination {
 public:
  bool answer(Query root);
  // The answer to a query that needs no decision: kept, waiting, or the assumption at a cut.
  // Called for the query being decided.
  std::optional<bool> settled(Query query);

 private:
  static constexpr std::size_t kNoCut = std::numeric_limits<std::size_t>::max();
  // Rounds of a query on a cycle before nothing below it is told.
  static constexpr unsigned kMaxRounds = 64;
  struct Frame {
    Query query;
    std::size_t firstAnswer;     // where its answers start in `answers_`
    std::size_t waitingMark;     // where the queries decided below it start in `waiting_`
    std::size_t firstCut;        // where the queries cut to below it start in `cuts_`
    std::size_t firstAssumed;    // where the queries assumed for it start in `assumedOrder_`
    std::size_t cutTo = kNoCut;  // the outermost frame that a cut below it went back to
    unsigned round = 0;          // how many times it was decided again
  };
  // What a check of the assumptions made below a query found: all held; some "no" turned out
  // "yes"; or some "yes" turned out "no".
  enum class Check { held, grows, turnsBack };
  struct Key {
    Schema const* schema;
    Question question;
    bool operator==(Key const&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(Key const& key) const noexcept {
      return std::hash<Schema const*>()(key.schema) * 3 + static_cast<std::size_t>(key.question);
    }
  };

  static Key keyOf(Query query) { return {query.schema, query.question}; }
  void enter(Query query);
  // Enters the query just decided again, with the assumptions its decision left.
  void enterAgain(Frame const& done);
  bool decideEntered();
  // The answer of the query just decided, or nothing when it must be decided again.
  std::optional<bool> settle(Frame const& done, bool decided);
  Check checkAssumptions(Frame const& done, bool decided) const;
  void assume(Key const& key, bool answer);
  // Keeps the answers of `done` and of the queries waiting on it, and forgets what they assumed.
  void keep(Frame const& done, bool decided);

  std::vector<Frame> frames_;
  // The answers given to the decisions being made, outermost first: those of each end where the
  // next one's start.
  std::vector<bool> answers_;
  WaitingAnswers<Key, KeyHash> waiting_;
  // What a cut to a query answers, in the order the assumptions were made; and the queries cut
  // to, in order.
  std::unordered_map<Key, bool, KeyHash> assumed_;
  std::vector<Key> assumedOrder_;
  std::vector<Key> cuts_;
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

// The frame (counted from 1) of the query's test running for its schema, 0 when none runs; the
// two questions of truthiness share it.
std::uint32_t& runningFrame(Query query) {
  SchemaMemo& memo = memoOf(*query.schema);
  return query.question == Question::Falsy ? memo.falsyTestFrame : memo.truthyTestFrame;
}

// --- The examination ---

std::optional<bool> Examination::settled(Query query) {
  if (std::optional<bool> const* kept = keptAnswer(query); kept != nullptr && kept->has_value()) {
    return *kept;
  }
  Frame& asking = frames_.back();
  if (auto const waiting = waiting_.find(keyOf(query))) {
    asking.cutTo = std::min(asking.cutTo, waiting->cutTo);
    return waiting->answer;
  }
  std::uint32_t const running = runningFrame(query);
  if (running == 0) return std::nullopt;
  asking.cutTo = std::min<std::size_t>(asking.cutTo, running - 1);
  // The two questions of truthiness share a mark: a cut across them answers "no" for good.
  if (frames_[running - 1].query.question != query.question) return false;
  cuts_.push_back(keyOf(query));
  auto const assumed = assumed_.find(keyOf(query));
  return assumed != assumed_.end() && assumed->second;
}

void Examination::enter(Query query) {
  runningFrame(query) = static_cast<std::uint32_t>(frames_.size() + 1);
  frames_.push_back(
      Frame{query, answers_.size(), waiting_.mark(), cuts_.size(), assumedOrder_.size()});
}

void Examination::enterAgain(Frame const& done) {
  enter(done.query);
  frames_.back().firstAssumed = done.firstAssumed;
  frames_.back().round = done.round + 1;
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
    for (Frame const& frame : frames_) runningFrame(frame.query) = 0;
    throw;
  }
}

Examination::Check Examination::checkAssumptions(Frame const& done, bool decided) const {
  Check check = Check::held;
  for (std::size_t i = done.firstCut; i < cuts_.size(); ++i) {
    Key const& cut = cuts_[i];
    bool found = decided;
    if (!(cut == keyOf(done.query))) {
      auto const waiting = waiting_.find(cut);
      // Not waiting: decided on a cycle of its own below, whose assumptions were checked there.
      if (!waiting) continue;
      found = waiting->answer;
    }
    auto const assumed = assumed_.find(cut);
    bool const assumedYes = assumed != assumed_.end() && assumed->second;
    if (assumedYes == found) continue;
    if (assumedYes) return Check::turnsBack;
    check = Check::grows;
  }
  return check;
}

void Examination::assume(Key const& key, bool answer) {
  auto const [assumption, added] = assumed_.insert_or_assign(key, answer);
  if (added) assumedOrder_.push_back(key);
}

void Examination::keep(Frame const& done, bool decided) {
  if (std::optional<bool>* kept = keptAnswer(done.query)) *kept = decided;
  waiting_.release(done.waitingMark, [](Key const& key, bool answer) {
    if (std::optional<bool>* kept = keptAnswer({key.schema, key.question})) *kept = answer;
  });
  cuts_.resize(done.firstCut);
  for (std::size_t i = done.firstAssumed; i < assumedOrder_.size(); ++i) {
    assumed_.erase(assumedOrder_[i]);
  }
  assumedOrder_.resize(done.firstAssumed);
}

std::optional<bool> Examination::settle(Frame const& done, bool decided) {
  if (done.cutTo < frames_.size()) {
    std::size_t const cutTo =
        waiting_.wait(keyOf(done.query), decided, done.waitingMark, done.cutTo);
    Frame& enclosing = frames_.back();
    enclosing.cutTo = std::min(enclosing.cutTo, cutTo);
    return decided;
  }
  Check const check = checkAssumptions(done, decided);
  if (check == Check::held) {
    keep(done, decided);
    return decided;
  }
  if (check == Check::turnsBack || done.round == kMaxRounds) {
    waiting_.visitSince(done.waitingMark,
                        [this](Key const& key, bool /*answer*/) { waiting_.change(key, false); });
    keep(done, false);
    return false;
  }
  // The next round starts from every answer this one found.
  assume(keyOf(done.query), decided);
  waiting_.visitSince(done.waitingMark,
                      [this](Key const& key, bool answer) { assume(key, answer); });
  waiting_.drop(done.waitingMark);
  cuts_.resize(done.firstCut);
  return std::nullopt;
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
    runningFrame(done.query) = 0;
    std::optional<bool> const settledAnswer = settle(done, decided);
    answers_.resize(done.firstAnswer);
    if (!settledAnswer) {
      enterAgain(done);
      continue;
    }
    if (frames_.empty()) return *settledAnswer;
    answers_.push_back(*settledAnswer);
  }
}

}  // namespace

bool Schema::isTruthy() const { return Examination().answer({this, Question::Truthy}); }

bool Schema::isFalsy() const { return Examination().answer({this, Question::Falsy}); }

}  // namespace corvane::openapi
