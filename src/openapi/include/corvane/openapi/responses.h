#pragma once

// The Responses object: status code texts ("200", "4XX", "default"), stored unchanged, to
// responses or References to shared ones. Byte order puts "2XX" after 200-299 and "default" last.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Reference;
class Response;

class Responses : public Node {
 public:
  using Items = std::map<std::string, std::unique_ptr<Node>>;

  explicit Responses(Node* parent);
  ~Responses() override;

  Items const& responses() const { return responses_; }
  Response const* response(std::string const& key) const;
  Response* response(std::string const& key);
  Node const* responseNode(std::string const& key) const;
  Node* responseNode(std::string const& key);
  // The first key holding that very response; one reached only through a Reference is not found.
  std::optional<std::string> responseKey(Response const* response) const;

  // Throw std::runtime_error "Response already exists: KEY" for a taken key.
  Response* addResponse(std::string const& key);
  Reference* addResponseRef(std::string const& key, Response* target);
  Reference* addResponseRef(std::string const& key, Reference* target);
  void removeResponse(std::string const& key);
  void clearResponses();

 private:
  void requireFreeKey(std::string const& key) const;
  Reference* storeReference(std::string const& key, Node* target);

  Items responses_;
};

}  // namespace corvane::openapi
