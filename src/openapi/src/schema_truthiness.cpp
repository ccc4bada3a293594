// Recognising schemas that accept every value (isTruthy) or none (isFalsy). Both answer "yes" only
// when they can be sure: the writer turns such schemas into the literals true and false, so a
// wrong "yes" would drop constraints or reject valid documents.

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "corvane/foundation/regex.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi {

namespace {

// The schemas whose test is running, per test: a schema reached again through its own References
// is answered "no" there (a cut) instead of being entered again. Answers reached without any cut
// do not depend on the path that led to the schema, so they are kept: shared schemas of large
// documents are examined once per call, not once per path.
struct Examination {
  struct Test {
    std::unordered_set<Schema const*> running;
    std::unordered_map<Schema const*, bool> known;
  };
  Test truthy;
  Test falsy;
  std::size_t cuts = 0;
};

// Runs `decide` for the schema unless its answer is known or its test is already running.
template <typename Decide>
bool examine(Schema const* schema, Examination& examination, Examination::Test& test, bool remember,
             Decide decide) {
  if (schema == nullptr) return false;
  if (auto const known = test.known.find(schema); remember && known != test.known.end()) {
    return known->second;
  }
  if (!test.running.insert(schema).second) {
    ++examination.cuts;
    return false;
  }
  std::size_t const cutsBefore = examination.cuts;
  bool const answer = decide(*schema);
  test.running.erase(schema);
  if (remember && examination.cuts == cutsBefore) test.known.emplace(schema, answer);
  return answer;
}

// Property names are always strings, so a "type" that allows strings restricts none of them.
enum class TypeCheck { Apply, Skip };

bool truthy(Schema const* schema, Examination& examination, TypeCheck typeCheck = TypeCheck::Apply);
bool falsy(Schema const* schema, Examination& examination);

bool absentOrTruthy(Node const* stored, Schema const* schema, Examination& examination) {
  return stored == nullptr || truthy(schema, examination);
}

bool presentAndFalsy(Node const* stored, Schema const* schema, Examination& examination) {
  return stored != nullptr && falsy(schema, examination);
}

bool hasExactlyType(Schema const& schema, SchemaType type) {
  return schema.types().size() == 1 && schema.hasType(type);
}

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

bool restrictsArrays(Schema const& schema, Examination& examination) {
  if (schema.minItems().value_or(0) != 0 || schema.maxItems() || schema.uniqueItems()) return true;
  if (!absentOrTruthy(schema.additionalItemsNode(), schema.additionalItems(), examination) ||
      !absentOrTruthy(schema.itemsNode(), schema.items(), examination)) {
    return true;
  }
  for (std::size_t index = 0; index < schema.prefixItems().size(); ++index) {
    if (!truthy(schema.prefixItem(index), examination)) return true;
  }
  if (schema.containsNode() != nullptr) {
    // Without "minContains" one matching item is required; "maxContains" caps the matches.
    if (schema.minContains().value_or(1) != 0 && !truthy(schema.contains(), examination)) {
      return true;
    }
    if (schema.maxContains()) return true;
  }
  return !absentOrTruthy(schema.unevaluatedItemsNode(), schema.unevaluatedItems(), examination);
}

bool allEntriesTruthy(SchemaPlaceMap const& places, Examination& examination) {
  return std::all_of(places.begin(), places.end(), [&examination](auto const& entry) {
    return truthy(dynamic_cast<Schema const*>(entry.second->resolveNode()), examination);
  });
}

bool restrictsPropertyNames(Schema const& schema, Examination& examination) {
  if (schema.propertyNamesNode() == nullptr) return false;
  Schema const* names = schema.propertyNames();
  if (names == nullptr) return true;
  if (!names->types().empty() && !names->hasType(SchemaType::String)) return true;
  return !truthy(names, examination, TypeCheck::Skip);
}

bool restrictsObjects(Schema const& schema, Examination& examination) {
  if (schema.minProperties().value_or(0) != 0 || schema.maxProperties() ||
      !schema.required().empty()) {
    return true;
  }
  if (!allEntriesTruthy(schema.properties(), examination) ||
      !allEntriesTruthy(schema.patternProperties(), examination)) {
    return true;
  }
  if (!absentOrTruthy(schema.additionalPropertiesNode(), schema.additionalProperties(),
                      examination)) {
    return true;
  }
  if (restrictsPropertyNames(schema, examination)) return true;
  if (schema.hasDependentRequired()) return true;
  if (!allEntriesTruthy(schema.dependentSchemas(), examination)) return true;
  return !absentOrTruthy(schema.unevaluatedPropertiesNode(), schema.unevaluatedProperties(),
                         examination);
}

// "oneOf" accepts a value that exactly one entry accepts: every value when one entry is truthy
// and all the others are falsy.
bool oneOfAcceptsEverything(Schema const& schema, Examination& examination) {
  std::size_t truthyCount = 0;
  for (std::size_t index = 0; index < schema.oneOf().size(); ++index) {
    Schema const* entry = schema.oneOf(index);
    if (truthy(entry, examination)) {
      ++truthyCount;
    } else if (!falsy(entry, examination)) {
      return false;
    }
  }
  return truthyCount == 1;
}

bool applicatorsRestrict(Schema const& schema, Examination& examination) {
  if (schema.notSchemaNode() != nullptr && !falsy(schema.notSchema(), examination)) return true;
  for (std::size_t index = 0; index < schema.allOf().size(); ++index) {
    if (!truthy(schema.allOf(index), examination)) return true;
  }
  if (!schema.anyOf().empty()) {
    bool anyTruthy = false;
    for (std::size_t index = 0; index < schema.anyOf().size() && !anyTruthy; ++index) {
      anyTruthy = truthy(schema.anyOf(index), examination);
    }
    if (!anyTruthy) return true;
  }
  if (!schema.oneOf().empty() && !oneOfAcceptsEverything(schema, examination)) return true;
  if (schema.ifSchemaNode() == nullptr) return false;
  if (!absentOrTruthy(schema.thenSchemaNode(), schema.thenSchema(), examination)) return true;
  return !absentOrTruthy(schema.elseSchemaNode(), schema.elseSchema(), examination);
}

bool restrictsAnything(Schema const& schema, Examination& examination, TypeCheck typeCheck) {
  return restrictsScalars(schema, typeCheck) ||
         !absentOrTruthy(schema.contentSchemaNode(), schema.contentSchema(), examination) ||
         restrictsArrays(schema, examination) || restrictsObjects(schema, examination) ||
         applicatorsRestrict(schema, examination);
}

bool truthy(Schema const* schema, Examination& examination, TypeCheck typeCheck) {
  // Answers that skipped the type check are not the schema's own answer: they are not kept.
  return examine(schema, examination, examination.truthy, typeCheck == TypeCheck::Apply,
                 [&examination, typeCheck](Schema const& each) {
                   return !restrictsAnything(each, examination, typeCheck);
                 });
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
bool hasArrayContradiction(Schema const& schema, Examination& examination) {
  if (!hasExactlyType(schema, SchemaType::Array)) return false;
  if (isBelow(schema.maxItems(), schema.minItems())) return true;
  if (schema.containsNode() != nullptr) {
    if (schema.minContains().value_or(1) != 0 && falsy(schema.contains(), examination)) return true;
    if (isBelow(schema.maxContains(), schema.minContains())) return true;
  }
  std::size_t const minItems = schema.minItems().value_or(0);
  for (std::size_t index = 0; index < schema.prefixItems().size() && index < minItems; ++index) {
    if (falsy(schema.prefixItem(index), examination)) return true;
  }
  return minItems > schema.prefixItems().size() &&
         presentAndFalsy(schema.itemsNode(), schema.items(), examination);
}

bool patternMatchesAll(std::string const& pattern, std::string const& name) {
  try {
    return Regex(pattern).matches(name);
  } catch (RegexError const&) {
    // A pattern that does not compile, or a match too costly to decide, proves nothing.
    return false;
  }
}

bool hasPatternPropertyContradiction(Schema const& schema, Examination& examination) {
  for (auto const& [pattern, stored] : schema.patternProperties()) {
    if (!falsy(dynamic_cast<Schema const*>(stored->resolveNode()), examination)) continue;
    for (std::string const& name : schema.required()) {
      if (patternMatchesAll(pattern, name)) return true;
    }
  }
  return false;
}

bool requiredEntryFalsy(SchemaPlaceMap const& places, std::set<std::string> const& required,
                        Examination& examination) {
  return std::any_of(places.begin(), places.end(), [&](auto const& entry) {
    return required.count(entry.first) != 0 &&
           falsy(dynamic_cast<Schema const*>(entry.second->resolveNode()), examination);
  });
}

// Property names refused outright only empty objects that must still have a property.
bool propertyNamesContradiction(Schema const& schema, Examination& examination) {
  if (schema.propertyNamesNode() == nullptr) return false;
  if (schema.required().empty() && schema.minProperties().value_or(0) == 0) return false;
  Schema const* names = schema.propertyNames();
  if (names == nullptr) return false;
  bool const refusesStrings = !names->types().empty() && !names->hasType(SchemaType::String);
  return refusesStrings || falsy(names, examination);
}

// Only a schema that accepts objects alone can be emptied by its object keywords.
bool hasObjectContradiction(Schema const& schema, Examination& examination) {
  if (!hasExactlyType(schema, SchemaType::Object)) return false;
  if (isBelow(schema.maxProperties(), schema.minProperties())) return true;
  if (propertyNamesContradiction(schema, examination)) return true;
  if (requiredEntryFalsy(schema.properties(), schema.required(), examination)) return true;
  if (!schema.required().empty() && hasPatternPropertyContradiction(schema, examination)) {
    return true;
  }
  return requiredEntryFalsy(schema.dependentSchemas(), schema.required(), examination);
}

bool allEntriesFalsy(SchemaPlaceList const& entries, Examination& examination) {
  return std::all_of(entries.begin(), entries.end(), [&examination](auto const& entry) {
    return falsy(dynamic_cast<Schema const*>(entry->resolveNode()), examination);
  });
}

bool hasApplicatorContradiction(Schema const& schema, Examination& examination) {
  for (std::size_t index = 0; index < schema.allOf().size(); ++index) {
    if (falsy(schema.allOf(index), examination)) return true;
  }
  if (!schema.anyOf().empty() && allEntriesFalsy(schema.anyOf(), examination)) return true;
  return !schema.oneOf().empty() && allEntriesFalsy(schema.oneOf(), examination);
}

bool hasConditionalContradiction(Schema const& schema, Examination& examination) {
  if (schema.ifSchemaNode() == nullptr) return false;
  Schema const* condition = schema.ifSchema();
  bool const thenFalsy = presentAndFalsy(schema.thenSchemaNode(), schema.thenSchema(), examination);
  if (truthy(condition, examination)) return thenFalsy;
  bool const elseFalsy = presentAndFalsy(schema.elseSchemaNode(), schema.elseSchema(), examination);
  if (falsy(condition, examination)) return elseFalsy;
  return thenFalsy && elseFalsy;
}

bool hasContradiction(Schema const& schema, Examination& examination) {
  // No value is among the values of an empty enum.
  if (schema.hasEmptyEnum()) return true;
  if (schema.notSchemaNode() != nullptr && truthy(schema.notSchema(), examination)) return true;
  return hasNumericContradiction(schema) || hasStringContradiction(schema) ||
         hasArrayContradiction(schema, examination) ||
         hasObjectContradiction(schema, examination) ||
         hasApplicatorContradiction(schema, examination) ||
         hasConditionalContradiction(schema, examination);
}

bool falsy(Schema const* schema, Examination& examination) {
  return examine(schema, examination, examination.falsy, true, [&examination](Schema const& each) {
    return hasContradiction(each, examination);
  });
}

}  // namespace

bool Schema::isTruthy() const {
  Examination examination;
  return truthy(this, examination);
}

bool Schema::isFalsy() const {
  Examination examination;
  return falsy(this, examination);
}

}  // namespace corvane::openapi
