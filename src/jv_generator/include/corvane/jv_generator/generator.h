#pragma once

// Sample JSON values for an OpenAPI schema, valid for it, for sample-data files and the examples
// of the documentation site.
//
// setSchema analyses the schema and everything below it once and builds one generating part per
// schema; generate() then walks those parts. Every count, length, bound and choice comes from the
// generator's own minimal-standard engine (std::minstd_rand), seeded with 1 unless told otherwise,
// so those repeat from run to run; the letters of plain strings, dates, addresses and other
// formatted texts come from the process-wide fake-data source and differ between runs.
//
// Every failure to build or run the generator for a schema is an openapi::NodeError carrying the
// schema it is about (bad bounds, a pattern that does not compile or has no sample, an object that
// cannot be satisfied, a minimum above the size caps, a self-reference that cannot stop), so a
// caller can skip that sample. Values that the parts cannot promise valid by construction (those of
// "oneOf", "anyOf" with constraints of its own, "allOf" and "not") are checked against their schema
// and drawn again a bounded number of times; a value that still breaks its schema is never handed
// out: "No sample value satisfies the schema". After a failed setSchema the generator must not be
// used to generate. Values are bounded: objects and arrays stop nesting at depth 8, arrays hold at
// most 100 items and strings at most 1,000 characters.

#include <memory>

#include "corvane/jv_generator/configuration.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

class Generator {
 public:
  // Default configuration, engine seeded with 1, no schema.
  Generator();
  explicit Generator(unsigned long seed);
  // Generator() then setSchema(schema); throws what setSchema throws.
  explicit Generator(openapi::Schema const* schema);
  Generator(openapi::Schema const* schema, unsigned long seed);
  ~Generator();
  Generator(Generator const&) = delete;
  Generator& operator=(Generator const&) = delete;

  // Makes `schema` the root and builds the parts of it and every schema below it, with the
  // configuration as it is now; nothing when it already is the root. The schema's document must
  // outlive the generator's use. Throws openapi::NodeError.
  void setSchema(openapi::Schema const* schema);
  openapi::Schema const* schema() const;

  // Changes reach only schemas handled afterwards.
  Configuration& configuration();
  Configuration const& configuration() const;

  // One new sample for the root; each call draws anew. Throws openapi::NodeError (also when no
  // root is set).
  std::unique_ptr<jv::JV> generate();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::jv_generator
