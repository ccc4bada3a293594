#pragma once

// "$dynamicAnchor" and "$dynamicRef". A dynamic anchor is also a plain anchor of its resource. A
// "$dynamicRef" resolves like "$ref"; when the schema it finds carries a dynamic anchor of the
// fragment's name, it goes instead to the schema with a dynamic anchor of that name in the
// outermost resource of the dynamic scope (the resources the validation entered to get here).

#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"
#include "draft4/ref_keyword.h"

namespace corvane::jv::schema {
class JVSchema;
class SchemaContext;
}  // namespace corvane::jv::schema

namespace corvane::jv::schema::draft2020_12 {

class DynamicAnchorKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$dynamicAnchor";
  DynamicAnchorKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                       JVSchema* schema);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, JVSchema* schema);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::string anchor_;
};

class DynamicRefKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$dynamicRef";
  DynamicRefKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::string reference_;
  std::string anchor_;  // the fragment when it is a plain name, else empty
  draft4::RefKeyword initial_;
};

}  // namespace corvane::jv::schema::draft2020_12
