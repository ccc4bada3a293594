#pragma once

// What the document writer and the standalone schema writer write alike: the lists of sub-schemas
// and the exclusive bounds, whose form (boolean or number) depends on the document's version.

#include <array>
#include <string>
#include <variant>

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi::writer {

struct SchemaList {
  char const* key;
  SchemaPlaceList const& (Schema::*list)() const;
};

inline constexpr std::array<SchemaList, 4> kSchemaLists{{
    {"prefixItems", &Schema::prefixItems},
    {"allOf", &Schema::allOf},
    {"oneOf", &Schema::oneOf},
    {"anyOf", &Schema::anyOf},
}};

inline void writeExclusiveBound(ExclusiveBound const& bound, jv::JV* object,
                                std::string const& key) {
  switch (bound.index()) {
    case 0:
      return;
    case 1:
      object->setBoolProperty(key, std::get<bool>(bound));
      return;
    case 2:
      object->setNumberProperty(key, std::get<number::Number>(bound));
      return;
    default:
      corvane::unreachable("Unknown index", "src/openapi/src/writer", __LINE__);
  }
}

}  // namespace corvane::openapi::writer
