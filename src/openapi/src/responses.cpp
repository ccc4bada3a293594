/*
 * Maps response keys to Response nodes, or to References to them, all owned by this node. Every
 * add goes through requireFreeKey, so a key already in use throws before anything is built.
 * response applies resolveAs to the stored entry, while responseNode returns it unresolved.
 */
#include "corvane/openapi/responses.h"

#include <stdexcept>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/response.h"
#include "node_slots.h"

namespace corvane::openapi {

Responses::Responses(Node* parent) : Node(parent, NodeType::Responses) {}

Responses::~Responses() = default;

Response const* Responses::response(std::string const& key) const {
  return resolveAs<Response>(responseNode(key));
}

Response* Responses::response(std::string const& key) {
  return resolveAs<Response>(responseNode(key));
}

Node const* Responses::responseNode(std::string const& key) const {
  return findEntry(responses_, key);
}

Node* Responses::responseNode(std::string const& key) { return findEntry(responses_, key); }

std::optional<std::string> Responses::responseKey(Response const* response) const {
  for (auto const& [key, stored] : responses_) {
    // Compares stored pointers. A Response stored here only through a Reference yields nullopt,
    // because the stored pointer is the Reference.
    if (stored.get() == response) return key;
  }
  return std::nullopt;
}

void Responses::requireFreeKey(std::string const& key) const {
  // The key is escaped before it goes into the message, so control characters in it cannot break
  // the text.
  if (responses_.count(key) != 0)
    throw std::runtime_error("Response already exists: " + escapeControlCharacters(key));
}

Response* Responses::addResponse(std::string const& key) {
  requireFreeKey(key);
  auto response = std::make_unique<Response>(this);
  Response* const result = response.get();
  responses_.emplace(key, std::move(response));
  return result;
}

Reference* Responses::storeReference(std::string const& key, Node* target) {
  requireFreeKey(key);
  // The target builds the Reference with this node as parent.
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  responses_.emplace(key, std::move(reference));
  return result;
}

Reference* Responses::addResponseRef(std::string const& key, Response* target) {
  return storeReference(key, target);
}

Reference* Responses::addResponseRef(std::string const& key, Reference* target) {
  return storeReference(key, target);
}

// A missing key is ignored; a destroyed Reference removes itself from its target's referrers.
void Responses::removeResponse(std::string const& key) { responses_.erase(key); }

void Responses::clearResponses() { responses_.clear(); }

}  // namespace corvane::openapi
