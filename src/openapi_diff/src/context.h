#pragma once

// The one object through which comparers record what differs while two documents are walked in
// parallel. It judges each change by the rule table, keeps a stack of open comparison scopes that
// mirrors the walk, folds a closing scope into changes for its parent (resolving "nested" rules to
// the weight of what was found inside) and hands what leaves the outermost level to the report.
//
// Comparers open a scope for each child with their own two objects and the child's rule key (and
// the entry's name or index for a map entry or list element), run the child comparer, and let the
// guard close the scope. The child records its self change first (emitSelf), then its properties.
// Property operations take the object that holds the property: the destination object, or the
// source object for removals.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "corvane/number/number.h"
#include "corvane/openapi_diff/config_key.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Node;
class OpenAPIReadResult;
class SchemaDialect;
class SchemaFormat;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ChangeRun;
class Configuration;
class Report;
class ContextImpl;
class PairWalk;

// A numeric bound and whether it is exclusive.
using BoundValue = std::optional<std::pair<number::Number, bool>>;

// Closes the scope its enterScope opened when it is destroyed. Whatever closing throws is
// swallowed, so the walk goes on (and a guard unwinding with an exception never terminates).
class ContextScopeGuard {
 public:
  explicit ContextScopeGuard(ContextImpl* impl) noexcept : impl_(impl) {}
  ~ContextScopeGuard();
  ContextScopeGuard(ContextScopeGuard&& other) noexcept
      : impl_(std::exchange(other.impl_, nullptr)) {}
  ContextScopeGuard(ContextScopeGuard const&) = delete;
  ContextScopeGuard& operator=(ContextScopeGuard const&) = delete;
  ContextScopeGuard& operator=(ContextScopeGuard&&) = delete;

 private:
  ContextImpl* impl_;
};

// Lives for one diff run; borrows the rule table, the report and the two read results. Destroying
// it drops scopes still open without reporting them.
class Context {
 public:
  Context(Configuration& config, Report* report);
  ~Context();
  Context(Context const&) = delete;
  Context& operator=(Context const&) = delete;

  Configuration& config();
  Configuration const& config() const;
  Report* report() const;

  // Keep the read results for positions (removals are located in the source, everything else in
  // the destination) and copy their file paths, when known, into the report.
  void setSource(openapi::OpenAPIReadResult const* source);
  void setDest(openapi::OpenAPIReadResult const* dest);
  // The read result of the document that holds the node; null when neither one set does.
  openapi::OpenAPIReadResult const* readResultOf(openapi::Node const* node) const;

  // The pairs of components of this run, for the comparers of components.
  PairWalk& pairWalk();
  // How many differences have been recorded so far, before the rules weigh them: every change but
  // the self change of a pair present on both sides, which only frames what is found inside it.
  // Replayed records that hold a difference count as one.
  std::size_t differencesFound() const;

  // What a comparison records into the open scope can be kept where it was recorded as one shared
  // run, and replayed wherever the same comparison would record the same again.
  struct RecordMark {
    std::size_t entries;      // in the open scope
    std::size_t differences;  // found so far
  };
  struct Records {
    ChangeRun const* run;  // null when nothing was recorded
    bool differs;          // whether a difference was recorded, whatever the rules kept of it
  };
  RecordMark recordMark() const;
  // Turns what was recorded into the open scope since `mark` into one run, in the same place.
  Records shareRecords(RecordMark const& mark);
  void replay(Records const& records);
  // The objects of the open scope, on which the property changes recorded there are placed.
  std::pair<openapi::Node const*, openapi::Node const*> openScopeObjects() const;

  // A plain scope, one list element's scope, one map entry's scope.
  [[nodiscard]] ContextScopeGuard enterScope(openapi::Node const* source, openapi::Node const* dest,
                                             ConfigKey key);
  [[nodiscard]] ContextScopeGuard enterScope(openapi::Node const* source, openapi::Node const* dest,
                                             ConfigKey key, unsigned long index);
  [[nodiscard]] ContextScopeGuard enterScope(openapi::Node const* source, openapi::Node const* dest,
                                             ConfigKey key, std::string name);

  // The compared pair's own change (added, removed, modified; nothing when both are null), into
  // the open scope. Only valid with a scope open, before anything else is recorded in it.
  void emitSelf(openapi::Node const* source, openapi::Node const* dest);

  // Added and removed record when the value is present: an optional text holding a value (empty
  // included), a non-empty text, a bool differing from its default (judged by its value), a
  // non-null pointer, an optional holding a value.
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node,
                            std::optional<std::string> const& value);
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node, std::string const& value);
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node, bool value,
                            bool defaultValue);
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node, jv::JV const* value);
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node,
                            std::optional<unsigned long> const& value);
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node,
                            std::optional<number::Number> const& value);
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node, BoundValue const& value);
  void maybeEmitPropertyAdd(ConfigKey key, openapi::Node const* node,
                            openapi::SchemaDialect const* value);

  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node,
                               std::optional<std::string> const& value);
  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node, std::string const& value);
  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node, bool value,
                               bool defaultValue);
  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node, jv::JV const* value);
  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node,
                               std::optional<unsigned long> const& value);
  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node,
                               std::optional<number::Number> const& value);
  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node, BoundValue const& value);
  void maybeEmitPropertyRemove(ConfigKey key, openapi::Node const* node,
                               openapi::SchemaDialect const* value);

  // Only old: removed; only new: added; both and different: modified. Texts compare by bytes,
  // values deeply, numbers by value, bounds by value and exclusiveness, dialects and formats by
  // identity. Two plain texts or bools are both always present; a bool is judged by its new value.
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node,
                               std::optional<std::string> const& oldValue,
                               std::optional<std::string> const& newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node,
                               std::string const& oldValue, std::string const& newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node, bool oldValue,
                               bool newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node, jv::JV const* oldValue,
                               jv::JV const* newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node,
                               std::optional<unsigned long> const& oldValue,
                               std::optional<unsigned long> const& newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node,
                               std::optional<number::Number> const& oldValue,
                               std::optional<number::Number> const& newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node, BoundValue const& oldValue,
                               BoundValue const& newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node,
                               openapi::SchemaDialect const* oldValue,
                               openapi::SchemaDialect const* newValue);
  void maybeEmitPropertyModify(ConfigKey key, openapi::Node const* node,
                               openapi::SchemaFormat const* oldValue,
                               openapi::SchemaFormat const* newValue);
  // Any other pointer would silently convert to the bool form.
  template <typename T>
  void maybeEmitPropertyModify(ConfigKey, openapi::Node const*, T const*, T const*) = delete;

  void emitExtensionAdded(openapi::Node const* node, std::string const& name);
  void emitExtensionRemoved(openapi::Node const* node, std::string const& name);
  void emitExtensionModified(openapi::Node const* node, std::string const& name);

 private:
  std::unique_ptr<ContextImpl> impl_;
};

}  // namespace corvane::openapi_diff
