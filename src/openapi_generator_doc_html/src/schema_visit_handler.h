#pragma once

// Gathers every schema a node walk reaches into a set the caller owns.

#include <unordered_set>

#include "corvane/openapi/node_visitor.h"

namespace corvane::openapi_generator::doc_html {

class SchemaVisitHandler : public openapi::NodeVisitHandler {
 public:
  explicit SchemaVisitHandler(std::unordered_set<openapi::Schema const*>* schemas)
      : schemas_(schemas) {}
  ~SchemaVisitHandler() override;

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override;

 private:
  std::unordered_set<openapi::Schema const*>* schemas_;
};

}  // namespace corvane::openapi_generator::doc_html
