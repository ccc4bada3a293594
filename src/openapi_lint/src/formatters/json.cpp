#include "formatters/json.h"

#include <ostream>
#include <string>

#include "corvane/foundation/strings.h"
#include "corvane/jv/json_writer.h"
#include "corvane/number/number.h"
#include "corvane/openapi_lint/context.h"
#include "formatters/utils.h"

namespace corvane::openapi_lint {

namespace {

void writeMember(jv::JSONWriter& writer, std::string const& key, std::string const& value) {
  writer.writeString(key);
  writer.writeString(value);
}

void writeMember(jv::JSONWriter& writer, std::string const& key, std::size_t value) {
  writer.writeString(key);
  writer.writeNumber(number::Number(static_cast<unsigned long>(value)));
}

// Keys in byte order, as the writer puts the keys of a tree built without a key order.
void writeMessage(jv::JSONWriter& writer, Issue const& issue) {
  writer.writeObjectStart();
  if (issue.hasPos()) {
    writeMember(writer, "column", issue.column);
    writeMember(writer, "line", issue.line);
  }
  writeMember(writer, "message", issue.message);
  writeMember(writer, "ruleId", issue.ruleId);
  writeMember(writer, "severity", issue.severity == Severity::error ? "error" : "warning");
  writer.writeObjectEnd();
}

constexpr std::size_t kFlushSize = 64 * 1024;

}  // namespace

void JSONFormatter::format(Context const& context) {
  IssueGroups groups;
  sortIssues(context, groups);
  std::vector<Issue> const& issues = context.result.issues();
  // Written as it goes rather than built as a tree first: a report on a large document holds
  // tens of thousands of messages.
  jv::JSONWriter writer;
  writer.writeArrayStart();
  for (auto const& [file, indices] : groups) {
    writer.writeObjectStart();
    // A file name is bytes; one in another encoding would make the report invalid JSON text.
    writeMember(writer, "filePath", toValidUtf8(file));
    writer.writeString("messages");
    writer.writeArrayStart();
    for (std::size_t index : indices) {
      writeMessage(writer, issues[index]);
      // The writer only appends: hand the text over in pieces instead of holding all of it.
      if (writer.output().size() >= kFlushSize) flush(writer);
    }
    writer.writeArrayEnd();
    writer.writeObjectEnd();
  }
  writer.writeArrayEnd();
  flush(writer);
  out_ << std::endl;
}

void JSONFormatter::flush(jv::JSONWriter& writer) {
  out_ << writer.output();
  writer.output().clear();
}

}  // namespace corvane::openapi_lint
