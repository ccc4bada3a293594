#pragma once

// The JSON Pointers of the values a document's model was read from, found by one walk down the
// source document. A value asked for its own pointer looks itself up among its container's
// members, so asking it of each of the N members of a section (the schemas of the components, say)
// would cost N^2 in all.

#include <string>
#include <unordered_map>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class OpenAPIReadResult;
}  // namespace corvane::openapi

namespace corvane::openapi_i18n {

class SourcePointers {
 public:
  // Indexes the source values of every node of `result`, which must outlive this and stay as read.
  explicit SourcePointers(openapi::OpenAPIReadResult const& result);

  // The value's pointer text, as jv::JV::pointer gives it.
  std::string pointerOf(jv::JV const* value) const;

 private:
  std::unordered_map<jv::JV const*, std::string> pointers_;
};

}  // namespace corvane::openapi_i18n
