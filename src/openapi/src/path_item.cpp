/*
 * Implements a path item node that holds one operation per HTTP method, plus servers and an
 * ordered list of parameters stored inline or as References. Unlike an operation's, these
 * parameter adders do not check name and location, so two entries can share both. Lookup by name
 * returns the earliest such entry, and Operation::effectiveParameters keeps only the first when
 * merging.
 */
#include "corvane/openapi/path_item.h"

#include <stdexcept>

#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/server.h"
#include "node_slots.h"

namespace corvane::openapi {

namespace {

// Callers pass size + 1 as the bound when an index equal to the size is allowed, as for insertion.
void requireIndex(std::size_t index, std::size_t size) {
  if (index >= size) throw std::out_of_range("index out of range");
}

}  // namespace

PathItem::PathItem(Node* parent) : Node(parent, NodeType::PathItem) {}

PathItem::~PathItem() = default;

Operation const* PathItem::operation(HttpMethod method) const {
  return findEntry(operations_, method);
}

Operation* PathItem::operation(HttpMethod method) { return findEntry(operations_, method); }

Operation* PathItem::addOperation(HttpMethod method) {
  // Allows one operation per method; a second add throws and keeps the existing one.
  if (operations_.count(method) != 0) throw std::runtime_error("operation already exists");
  // The Operation constructor dispatches its added event before the operation is stored in the
  // map.
  auto operation = std::make_unique<Operation>(this);
  Operation* const result = operation.get();
  operations_.emplace(method, std::move(operation));
  return result;
}

// Destroying the operation dispatches its removed event; erasing a method that is absent does
// nothing.
void PathItem::removeOperation(HttpMethod method) { operations_.erase(method); }

void PathItem::clearOperations() { operations_.clear(); }

Server* PathItem::addServer(std::string const& url) {
  servers_.push_back(std::make_unique<Server>(this, url));
  return servers_.back().get();
}

// at() throws out_of_range for a bad index.
Server const* PathItem::serverAt(std::size_t index) const { return servers_.at(index).get(); }

Server* PathItem::serverAt(std::size_t index) { return servers_.at(index).get(); }

void PathItem::removeServer(std::size_t index) {
  requireIndex(index, servers_.size());
  servers_.erase(servers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PathItem::clearServers() { servers_.clear(); }

template <typename Kind>
Kind* PathItem::appendParameter(std::string const& name) {
  // Appends without a duplicate check, unlike Operation::appendParameter.
  auto parameter = std::make_unique<Kind>(this, name);
  Kind* const result = parameter.get();
  parameters_.push_back(std::move(parameter));
  return result;
}

PathParameter* PathItem::addPathParameter(std::string const& name) {
  return appendParameter<PathParameter>(name);
}

QueryParameter* PathItem::addQueryParameter(std::string const& name) {
  return appendParameter<QueryParameter>(name);
}

HeaderParameter* PathItem::addHeaderParameter(std::string const& name) {
  return appendParameter<HeaderParameter>(name);
}

CookieParameter* PathItem::addCookieParameter(std::string const& name) {
  return appendParameter<CookieParameter>(name);
}

Reference* PathItem::addParameterRef(Parameter* target) {
  // The target builds the Reference, parented to this path item, and it is appended at the end.
  parameters_.push_back(target->addReference(this));
  return static_cast<Reference*>(parameters_.back().get());
}

Reference* PathItem::addParameterRef(Reference* target) {
  parameters_.push_back(target->addReference(this));
  return static_cast<Reference*>(parameters_.back().get());
}

Reference* PathItem::insertParameterRef(std::size_t index, Parameter* target) {
  // An index equal to size is accepted and appends.
  requireIndex(index, parameters_.size() + 1);
  auto const stored = parameters_.insert(parameters_.begin() + static_cast<std::ptrdiff_t>(index),
                                         target->addReference(this));
  return static_cast<Reference*>(stored->get());
}

Parameter const* PathItem::parameter(std::size_t index) const {
  return resolveAs<Parameter>(static_cast<Node const*>(parameters_.at(index).get()));
}

Parameter* PathItem::parameter(std::size_t index) {
  // Returns null when the stored entry does not resolve to a Parameter.
  return resolveAs<Parameter>(parameters_.at(index).get());
}

Parameter const* PathItem::parameter(std::string const& name, Parameter::Location location) const {
  for (auto const& stored : parameters_) {
    Parameter const* const candidate = resolveAs<Parameter>(static_cast<Node const*>(stored.get()));
    // Entries that do not resolve are skipped, and the first match wins when names repeat.
    if (candidate != nullptr && candidate->name() == name && candidate->location() == location) {
      return candidate;
    }
  }
  return nullptr;
}

Parameter* PathItem::parameter(std::string const& name, Parameter::Location location) {
  // Reuses the const lookup; the const_cast is valid because this object is non-const.
  auto const* found = static_cast<PathItem const*>(this)->parameter(name, location);
  return const_cast<Parameter*>(found);
}

void PathItem::removeParameter(std::size_t index) {
  requireIndex(index, parameters_.size());
  parameters_.erase(parameters_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PathItem::clearParameters() { parameters_.clear(); }

}  // namespace corvane::openapi
