#include "formatters/json.h"

#include <limits>
#include <ostream>
#include <sstream>

#include "corvane/jv/deser.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "formatters/utils.h"
#include "reports/changelog.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff {
namespace {

// The text is built completely first, so a failing writer leaves the stream untouched.
// Lone surrogates kept from JSON escapes are written as U+FFFD, as in every report.
void writeDocument(std::ostream& out, jv::JVDoc const& doc) {
  jv::JSONWriter writer;
  writer.setReplaceLoneSurrogates(true);
  writer.write(doc);
  out << writer.output();
}

void addChange(jv::JV* array, Change const& change) {
  jv::JV* object = array->addObject();
  if (change.pos.isSet()) {
    object->setIntProperty("line", change.pos.line);
    object->setIntProperty("column", change.pos.column);
  }
  object->setStringProperty("config_key", configKeyToPropertyName(change.configKey));
  if (change.index != Change::kNoIndex) {
    object->setIntProperty("index", static_cast<long>(change.index));
  }
  if (!change.name.empty()) object->setStringProperty("key", change.name);
  object->setStringProperty("severity", severityToString(change.severity));
  object->setStringProperty("target", targetToString(change.target()));
  object->setStringProperty("type", changeTypeToString(change.type));
}

void setPosition(jv::JV* object, Pos const& pos) {
  object->setIntProperty("line", pos.line);
  object->setIntProperty("column", pos.column);
}

void addOperations(jv::JV* root, std::string const& key,
                   std::vector<ChangelogReport::Operation> const& list) {
  jv::JV* array = root->setArrayProperty(key);
  for (auto const& op : list) {
    jv::JV* object = array->addObject();
    setPosition(object, op.pos);
    object->setStringProperty("method", op.method);
    object->setStringProperty("severity", severityToString(op.severity));
    object->setStringProperty("url", op.url);
  }
}

template <typename Parameter>
jv::JV* addParameters(jv::JV* parent, std::string const& key, std::vector<Parameter> const& list) {
  jv::JV* array = parent->setArrayProperty(key);
  for (auto const& parameter : list) {
    jv::JV* object = array->addObject();
    object->setStringProperty("location", parameter.location);
    object->setStringProperty("name", parameter.name);
    if constexpr (std::is_same_v<Parameter, ChangelogReport::ModifiedParameter>) {
      object->setBoolProperty("required", parameter.required);
    }
  }
  return array;
}

void addCodes(jv::JV* parent, std::string const& key, std::vector<std::string> const& codes) {
  jv::JV* array = parent->setArrayProperty(key);
  for (auto const& code : codes) array->addString(code);
}

void addModifiedOperation(jv::JV* array, ChangelogReport::ModifiedOperation const& op) {
  jv::JV* object = array->addObject();
  setPosition(object, op.pos);
  jv::JV* metadata = object->setObjectProperty("metadata");
  metadata->setBoolProperty("description", op.description);
  metadata->setBoolProperty("operationId", op.operationId);
  metadata->setBoolProperty("summary", op.summary);
  object->setStringProperty("method", op.method);
  jv::JV* parameters = object->setObjectProperty("parameters");
  addParameters(parameters, "added", op.addedParameters);
  addParameters(parameters, "modified", op.modifiedParameters);
  addParameters(parameters, "removed", op.removedParameters);
  object->setBoolProperty("request_body", op.requestBody != 0);
  jv::JV* responses = object->setObjectProperty("responses");
  addCodes(responses, "added", op.addedResponses);
  addCodes(responses, "modified", op.modifiedResponses);
  addCodes(responses, "removed", op.removedResponses);
  jv::JV* security = object->setObjectProperty("security");
  security->setIntProperty("added", op.securityAdded);
  security->setIntProperty("modified", op.securityModified);
  security->setIntProperty("removed", op.securityRemoved);
  object->setStringProperty("severity", severityToString(op.severity));
  object->setStringProperty("url", op.url);
}

}  // namespace

JSONStatusFormatter::~JSONStatusFormatter() = default;
JSONDetailsFormatter::~JSONDetailsFormatter() = default;
JSONChangelogFormatter::~JSONChangelogFormatter() = default;

void JSONStatusFormatter::format(Report const& report) {
  jv::JVDoc doc;
  doc.setRoot(jv::JV::Type::Object);
  doc.root()->setStringProperty("status", severityToString(report.maxSeverity));
  writeDocument(out, doc);
}

void JSONDetailsFormatter::format(Report const& report) {
  auto const& detailed = dynamic_cast<DetailedReport const&>(report);
  jv::JVDoc doc;
  doc.setRoot(jv::JV::Type::Array);
  for (auto const& change : detailed.changes) addChange(doc.root(), change);
  writeDocument(out, doc);
}

void JSONChangelogFormatter::format(Report const& report) {
  auto const& changelog = dynamic_cast<ChangelogReport const&>(report);
  jv::JVDoc doc;
  doc.setRoot(jv::JV::Type::Object);
  jv::JV* root = doc.root();
  addOperations(root, "added", changelog.addedOperations);
  addOperations(root, "deprecated", changelog.deprecatedOperations);
  jv::JV* metadata = root->setObjectProperty("metadata");
  metadata->setBoolProperty("contact", changelog.metadata.contact);
  metadata->setBoolProperty("description", changelog.metadata.description);
  metadata->setBoolProperty("license", changelog.metadata.license);
  metadata->setBoolProperty("summary", changelog.metadata.summary);
  metadata->setBoolProperty("termsOfService", changelog.metadata.termsOfService);
  jv::JV* modified = root->setArrayProperty("modified");
  for (auto const& op : changelog.modifiedOperations) addModifiedOperation(modified, op);
  addOperations(root, "removed", changelog.removedOperations);
  writeDocument(out, doc);
}

}  // namespace corvane::openapi_diff
