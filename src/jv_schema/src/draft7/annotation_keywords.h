/*
 * Declares "$comment" and one template for "readOnly" and "writeOnly", whose key string is a
 * template argument. Two aliases name the two uses, and extern declarations leave their
 * compilation to one source file.
 */
#pragma once

// "$comment", "readOnly" and "writeOnly": kept as written, never failing a value.

#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft7 {

class CommentKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "$comment";
  CommentKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  // The comment text is copied from the schema value when the keyword is built.
  std::string comment_;
};

// "readOnly" or "writeOnly", by `Key`.
template <char const* KeyName>
class FlagKeyword final : public JVKeyword {
 public:
  // Key is the template argument itself, so it points at kReadOnly or kWriteOnly and
  // maybeCreateKeyword looks up that name.
  static constexpr char const* Key = KeyName;
  FlagKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  bool flag_;
};

// Inline constexpr arrays have one address across the program, which is what lets them serve as
// template arguments.
inline constexpr char kReadOnly[] = "readOnly";
inline constexpr char kWriteOnly[] = "writeOnly";
using ReadOnlyKeyword = FlagKeyword<kReadOnly>;
using WriteOnlyKeyword = FlagKeyword<kWriteOnly>;

// Stops every file that includes this header from compiling its own copy of the members, which are
// defined only in the source file.
extern template class FlagKeyword<kReadOnly>;
extern template class FlagKeyword<kWriteOnly>;

}  // namespace corvane::jv::schema::draft7
