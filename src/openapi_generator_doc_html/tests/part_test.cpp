// The page part base: the template package data is added at generation time, over any member of
// the same name.

#include "corvane/openapi_generator_doc_html/part.h"

#include <string>

#include <gtest/gtest.h>

#include "corvane/code_morph_astro/project.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/openapi_generator_doc_html/context.h"

namespace corvane::openapi_generator::doc_html {
namespace {

class TemplatePart final : public Part {
 public:
  TemplatePart(Context* siteContext, code_morph::astro::SourceFile* sourceFile, bool setTemplate)
      : Part(siteContext, sourceFile, std::nullopt), setTemplate_(setTemplate) {
    // The template prints the package name and the Layout import, then after the bar the number of
    // members `data` held when `generateCode` ran, so one rendered line shows both what the base
    // added and what came before it.
    tmpl = context->compileTemplate(
        "{{ template.packageName }} {{ template.imports.Layout }}|{{ "
        "length(data_keys) }}");
  }
  void collectData() override {
    // Only the a.astro pass puts a `template` member into `data`. The expected text never shows
    // "mine", which proves the base replaces this member rather than keeping it.
    if (setTemplate_) data["template"] = "mine";
  }
  void generateCode() override {
    // This snapshot is taken before `Part::generateCode` runs, so `length(data_keys)` counts only
    // collected members: 0 for b.astro, and 1 for a.astro, the `template` member.
    data["data_keys"] = data;
    Part::generateCode();
  }

 private:
  bool setTemplate_;
};

TEST(SitePart, TemplateDataIsTakenWhenGeneratingAndReplacesAMemberOfThatName) {
  auto const fs = memoryFileSystem();
  code_morph::astro::Project project(fs.get());
  Context context;
  for (bool const setTemplate : {false, true}) {
    SCOPED_TRACE(setTemplate);
    auto* file = project.addSourceFile(setTemplate ? "a.astro" : "b.astro");
    TemplatePart part(&context, file, setTemplate);
    part.collectData();
    // The package is configured only after `collectData`, so a "theme" in the output proves the
    // template data is read at generation time, not at construction or collection.
    context.configuration().setTemplatePackageName("theme");
    context.configuration().setTemplatePackageDir("theme");
    part.generateCode();
    EXPECT_EQ(file->text(), setTemplate ? "theme 'theme/src/layouts/Layout.astro'|1"
                                        : "theme 'theme/src/layouts/Layout.astro'|0");
  }
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
