#pragma once

// A document read from YAML text, the site context over it, and rendering of one part into an
// in-memory project.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "corvane/code_morph_astro/project.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_generator_doc_html/context.h"

namespace corvane::openapi_generator::doc_html::test {

class SiteDocument {
 public:
  explicit SiteDocument(std::string const& yaml)
      : result_(openapi::checkedReadFromString(yaml, FileFormat::YAML)),
        fs_(memoryFileSystem()),
        project_(fs_.get()) {
    context.setOpenAPI(result_->openapi.get());
    context.configuration().setTemplatePackageName("t");
    context.configuration().setTemplatePackageDir("t");
  }

  openapi::OpenAPI const* document() const { return result_->openapi.get(); }

  // The operation of that method key ("get", "post", ...) under the path.
  openapi::OperationInfo operation(std::string const& path, std::string const& method) const {
    for (openapi::OperationInfo const& info : openapi::OperationIterator(document())) {
      if (info.path == path && openapi::operationMethodToString(info.method) == method) {
        return info;
      }
    }
    throw std::runtime_error("no operation " + method + " " + path);
  }

  void configure(std::string const& json) {
    context.configuration().fromJV(jv::readString(json, FileFormat::JSON)->root());
  }

  // Collects and generates a part made with the context, the arguments, a fresh file and the
  // locale.
  template <typename PartType, typename... Arguments>
  std::string render(Locale const& locale, Arguments&&... arguments) {
    auto* file = project_.addSourceFile("part" + std::to_string(++files_) + ".astro");
    PartType part(&context, std::forward<Arguments>(arguments)..., file, locale);
    part.collectData();
    part.generateCode();
    return file->text();
  }

  Context context;
  // Holds the files rendered, and those the parts add.
  code_morph::astro::Project& project() { return project_; }

 private:
  std::unique_ptr<openapi::OpenAPIReadResult> result_;
  std::unique_ptr<FileSystem> fs_;
  code_morph::astro::Project project_;
  int files_ = 0;
};

}  // namespace corvane::openapi_generator::doc_html::test
