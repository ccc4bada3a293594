#pragma once

// "$ref", in every dialect: the target's absolute URL, resolved once when compiled and looked up
// when validating (built-in schemas and loaders first, then the context), so a reference may point
// at a schema compiled after it. A target that exists nowhere fails the value without an issue. A
// reference that comes back to the same schema for the same value ("$ref": "#" at the root) fails
// with "Reference cycle" instead of recursing without end.

#include <cstdint>
#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv {
class JV;
}

namespace corvane::jv::schema {
class JVSchema;
class SchemaContext;
}  // namespace corvane::jv::schema

namespace corvane::jv::schema::draft4 {

// Applies the target to the value as a reference does: a target already being applied to the same
// value fails with "Reference cycle".
bool applyReference(JVSchema const* target, jv::JV const* value, JVValidationResult& result);

class RefKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$ref";
  // `ownBase`: the schema object pushed a base URL of its own, which its "$ref" does not use.
  RefKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value, bool ownBase);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, bool ownBase);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  std::string const& url() const { return url_; }
  // The schema the URL names now, or null.
  JVSchema* findTarget() const;

 private:
  // Not owning: the schema that owns this keyword shares the context, so it outlives the keyword.
  SchemaContext* context_;
  std::string url_;
  // The last target found, while what it was found in cannot have changed: forever for a built-in
  // schema, for a registered one while no loader exists and the context registered nothing new.
  mutable JVSchema* cachedTarget_ = nullptr;
  mutable bool cachedForever_ = false;
  mutable std::uint64_t cachedGeneration_ = 0;
};

}  // namespace corvane::jv::schema::draft4
