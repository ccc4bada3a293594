#pragma once

// "items" and "additionalItems", which cooperate through the "itemsCount" annotation: "items" (one
// schema for every item, or one per position) stores how many leading items it examined, and
// "additionalItems" applies to the rest. Each failing item gets "array item does not match schema";
// the group adds the same text naming the array for each of its two keywords that failed.

#include <cstdint>
#include <memory>

#include "corvane/jv_schema/annotation.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class ItemsCountAnnotation final : public JVAnnotation {
 public:
  explicit ItemsCountAnnotation(std::uint64_t itemCount) : count(itemCount) {}
  std::uint64_t count;
};

class ItemsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "items";
  // jv::JVError "items must be an object or an array".
  ItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  JVSchemaList schemas_;
  bool singleSchema_ = false;
};

class AdditionalItemsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "additionalItems";
  AdditionalItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

class ItemsKeywordGroup final : public JVKeyword {
 public:
  ItemsKeywordGroup(std::shared_ptr<SchemaContext> const& context, jv::JV const* schemaObject);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<ItemsKeyword> items_;
  std::unique_ptr<AdditionalItemsKeyword> additionalItems_;
};

}  // namespace corvane::jv::schema::draft4
