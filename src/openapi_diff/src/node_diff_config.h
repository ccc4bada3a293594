#pragma once

// The rule of one rule key or extension name: twelve 3-bit options in one 64-bit word, one for
// each way the judged property can change (added, removed, modified as a whole; an item of it
// added, removed, modified; and, for boolean properties, added, removed and modified by value).
// A word of 0 judges every change none, which is the rule of every key no rule document sets.

#include <cstdint>
#include <optional>

#include "corvane/openapi_diff/change.h"

namespace corvane::openapi_diff {

class NodeDiffConfig {
 public:
  // The option words of rule documents. 5 to 7 do not occur.
  enum class Option : std::uint8_t {
    none = 0,
    non_functional = 1,
    non_breaking = 2,
    breaking = 3,
    nested = 4,  // the weight comes from the changes found inside the changed object
  };

  // The fields, in bit order from the least significant end.
  enum class Field : std::uint8_t {
    added = 0,
    removed,
    modified,
    itemAdded,
    itemRemoved,
    itemModified,
    addedIfTrue,
    addedIfFalse,
    removedIfTrue,
    removedIfFalse,
    modifiedIfTrue,
    modifiedIfFalse,
  };

  NodeDiffConfig() = default;

  // One option for the plain field and both by-value fields of its kind.
  void setForAdded(Option option);
  void setForRemoved(Option option);
  void setForModified(Option option);
  // A value equal to `value` gets `thenOption`; the other value, and a change without a known
  // value, get `elseOption`.
  void setForAdded(bool value, Option thenOption, Option elseOption);
  void setForRemoved(bool value, Option thenOption, Option elseOption);
  void setForModified(bool value, Option thenOption, Option elseOption);

  Option get(Field field) const;
  void set(Field field, Option option);

  // The option that applies to a property, item or extension change. `flag` is the property's
  // boolean value (the new one for a modification) and only counts for property changes. The
  // self types (added, removed, modified) are converted by the caller first; passing one is a
  // contract failure.
  Option forType(ChangeType type, std::optional<bool> flag) const;

  std::uint64_t bits() const { return bits_; }
  friend bool operator==(NodeDiffConfig const&, NodeDiffConfig const&) = default;

 private:
  void setConditional(Field plain, Field ifTrue, Field ifFalse, bool value, Option thenOption,
                      Option elseOption);

  std::uint64_t bits_ = 0;
};

// The severity with the same number. nested has none: it passes through as 4, so callers resolve
// it before building a change.
ChangeSeverity nodeDiffConfigOptionToSeverity(NodeDiffConfig::Option option);

}  // namespace corvane::openapi_diff
