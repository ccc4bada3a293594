#pragma once

// A Path Item object: texts, one operation per HTTP method (listed in method order), servers and
// path-level parameters. It may stand under "paths", among the webhooks or components, or inside a
// callback; its parent tells which.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/openapi/node.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"

namespace corvane::openapi {

class CookieParameter;
class HeaderParameter;
class Operation;
class PathParameter;
class QueryParameter;
class Reference;
class Server;

class PathItem : public Node {
 public:
  using Operations = std::map<HttpMethod, std::unique_ptr<Operation>>;
  using Servers = std::vector<std::unique_ptr<Server>>;
  using Parameters = std::vector<std::unique_ptr<Node>>;

  explicit PathItem(Node* parent);
  ~PathItem() override;

  std::optional<std::string> const& summary() const { return summary_; }
  std::optional<std::string> const& description() const { return description_; }
  Operations const& operations() const { return operations_; }
  Servers const& servers() const { return servers_; }
  Parameters const& parameters() const { return parameters_; }

  void setSummary(std::string const& summary) { summary_ = summary; }
  void removeSummary() { summary_.reset(); }
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }

  Operation const* operation(HttpMethod method) const;
  Operation* operation(HttpMethod method);
  // Throws std::runtime_error "operation already exists" for a taken method.
  Operation* addOperation(HttpMethod method);
  void removeOperation(HttpMethod method);
  void clearOperations();

  // Throws what the Server constructor throws; then nothing is appended.
  Server* addServer(std::string const& url);
  // Indexes past the end throw std::out_of_range.
  Server const* serverAt(std::size_t index) const;
  Server* serverAt(std::size_t index);
  void removeServer(std::size_t index);
  void clearServers();

  // No test for a parameter of the same name and location: a path item may hold both.
  PathParameter* addPathParameter(std::string const& name);
  QueryParameter* addQueryParameter(std::string const& name);
  HeaderParameter* addHeaderParameter(std::string const& name);
  CookieParameter* addCookieParameter(std::string const& name);
  Reference* addParameterRef(Parameter* target);
  Reference* addParameterRef(Reference* target);
  // A Reference to `target` stored at `index` (at most the count), for a list read from a
  // document whose entry's target is known only later.
  Reference* insertParameterRef(std::size_t index, Parameter* target);
  // Resolved; an index past the end throws std::out_of_range.
  Parameter const* parameter(std::size_t index) const;
  Parameter* parameter(std::size_t index);
  // The first parameter with exactly that name and location; dangling References are skipped.
  Parameter const* parameter(std::string const& name, Parameter::Location location) const;
  Parameter* parameter(std::string const& name, Parameter::Location location);
  void removeParameter(std::size_t index);
  void clearParameters();

 private:
  template <typename Kind>
  Kind* appendParameter(std::string const& name);

  std::optional<std::string> summary_;
  std::optional<std::string> description_;
  Operations operations_;
  Servers servers_;
  Parameters parameters_;
};

}  // namespace corvane::openapi
