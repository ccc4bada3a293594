#pragma once

// One file of the Express project: the part renders its template with the data it collected into
// its source file. Derived parts compile their template when constructed.

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator/part.h"
#include "corvane/template/template.h"

namespace corvane::code_morph::typescript {
class SourceFile;
}  // namespace corvane::code_morph::typescript

namespace corvane::openapi_generator::server_express {

class Context;

class Part : public openapi_generator::Part {
 public:
  // Both are borrowed: the context from the plugin, the file from the TypeScript project.
  Part(Context* context, code_morph::typescript::SourceFile* file);
  ~Part() override;

  void generateCode() override;

  nlohmann::json const& data() const { return data_; }

 protected:
  Context* context_;
  tpl::Template template_;
  nlohmann::json data_ = nlohmann::json::object();
  code_morph::typescript::SourceFile* file_;
};

}  // namespace corvane::openapi_generator::server_express
