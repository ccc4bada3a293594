/*
 * Keeps the generator's fallback bounds ordered. Every setter goes through one check that refuses
 * a minimum above its maximum before either member is assigned. fromJV reads all eight keys first,
 * then sets the four pairs in turn through the pair setters.
 */
#include "corvane/jv_generator/configuration.h"

#include <stdexcept>

#include "corvane/jv/jv.h"

namespace corvane::jv_generator {
namespace {

// Throws before assigning, so a refused pair leaves both members unchanged; equal bounds pass,
// fixing the range at one value.
template <typename T>
void assignOrdered(T& minimum, T& maximum, T const& newMinimum, T const& newMaximum) {
  if (newMinimum > newMaximum) {
    throw std::invalid_argument("Min must be less than or equal to max");
  }
  minimum = newMinimum;
  maximum = newMaximum;
}

// The member when present; a member that is no number is located at itself rather than at the
// object holding it, so a report can give the line of the offending value.
jv::JV const* numericMember(jv::JV const* node, char const* key) {
  try {
    return node->optionalNumericProperty(key);
  } catch (jv::JVError const& error) {
    // Only the location changes: the message of the first error is kept in the error thrown again.
    throw jv::JVError(error.what(), node->property(key));
  }
}

// A present member keeps the Number it was read as; only an absent one takes the long fallback,
// converted to a Number.
number::Number numberOr(jv::JV const* node, char const* key, long fallback) {
  jv::JV const* const value = numericMember(node, key);
  return value != nullptr ? value->numberValue() : number::Number(fallback);
}

// A count with a fraction fails in toULong, after its member was already found to be numeric.
unsigned long countOr(jv::JV const* node, char const* key, unsigned long fallback) {
  jv::JV const* const value = numericMember(node, key);
  return value != nullptr ? value->numberValue().toULong() : fallback;
}

}  // namespace

// Each single setter passes its partner's current value, so moving a range past the other bound
// needs the pair setter: with 0..10, setMinimum(20) throws while setNumericRange(20, 30) succeeds.
void Configuration::setMinimum(number::Number const& minimum) {
  assignOrdered(minimum_, maximum_, minimum, maximum_);
}

void Configuration::setMaximum(number::Number const& maximum) {
  assignOrdered(minimum_, maximum_, minimum_, maximum);
}

void Configuration::setNumericRange(number::Number const& minimum, number::Number const& maximum) {
  assignOrdered(minimum_, maximum_, minimum, maximum);
}

// Counts take the same order check; with the default 0..10, setMaxLength(0) is allowed and fixes
// lengths at 0.
void Configuration::setMinLength(unsigned long minLength) {
  assignOrdered(minLength_, maxLength_, minLength, maxLength_);
}

void Configuration::setMaxLength(unsigned long maxLength) {
  assignOrdered(minLength_, maxLength_, minLength_, maxLength);
}

void Configuration::setLengthRange(unsigned long minLength, unsigned long maxLength) {
  assignOrdered(minLength_, maxLength_, minLength, maxLength);
}

void Configuration::setMinItems(unsigned long minItems) {
  assignOrdered(minItems_, maxItems_, minItems, maxItems_);
}

void Configuration::setMaxItems(unsigned long maxItems) {
  assignOrdered(minItems_, maxItems_, minItems_, maxItems);
}

void Configuration::setItemCountRange(unsigned long minItems, unsigned long maxItems) {
  assignOrdered(minItems_, maxItems_, minItems, maxItems);
}

void Configuration::setMinProperties(unsigned long minProperties) {
  assignOrdered(minProperties_, maxProperties_, minProperties, maxProperties_);
}

void Configuration::setMaxProperties(unsigned long maxProperties) {
  assignOrdered(minProperties_, maxProperties_, minProperties_, maxProperties);
}

void Configuration::setPropertyCountRange(unsigned long minProperties,
                                          unsigned long maxProperties) {
  assignOrdered(minProperties_, maxProperties_, minProperties, maxProperties);
}

void Configuration::fromJV(jv::JV const* node) {
  // Every key is read before anything is assigned, so a bad value leaves all pairs as they were.
  number::Number const minimum = numberOr(node, "minimum", 0);
  number::Number const maximum = numberOr(node, "maximum", 10);
  unsigned long const minLength = countOr(node, "minLength", 0);
  unsigned long const maxLength = countOr(node, "maxLength", 10);
  unsigned long const minItems = countOr(node, "minItems", 0);
  unsigned long const maxItems = countOr(node, "maxItems", 10);
  unsigned long const minProperties = countOr(node, "minProperties", 0);
  unsigned long const maxProperties = countOr(node, "maxProperties", 10);
  // The pairs are assigned one after another, so a failing length pair leaves the numeric pair
  // already replaced and the item and property pairs as they were.
  setNumericRange(minimum, maximum);
  setLengthRange(minLength, maxLength);
  setItemCountRange(minItems, maxItems);
  setPropertyCountRange(minProperties, maxProperties);
}

}  // namespace corvane::jv_generator
