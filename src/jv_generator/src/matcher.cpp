#include "matcher.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <variant>

#include <fmt/core.h>

#include "corvane/jv/format_checks.h"
#include "corvane/jv/jv.h"
#include "corvane/number/decimal.h"
#include "corvane/openapi/nesting_limit.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "no_value.h"
#include "parts/format_parts.h"
#include "subschemas.h"
#include "value_kind.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;
using openapi::SchemaType;

// The levels a check goes through compositions on the same value (Matcher::Reach): a ring of
// 8,000 schemas that each extend the next by a reference is checked 8,000 levels deep. Such a level
// takes 190 to 290 bytes of stack (measured: a condition 192, an "allOf" entry 272, an "anyOf"
// branch with the walk for "unevaluatedProperties" 288), a level that nests 130 to 370 (an item
// 129, a property 273, a member past "unevaluatedProperties" beside a condition 369). The deepest
// check, 10,000 levels of the heaviest kind below 990 levels of drawing, runs in 3.2 MB of the
// main thread's 8 MB.
constexpr std::size_t kMaxInPlaceDepth = 10'000;

// The most scalars, and answers about them, a search keeps between checks (some megabytes).
constexpr std::size_t kMaxScalars = 1U << 16;
constexpr std::size_t kMaxScalarAnswers = 1U << 18;

// The number of code points of a UTF-8 text, which is what JSON Schema lengths count.
std::size_t codePointCount(std::string_view text) {
  std::size_t count = 0;
  for (char const c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

bool withinBound(number::Number const& value, openapi::EffectiveBound const& bound, int side) {
  if (!bound) return true;
  int const order = value.compare(bound->first);
  return bound->second ? order == side : order != -side;
}

bool hasRepeatedItem(jv::JV const* array) {
  auto const& items = array->arrayValue();
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (items[i]->equal(items[j])) return true;
    }
  }
  return false;
}

// The format's check; null when the program does not check it.
jv::FormatCheck const* formatCheck(Schema const* schema) {
  openapi::SchemaFormat const* const format = schema->format();
  return format == nullptr ? nullptr : jv::findFormatCheck(format->name());
}

// A double reader takes a magnitude beyond the largest double for infinity, so "double" holds none
// (whatever the validator's check of the format, which takes every number).
bool withinDoubleFormat(Schema const* schema, number::Number const& number) {
  if (schema->format() == nullptr || schema->format()->name() != "double") return true;
  double const largest = std::numeric_limits<double>::max();
  int const low = number.compare(-largest);
  int const high = number.compare(largest);
  return (low == 0 || low == 1) && (high == 0 || high == -1);
}

bool matchesFormat(Schema const* schema, jv::JV const* value) {
  jv::FormatCheck const* const check = formatCheck(schema);
  return check == nullptr || jv::satisfiesFormat(*check, value);
}

// Keywords that no part draws by itself.
bool hasUndrawnKeywords(Schema const* schema) {
  return schema->ifSchemaNode() != nullptr || schema->containsNode() != nullptr ||
         schema->propertyNamesNode() != nullptr || !schema->patternProperties().empty() ||
         !schema->dependentSchemas().empty() || schema->hasDependentRequired() ||
         schema->unevaluatedPropertiesNode() != nullptr ||
         schema->unevaluatedItemsNode() != nullptr;
}

bool hasFractionalMultipleOf(Schema const* schema) {
  auto const& multipleOf = schema->multipleOf();
  return multipleOf && !multipleOf->isInteger();
}

// Constraints of the schema's own beside its type, enum and compositions, which the part of a
// branch or of an enum does not meet by itself.
bool hasOwnConstraints(Schema const* schema) {
  return schema->minimum() || schema->maximum() || schema->multipleOf() ||
         !std::holds_alternative<std::monostate>(schema->exclusiveMinimum()) ||
         !std::holds_alternative<std::monostate>(schema->exclusiveMaximum()) ||
         schema->minLength() || schema->maxLength() || schema->pattern() ||
         formatCheck(schema) != nullptr || schema->minItems() || schema->maxItems() ||
         schema->uniqueItems() || schema->itemsNode() != nullptr ||
         !schema->prefixItems().empty() || schema->minProperties() || schema->maxProperties() ||
         !schema->properties().empty() || !schema->required().empty() ||
         schema->additionalPropertiesNode() != nullptr;
}

// A string format that no part draws, or one beside a pattern or length bounds, which its part
// does not draw.
bool formatNeedsCheck(Schema const* schema) {
  if (schema->format() == nullptr) return false;
  jv::FormatCheck const* const check = formatCheck(schema);
  if (check == nullptr || check->numeric) return false;
  return !drawsFormat(check->name) || schema->pattern() || schema->minLength() ||
         schema->maxLength();
}

// Whether the schema applies subschemas to the value itself, through which a check can come back
// to the same schema and value.
bool appliesInPlace(Schema const* schema) {
  return !schema->allOf().empty() || !schema->anyOf().empty() || !schema->oneOf().empty() ||
         schema->notSchemaNode() != nullptr || schema->ifSchemaNode() != nullptr ||
         !schema->dependentSchemas().empty();
}

// See Matcher::needsCheck.
bool partMayBreak(Schema const* schema) {
  if (!schema->oneOf().empty() || !schema->allOf().empty() || schema->notSchema() != nullptr) {
    return true;
  }
  if (hasUndrawnKeywords(schema)) return true;
  if (!schema->anyOf().empty()) {
    return !schema->types().empty() || !schema->enums().empty() || hasOwnConstraints(schema);
  }
  if (!schema->enums().empty()) return hasOwnConstraints(schema);
  return formatNeedsCheck(schema) || hasFractionalMultipleOf(schema);
}

}  // namespace

bool Matcher::needsCheck(Schema const* schema) {
  auto const [found, added] = needsCheck_.tryEmplace(schema, false);
  if (added) *found = partMayBreak(schema);
  return *found;
}

Matcher::Level::Level(Matcher& matcher, Schema const* schema, Reach reach)
    : depth_(reach == Reach::nested ? matcher.nestedDepth_ : matcher.inPlaceDepth_) {
  // Past the reader's limit, the reader's own message.
  if (reach == Reach::nested && depth_ == openapi::kMaxSchemaNesting) {
    throw TooDeepError(openapi::nestingTooDeepError(schema).what(), schema);
  }
  if (reach == Reach::inPlace && depth_ == kMaxInPlaceDepth) {
    throw TooDeepError(fmt::format("Schema is nested more than {} levels deep, references counted",
                                   kMaxInPlaceDepth),
                       schema);
  }
  ++depth_;
}

Matcher::Matcher(WorkBudget* budget) : budget_(budget) {}
Matcher::~Matcher() = default;

void Matcher::remember(Schema const* schema, jv::JV const* value) {
  remembered_.tryEmplace({schema, value}, true);
}

void Matcher::forgetAll() { remembered_.clear(); }

void Matcher::startSearch() {
  scalarAnswers_.clear();
  scalars_.clear();
}

bool Matcher::matches(Schema const* schema, jv::JV const* value) {
  return check(schema, value, Reach::nested);
}

bool Matcher::check(Schema const* schema, jv::JV const* value, Reach reach) {
  if (schema == nullptr) return true;
  if (budget_ != nullptr) budget_->spend();
  // A schema that accepts every value or none is never entered, so it is never found below: the
  // answers of this check come first, as a schema is reached by many more branches than it is
  // entered.
  if (remembered_.contains({schema, value})) return true;
  bool const scalar = !value->isObject() && !value->isArray();
  Check const check{schema, scalar ? scalars_.copyOf(value) : value};
  if (bool const* found = (scalar ? scalarAnswers_ : answers_).find(check)) return *found;
  if (auto const waiting = waiting_.find(check)) {
    path_.back().cutTo = std::min(path_.back().cutTo, waiting->cutTo);
    return waiting->answer;
  }
  if (std::size_t const* running = onPath_.find(check)) {
    path_[*running].assumed = true;
    return cut(*running, true);
  }
  int const known = truthiness(schema);
  if (known != 0) return known > 0;
  Level const level(*this, schema, reach);
  onPath_.tryEmplace(check, path_.size());
  path_.push_back({waiting_.mark(), std::numeric_limits<std::size_t>::max(), false});
  bool answer = false;
  try {
    answer = matchesHere(schema, value);
  } catch (...) {
    waiting_.drop(path_.back().waitingMark);
    path_.pop_back();
    onPath_.erase(check);
    if (path_.empty()) answers_.clear();
    throw;
  }
  settle(check, answer);
  return answer;
}

bool Matcher::cut(std::size_t outermost, bool answer) {
  path_.back().cutTo = std::min(path_.back().cutTo, outermost);
  return answer;
}

void Matcher::settle(Check const& check, bool answer) {
  Frame const done = path_.back();
  path_.pop_back();
  onPath_.erase(check);
  if (done.assumed && !answer) {
    // What was found below took this check to hold, and may hold only because of that.
    waiting_.drop(done.waitingMark);
  }
  if (done.cutTo < path_.size()) {
    std::size_t const cutTo = waiting_.wait(check, answer, done.waitingMark, done.cutTo);
    path_.back().cutTo = std::min(path_.back().cutTo, cutTo);
    return;
  }
  if (path_.empty()) {
    // The check is answered: what was found on the way holds only while the values do.
    waiting_.drop(done.waitingMark);
    answers_.clear();
    keep(check, answer);
    // Nothing refers to the scalars' copies between checks: a search that draws many texts
    // starts them again rather than hold them all.
    if (scalars_.size() > kMaxScalars || scalarAnswers_.size() > kMaxScalarAnswers) {
      startSearch();
    }
    return;
  }
  waiting_.release(done.waitingMark, [this](Check const& each, bool found) { keep(each, found); });
  keep(check, answer);
}

void Matcher::keep(Check const& check, bool answer) {
  if (check.second->isObject() || check.second->isArray()) {
    // What a value holds may change once the check is answered.
    if (!path_.empty()) answers_.tryEmplace(check, answer);
  } else {
    scalarAnswers_.tryEmplace(check, answer);
  }
}

bool Matcher::matchesNested(Schema const* schema, jv::JV const* value) {
  if (schema == nullptr || appliesInPlace(schema)) return matches(schema, value);
  if (budget_ != nullptr) budget_->spend();
  // Only what a value holds is worth looking up: checking a text or number again costs less.
  bool const holds = value->isObject() || value->isArray();
  if (holds && remembered_.contains(Check{schema, value})) return true;
  Level const level(*this, schema, Reach::nested);
  // A schema that accepts no value has nothing it accepts here either: its keywords say so.
  return matchesOwnKeywords(schema, value) && matchesUnevaluated(schema, value);
}

bool Matcher::matchesHere(Schema const* schema, jv::JV const* value) {
  return matchesOwnKeywords(schema, value) && matchesCompositions(schema, value) &&
         matchesCondition(schema, value) && matchesUnevaluated(schema, value);
}

bool Matcher::matchesOwnKeywords(Schema const* schema, jv::JV const* value) {
  if (!matchesKind(schema, value)) return false;
  if (value->isNumber()) return matchesNumber(schema, value);
  if (value->isString()) return matchesString(schema, value);
  if (value->isArray()) return matchesArray(schema, value);
  return !value->isObject() || matchesObject(schema, value);
}

int Matcher::truthiness(Schema const* schema) {
  auto const [found, added] = truthiness_.tryEmplace(schema, 0);
  if (added) *found = schema->isTruthy() ? 1 : (schema->isFalsy() ? -1 : 0);
  return *found;
}

bool Matcher::matchesKind(Schema const* schema, jv::JV const* value) const {
  // A nullable schema (read as the type null besides the others) takes null whatever it lists.
  if (value->isNull() && schema->nullable()) return true;
  if (schema->hasEmptyEnum()) return false;
  if (!schema->enums().empty() && !schema->hasEnumValue(value)) return false;
  openapi::SchemaTypeSet const types = schema->types();
  if (types.empty()) return true;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (hasKind(value, types.at(i))) return true;
  }
  return false;
}

bool Matcher::matchesNumber(Schema const* schema, jv::JV const* value) const {
  number::Number const& number = value->numberValue();
  if (!withinBound(number, schema->effectiveMinimum(), 1)) return false;
  if (!withinBound(number, schema->effectiveMaximum(), -1)) return false;
  // Exactly, as the decimals their texts write: a division in doubles takes every number above
  // 2^53 for a multiple of 1.5.
  auto const& multipleOf = schema->multipleOf();
  if (multipleOf && multipleOf->compare(0L) > 0 && !number::isExactMultiple(number, *multipleOf)) {
    return false;
  }
  return withinDoubleFormat(schema, number) && matchesFormat(schema, value);
}

bool Matcher::matchesString(Schema const* schema, jv::JV const* value) {
  std::string_view const text = value->stringValue();
  auto const& minLength = schema->minLength();
  auto const& maxLength = schema->maxLength();
  if (minLength || maxLength) {
    std::size_t const length = codePointCount(text);
    if ((minLength && length < *minLength) || (maxLength && length > *maxLength)) return false;
  }
  if (schema->pattern() && !searches(schema, *schema->pattern(), text)) return false;
  return matchesFormat(schema, value);
}

bool Matcher::matchesArray(Schema const* schema, jv::JV const* value) {
  auto const& items = value->arrayValue();
  if (schema->minItems() && items.size() < *schema->minItems()) return false;
  if (schema->maxItems() && items.size() > *schema->maxItems()) return false;
  if (schema->uniqueItems() && hasRepeatedItem(value)) return false;
  std::size_t const prefix = schema->prefixItems().size();
  Schema const* const rest = itemsPastPrefix(schema);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Schema const* const itemSchema = i < prefix ? schema->prefixItem(i) : rest;
    if (!matchesNested(itemSchema, items[i])) return false;
  }
  return matchesContains(schema, value);
}

bool Matcher::matchesContains(Schema const* schema, jv::JV const* value) {
  if (schema->containsNode() == nullptr) return true;
  std::size_t const fewest = schema->minContains().value_or(1);
  auto const& most = schema->maxContains();
  if (fewest == 0 && !most) return true;
  std::size_t matched = 0;
  for (jv::JV const* item : value->arrayValue()) {
    if (!matchesNested(schema->contains(), item)) continue;
    ++matched;
    if (most ? matched > *most : matched >= fewest) break;
  }
  return matched >= fewest && (!most || matched <= *most);
}

bool Matcher::matchesObject(Schema const* schema, jv::JV const* value) {
  auto const& members = value->objectValue();
  if (schema->minProperties() && members.size() < *schema->minProperties()) return false;
  if (schema->maxProperties() && members.size() > *schema->maxProperties()) return false;
  // A schema that says nothing of the members it does not declare checks those it declares: where
  // it names fewer than the value holds (one object merged from a ring of schemas that each
  // declare one), its names are looked up rather than every member walked.
  bool const namesFewer = schema->patternProperties().empty() &&
                          schema->additionalPropertiesNode() == nullptr &&
                          schema->properties().size() + schema->required().size() < members.size();
  return (namesFewer ? matchesDeclaredMembers(schema, value) : matchesMembers(schema, value)) &&
         matchesPropertyNames(schema, value) && matchesDependencies(schema, value);
}

bool Matcher::matchesMembers(Schema const* schema, jv::JV const* value) {
  // The members, the required names and the properties are all in byte order of their names:
  // one walk through the three finds each member's declaration and each missing name.
  auto required = schema->required().begin();
  auto const requiredEnd = schema->required().end();
  auto property = schema->properties().begin();
  auto const propertyEnd = schema->properties().end();
  auto const& patterns = schema->patternProperties();
  for (auto const& [key, member] : value->objectValue()) {
    std::string_view const name(key);
    for (; required != requiredEnd; ++required) {
      int const order = std::string_view(*required).compare(name);
      if (order < 0) return false;
      if (order > 0) break;
    }
    int order = 1;
    for (; property != propertyEnd; ++property) {
      order = std::string_view(property->first).compare(name);
      if (order >= 0) break;
    }
    bool declared = false;
    if (order == 0) {
      declared = true;
      if (!matchesNested(openapi::resolvedSchema(property->second.get()), member)) return false;
    }
    for (auto const& [pattern, place] : patterns) {
      if (!searches(schema, pattern, name)) continue;
      declared = true;
      if (!matchesNested(openapi::resolvedSchema(place.get()), member)) return false;
    }
    if (!declared && !matchesNested(schema->additionalProperties(), member)) return false;
  }
  return required == requiredEnd;
}

bool Matcher::matchesDeclaredMembers(Schema const* schema, jv::JV const* value) {
  // In byte order, as the walk of the members checks them.
  auto required = schema->required().begin();
  auto const requiredEnd = schema->required().end();
  for (auto const& [name, place] : schema->properties()) {
    for (; required != requiredEnd && *required < name; ++required) {
      if (!value->hasProperty(*required)) return false;
    }
    jv::JV const* const member = value->property(name);
    if (member != nullptr && !matchesNested(openapi::resolvedSchema(place.get()), member))
      return false;
  }
  return std::all_of(required, requiredEnd,
                     [value](std::string const& name) { return value->hasProperty(name); });
}

bool Matcher::matchesPropertyNames(Schema const* schema, jv::JV const* value) {
  Schema const* const names = schema->propertyNames();
  if (names == nullptr) return true;
  for (auto const& member : value->objectValue()) {
    // A name is checked as the pool's text, like any text.
    if (!matchesNested(names, scalars_.textOf(member.first))) return false;
  }
  return true;
}

bool Matcher::matchesDependencies(Schema const* schema, jv::JV const* value) {
  for (auto const& [property, required] : schema->dependentRequired()) {
    if (value->hasProperty(property) && !value->hasProperty(required)) return false;
  }
  for (auto const& [property, place] : schema->dependentSchemas()) {
    if (!value->hasProperty(property)) continue;
    if (place != nullptr && !matchesInPlace(openapi::resolvedSchema(place.get()), value))
      return false;
  }
  return true;
}

bool Matcher::matchesCompositions(Schema const* schema, jv::JV const* value) {
  for (auto const& place : schema->allOf()) {
    if (!matchesInPlace(openapi::resolvedSchema(place.get()), value)) return false;
  }
  if (!schema->anyOf().empty() &&
      std::none_of(schema->anyOf().begin(), schema->anyOf().end(), [&](auto const& place) {
        return matchesInPlace(openapi::resolvedSchema(place.get()), value);
      })) {
    return false;
  }
  if (!schema->oneOf().empty()) {
    std::size_t matched = 0;
    for (auto const& place : schema->oneOf()) {
      if (matchesInPlace(openapi::resolvedSchema(place.get()), value) && ++matched > 1)
        return false;
    }
    if (matched == 0) return false;
  }
  Schema const* const notSchema = schema->notSchema();
  return notSchema == nullptr || !matches(notSchema, value);
}

bool Matcher::matchesCondition(Schema const* schema, jv::JV const* value) {
  if (schema->ifSchemaNode() == nullptr) return true;
  Schema const* const branch =
      matchesInPlace(schema->ifSchema(), value) ? schema->thenSchema() : schema->elseSchema();
  return matchesInPlace(branch, value);
}

Regex const& Matcher::regex(Schema const* schema, std::string const& pattern) {
  auto found = regexes_.find(pattern);
  if (found == regexes_.end()) {
    std::variant<Regex, std::string> compiled = std::string();
    try {
      compiled.emplace<Regex>(pattern);
    } catch (RegexError const& error) {
      compiled = error.what();
    }
    found = regexes_.emplace(pattern, std::move(compiled)).first;
  }
  if (auto const* const refusal = std::get_if<std::string>(&found->second)) {
    throw NoValueError(*refusal, schema);
  }
  return std::get<Regex>(found->second);
}

bool Matcher::searches(Schema const* schema, std::string const& pattern, std::string_view text) {
  Regex const& compiled = regex(schema, pattern);
  try {
    return compiled.search(text);
  } catch (RegexLimitError const& error) {
    throw NoValueError(error.what(), schema);
  }
}

}  // namespace corvane::jv_generator
