#pragma once

// A parameter in the query string, with the query styles and flags; explode starts true.

#include <cstdint>
#include <string>
#include <string_view>

#include "corvane/openapi/parameter.h"

namespace corvane::openapi {

class QueryParameter : public Parameter {
 public:
  enum class Style : std::int32_t {
    form = 0,
    spaceDelimited = 1,
    pipeDelimited = 2,
    deepObject = 3,
  };

  QueryParameter(Node* parent, std::string const& name);
  ~QueryParameter() override;

  bool allowEmptyValue() const { return allowEmptyValue_; }
  Style style() const { return style_; }
  bool allowReserved() const { return allowReserved_; }

  void setRequired(bool required) { storeRequired(required); }
  void setAllowEmptyValue(bool allow) { allowEmptyValue_ = allow; }
  // Never changes explode.
  void setStyle(Style style) { style_ = style; }
  // Throws what stringToQueryParameterStyle throws.
  void setStyle(std::string_view style);
  void setAllowReserved(bool allow) { allowReserved_ = allow; }

 private:
  bool allowEmptyValue_ = false;
  Style style_ = Style::form;
  bool allowReserved_ = false;
};

std::string queryParameterStyleToString(QueryParameter::Style style);
// Exact, case-sensitive; throws std::runtime_error "Invalid query parameter style: TEXT" otherwise.
QueryParameter::Style stringToQueryParameterStyle(std::string_view text);

}  // namespace corvane::openapi
