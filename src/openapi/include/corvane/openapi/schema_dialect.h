#pragma once

// The JSON Schema dialect that a schema's "$schema" names. Schemas point at the constants, so two
// schemas have the same dialect exactly when they hold the same pointer.

#include <string>
#include <unordered_map>
#include <utility>

namespace corvane::openapi {

class SchemaDialect {
 public:
  explicit SchemaDialect(std::string uri) : uri_(std::move(uri)) {}

  // The meta-schema URI, as the draft publishes it (the three older ones end in "#").
  std::string const& uri() const { return uri_; }

  static SchemaDialect const Draft4;
  static SchemaDialect const Draft6;
  static SchemaDialect const Draft7;
  static SchemaDialect const Draft2019_09;
  static SchemaDialect const Draft2020_12;

 private:
  std::string uri_;
};

// Finds a dialect constant by its exact meta-schema URI. The pointers it answers are the
// process-wide constants, valid after the registry is gone.
class SchemaDialectRegistry {
 public:
  SchemaDialectRegistry();

  bool has(std::string const& uri) const;
  // The constant of that URI, or null. No "#" is added or dropped; case and scheme count.
  SchemaDialect const* get(std::string const& uri) const;

 private:
  std::unordered_map<std::string, SchemaDialect const*> dialects_;
};

}  // namespace corvane::openapi
