#pragma once

// The one shape shared by the twenty sub-schema places of Schema (single places, lists, maps):
// read resolved, get or create inline, store a Reference, remove. Schema's public operations are
// one-line forwarders to these.

#include <cstddef>
#include <string>

#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "node_slots.h"

namespace corvane::openapi::schema_places {

// The schema a stored node stands for: itself, or a Reference's target; null when there is no
// node, the target is gone or is not a schema.
inline Schema const* resolved(Node const* node) { return resolvedSchema(node); }
inline Schema* resolved(Node* node) { return resolvedSchema(node); }

// The inline schema of the place, created when the place is empty; null when it holds a Reference.
inline Schema* getOrCreate(SchemaPlace& place, Schema* owner) {
  if (!place) place = std::make_unique<Schema>(owner);
  return dynamic_cast<Schema*>(place.get());
}

// Replaces whatever the place held by a Reference to `target` (to its final target when `target`
// is itself a Reference).
inline Reference* storeReference(SchemaPlace& place, Node* target, Schema* owner) {
  std::unique_ptr<Reference> reference = target->addReference(owner);
  Reference* const stored = reference.get();
  place = std::move(reference);
  return stored;
}

// List entries; `at` throws std::out_of_range past the end.
inline Schema const* at(SchemaPlaceList const& list, std::size_t index) {
  return resolved(list.at(index).get());
}
inline Schema* at(SchemaPlaceList& list, std::size_t index) {
  return resolved(list.at(index).get());
}
// For a schema's non-const reads, which see its groups through the const view: the entries are
// the schema's own nodes all the same.
inline Schema* mutableAt(SchemaPlaceList const& list, std::size_t index) {
  return resolved(list.at(index).get());
}

inline Schema* append(SchemaPlaceList& list, Schema* owner) {
  list.push_back(std::make_unique<Schema>(owner));
  return static_cast<Schema*>(list.back().get());
}

inline Reference* appendReference(SchemaPlaceList& list, Node* target, Schema* owner) {
  std::unique_ptr<Reference> reference = target->addReference(owner);
  Reference* const stored = reference.get();
  list.push_back(std::move(reference));
  return stored;
}

// `index` must be below the size of the list.
inline void eraseAt(SchemaPlaceList& list, std::size_t index) {
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// Map entries.
inline Node const* find(SchemaPlaceMap const& map, std::string const& key) {
  auto const found = map.find(key);
  return found == map.end() ? nullptr : found->second.get();
}
inline Node* find(SchemaPlaceMap& map, std::string const& key) {
  auto const found = map.find(key);
  return found == map.end() ? nullptr : found->second.get();
}
inline Node* mutableFind(SchemaPlaceMap const& map, std::string const& key) {
  auto const found = map.find(key);
  return found == map.end() ? nullptr : found->second.get();
}

// The inline schema under the key, created when the key is free; null when a Reference is there.
inline Schema* getOrCreate(SchemaPlaceMap& map, std::string const& key, Schema* owner) {
  auto const [place, present] = entryFor(map, key);
  if (present) return dynamic_cast<Schema*>(place->second.get());
  // Built before it is inserted, so a failure leaves no empty entry behind.
  auto schema = std::make_unique<Schema>(owner);
  return static_cast<Schema*>(map.emplace_hint(place, key, std::move(schema))->second.get());
}

// A Reference stored under a free key; a taken key keeps its entry, and no Reference is left
// registered with the target. Answers the Reference under the key, or null for an inline schema.
inline Reference* storeReference(SchemaPlaceMap& map, std::string const& key, Node* target,
                                 Schema* owner) {
  auto const [place, present] = entryFor(map, key);
  if (present) return dynamic_cast<Reference*>(place->second.get());
  std::unique_ptr<Reference> reference = target->addReference(owner);
  Reference* const answer = reference.get();
  map.emplace_hint(place, key, std::move(reference));
  return answer;
}

}  // namespace corvane::openapi::schema_places
