#include "matcher.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "corvane/jv/jv.h"
#include "corvane/openapi/schema.h"
#include "value_kind.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;
using openapi::SchemaType;

constexpr unsigned kMaxMatchDepth = 200;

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

// Clearing walks every bucket: a table left sparse by one large value is made anew, so that
// emptying it costs what it holds, not the largest value ever checked.
template <typename Table>
void empty(Table& table) {
  if (table.empty()) return;
  if (table.bucket_count() > 4 * table.size() + 16) {
    Table().swap(table);
  } else {
    table.clear();
  }
}

}  // namespace

bool needsCheck(Schema const* schema) {
  if (!schema->oneOf().empty() || !schema->allOf().empty() || schema->notSchema() != nullptr) {
    return true;
  }
  if (schema->anyOf().empty()) return false;
  return !schema->types().empty() || !schema->enums().empty() || !schema->properties().empty() ||
         !schema->required().empty();
}

void Matcher::remember(Schema const* schema, jv::JV const* value) {
  remembered_.emplace(schema, value);
}

void Matcher::forgetAll() { empty(remembered_); }

bool Matcher::matches(Schema const* schema, jv::JV const* value) {
  if (schema == nullptr) return true;
  if (budget_ != nullptr) budget_->spend();
  // A schema that accepts every value or none is never entered, so it is never found below: the
  // answers of this check come first, as a schema is reached by many more branches than it is
  // entered.
  Check const check{schema, value};
  if (!remembered_.empty() && remembered_.contains(check)) return true;
  if (auto const found = answers_.find(check); found != answers_.end()) return found->second;
  if (auto const waiting = waiting_.find(check)) {
    path_.back().cutTo = std::min(path_.back().cutTo, waiting->cutTo);
    return waiting->answer;
  }
  if (auto const running = onPath_.find(check); running != onPath_.end()) {
    path_[running->second].assumed = true;
    return cut(running->second, true);
  }
  int const known = truthiness(schema);
  if (known != 0) return known > 0;
  if (path_.size() >= kMaxMatchDepth) return cut(0, true);
  onPath_.emplace(check, path_.size());
  path_.push_back({waiting_.mark(), std::numeric_limits<std::size_t>::max(), false});
  bool answer = false;
  try {
    answer = matchesHere(schema, value);
  } catch (...) {
    waiting_.drop(path_.back().waitingMark);
    path_.pop_back();
    onPath_.erase(check);
    if (path_.empty()) empty(answers_);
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
    empty(answers_);
    return;
  }
  waiting_.release(done.waitingMark,
                   [this](Check const& each, bool found) { answers_.emplace(each, found); });
  answers_.emplace(check, answer);
}

bool Matcher::matchesHere(Schema const* schema, jv::JV const* value) {
  if (!matchesKind(schema, value)) return false;
  if (value->isNumber() && !matchesNumber(schema, value)) return false;
  if (value->isString() && !matchesString(schema, value)) return false;
  if (value->isArray() && !matchesArray(schema, value)) return false;
  if (value->isObject() && !matchesObject(schema, value)) return false;
  return matchesCompositions(schema, value);
}

int Matcher::truthiness(Schema const* schema) {
  if (schema->isTruthy()) return 1;
  return schema->isFalsy() ? -1 : 0;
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
  auto const& multipleOf = schema->multipleOf();
  return !multipleOf || multipleOf->compare(0L) <= 0 || number.isMultipleOf(*multipleOf);
}

bool Matcher::matchesString(Schema const* schema, jv::JV const* value) {
  std::string_view const text = value->stringValue();
  std::size_t const length = codePointCount(text);
  if (schema->minLength() && length < *schema->minLength()) return false;
  if (schema->maxLength() && length > *schema->maxLength()) return false;
  return !schema->pattern() || searches(*schema->pattern(), text);
}

bool Matcher::matchesArray(Schema const* schema, jv::JV const* value) {
  auto const& items = value->arrayValue();
  if (schema->minItems() && items.size() < *schema->minItems()) return false;
  if (schema->maxItems() && items.size() > *schema->maxItems()) return false;
  if (schema->uniqueItems() && hasRepeatedItem(value)) return false;
  std::size_t const prefix = schema->prefixItems().size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Schema const* const itemSchema = i < prefix ? schema->prefixItem(i) : schema->items();
    if (!matches(itemSchema, items[i])) return false;
  }
  return true;
}

bool Matcher::matchesObject(Schema const* schema, jv::JV const* value) {
  auto const& members = value->objectValue();
  if (schema->minProperties() && members.size() < *schema->minProperties()) return false;
  if (schema->maxProperties() && members.size() > *schema->maxProperties()) return false;
  for (std::string const& name : schema->required()) {
    if (!value->hasProperty(name)) return false;
  }
  for (auto const& [name, member] : members) {
    bool declared = false;
    auto const property = schema->properties().find(std::string(name));
    if (property != schema->properties().end()) {
      declared = true;
      if (!matches(property->second->resolveNodeAs<Schema>(), member)) return false;
    }
    for (auto const& [pattern, place] : schema->patternProperties()) {
      if (!searches(pattern, name)) continue;
      declared = true;
      if (!matches(place->resolveNodeAs<Schema>(), member)) return false;
    }
    if (!declared && !matches(schema->additionalProperties(), member)) return false;
  }
  return true;
}

bool Matcher::matchesCompositions(Schema const* schema, jv::JV const* value) {
  for (auto const& place : schema->allOf()) {
    if (!matches(place->resolveNodeAs<Schema>(), value)) return false;
  }
  if (!schema->anyOf().empty() &&
      std::none_of(schema->anyOf().begin(), schema->anyOf().end(), [&](auto const& place) {
        return matches(place->template resolveNodeAs<Schema>(), value);
      })) {
    return false;
  }
  if (!schema->oneOf().empty()) {
    std::size_t matched = 0;
    for (auto const& place : schema->oneOf()) {
      if (matches(place->resolveNodeAs<Schema>(), value) && ++matched > 1) return false;
    }
    if (matched == 0) return false;
  }
  Schema const* const notSchema = schema->notSchema();
  return notSchema == nullptr || !matches(notSchema, value);
}

Regex const* Matcher::regex(std::string const& pattern) {
  auto found = regexes_.find(pattern);
  if (found == regexes_.end()) {
    std::optional<Regex> compiled;
    try {
      compiled.emplace(pattern);
    } catch (RegexError const&) {
      // stays empty: nothing can be checked against it
    }
    found = regexes_.emplace(pattern, std::move(compiled)).first;
  }
  return found->second ? &*found->second : nullptr;
}

bool Matcher::searches(std::string const& pattern, std::string_view text) {
  Regex const* const compiled = regex(pattern);
  if (compiled == nullptr) return true;
  try {
    return compiled->search(text);
  } catch (std::runtime_error const&) {  // the match limit
    return true;
  }
}

}  // namespace corvane::jv_generator
