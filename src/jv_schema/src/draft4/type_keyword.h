#pragma once

// "type": the value's kind must be one of the listed names. An integral number (1.0 included)
// passes "integer" and "number"; an empty list rejects every value. Fails with "type mismatch".

#include <array>
#include <cstdint>
#include <memory>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

// The seven names "type" accepts, in this order.
inline constexpr std::array<char const*, 7> validTypes = {"null",   "boolean", "integer", "number",
                                                          "string", "array",   "object"};

class TypeKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "type";
  // jv::JVError "type must be a string or an array", "type array must contain only strings";
  // std::runtime_error "Unknown type: <name>".
  TypeKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  // Bit i set when validTypes[i] is listed.
  std::uint8_t types_ = 0;
};

}  // namespace corvane::jv::schema::draft4
