/*
 * Collects the changes found while two OpenAPI documents are walked in pairs, and weighs each one
 * by the configured rules. Each entered pair of nodes pushes a Scope; property, self and extension
 * changes go into the top scope's entries. When the scope's guard is destroyed, those entries are
 * passed to the parent scope, or to the Report once no outer scope is left. On the way they are
 * kept, summarised into a single item change, or dropped when the rule weighs them as none. Record
 * marks and shared runs let the entries recorded for one pair be packed once and replayed into
 * other scopes. The difference counter grows with the changes found.
 */
#include "context.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "configuration.h"
#include "context_impl.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/read_result.h"
#include "report.h"

namespace corvane::openapi_diff {

using openapi::Node;
using Option = NodeDiffConfig::Option;

namespace {

// Only avoids reallocating the stack for walks up to this depth; deeper nesting still works.
constexpr std::size_t kReservedScopes = 16;

// The three types recorded by selfChange, before popScope turns them into key, element or property
// types.
bool isSelfType(ChangeType type) {
  return type == ChangeType::added || type == ChangeType::removed || type == ChangeType::modified;
}

// A nested rule on a change with nothing inside it has nothing to take its weight from, so it
// weighs none; only self changes resolve nested, from their scope, when it closes.
Option settled(Option option) { return option == Option::nested ? Option::none : option; }

// The options of a run's changes are settled, so each has the number of its severity.
Option settledOption(ScopeEntry const& entry) {
  if (auto const* change = std::get_if<ScopeChange>(&entry)) return settled(change->option);
  return static_cast<Option>(std::get<ChangeRun const*>(entry)->largestSeverity());
}

// Options compare by their enum order, so the largest is the heaviest weight; an empty range gives
// none.
Option largestOption(std::vector<ScopeEntry>::const_iterator first,
                     std::vector<ScopeEntry>::const_iterator last) {
  Option largest = Option::none;
  for (; first != last; ++first) largest = std::max(largest, settledOption(*first));
  return largest;
}

// True only when a scope starts with its own added, removed or modified change; popScope branches
// on this.
bool isSelfChange(ScopeEntry const& entry) {
  auto const* change = std::get_if<ScopeChange>(&entry);
  return change != nullptr && isSelfType(change->type);
}

// A shared run counts as adding only if everything inside it adds.
bool addsOnly(ScopeEntry const& entry) {
  if (auto const* change = std::get_if<ScopeChange>(&entry)) return isAddType(change->type);
  return std::get<ChangeRun const*>(entry)->allAdd();
}

bool removesOnly(ScopeEntry const& entry) {
  if (auto const* change = std::get_if<ScopeChange>(&entry)) return isRemoveType(change->type);
  return std::get<ChangeRun const*>(entry)->allRemove();
}

// A missing read result gives an invalid position rather than failing.
Pos positionIn(openapi::OpenAPIReadResult const* result, Node const* node) {
  return result != nullptr ? result->nodePos(node) : Pos::invalid();
}

// Optional values: only old removed, only new added, both and unequal modified.
template <typename T, typename Equal>
void modifyOptional(ContextImpl& impl, ConfigKey key, Node const* node, T const& oldValue,
                    T const& newValue, Equal const& equal) {
  // T is either a std::optional or a pointer; both test as present and dereference the same way.
  if (oldValue && newValue) {
    if (!equal(*oldValue, *newValue))
      impl.propertyChange(node, ChangeType::property_modified, key, std::nullopt);
  } else if (oldValue) {
    impl.propertyChange(node, ChangeType::property_removed, key, std::nullopt);
  } else if (newValue) {
    impl.propertyChange(node, ChangeType::property_added, key, std::nullopt);
  }
}

// Dialects and formats are registry entries: the same entry or another one.
void modifyByIdentity(ContextImpl& impl, ConfigKey key, Node const* node, void const* oldValue,
                      void const* newValue) {
  // Compared by address, so two distinct entries with equal content still count as modified.
  if (oldValue != nullptr && newValue != nullptr) {
    if (oldValue != newValue)
      impl.propertyChange(node, ChangeType::property_modified, key, std::nullopt);
  } else if (oldValue != nullptr) {
    impl.propertyChange(node, ChangeType::property_removed, key, std::nullopt);
  } else if (newValue != nullptr) {
    impl.propertyChange(node, ChangeType::property_added, key, std::nullopt);
  }
}

// Numbers are equal when compare returns 0, whatever their representation.
bool equalNumbers(number::Number const& left, number::Number const& right) {
  return left.compare(right) == 0;
}

// A bound is a number plus a flag; both parts must match.
bool equalBounds(std::pair<number::Number, bool> const& left,
                 std::pair<number::Number, bool> const& right) {
  return equalNumbers(left.first, right.first) && left.second == right.second;
}

}  // namespace

// A name takes precedence over an index; with neither, the change carries only its key and
// position.
Change ScopeChange::toChange() const {
  ChangeSeverity const severity = nodeDiffConfigOptionToSeverity(option);
  if (!name.empty()) return Change(type, severity, key, pos, node, name);
  if (index != kNoScopeIndex) return Change(type, severity, key, pos, node, index);
  return Change(type, severity, key, pos, node);
}

// Adding is tested first, so an empty scope would read as added; passOnSummary only calls this
// with entries. A mix of runs and changes that both add and remove falls through to modified.
ChangeType guessChangeType(Scope const& scope) {
  auto const& entries = scope.entries;
  bool const named = scope.kind == Scope::Kind::named;
  if (std::all_of(entries.begin(), entries.end(), addsOnly))
    return named ? ChangeType::key_added : ChangeType::element_added;
  if (std::all_of(entries.begin(), entries.end(), removesOnly))
    return named ? ChangeType::key_removed : ChangeType::element_removed;
  return named ? ChangeType::key_modified : ChangeType::element_modified;
}

// --- ContextImpl ---

ContextImpl::ContextImpl(Configuration& configuration, Report* sink)
    : config(configuration), report(sink) {
  // The scope stack is indexed from the back throughout; every method that uses scopes.back()
  // needs at least one scope open.
  scopes.reserve(kReservedScopes);
}

Pos ContextImpl::destPos(Node const* node) const { return positionIn(dest, node); }

Pos ContextImpl::sourcePos(Node const* node) const { return positionIn(source, node); }

void ContextImpl::pushScope(Node const* sourceNode, Node const* destNode, ConfigKey key) {
  scopes.emplace_back(sourceNode, destNode, key);
}

void ContextImpl::pushScope(Node const* sourceNode, Node const* destNode, ConfigKey key,
                            std::uint64_t index) {
  scopes.emplace_back(sourceNode, destNode, key, index);
}

void ContextImpl::pushScope(Node const* sourceNode, Node const* destNode, ConfigKey key,
                            std::string name) {
  scopes.emplace_back(sourceNode, destNode, key, std::move(name));
}

// The parent is the scope just below the top, because the top is still on the stack while it
// passes its entries on. With no parent, a ScopeChange goes to the report as one change and a run
// goes in whole.
void ContextImpl::appendToParent(ScopeEntry const& entry) {
  if (scopes.size() >= 2) {
    scopes[scopes.size() - 2].entries.push_back(entry);
  } else if (auto const* change = std::get_if<ScopeChange>(&entry)) {
    report->add(change->toChange());
  } else {
    report->addRun(*std::get<ChangeRun const*>(entry));
  }
}

// Three outcomes: a scope led by a self change passes itself and its contents on together. A plain
// scope passes its entries on unchanged. An item scope (one map or list entry) without a self
// change collapses into a single summary change.
void ContextImpl::popScope() {
  Scope& scope = scopes.back();
  if (!scope.entries.empty()) {
    if (isSelfChange(scope.entries.front())) {
      // A pair that recorded nothing but itself yields no change.
      if (scope.entries.size() > 1) passOnSelfScope(scope);
    } else if (!scope.isItem()) {
      for (ScopeEntry const& entry : scope.entries) appendToParent(entry);
    } else {
      passOnSummary(scope);
    }
  }
  scopes.pop_back();
}

// Only called with the self change first and at least one entry after it. A nested rule takes the
// heaviest of the entries that follow, so a self change with only none-weighted contents becomes
// none.
void ContextImpl::passOnSelfScope(Scope& scope) {
  ScopeChange& self = std::get<ScopeChange>(scope.entries.front());
  if (self.option == Option::nested)
    self.option = largestOption(scope.entries.begin() + 1, scope.entries.end());
  // The self change is renamed to the scope's kind and takes the scope's name or index, so the
  // report places it as a key, an element or a property.
  switch (scope.kind) {
    case Scope::Kind::named:
      self.type = toKeyType(self.type);
      self.name = scope.name;
      break;
    case Scope::Kind::indexed:
      self.type = toElementType(self.type);
      self.index = scope.index;
      break;
    case Scope::Kind::plain:
      self.type = toPropertyType(self.type);
      break;
  }
  // A change the rules weigh as nothing takes everything found inside it along.
  if (self.option == Option::none) return;
  // The self change is attached to the destination node when there is one, otherwise to the
  // source; its contents follow it to the parent in their recorded order.
  self.node = scope.dest != nullptr ? scope.dest : scope.source;
  for (ScopeEntry const& entry : scope.entries) appendToParent(entry);
}

// The entries themselves are not passed on, only one change standing for the whole item. It sits
// in the source only when the destination node is missing.
void ContextImpl::passOnSummary(Scope const& scope) {
  bool const fromSource = scope.dest == nullptr;
  Node const* node = fromSource ? scope.source : scope.dest;
  Pos const pos = fromSource ? sourcePos(node) : destPos(node);
  ChangeType const type = guessChangeType(scope);
  Option const option = largestOption(scope.entries.begin(), scope.entries.end());
  // A kind other than named is treated as indexed here.
  if (scope.kind == Scope::Kind::named) {
    appendToParent(ScopeChange(type, option, scope.key, pos, node, scope.name));
  } else {
    appendToParent(ScopeChange(type, option, scope.key, pos, node, scope.index));
  }
}

// Every call counts as a difference, even when the rule then weighs it as none and nothing is
// recorded.
void ContextImpl::propertyChange(Node const* node, ChangeType type, ConfigKey key,
                                 std::optional<bool> flag) {
  ++differences;
  bool const removed = type == ChangeType::property_removed;
  NodeDiffConfig const rule = config.forNodeProperty(key);
  // With no scope open, the change goes straight to the report and is dropped when its rule weighs
  // it as none.
  if (scopes.empty()) {
    Option const option = settled(rule.forType(type, flag));
    if (option == Option::none) return;
    Pos const pos = removed ? sourcePos(node) : destPos(node);
    report->add(ScopeChange(type, option, key, pos, node).toChange());
    return;
  }
  Scope& top = scopes.back();
  // The first thing recorded in a scope without a self change is one entry of a list or map, so
  // its item rule judges it.
  ChangeType const lookupType = top.entries.empty() ? toKeyTypeClass(type) : type;
  Option const option = settled(rule.forType(lookupType, flag));
  // Inside a scope the position is that of the scope's own nodes, not of the node passed in. It
  // comes from the source for a removal and from the destination otherwise.
  Pos const pos = removed ? sourcePos(top.source) : destPos(top.dest);
  top.entries.emplace_back(ScopeChange(type, option, key, pos, node));
}

// Needs an open scope. The option is kept unsettled, so a nested rule can still be resolved from
// the scope's contents when it closes.
void ContextImpl::selfChange(ChangeType type, Node const* node) {
  // Added and removed count as differences at once; a modified pair counts only through the
  // changes found inside it.
  if (type != ChangeType::modified) ++differences;
  Scope& top = scopes.back();
  ChangeType lookupType = toPropertyType(type);
  // The scope's kind decides which rule type is looked up under the scope's key, for example
  // key_added for an added entry of a named scope.
  if (top.kind == Scope::Kind::named) lookupType = toKeyType(type);
  if (top.kind == Scope::Kind::indexed) lookupType = toElementType(type);
  Option const option = config.forNodeProperty(top.key).forType(lookupType, std::nullopt);
  Pos const pos = type == ChangeType::removed ? sourcePos(node) : destPos(node);
  top.entries.emplace_back(ScopeChange(type, option, top.key, pos, node));
}

// Extensions are ruled by the node's kind and the extension's name, not by a property key, and the
// change carries the name.
void ContextImpl::extensionChange(ChangeType type, Node const* node, std::string const& name) {
  ++differences;
  Option const option =
      settled(config.forNodeExtension(node->nodeType(), name).forType(type, std::nullopt));
  // A removed extension of an object that only the source holds is located in the source.
  Pos pos = dest != nullptr ? destPos(node) : sourcePos(node);
  if (!pos.isSet() && dest != nullptr) pos = sourcePos(node);
  // openapi_openapi only fills the key slot; the weight was already taken from the extension rule.
  ScopeChange change(type, option, ConfigKey::openapi_openapi, pos, node, name);
  if (scopes.empty()) {
    report->add(change.toChange());
  } else {
    scopes.back().entries.emplace_back(std::move(change));
  }
}

// Packs the top scope's entries from position first onward into one ChangeRun. Those entries are
// replaced by a single entry pointing at the run. The address of the element just placed in runs
// is kept both in the scope and by the caller, so elements of runs must not move while either is
// in use.
ChangeRun const* ContextImpl::shareEntries(std::size_t first) {
  std::vector<ScopeEntry>& entries = scopes.back().entries;
  // Nothing recorded since the mark: no run, and the entries are left as they are.
  if (first >= entries.size()) return nullptr;
  std::vector<ChangeRun::Entry> shared;
  shared.reserve(entries.size() - first);
  for (auto entry = entries.begin() + static_cast<std::ptrdiff_t>(first); entry != entries.end();
       ++entry) {
    if (auto const* change = std::get_if<ScopeChange>(&*entry)) {
      shared.emplace_back(change->toChange());
    } else {
      shared.emplace_back(std::get<ChangeRun const*>(*entry));
    }
  }
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
  ChangeRun const& run = runs.emplace_back(std::move(shared));
  entries.emplace_back(&run);
  return &run;
}

// --- ContextScopeGuard ---

ContextScopeGuard::~ContextScopeGuard() {
  // A null impl_ means this guard closes no scope.
  if (impl_ == nullptr) return;
  try {
    impl_->popScope();
  } catch (...) {
    // Losing one scope's changes is better than ending the walk (or terminating in an unwind).
  }
}

// --- Context ---

Context::Context(Configuration& config, Report* report)
    : impl_(std::make_unique<ContextImpl>(config, report)) {}

Context::~Context() = default;

Configuration& Context::config() { return impl_->config; }

Configuration const& Context::config() const { return impl_->config; }

Report* Context::report() const { return impl_->report; }

// The report keeps the file name only when the read result has one; a null source clears only the
// read result.
void Context::setSource(openapi::OpenAPIReadResult const* source) {
  impl_->source = source;
  if (source != nullptr && source->fileName) impl_->report->sourcePath = source->fileName;
}

void Context::setDest(openapi::OpenAPIReadResult const* dest) {
  impl_->dest = dest;
  if (dest != nullptr && dest->fileName) impl_->report->destPath = dest->fileName;
}

// The destination is tried first; a node belongs to a result when its root is that result's
// document. A null node or a node from neither document gives null.
openapi::OpenAPIReadResult const* Context::readResultOf(Node const* node) const {
  for (openapi::OpenAPIReadResult const* result : {impl_->dest, impl_->source}) {
    if (result != nullptr && node != nullptr && node->root() == result->openapi.get())
      return result;
  }
  return nullptr;
}

PairWalk& Context::pairWalk() { return impl_->pairWalk; }

std::size_t Context::differencesFound() const { return impl_->differences; }

// Needs an open scope; the mark is the top scope's entry count and the difference count at this
// moment.
Context::RecordMark Context::recordMark() const {
  return {impl_->scopes.back().entries.size(), impl_->differences};
}

// differs is true when any difference was counted since the mark, even one that recorded no entry.
Context::Records Context::shareRecords(RecordMark const& mark) {
  return {impl_->shareEntries(mark.entries), impl_->differences != mark.differences};
}

// Adds the run to whichever scope is on top now. The difference count grows by one at most, not by
// the number counted when the records were made.
void Context::replay(Records const& records) {
  if (records.differs) ++impl_->differences;
  if (records.run != nullptr) impl_->scopes.back().entries.emplace_back(records.run);
}

// Needs an open scope; either node can be null for a pair that exists on one side only.
std::pair<Node const*, Node const*> Context::openScopeObjects() const {
  Scope const& top = impl_->scopes.back();
  return {top.source, top.dest};
}

// The scope stays open until the returned guard is destroyed, so guards must be destroyed in
// reverse order of entry.
ContextScopeGuard Context::enterScope(Node const* source, Node const* dest, ConfigKey key) {
  impl_->pushScope(source, dest, key);
  return ContextScopeGuard(impl_.get());
}

ContextScopeGuard Context::enterScope(Node const* source, Node const* dest, ConfigKey key,
                                      unsigned long index) {
  impl_->pushScope(source, dest, key, std::uint64_t{index});
  return ContextScopeGuard(impl_.get());
}

ContextScopeGuard Context::enterScope(Node const* source, Node const* dest, ConfigKey key,
                                      std::string name) {
  impl_->pushScope(source, dest, key, std::move(name));
  return ContextScopeGuard(impl_.get());
}

// Two null nodes record nothing. A modified pair is recorded against the destination node.
void Context::emitSelf(Node const* source, Node const* dest) {
  if (source == nullptr && dest == nullptr) return;
  if (source == nullptr) {
    impl_->selfChange(ChangeType::added, dest);
  } else if (dest == nullptr) {
    impl_->selfChange(ChangeType::removed, source);
  } else {
    impl_->selfChange(ChangeType::modified, dest);
  }
}

// --- Added and removed ---

void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node,
                                   std::optional<std::string> const& value) {
  // Each add and remove overload records a change only when the value is present. Present means a
  // set optional, a non-null pointer or a non-empty string.
  if (value.has_value()) impl_->propertyChange(node, ChangeType::property_added, key, std::nullopt);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node,
                                      std::optional<std::string> const& value) {
  if (value.has_value())
    impl_->propertyChange(node, ChangeType::property_removed, key, std::nullopt);
}

// An empty string counts as absent, so adding or removing an empty string records nothing.
void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node, std::string const& value) {
  if (!value.empty()) impl_->propertyChange(node, ChangeType::property_added, key, std::nullopt);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node, std::string const& value) {
  if (!value.empty()) impl_->propertyChange(node, ChangeType::property_removed, key, std::nullopt);
}

void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node, jv::JV const* value) {
  if (value != nullptr) impl_->propertyChange(node, ChangeType::property_added, key, std::nullopt);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node, jv::JV const* value) {
  if (value != nullptr)
    impl_->propertyChange(node, ChangeType::property_removed, key, std::nullopt);
}

void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node,
                                   std::optional<unsigned long> const& value) {
  if (value.has_value()) impl_->propertyChange(node, ChangeType::property_added, key, std::nullopt);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node,
                                      std::optional<unsigned long> const& value) {
  if (value.has_value())
    impl_->propertyChange(node, ChangeType::property_removed, key, std::nullopt);
}

void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node,
                                   std::optional<number::Number> const& value) {
  if (value.has_value()) impl_->propertyChange(node, ChangeType::property_added, key, std::nullopt);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node,
                                      std::optional<number::Number> const& value) {
  if (value.has_value())
    impl_->propertyChange(node, ChangeType::property_removed, key, std::nullopt);
}

void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node, BoundValue const& value) {
  if (value.has_value()) impl_->propertyChange(node, ChangeType::property_added, key, std::nullopt);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node, BoundValue const& value) {
  if (value.has_value())
    impl_->propertyChange(node, ChangeType::property_removed, key, std::nullopt);
}

void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node,
                                   openapi::SchemaDialect const* value) {
  if (value != nullptr) impl_->propertyChange(node, ChangeType::property_added, key, std::nullopt);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node,
                                      openapi::SchemaDialect const* value) {
  if (value != nullptr)
    impl_->propertyChange(node, ChangeType::property_removed, key, std::nullopt);
}

// A flag equal to its default counts as absent; otherwise its value goes to the rule, which may
// weigh true and false differently.
void Context::maybeEmitPropertyAdd(ConfigKey key, Node const* node, bool value, bool defaultValue) {
  if (value != defaultValue) impl_->propertyChange(node, ChangeType::property_added, key, value);
}

void Context::maybeEmitPropertyRemove(ConfigKey key, Node const* node, bool value,
                                      bool defaultValue) {
  if (value != defaultValue) impl_->propertyChange(node, ChangeType::property_removed, key, value);
}

// --- Modified ---

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node,
                                      std::optional<std::string> const& oldValue,
                                      std::optional<std::string> const& newValue) {
  // Each modify overload records removed, added or modified according to which of the two values
  // is present.
  modifyOptional(*impl_, key, node, oldValue, newValue, std::equal_to<>());
}

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node, std::string const& oldValue,
                                      std::string const& newValue) {
  if (oldValue != newValue)
    impl_->propertyChange(node, ChangeType::property_modified, key, std::nullopt);
}

// The new value goes to the rule as the flag, so the weight can depend on which way the flag
// flipped.
void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node, bool oldValue,
                                      bool newValue) {
  if (oldValue != newValue)
    impl_->propertyChange(node, ChangeType::property_modified, key, newValue);
}

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node, jv::JV const* oldValue,
                                      jv::JV const* newValue) {
  // JSON values are compared by content through JV::equal, not by pointer.
  modifyOptional(*impl_, key, node, oldValue, newValue,
                 [](jv::JV const& left, jv::JV const& right) { return left.equal(&right); });
}

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node,
                                      std::optional<unsigned long> const& oldValue,
                                      std::optional<unsigned long> const& newValue) {
  modifyOptional(*impl_, key, node, oldValue, newValue, std::equal_to<>());
}

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node,
                                      std::optional<number::Number> const& oldValue,
                                      std::optional<number::Number> const& newValue) {
  modifyOptional(*impl_, key, node, oldValue, newValue, equalNumbers);
}

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node, BoundValue const& oldValue,
                                      BoundValue const& newValue) {
  // A bound differs when either its number or its flag differs.
  modifyOptional(*impl_, key, node, oldValue, newValue, equalBounds);
}

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node,
                                      openapi::SchemaDialect const* oldValue,
                                      openapi::SchemaDialect const* newValue) {
  // Dialects, like formats below, compare by identity through modifyByIdentity.
  modifyByIdentity(*impl_, key, node, oldValue, newValue);
}

void Context::maybeEmitPropertyModify(ConfigKey key, Node const* node,
                                      openapi::SchemaFormat const* oldValue,
                                      openapi::SchemaFormat const* newValue) {
  modifyByIdentity(*impl_, key, node, oldValue, newValue);
}

// --- Extensions ---

void Context::emitExtensionAdded(Node const* node, std::string const& name) {
  // The three extension events differ only in the change type passed on.
  impl_->extensionChange(ChangeType::extension_added, node, name);
}

void Context::emitExtensionRemoved(Node const* node, std::string const& name) {
  impl_->extensionChange(ChangeType::extension_removed, node, name);
}

void Context::emitExtensionModified(Node const* node, std::string const& name) {
  impl_->extensionChange(ChangeType::extension_modified, node, name);
}

}  // namespace corvane::openapi_diff
