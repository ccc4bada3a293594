#include "formatters/json.h"

#include <ostream>
#include <string_view>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi_lint/context.h"
#include "formatters/utils.h"

namespace corvane::openapi_lint {

void JSONFormatter::format(Context const& context) {
  IssueGroups groups;
  sortIssues(context, groups);
  std::vector<Issue> const& issues = context.result.issues();
  // Built without a key order, so the writer puts every object's keys in byte order.
  jv::JVDoc document;
  document.setRoot(jv::JV::Type::Array);
  for (auto const& [file, indices] : groups) {
    jv::JV* const fileObject = document.root()->addObject();
    fileObject->setStringProperty("filePath", file);
    jv::JV* const messages = fileObject->setArrayProperty("messages");
    for (std::size_t index : indices) {
      Issue const& issue = issues[index];
      jv::JV* const message = messages->addObject();
      if (issue.hasPos()) {
        message->setUIntProperty("line", issue.line);
        message->setUIntProperty("column", issue.column);
      }
      message->setStringProperty(
          "severity", std::string_view(issue.severity == Severity::error ? "error" : "warning"));
      message->setStringProperty("ruleId", issue.ruleId);
      message->setStringProperty("message", issue.message);
    }
  }
  jv::writeStream(document, out_, FileFormat::JSON);
  out_ << std::endl;
}

}  // namespace corvane::openapi_lint
