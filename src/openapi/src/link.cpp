/*
 * Holds a Link's named parameter values, its optional request body and its optional server. Each
 * value sits in a ModelValue slot that either owns its JSON value or only borrows it. Every
 * accessor that returns a writable pointer goes through writable, which first swaps a borrowed
 * value for an owned copy. Borrowed values are therefore never written.
 */
#include "corvane/openapi/link.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi/server.h"
#include "node_slots.h"

namespace corvane::openapi {

Link::Link(Node* parent) : Node(parent, NodeType::Link) {}

Link::~Link() = default;

jv::JV const* Link::parameter(std::string const& name) const {
  return findEntry(parameters_, name);
}

// Unlike the const overload, this one turns a borrowed entry into an owned copy before handing it
// out.
jv::JV* Link::parameter(std::string const& name) {
  auto const found = parameters_.find(name);
  return found == parameters_.end() ? nullptr : writable(found->second);
}

jv::JV* Link::addParameter(std::string const& name) {
  // operator[] inserts an empty slot for a new name. Only then is a fresh owned value created; a
  // name that already exists keeps its value.
  auto& slot = parameters_[name];
  if (!slot) slot = owned(new jv::JV());
  return writable(slot);
}

void Link::setParameter(std::string const& name, jv::JV const* value) {
  // The copy is made before the old value goes, so a value taken from this very map stays valid.
  ModelValue copy = ownedCopy(value);
  parameters_[name] = std::move(copy);
}

// The entry does not own the value. The caller must keep it alive while the entry refers to it,
// that is, until it is replaced, removed or copied by a writable access.
void Link::borrowParameter(std::string const& name, jv::JV const* value) {
  parameters_[name] = borrowed(value);
}

void Link::removeParameter(std::string const& name) { parameters_.erase(name); }

void Link::clearParameters() { parameters_.clear(); }

jv::JV* Link::setRequestBody() {
  if (!requestBody_) requestBody_ = owned(new jv::JV());
  return writable(requestBody_);
}

void Link::setRequestBody(jv::JV const* value) {
  ModelValue copy = ownedCopy(value);
  requestBody_ = std::move(copy);
}

void Link::removeRequestBody() { requestBody_.reset(); }

// If a server already exists, the call returns it unchanged and ignores the new url.
Server* Link::setServer(std::string const& url) {
  if (!server_) server_ = std::make_unique<Server>(this, url);
  return server_.get();
}

void Link::removeServer() { server_.reset(); }

}  // namespace corvane::openapi
