#pragma once

// "$defs": compiles its schemas so that references can reach them (under /$defs/<name>); takes no
// part in validation otherwise.

#include <map>
#include <memory>
#include <string>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft2019_09 {

class DefsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$defs";
  DefsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::map<std::string, std::unique_ptr<JVSchema>> schemas_;
};

}  // namespace corvane::jv::schema::draft2019_09
