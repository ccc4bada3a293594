/*
 * Builds a group's controller test class: one ControllerTestMethod per operation, all writing into
 * the same source file. Their data is collected and checked for clashing names, and their rendered
 * bodies go into the class template.
 */
#include "controller_test.h"

#include "context.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "method_list.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

ControllerTest::ControllerTest(Context* context, code_morph::java::SourceFile* file,
                               std::vector<openapi::OperationInfo> const& operations,
                               std::string const& qname)
    : Part(context, file),
      packageName_(code_morph::java::packageNameFromQName(qname)),
      className_(code_morph::java::classNameFromQName(qname)) {
  template_ = context_->compileTemplate(resources::controller_test);
  // Reserving first lets every method be built in place, with no moves when the vector grows.
  methods_.reserve(operations.size());
  for (auto const& operation : operations) methods_.emplace_back(context, file, operation);
}

ControllerTest::~ControllerTest() = default;

void ControllerTest::collectData() {
  data_["packageName"] = packageName_;
  data_["className"] = className_;
  data_["methodBodies"] = nlohmann::json::array();
  if (!collectMethods(*context_, methods_,
                      "More than one operation maps to the '{}' method in the controller '{}'",
                      className_)) {
    // When two operations clash on a method name, the part's own data is not collected.
    return;
  }
  Part::collectData();
}

void ControllerTest::generateCode() {
  // The method bodies go into the data before the class itself is rendered.
  appendMethodBodies(methods_, data_);
  Part::generateCode();
}

}  // namespace corvane::openapi_generator::server_spring
