#pragma once

// The Link object of a response. Its values are free JSON: owned deep copies when set here, the
// source values themselves when read (copied before they are handed out for writing).
// "operationRef" and "operationId" are not made exclusive here.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corvane/openapi/model_value.h"
#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Server;

class Link : public Node {
 public:
  using Parameters = std::map<std::string, ModelValue>;

  explicit Link(Node* parent);
  ~Link() override;

  std::optional<std::string> const& operationRef() const { return operationRef_; }
  std::optional<std::string> const& operationId() const { return operationId_; }
  Parameters const& parameters() const { return parameters_; }
  jv::JV const* requestBody() const { return requestBody_.get(); }
  std::optional<std::string> const& description() const { return description_; }
  Server const* server() const { return server_.get(); }
  Server* server() { return server_.get(); }

  void setOperationRef(std::string const& operationRef) { operationRef_ = operationRef; }
  void removeOperationRef() { operationRef_.reset(); }
  void setOperationId(std::string const& operationId) { operationId_ = operationId; }
  void removeOperationId() { operationId_.reset(); }
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }

  jv::JV const* parameter(std::string const& name) const;
  jv::JV* parameter(std::string const& name);
  // The value under the name, created as null when absent.
  jv::JV* addParameter(std::string const& name);
  // Stores a deep copy of `value` (not null) under the name.
  void setParameter(std::string const& name, jv::JV const* value);
  // Stores `value` itself, which must outlive this link: the reader's way with source values.
  void borrowParameter(std::string const& name, jv::JV const* value);
  void removeParameter(std::string const& name);
  void clearParameters();

  // The stored request body, created as null when absent.
  jv::JV* setRequestBody();
  // Stores a deep copy of `value` (not null).
  void setRequestBody(jv::JV const* value);
  // Stores `value` itself, which must outlive this link.
  void borrowRequestBody(jv::JV const* value) { requestBody_ = borrowed(value); }
  void removeRequestBody();

  // The link's server when it has one (the url is then not applied), else a new one. Throws what
  // the Server constructor throws.
  Server* setServer(std::string const& url);
  void removeServer();

 private:
  std::optional<std::string> operationRef_;
  std::optional<std::string> operationId_;
  Parameters parameters_;
  ModelValue requestBody_;
  std::optional<std::string> description_;
  std::unique_ptr<Server> server_;
};

}  // namespace corvane::openapi
