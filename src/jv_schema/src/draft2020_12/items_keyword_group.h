#pragma once

// "prefixItems" and the 2020-12 "items": "prefixItems" applies one schema per leading position,
// "items" one schema to every item after them. Both record the items they evaluated for
// "unevaluatedItems"; a failing item adds "array item does not match schema" naming it, and the
// group adds the same text naming the array for each of its two keywords that failed.

#include <cstdint>
#include <memory>

#include "corvane/jv_schema/annotation.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft2020_12 {

// How many leading items "prefixItems" evaluated; stored under the array as "prefixItemsCount"
// only while the group validates it.
class PrefixItemsCountAnnotation final : public JVAnnotation {
 public:
  explicit PrefixItemsCountAnnotation(std::uint64_t itemCount) : count(itemCount) {}
  std::uint64_t count;
};

class PrefixItemsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "prefixItems";
  PrefixItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  JVSchemaList schemas_;
};

class ItemsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "items";
  // jv::JVError "items schema must be an object" for a value that is neither object nor boolean.
  ItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

class ItemsKeywordGroup final : public JVKeyword {
 public:
  ItemsKeywordGroup(std::shared_ptr<SchemaContext> const& context, jv::JV const* schemaObject);
  // When the object has "prefixItems" or "items".
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<PrefixItemsKeyword> prefixItems_;
  std::unique_ptr<ItemsKeyword> items_;
};

}  // namespace corvane::jv::schema::draft2020_12
