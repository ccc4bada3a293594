#pragma once

// What one keyword leaves for later keywords of the same validation, filed under a value node and a
// name.

namespace corvane::jv::schema {

class JVAnnotation {
 public:
  JVAnnotation() = default;
  JVAnnotation(JVAnnotation const&) = delete;
  JVAnnotation& operator=(JVAnnotation const&) = delete;
  virtual ~JVAnnotation();

  // Called when an applicator merges a passing branch back into its result and this annotation
  // already sits under the same key. Returns true when it absorbed `later` (sets of evaluated
  // locations unite); false, the default, lets `later` replace it.
  virtual bool mergeFrom(JVAnnotation const& later);
};

}  // namespace corvane::jv::schema
