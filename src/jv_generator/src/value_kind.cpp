#include "value_kind.h"

#include "corvane/jv/jv.h"

namespace corvane::jv_generator {

bool hasKind(jv::JV const* value, openapi::SchemaType type) {
  using openapi::SchemaType;
  switch (type) {
    case SchemaType::Null:
      return value->isNull();
    case SchemaType::Boolean:
      return value->isBoolean();
    case SchemaType::Object:
      return value->isObject();
    case SchemaType::Array:
      return value->isArray();
    case SchemaType::Number:
      return value->isNumber();
    case SchemaType::String:
      return value->isString();
    case SchemaType::Integer:
      return value->isNumber() && value->numberValue().isInteger();
  }
  return false;
}

}  // namespace corvane::jv_generator
