#pragma once

// "$id" (drafts 6 onward): the schema object's own base URL, which the dialect pushes while the
// object is compiled (draft4::IdentifierScope); kept, never failing a value.

#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft6 {

class IdKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$id";
  IdKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  // Pushes no path segment: "$id" compiles no subschema.
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  std::string const& id() const { return id_; }

 private:
  std::string id_;
};

}  // namespace corvane::jv::schema::draft6
