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

jv::JV* Link::parameter(std::string const& name) { return findEntry(parameters_, name); }

jv::JV* Link::addParameter(std::string const& name) {
  auto& slot = parameters_[name];
  if (!slot) slot = std::make_unique<jv::JV>();
  return slot.get();
}

void Link::setParameter(std::string const& name, jv::JV const* value) {
  std::unique_ptr<jv::JV> copy(value->clone());
  parameters_[name] = std::move(copy);
}

void Link::removeParameter(std::string const& name) { parameters_.erase(name); }

void Link::clearParameters() { parameters_.clear(); }

jv::JV* Link::setRequestBody() {
  if (!requestBody_) requestBody_ = std::make_unique<jv::JV>();
  return requestBody_.get();
}

void Link::setRequestBody(jv::JV const* value) {
  std::unique_ptr<jv::JV> copy(value->clone());
  requestBody_ = std::move(copy);
}

void Link::removeRequestBody() { requestBody_.reset(); }

Server* Link::setServer(std::string const& url) {
  if (!server_) server_ = std::make_unique<Server>(this, url);
  return server_.get();
}

void Link::removeServer() { server_.reset(); }

}  // namespace corvane::openapi
