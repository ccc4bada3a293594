/*
 * Writes reports as JSON. The status and changelog forms set members on an in-memory value
 * document and then write the whole document at once. The detailed form streams instead: it opens
 * an array on a writer, writes one object per listed change and passes each finished piece to the
 * stream straight away, then closes the array, adding a summary object first when the listing was
 * cut. Both paths replace lone surrogates, and the hand-written change objects emit their keys in
 * byte order to match the document output.
 */
#include "formatters/json.h"

#include <limits>
#include <ostream>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "corvane/jv/deser.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/number/number.h"
#include "formatters/common.h"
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

// One writer member: the key, then the value.
template <typename Value>
void writeMember(jv::JSONWriter& writer, std::string_view key, Value const& value) {
  writer.writeString(key);
  // Strings, including std::string and string literals, are written as JSON strings; any other
  // type must be accepted by number::Number's constructor, such as the long and unsigned long the
  // callers pass.
  if constexpr (std::is_convertible_v<Value, std::string_view>) {
    writer.writeString(value);
  } else {
    writer.writeNumber(number::Number(value));
  }
}

// The members in byte order, as a value document would write them.
void writeChange(jv::JSONWriter& writer, Change const& change) {
  writer.writeObjectStart();
  // With the position set, the keys come out as column, config_key, index, key, line, severity,
  // target, type, which is byte order; the position keys are written only when the position is
  // set.
  if (change.pos.isSet()) writeMember(writer, "column", long{change.pos.column});
  writeMember(writer, "config_key", configKeyToPropertyName(change.configKey));
  // Change::kNoIndex marks a change without an index, and any other value is written as a long.
  if (change.index != Change::kNoIndex)
    writeMember(writer, "index", static_cast<long>(change.index));
  // The change's name is written under the key "key", and an empty name leaves that key out.
  if (!change.name.empty()) writeMember(writer, "key", change.name);
  if (change.pos.isSet()) writeMember(writer, "line", long{change.pos.line});
  writeMember(writer, "severity", severityToString(change.severity));
  writeMember(writer, "target", targetToString(change.target()));
  writeMember(writer, "type", changeTypeToString(change.type));
  writer.writeObjectEnd();
}

// The last element of a listing cut at its limit: an object no change has the keys of.
void writeUnlistedChanges(jv::JSONWriter& writer, DetailedReport const& report) {
  writer.writeObjectStart();
  writeMember(writer, "message", unlistedChangesMessage(report));
  // Cast so that Number receives an integral type whatever unlistedCount returns.
  writeMember(writer, "unlisted", static_cast<unsigned long>(report.unlistedCount()));
  writer.writeObjectEnd();
}

// Hands on what the writer has written, so a long listing is never held whole.
void passOn(std::ostream& out, jv::JSONWriter& writer) {
  out << writer.output();
  // Clearing after each hand-off means every call writes only what was produced since the previous
  // call.
  writer.output().clear();
}

// Both keys are written even when the position is unset, unlike the detailed change objects.
void setPosition(jv::JV* object, Pos const& pos) {
  object->setIntProperty("line", pos.line);
  object->setIntProperty("column", pos.column);
}

// The key is set to an array even when the list is empty, so readers always find it.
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

// Added, removed and modified parameters share this code. "required" is added under if constexpr,
// so only ModifiedParameter needs that member.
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

// Every key is written whether or not that part changed, so an unchanged part shows false flags,
// empty arrays or zero counts.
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
  // A nonzero request-body value becomes true.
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

// Writes only the severity word of the largest severity, so any report kind works.
void JSONStatusFormatter::format(Report const& report) {
  jv::JVDoc doc;
  doc.setRoot(jv::JV::Type::Object);
  doc.root()->setStringProperty("status", severityToString(report.maxSeverity));
  writeDocument(out, doc);
}

void JSONDetailsFormatter::format(Report const& report) {
  // Any report that is not a DetailedReport throws std::bad_cast before anything is written.
  auto const& detailed = dynamic_cast<DetailedReport const&>(report);
  jv::JSONWriter writer;
  writer.setReplaceLoneSurrogates(true);
  writer.writeArrayStart();
  // Each change is passed to out as soon as it is written, so the output grows while the walk
  // runs.
  detailed.forEachListedChange([&](Change const& change) {
    writeChange(writer, change);
    passOn(out, writer);
  });
  // The summary object is added only when changes were left out, as the last element of the array.
  if (detailed.unlistedCount() > 0) writeUnlistedChanges(writer, detailed);
  writer.writeArrayEnd();
  // Passes on the closing bracket and whatever the writer still holds.
  passOn(out, writer);
}

void JSONChangelogFormatter::format(Report const& report) {
  // Any report that is not a ChangelogReport throws std::bad_cast before the document is built.
  auto const& changelog = dynamic_cast<ChangelogReport const&>(report);
  jv::JVDoc doc;
  doc.setRoot(jv::JV::Type::Object);
  jv::JV* root = doc.root();
  addOperations(root, "added", changelog.addedOperations);
  addOperations(root, "deprecated", changelog.deprecatedOperations);
  // The flags written are contact, description, license, summary and termsOfService.
  jv::JV* metadata = root->setObjectProperty("metadata");
  metadata->setBoolProperty("contact", changelog.metadata.contact);
  metadata->setBoolProperty("description", changelog.metadata.description);
  metadata->setBoolProperty("license", changelog.metadata.license);
  metadata->setBoolProperty("summary", changelog.metadata.summary);
  metadata->setBoolProperty("termsOfService", changelog.metadata.termsOfService);
  jv::JV* modified = root->setArrayProperty("modified");
  for (auto const& op : changelog.modifiedOperations) addModifiedOperation(modified, op);
  // Set after "modified", so the root keys are added in the order added, deprecated, metadata,
  // modified, removed.
  addOperations(root, "removed", changelog.removedOperations);
  writeDocument(out, doc);
}

}  // namespace corvane::openapi_diff
