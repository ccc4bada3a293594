#pragma once

// "required": every listed property must be present; one issue "Required property '<name>' is
// missing" per missing name, in byte order of the names (repeated names count once).

#include <memory>
#include <set>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class RequiredKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "required";
  // jv::JVError "required array must contain only strings" naming the offending item.
  RequiredKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::set<std::string> names_;
};

}  // namespace corvane::jv::schema::draft4
