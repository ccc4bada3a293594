#pragma once

// "$recursiveAnchor" and "$recursiveRef". A "$recursiveRef" resolves like "$ref"; when the schema
// it finds is a resource root with "$recursiveAnchor": true, it goes instead to the outermost
// resource of the dynamic scope (the resources the validation entered to get here) that also says
// so. This is how a meta-schema extended by another lets its recursion land in the extension.

#include <memory>
#include <string>
#include <variant>

#include "corvane/jv_schema/keyword.h"
#include "draft4/ref_keyword.h"

namespace corvane::jv::schema {
class JVSchema;
class SchemaContext;
}  // namespace corvane::jv::schema

namespace corvane::jv::schema::draft2019_09 {

class RecursiveAnchorKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$recursiveAnchor";
  // jv::JVError "recursiveAnchor must be a boolean or a string".
  RecursiveAnchorKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                         JVSchema* schema);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, JVSchema* schema);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::variant<bool, std::string> value_;
};

class RecursiveRefKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$recursiveRef";
  RecursiveRefKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::string reference_;
  draft4::RefKeyword initial_;
};

}  // namespace corvane::jv::schema::draft2019_09
