#pragma once

// How deep a walk down from a schema can go at most: the longest path through the schemas below
// it, references followed, the schema itself counting as one level and a cycle of references as
// many levels as it has schemas. Counted once per run for every schema met; counting stops one
// past openapi::kMaxSchemaNesting.

#include <cstddef>
#include <unordered_map>

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class SchemaDepths {
 public:
  std::size_t of(openapi::Schema const* schema);

 private:
  std::unordered_map<openapi::Schema const*, std::size_t> depths_;
};

}  // namespace corvane::openapi_generator::doc_html
