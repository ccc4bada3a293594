#pragma once

// The DTO record of one object schema: a component per property (in byte order of the names), with
// its Jackson and validation annotations, and a no-argument constructor of placeholder values.

#include <string>

#include "part.h"

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class NamedType final : public Part {
 public:
  NamedType(Context* context, code_morph::java::SourceFile* file, openapi::Schema const* schema,
            std::string const& qname);
  ~NamedType() override;

  // Throws std::runtime_error "Invalid variable name" after recording a Fatal issue when a
  // property's codegen name is no Java variable name.
  void collectData() override;

 private:
  // The Java-side name of a property: its codegen name when it has a valid one.
  std::string propertyName(std::string const& key, openapi::Schema const* propertySchema);

  openapi::Schema const* schema_;
  std::string packageName_;
  std::string className_;
};

}  // namespace corvane::openapi_generator::server_spring
