#pragma once

// The state behind Context: the scope stack and the rules that fold a closing scope into changes
// for its parent.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "change_run.h"
#include "corvane/jv/pos.h"
#include "corvane/openapi_diff/change.h"
#include "corvane/openapi_diff/config_key.h"
#include "node_diff_config.h"
#include "pair_walk.h"

namespace corvane::openapi {
class Node;
class OpenAPIReadResult;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class Configuration;
class Report;

inline constexpr std::uint64_t kNoScopeIndex = std::numeric_limits<std::uint64_t>::max();

// A change recorded inside an open scope, before it becomes a Change.
struct ScopeChange {
  ScopeChange(ChangeType changeType, NodeDiffConfig::Option ruleOption, ConfigKey ruleKey,
              Pos const& position, openapi::Node const* changedNode)
      : type(changeType), option(ruleOption), key(ruleKey), node(changedNode), pos(position) {}
  ScopeChange(ChangeType changeType, NodeDiffConfig::Option ruleOption, ConfigKey ruleKey,
              Pos const& position, openapi::Node const* changedNode, std::string entryName)
      : ScopeChange(changeType, ruleOption, ruleKey, position, changedNode) {
    name = std::move(entryName);
  }
  ScopeChange(ChangeType changeType, NodeDiffConfig::Option ruleOption, ConfigKey ruleKey,
              Pos const& position, openapi::Node const* changedNode, std::uint64_t entryIndex)
      : ScopeChange(changeType, ruleOption, ruleKey, position, changedNode) {
    index = entryIndex;
  }

  // The severity is the option's number; the caller has resolved "nested" by then.
  Change toChange() const;

  ChangeType type;
  NodeDiffConfig::Option option;
  ConfigKey key;
  openapi::Node const* node;
  std::string name;
  std::uint64_t index = kNoScopeIndex;
  Pos pos;
};

// A change recorded in a scope or passed up to it, or a run of changes that an earlier comparison
// recorded, standing for those changes again. A run's changes have been passed up already: none is
// a self change, and each option is settled.
using ScopeEntry = std::variant<ScopeChange, ChangeRun const*>;

// One open comparison scope. `source` and `dest` are the objects of the comparer that opened it
// (the parent), not the objects compared inside it.
struct Scope {
  enum class Kind { plain, named, indexed };

  Scope(openapi::Node const* sourceNode, openapi::Node const* destNode, ConfigKey ruleKey)
      : key(ruleKey), source(sourceNode), dest(destNode) {}
  Scope(openapi::Node const* sourceNode, openapi::Node const* destNode, ConfigKey ruleKey,
        std::string entryName)
      : key(ruleKey),
        name(std::move(entryName)),
        source(sourceNode),
        dest(destNode),
        kind(Kind::named) {}
  Scope(openapi::Node const* sourceNode, openapi::Node const* destNode, ConfigKey ruleKey,
        std::uint64_t entryIndex)
      : key(ruleKey), index(entryIndex), source(sourceNode), dest(destNode), kind(Kind::indexed) {}

  bool isItem() const { return kind != Kind::plain; }

  ConfigKey key;
  std::string name;
  std::uint64_t index = kNoScopeIndex;
  openapi::Node const* source;
  openapi::Node const* dest;
  std::vector<ScopeEntry> entries;
  // Kept apart from name and index: a map entry may be named by the empty string.
  Kind kind = Kind::plain;
};

class ContextImpl {
 public:
  ContextImpl(Configuration& configuration, Report* sink);

  void pushScope(openapi::Node const* source, openapi::Node const* dest, ConfigKey key);
  void pushScope(openapi::Node const* source, openapi::Node const* dest, ConfigKey key,
                 std::uint64_t index);
  void pushScope(openapi::Node const* source, openapi::Node const* dest, ConfigKey key,
                 std::string name);
  void popScope();
  void appendToParent(ScopeEntry const& entry);
  void propertyChange(openapi::Node const* node, ChangeType type, ConfigKey key,
                      std::optional<bool> flag);
  void selfChange(ChangeType type, openapi::Node const* node);
  void extensionChange(ChangeType type, openapi::Node const* node, std::string const& name);
  // Moves the entries of the top scope from `first` on into a new run, which takes their place;
  // null when there are none.
  ChangeRun const* shareEntries(std::size_t first);

  Configuration& config;
  openapi::OpenAPIReadResult const* source = nullptr;
  openapi::OpenAPIReadResult const* dest = nullptr;
  Report* report;
  std::vector<Scope> scopes;
  PairWalk pairWalk;
  std::size_t differences = 0;
  // Every run made in this comparison; the scopes and the walk point into them.
  std::deque<ChangeRun> runs;

 private:
  Pos destPos(openapi::Node const* node) const;
  Pos sourcePos(openapi::Node const* node) const;
  void passOnSelfScope(Scope& scope);
  void passOnSummary(Scope const& scope);
};

// added/key_added/element_added when every change adds (or there is none), the removed kinds when
// every change removes, modified otherwise; key kinds for a named scope, element kinds otherwise.
ChangeType guessChangeType(Scope const& scope);

}  // namespace corvane::openapi_diff
