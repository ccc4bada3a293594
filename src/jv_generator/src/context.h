#pragma once

// What the generating parts see of the generator, and the part interface itself.

#include <memory>
#include <random>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

class Configuration;

// The minimal-standard engine: a seed gives the same values on every platform.
using RNG = std::minstd_rand;

// Objects and arrays nested this deep are generated empty (or null) where the schema allows it.
inline constexpr unsigned kMaxDepth = 8;

class Context {
 public:
  virtual Configuration& configuration() = 0;
  virtual RNG& random() = 0;
  // Overwrites `out` with a sample of `schema` through the schema's part.
  virtual void generate(openapi::Schema const* schema, jv::JV* out) = 0;
  // Where a schema allows anything: the integer 42.
  virtual void generateTruthy(jv::JV* out) = 0;
  // How many objects and arrays enclose the value being generated.
  virtual unsigned depth() const = 0;
  virtual void enterLevel() = 0;
  virtual void leaveLevel() = 0;
  virtual ~Context();
};

// One level of nesting for the lifetime of the scope.
class LevelScope {
 public:
  explicit LevelScope(Context& context) : context_(context) { context_.enterLevel(); }
  ~LevelScope() { context_.leaveLevel(); }
  LevelScope(LevelScope const&) = delete;
  LevelScope& operator=(LevelScope const&) = delete;

 private:
  Context& context_;
};

// One generating part per schema, fixed when built. Parts draw only from context.random() and
// the fake-data source, and reach nested schemas only through the context.
class GenBase {
 public:
  virtual ~GenBase();
  // Overwrites `out` with one sample. A failure without a node is located at the part's schema by
  // the generator.
  virtual void generate(Context& context, jv::JV* out) = 0;
};

using GenPtr = std::unique_ptr<GenBase>;

}  // namespace corvane::jv_generator
