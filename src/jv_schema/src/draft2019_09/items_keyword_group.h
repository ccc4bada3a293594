#pragma once

// "items" and "additionalItems" of draft 2019-09: the draft-4 pair, which also records the items
// they evaluated for "unevaluatedItems". "additionalItems" without "items" is never applied.

#include <memory>

#include "corvane/jv_schema/keyword.h"
#include "draft4/items_keyword_group.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft2019_09 {

class ItemsKeywordGroup final : public JVKeyword {
 public:
  ItemsKeywordGroup(std::shared_ptr<SchemaContext> const& context, jv::JV const* schemaObject);
  // When the object has "items" or "additionalItems".
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<draft4::ItemsKeyword> items_;
  std::unique_ptr<draft4::AdditionalItemsKeyword> additionalItems_;
};

}  // namespace corvane::jv::schema::draft2019_09
