// The validation keywords of Schema: numeric bounds in both versions' forms, string, array and
// object keywords.

#include <algorithm>
#include <stdexcept>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/validators.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi {

namespace {

// Which side of the range a bound closes, so one merge serves both effective bounds.
enum class BoundSide { Lower, Upper };

// Merges a plain bound ("minimum"/"maximum") with its exclusive keyword.
EffectiveBound mergeBound(std::optional<number::Number> const& plain,
                          ExclusiveBound const& exclusive, BoundSide side) {
  if (exclusive.valueless_by_exception()) {
    // Only an assignment that threw part-way leaves the variant empty; the model never keeps one.
    corvane::unreachable("exclusive bound without a value", "src/openapi/src/schema_keywords",
                         __LINE__);
  }
  // The numeric exclusive form is weighed against the plain bound, because both can be present and
  // only the tighter one limits the range.
  if (auto const* bound = std::get_if<number::Number>(&exclusive)) {
    if (!plain) return std::make_pair(*bound, true);
    int const order = bound->compare(*plain);
    // The exclusive bound wins when it is at least as tight as the plain one (equal included).
    bool const tighter = side == BoundSide::Lower ? order >= 0 : order <= 0;
    // For example, on the lower side minimum 5 with exclusiveMinimum 5 gives (5, exclusive), while
    // minimum 7 with exclusiveMinimum 5 keeps (7, inclusive). On the upper side, maximum 10 with
    // exclusiveMaximum 8 gives (8, exclusive).
    if (tighter) return std::make_pair(*bound, true);
    return std::make_pair(*plain, false);
  }
  // Here the variant does not hold a number. Without a plain bound there is nothing to report,
  // even when a boolean flag is true.
  if (!plain) return std::nullopt;
  auto const* flag = std::get_if<bool>(&exclusive);
  // The flag only marks the plain bound as exclusive, and any alternative other than bool counts
  // as false. For example, minimum 3 with exclusiveMinimum true gives (3, exclusive).
  return std::make_pair(*plain, flag != nullptr && *flag);
}

}  // namespace

// The int overloads widen to long so Number's long constructor is the one chosen. Every setter in
// this file notes the model change before storing.
void Schema::setMultipleOf(int value) {
  noteModelChange();
  editBounds().multipleOf = number::Number(static_cast<long>(value));
}
void Schema::setMultipleOf(long value) {
  noteModelChange();
  editBounds().multipleOf = number::Number(value);
}
void Schema::setMultipleOf(double value) {
  noteModelChange();
  editBounds().multipleOf = number::Number(value);
}
void Schema::setMultipleOf(number::Number const& value) {
  noteModelChange();
  editBounds().multipleOf = value;
}

void Schema::setMaximum(int value) {
  noteModelChange();
  editBounds().maximum = number::Number(static_cast<long>(value));
}
void Schema::setMaximum(long value) {
  noteModelChange();
  editBounds().maximum = number::Number(value);
}
void Schema::setMaximum(double value) {
  noteModelChange();
  editBounds().maximum = number::Number(value);
}
void Schema::setMaximum(number::Number const& value) {
  noteModelChange();
  editBounds().maximum = value;
}

void Schema::setMinimum(int value) {
  noteModelChange();
  editBounds().minimum = number::Number(static_cast<long>(value));
}
void Schema::setMinimum(long value) {
  noteModelChange();
  editBounds().minimum = number::Number(value);
}
void Schema::setMinimum(double value) {
  noteModelChange();
  editBounds().minimum = number::Number(value);
}
void Schema::setMinimum(number::Number const& value) {
  noteModelChange();
  editBounds().minimum = value;
}

// The boolean flag is guarded by assertIs30 and the numeric form by assertIs31. Both write the
// same variant field, so setting one form replaces the other.
void Schema::setExclusiveMaximum(bool exclusive) {
  noteModelChange();
  assertIs30();
  editBounds().exclusiveMaximum = exclusive;
}
// This overload converts and forwards to the Number overload, which holds the version check, so
// noteModelChange runs twice: once here and once there.
void Schema::setExclusiveMaximum(int value) {
  noteModelChange();
  setExclusiveMaximum(number::Number(static_cast<long>(value)));
}
void Schema::setExclusiveMaximum(long value) {
  noteModelChange();
  setExclusiveMaximum(number::Number(value));
}
void Schema::setExclusiveMaximum(double value) {
  noteModelChange();
  setExclusiveMaximum(number::Number(value));
}
void Schema::setExclusiveMaximum(number::Number const& value) {
  noteModelChange();
  assertIs31();
  editBounds().exclusiveMaximum = value;
}

void Schema::setExclusiveMinimum(bool exclusive) {
  noteModelChange();
  assertIs30();
  editBounds().exclusiveMinimum = exclusive;
}
void Schema::setExclusiveMinimum(int value) {
  noteModelChange();
  setExclusiveMinimum(number::Number(static_cast<long>(value)));
}
void Schema::setExclusiveMinimum(long value) {
  noteModelChange();
  setExclusiveMinimum(number::Number(value));
}
void Schema::setExclusiveMinimum(double value) {
  noteModelChange();
  setExclusiveMinimum(number::Number(value));
}
void Schema::setExclusiveMinimum(number::Number const& value) {
  noteModelChange();
  assertIs31();
  editBounds().exclusiveMinimum = value;
}

// Answers (value, exclusive) for the lower end, or nothing when neither a plain minimum nor a
// numeric exclusiveMinimum is set.
EffectiveBound Schema::effectiveMinimum() const {
  return mergeBound(bounds().minimum, bounds().exclusiveMinimum, BoundSide::Lower);
}

// Same merge as effectiveMinimum, with the smaller value counted as tighter.
EffectiveBound Schema::effectiveMaximum() const {
  return mergeBound(bounds().maximum, bounds().exclusiveMaximum, BoundSide::Upper);
}

void Schema::setContentEncoding(std::string const& encoding) {
  noteModelChange();
  // noteModelChange has already run when an invalid encoding throws, and the stored encoding is
  // then left as it was.
  if (!isValidEncoding(encoding)) throw std::runtime_error("Invalid content encoding");
  editBounds().contentEncoding = encoding;
}

void Schema::setContentMediaType(std::string const& mediaType) {
  noteModelChange();
  if (!isValidMediaType(mediaType)) throw std::runtime_error("Invalid content media type");
  editBounds().contentMediaType = mediaType;
}

// dependentRequired is kept as (property, required) pairs, one per required name. Removal and
// lookup need both halves of the pair.
void Schema::addDependentRequired(std::string const& property, std::string const& required) {
  noteModelChange();
  editApplicators().dependentRequired.emplace(property, required);
}

void Schema::removeDependentRequired(std::string const& property, std::string const& required) {
  noteModelChange();
  editApplicators().dependentRequired.erase(std::make_pair(property, required));
}

bool Schema::isDependentRequired(std::string const& property, std::string const& required) const {
  return applicators().dependentRequired.count(std::make_pair(property, required)) != 0;
}

// Counting scans every pair, not just those of this property. For example, pairs (a,b), (a,c) and
// (d,a) give 2 for a.
std::size_t Schema::dependentRequiredCount(std::string const& property) const {
  return static_cast<std::size_t>(
      std::count_if(applicators().dependentRequired.begin(), applicators().dependentRequired.end(),
                    [&property](auto const& pair) { return pair.first == property; }));
}

// Drops every pair whose first half matches. A pair where the property only appears as the
// required name, such as (d, a), stays.
void Schema::clearDependentRequired(std::string const& property) {
  noteModelChange();
  std::erase_if(editApplicators().dependentRequired,
                [&property](auto const& pair) { return pair.first == property; });
}

}  // namespace corvane::openapi
