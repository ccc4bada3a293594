/*
 * Packs a rule's options into one 64-bit word, three bits per field at offset 3 × the field
 * number, so the twelve fields fill bits 0 to 35. Only set and get touch the bits. The setFor*
 * overloads fill a plain field together with its two by-value fields through setConditional.
 * forType later picks which field judges a given change type and boolean value.
 */
#include "node_diff_config.h"

#include "corvane/foundation/assert.h"

namespace corvane::openapi_diff {

namespace {

constexpr char const* kSourceFile = "src/openapi_diff/src/node_diff_config";
// Three one-bits: the width of one field, and the largest option a field can hold.
constexpr std::uint64_t kFieldMask = 0x7;

// E.g. Field::removedIfFalse (9) sits at shift 27, in bits 27 to 29.
unsigned shiftOf(NodeDiffConfig::Field field) { return 3U * static_cast<unsigned>(field); }

// With no known boolean the plain field answers; otherwise the by-value field that matches the
// boolean does.
NodeDiffConfig::Field byFlag(std::optional<bool> flag, NodeDiffConfig::Field plain,
                             NodeDiffConfig::Field ifTrue, NodeDiffConfig::Field ifFalse) {
  if (!flag) return plain;
  return *flag ? ifTrue : ifFalse;
}

}  // namespace

NodeDiffConfig::Option NodeDiffConfig::get(Field field) const {
  return static_cast<Option>((bits_ >> shiftOf(field)) & kFieldMask);
}

void NodeDiffConfig::set(Field field, Option option) {
  unsigned const shift = shiftOf(field);
  // Clears the field's three bits before OR-ing in the option, so an earlier option never mixes
  // with the new one. Masking the option keeps it out of the next field. E.g. set(removed,
  // breaking) clears 0x38 and ORs in 0x18.
  bits_ = (bits_ & ~(kFieldMask << shift)) |
          ((static_cast<std::uint64_t>(option) & kFieldMask) << shift);
}

void NodeDiffConfig::setForAdded(Option option) {
  // The same option goes to all three added fields, so the boolean value never changes the result.
  setConditional(Field::added, Field::addedIfTrue, Field::addedIfFalse, true, option, option);
}

void NodeDiffConfig::setForRemoved(Option option) {
  setConditional(Field::removed, Field::removedIfTrue, Field::removedIfFalse, true, option, option);
}

void NodeDiffConfig::setForModified(Option option) {
  setConditional(Field::modified, Field::modifiedIfTrue, Field::modifiedIfFalse, true, option,
                 option);
}

void NodeDiffConfig::setForAdded(bool value, Option thenOption, Option elseOption) {
  setConditional(Field::added, Field::addedIfTrue, Field::addedIfFalse, value, thenOption,
                 elseOption);
}

void NodeDiffConfig::setForRemoved(bool value, Option thenOption, Option elseOption) {
  setConditional(Field::removed, Field::removedIfTrue, Field::removedIfFalse, value, thenOption,
                 elseOption);
}

void NodeDiffConfig::setForModified(bool value, Option thenOption, Option elseOption) {
  setConditional(Field::modified, Field::modifiedIfTrue, Field::modifiedIfFalse, value, thenOption,
                 elseOption);
}

// E.g. a modify rule {if: true, then: breaking, else: non_breaking}, set as setForModified(true,
// breaking, non_breaking), stores modified = non_breaking, modifiedIfTrue = breaking and
// modifiedIfFalse = non_breaking. With value false the two by-value fields swap.
void NodeDiffConfig::setConditional(Field plain, Field ifTrue, Field ifFalse, bool value,
                                    Option thenOption, Option elseOption) {
  // A change whose value is unknown is judged like the value the rule does not name.
  set(plain, elseOption);
  set(ifTrue, value ? thenOption : elseOption);
  set(ifFalse, value ? elseOption : thenOption);
}

NodeDiffConfig::Option NodeDiffConfig::forType(ChangeType type, std::optional<bool> flag) const {
  switch (type) {
    case ChangeType::property_added:
      return get(byFlag(flag, Field::added, Field::addedIfTrue, Field::addedIfFalse));
    case ChangeType::property_removed:
      return get(byFlag(flag, Field::removed, Field::removedIfTrue, Field::removedIfFalse));
    case ChangeType::property_modified:
      return get(byFlag(flag, Field::modified, Field::modifiedIfTrue, Field::modifiedIfFalse));
    // Keys and elements share the item fields. Extension changes below use the plain fields and
    // ignore the flag.
    case ChangeType::key_added:
    case ChangeType::element_added:
      return get(Field::itemAdded);
    case ChangeType::key_removed:
    case ChangeType::element_removed:
      return get(Field::itemRemoved);
    case ChangeType::key_modified:
    case ChangeType::element_modified:
      return get(Field::itemModified);
    case ChangeType::extension_added:
      return get(Field::added);
    case ChangeType::extension_removed:
      return get(Field::removed);
    case ChangeType::extension_modified:
      return get(Field::modified);
    // The self types leave the switch and end in the contract failure below.
    case ChangeType::added:
    case ChangeType::removed:
    case ChangeType::modified:
      break;
  }
  unreachable(nullptr, kSourceFile, __LINE__);
}

ChangeSeverity nodeDiffConfigOptionToSeverity(NodeDiffConfig::Option option) {
  // Relies on the first four options having the same numbers as the severities.
  return static_cast<ChangeSeverity>(option);
}

}  // namespace corvane::openapi_diff
