/*
 * Fills the application class template. The template is compiled once in the constructor through
 * the context, whose environment already has its callbacks and partials registered. collectData
 * then supplies the package and the fixed class name.
 */
#include "app_class.h"

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

AppClass::AppClass(Context* context, code_morph::java::SourceFile* file) : Part(context, file) {
  template_ = context_->compileTemplate(resources::app_class);
}

AppClass::~AppClass() = default;

void AppClass::collectData() {
  data_["packageName"] = context_->configuration().packageName();
  // Matches the name Context::applicationClassQName gives, so references to the application class
  // resolve.
  data_["className"] = "Application";
}

}  // namespace corvane::openapi_generator::server_spring
