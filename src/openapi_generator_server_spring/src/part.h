#pragma once

// One Java class file of the Spring project: the part renders its class template with the data it
// collected into its source file. The base puts the file's imports into the data as "imports".

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator/part.h"
#include "corvane/template/template.h"

namespace corvane::code_morph::java {
class SourceFile;
}  // namespace corvane::code_morph::java

namespace corvane::openapi_generator::server_spring {

class Context;

class Part : public openapi_generator::Part {
 public:
  // Both are borrowed: the context from the plugin, the file from the Java project.
  Part(Context* context, code_morph::java::SourceFile* file);
  ~Part() override;

  // Sets "imports" to the file's imports in byte order; derived parts call it last.
  void collectData() override;
  // Renders the template with the data into the file.
  void generateCode() override;

  nlohmann::json const& data() const { return data_; }

 protected:
  Context* context_;
  tpl::Template template_;
  nlohmann::json data_;
  code_morph::java::SourceFile* file_;
};

}  // namespace corvane::openapi_generator::server_spring
