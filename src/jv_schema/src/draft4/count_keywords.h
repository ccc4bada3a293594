/*
 * Declares the count keywords as one template configured by a small traits struct per keyword.
 * Each struct names the key, what is counted, the direction of the bound, the compile-time error
 * text and the issue text. Aliases give each instantiation its keyword name. The extern
 * declarations tell including files that the instantiations are compiled once, in the source file.
 */
#pragma once

// The six count limits: "minLength"/"maxLength" (code points of a string), "minItems"/"maxItems"
// and "minProperties"/"maxProperties". A limit is any number not below 0 and is compared exactly,
// so 2.5 needs three. Each examines only its own kind of value.

#include <memory>

#include "corvane/jv_schema/keyword.h"
#include "corvane/number/number.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

// Chooses which kind of value a keyword examines and how that value is counted.
enum class Counted { StringLength, Items, Properties };
// AtLeast passes a count not below the limit and AtMost a count not above it, so equality passes
// both.
enum class Bound { AtLeast, AtMost };

// Traits: Key, kCounted, kBound, kNegativeMessage (the jv::JVError for a limit below 0), kIssue.
template <typename Traits>
class CountKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = Traits::Key;
  CountKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  // Values of other kinds pass; an out-of-bounds count adds the traits' issue naming the value.
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  // A fractional maxItems such as 2.5 lets through at most two items.
  number::Number limit_;
};

// Counting is in code points, so "é" counts as one even though it takes two bytes in UTF-8.
struct MinLengthTraits {
  static constexpr char const* Key = "minLength";
  static constexpr Counted kCounted = Counted::StringLength;
  static constexpr Bound kBound = Bound::AtLeast;
  static constexpr char const* kNegativeMessage = "minLength value cannot be negative";
  static constexpr char const* kIssue = "string is too short";
};
struct MaxLengthTraits {
  static constexpr char const* Key = "maxLength";
  static constexpr Counted kCounted = Counted::StringLength;
  static constexpr Bound kBound = Bound::AtMost;
  static constexpr char const* kNegativeMessage = "maxLength value cannot be negative";
  static constexpr char const* kIssue = "string is too long";
};
// Only arrays are counted, so a string or object passes minItems whatever its size.
struct MinItemsTraits {
  static constexpr char const* Key = "minItems";
  static constexpr Counted kCounted = Counted::Items;
  static constexpr Bound kBound = Bound::AtLeast;
  static constexpr char const* kNegativeMessage = "minItems value cannot be negative";
  static constexpr char const* kIssue = "array is too short";
};
struct MaxItemsTraits {
  static constexpr char const* Key = "maxItems";
  static constexpr Counted kCounted = Counted::Items;
  static constexpr Bound kBound = Bound::AtMost;
  static constexpr char const* kNegativeMessage = "maxItems cannot be negative";
  static constexpr char const* kIssue = "array is too long";
};
struct MinPropertiesTraits {
  static constexpr char const* Key = "minProperties";
  static constexpr Counted kCounted = Counted::Properties;
  static constexpr Bound kBound = Bound::AtLeast;
  static constexpr char const* kNegativeMessage = "minProperties value cannot be negative";
  static constexpr char const* kIssue = "object has too few properties";
};
struct MaxPropertiesTraits {
  static constexpr char const* Key = "maxProperties";
  static constexpr Counted kCounted = Counted::Properties;
  static constexpr Bound kBound = Bound::AtMost;
  static constexpr char const* kNegativeMessage = "maxProperties value cannot be negative";
  static constexpr char const* kIssue = "object has too many properties";
};

using MinLengthKeyword = CountKeyword<MinLengthTraits>;
using MaxLengthKeyword = CountKeyword<MaxLengthTraits>;
using MinItemsKeyword = CountKeyword<MinItemsTraits>;
using MaxItemsKeyword = CountKeyword<MaxItemsTraits>;
using MinPropertiesKeyword = CountKeyword<MinPropertiesTraits>;
using MaxPropertiesKeyword = CountKeyword<MaxPropertiesTraits>;

// Keeps including files from instantiating the template themselves; a new traits struct also needs
// an explicit instantiation in count_keywords.cpp.
extern template class CountKeyword<MinLengthTraits>;
extern template class CountKeyword<MaxLengthTraits>;
extern template class CountKeyword<MinItemsTraits>;
extern template class CountKeyword<MaxItemsTraits>;
extern template class CountKeyword<MinPropertiesTraits>;
extern template class CountKeyword<MaxPropertiesTraits>;

}  // namespace corvane::jv::schema::draft4
