#pragma once

// A schema inside a document of a chosen version, for the operations that depend on the version.

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi {

struct SchemaInDocument {
  explicit SchemaInDocument(char const* version) { document.setSpecVersion(version); }

  OpenAPI document;
  Schema schema{&document};  // declared after the document, so destroyed before it
};

}  // namespace corvane::openapi
