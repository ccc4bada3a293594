#pragma once

// "$anchor": a plain name (a letter, then letters, digits, "-", "_", ":" and ".") that registers
// the schema under its resource's URL with the name as fragment. Another text is ignored without an
// error (the name is then kept empty). Never fails a value.

#include <memory>
#include <string>
#include <string_view>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class JVSchema;
class SchemaContext;
}  // namespace corvane::jv::schema

namespace corvane::jv::schema::draft2019_09 {

// Whether the whole text is a valid anchor name.
bool isAnchorName(std::string_view text);

class AnchorKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$anchor";
  AnchorKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                JVSchema* schema);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, JVSchema* schema);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  std::string const& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace corvane::jv::schema::draft2019_09
