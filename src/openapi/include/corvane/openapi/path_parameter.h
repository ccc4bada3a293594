#pragma once

// A parameter in the path: always required, with the path styles.

#include <cstdint>
#include <string>
#include <string_view>

#include "corvane/openapi/parameter.h"

namespace corvane::openapi {

class PathParameter : public Parameter {
 public:
  enum class Style : std::int32_t { matrix = 0, label = 1, simple = 2 };

  PathParameter(Node* parent, std::string const& name);
  ~PathParameter() override;

  Style style() const { return style_; }
  // Never changes explode.
  void setStyle(Style style) { style_ = style; }
  // Throws what stringToPathParameterStyle throws.
  void setStyle(std::string_view style);

 private:
  Style style_ = Style::simple;
};

std::string pathParameterStyleToString(PathParameter::Style style);
// Exact, case-sensitive; throws std::runtime_error "Invalid path parameter style: TEXT" otherwise.
PathParameter::Style stringToPathParameterStyle(std::string_view text);

}  // namespace corvane::openapi
