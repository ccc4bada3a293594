#pragma once

// "contentEncoding", "contentMediaType" and "contentSchema" of drafts 2019-09 and 2020-12: checked
// and kept when compiled; with `annotationOnly` (as both dialects create it) they never fail a
// value, otherwise they assert as the draft-7 group does. The content schema is compiled (and
// registered under /contentSchema) but never applied.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"
#include "draft7/content_keyword_group.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft2019_09 {

class ContentKeywordGroup final : public JVKeyword {
 public:
  ContentKeywordGroup(std::shared_ptr<SchemaContext> const& context, jv::JV const* schemaObject,
                      bool annotationOnly);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, bool annotationOnly);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  std::string decode(std::string_view text) const { return checks_.decode(text); }

 private:
  draft7::ContentKeywordGroup checks_;
  std::unique_ptr<JVSchema> contentSchema_;
};

}  // namespace corvane::jv::schema::draft2019_09
