#pragma once

// Changes that one comparison recorded, kept once and shared by every place where its result is
// reached again. A run holds changes and earlier runs, in order. What folding it into a scope and
// counting it in a report needs is summed up when it is made, so a run that stands for very many
// changes costs no more than its entries.

#include <array>
#include <bitset>
#include <cstdint>
#include <variant>
#include <vector>

#include "corvane/openapi_diff/change.h"
#include "corvane/openapi_diff/config_key.h"

namespace corvane::openapi {
enum class NodeType : std::int32_t;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ChangeRun {
 public:
  using Entry = std::variant<Change, ChangeRun const*>;

  // Neither `entries` nor any run among them is empty; every severity is one of the four.
  explicit ChangeRun(std::vector<Entry> entries);

  std::vector<Entry> const& entries() const { return entries_; }
  ChangeSeverity largestSeverity() const { return largestSeverity_; }
  // The changes of each severity, counted modulo 2^32 as a report's counters are.
  std::array<std::uint32_t, 4> const& severityCounts() const { return severityCounts_; }
  bool allAdd() const { return allAdd_; }
  bool allRemove() const { return allRemove_; }
  // The rule keys of its changes.
  std::bitset<kConfigKeyCount> const& keys() const { return keys_; }
  bool holdsChangeOn(openapi::NodeType type) const;

 private:
  void sumUp(Change const& change);
  void sumUp(ChangeRun const& run);

  std::vector<Entry> entries_;
  ChangeSeverity largestSeverity_ = ChangeSeverity::none;
  std::array<std::uint32_t, 4> severityCounts_{};
  bool allAdd_ = true;
  bool allRemove_ = true;
  std::bitset<kConfigKeyCount> keys_;
  // One bit per node kind.
  std::uint64_t nodeTypes_ = 0;
};

}  // namespace corvane::openapi_diff
