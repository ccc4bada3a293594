/*
 * Reads "contentEncoding" and "contentMediaType" when the group is built, rejecting values the
 * validators do not accept. When asserting, it checks string values: base64 text must be valid,
 * and JSON media must parse once the text is decoded by the encoding.
 */
#include "draft7/content_keyword_group.h"

#include "corvane/foundation/validators.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/format_checks.h"
#include "draft7/base64.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft7 {
namespace {

constexpr char const* kEncoding = "contentEncoding";
constexpr char const* kMediaType = "contentMediaType";

}  // namespace

ContentKeywordGroup::ContentKeywordGroup(std::shared_ptr<SchemaContext> const&,
                                         jv::JV const* schemaObject, bool annotationOnly)
    : annotationOnly_(annotationOnly) {
  // Each key is optional on its own; a present key must name a valid encoding or media type, or
  // compilation stops with an error.
  if (jv::JV const* encoding = schemaObject->optionalStringProperty(kEncoding)) {
    if (!isValidEncoding(encoding->stringValue()))
      throw jv::JVError("Invalid encoding: " + std::string(encoding->stringValue()), encoding);
    encoding_ = std::string(encoding->stringValue());
  }
  if (jv::JV const* mediaType = schemaObject->optionalStringProperty(kMediaType)) {
    if (!isValidMediaType(mediaType->stringValue()))
      throw jv::JVError("Invalid media type: " + std::string(mediaType->stringValue()), mediaType);
    mediaType_ = std::string(mediaType->stringValue());
  }
}

void ContentKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                      JVKeywordList& keywords, jv::JV const* schemaObject,
                                      bool annotationOnly) {
  if (schemaObject->hasProperty(kMediaType) || schemaObject->hasProperty(kEncoding)) {
    keywords.push_back(
        std::make_unique<ContentKeywordGroup>(context, schemaObject, annotationOnly));
  }
}

std::string ContentKeywordGroup::decode(std::string_view text) const {
  if (encoding_ == "base64") return decodeBase64(text);
  return std::string(text);
}

bool ContentKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  // Non-string values pass: the content keywords constrain strings only.
  if (annotationOnly_ || !value->isString()) return true;
  bool valid = true;
  // A base64 failure does not return early, so the JSON check still runs and can add its own issue
  // to the same value.
  if (encoding_ == "base64" && !jv::validateBase64(value)) {
    result.addIssue("invalid base64 string", value);
    valid = false;
  }
  if (mediaType_ == "application/json") {
    try {
      // The parsed value is discarded; only whether parsing succeeds matters.
      jv::readString(decode(value->stringValue()), FileFormat::JSON);
    } catch (std::exception const&) {
      result.addIssue("invalid JSON string", value);
      return false;
    }
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft7
