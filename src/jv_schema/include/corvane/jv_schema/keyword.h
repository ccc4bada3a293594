#pragma once

// A compiled keyword of an object schema. Keywords copy what they keep from the schema value, so a
// compiled schema holds no pointer into the document it was compiled from.

#include <memory>
#include <vector>

namespace corvane::jv {
class JV;
}

namespace corvane::jv::schema {

class JVValidationResult;

class JVKeyword {
 public:
  JVKeyword() = default;
  JVKeyword(JVKeyword const&) = delete;
  JVKeyword& operator=(JVKeyword const&) = delete;
  virtual ~JVKeyword();

  // True when the value satisfies the keyword. A failing assertion adds its issues naming the
  // value; a value of a kind the keyword does not examine passes without an issue.
  virtual bool validate(jv::JV const* value, JVValidationResult& result) const = 0;
};

using JVKeywordList = std::vector<std::unique_ptr<JVKeyword>>;

}  // namespace corvane::jv::schema
