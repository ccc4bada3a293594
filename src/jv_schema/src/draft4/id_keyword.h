#pragma once

// "id": the schema object's own base URL (the dialect pushes it); kept, never failing a value.

#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class IdKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "id";
  IdKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  std::string const& id() const { return id_; }

 private:
  std::string id_;
};

}  // namespace corvane::jv::schema::draft4
