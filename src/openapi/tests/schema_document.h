#pragma once

// A schema inside a document of a chosen version, for the operations that depend on the version.

#include <string>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi {

// A bound as "[5" or "(5" (inclusive or exclusive lower), "5]" or "5)" (upper); "none" when absent.
inline std::string lowerText(EffectiveBound const& bound) {
  if (!bound) return "none";
  return (bound->second ? "(" : "[") + bound->first.string(0);
}
inline std::string upperText(EffectiveBound const& bound) {
  if (!bound) return "none";
  return bound->first.string(0) + (bound->second ? ")" : "]");
}

struct SchemaInDocument {
  explicit SchemaInDocument(char const* version) { document.setSpecVersion(version); }

  OpenAPI document;
  Schema schema{&document};  // declared after the document, so destroyed before it
};

}  // namespace corvane::openapi
