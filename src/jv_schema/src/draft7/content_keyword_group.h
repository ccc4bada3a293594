#pragma once

// "contentEncoding" and "contentMediaType". In draft 7 they assert: with "base64" a string must be
// valid base64 ("invalid base64 string"), with "application/json" the (decoded) string must parse
// as JSON ("invalid JSON string"). `annotationOnly` (the later drafts) accepts every value.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft7 {

class ContentKeywordGroup final : public JVKeyword {
 public:
  // jv::JVError "Invalid encoding: <text>", "Invalid media type: <text>", or the value layer's
  // string-expected error naming the schema object.
  ContentKeywordGroup(std::shared_ptr<SchemaContext> const& context, jv::JV const* schemaObject,
                      bool annotationOnly);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, bool annotationOnly);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  // The text decoded by the encoding ("base64" only; other encodings leave it as it is).
  std::string decode(std::string_view text) const;

 private:
  std::optional<std::string> encoding_;
  std::optional<std::string> mediaType_;
  bool annotationOnly_;
};

}  // namespace corvane::jv::schema::draft7
