/*
 * Builds a run's summary once, in the constructor. Each entry is folded in: a Change from its own
 * fields, a nested run from its already-built summary. The work is therefore linear in the run's
 * own entries, never in the changes beneath them.
 */
#include "change_run.h"

#include <algorithm>
#include <utility>

#include "corvane/openapi/node.h"
#include "report.h"

namespace corvane::openapi_diff {

namespace {

std::uint64_t nodeTypeBit(openapi::NodeType type) {
  return std::uint64_t{1} << static_cast<unsigned>(type);
}

}  // namespace

// The shift gives each node kind its own bit in the 64-bit mask; this checks SecurityRequirement's
// number against that limit.
static_assert(static_cast<unsigned>(openapi::NodeType::SecurityRequirement) < 64,
              "every node kind has a bit");

ChangeRun::ChangeRun(std::vector<Entry> entries) : entries_(std::move(entries)) {
  for (Entry const& entry : entries_) {
    if (auto const* change = std::get_if<Change>(&entry)) {
      sumUp(*change);
    } else {
      sumUp(*std::get<ChangeRun const*>(entry));
    }
  }
}

bool ChangeRun::holdsChangeOn(openapi::NodeType type) const {
  return (nodeTypes_ & nodeTypeBit(type)) != 0;
}

void ChangeRun::sumUp(Change const& change) {
  largestSeverity_ = std::max(largestSeverity_, change.severity);
  ++severityCounts_[severityCounter(change.severity)];
  allAdd_ = allAdd_ && isAddType(change.type);
  allRemove_ = allRemove_ && isRemoveType(change.type);
  keys_.set(static_cast<std::size_t>(change.configKey));
  // A change on the document itself has a null node and sets no kind bit.
  if (change.node != nullptr) nodeTypes_ |= nodeTypeBit(change.node->nodeType());
}

void ChangeRun::sumUp(ChangeRun const& run) {
  largestSeverity_ = std::max(largestSeverity_, run.largestSeverity_);
  for (std::size_t i = 0; i < severityCounts_.size(); ++i)
    severityCounts_[i] += run.severityCounts_[i];
  allAdd_ = allAdd_ && run.allAdd_;
  allRemove_ = allRemove_ && run.allRemove_;
  keys_ |= run.keys_;
  nodeTypes_ |= run.nodeTypes_;
}

}  // namespace corvane::openapi_diff
