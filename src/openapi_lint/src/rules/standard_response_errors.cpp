/*
 * Checks 4xx and 5xx responses against the configured error convention. setOptions picks the
 * convention, and run copies it into a handler walked by Context::visitNodes. The handler resolves
 * each error entry to its Response before consulting that response's disable state. For
 * problem-json, checkProblemJson first requires the media type, then validates its schema with
 * isProblemDetailsSchema, which is built from hasOnlyType and isUriText.
 */
#include "rules/standard_response_errors.h"

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "configuration.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

using openapi::Schema;
using openapi::SchemaType;

bool hasOnlyType(Schema const* schema, SchemaType type) {
  // Exactly one type is required: a property typed string and null fails. A missing property
  // (null) fails too, so all five members must be present.
  return schema != nullptr && schema->types().size() == 1 && schema->types().at(0) == type;
}

bool isUriText(Schema const* schema) {
  return hasOnlyType(schema, SchemaType::String) && schema->format() != nullptr &&
         schema->format()->name() == openapi::SchemaFormat::Uri.name();
}

// The object of RFC 7807 with its five standard members; other members are allowed.
bool isProblemDetailsSchema(Schema const* schema) {
  // hasType is used on the object itself, so an object schema that also allows null still
  // qualifies; the members use the stricter single-type test.
  return schema->hasType(SchemaType::Object) && isUriText(schema->property("type")) &&
         hasOnlyType(schema->property("title"), SchemaType::String) &&
         hasOnlyType(schema->property("status"), SchemaType::Integer) &&
         hasOnlyType(schema->property("detail"), SchemaType::String) &&
         isUriText(schema->property("instance"));
}

class StandardResponseErrorsHandler final : public openapi::NodeVisitHandler {
 public:
  StandardResponseErrorsHandler(StandardResponseErrors const& rule, Context& context,
                                StandardResponseErrors::Convention convention)
      : rule_(rule), context_(context), convention_(convention) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Responses const* responses) override {
    for (auto const& [key, node] : responses->responses()) {
      // Only the first character is looked at: "404", "4XX" and any other key starting with 4 or 5
      // count, while "default" and "200" are skipped.
      if (key.empty() || (key[0] != '4' && key[0] != '5')) continue;
      auto const* const response = node->resolveNodeAs<openapi::Response>();
      // A key that resolves to nothing or to a non-Response is skipped without an issue. Disabling
      // works per response, not per responses object.
      if (response == nullptr || rule_.isDisabled(response)) continue;
      if (convention_ == StandardResponseErrors::problemJson) checkProblemJson(response);
    }
  }

  void checkProblemJson(openapi::Response const* response) {
    openapi::MediaType const* const mediaType = response->mediaType("application/problem+json");
    if (mediaType == nullptr) {
      rule_.addIssue(context_, "Response must use Problem JSON format", response);
      return;
    }
    Schema const* const schema = mediaType->schema();
    if (schema != nullptr && !isProblemDetailsSchema(schema)) {
      rule_.addIssue(context_, "Response must use correct Problem JSON schema", response);
    }
  }

 private:
  StandardResponseErrors const& rule_;
  Context& context_;
  StandardResponseErrors::Convention convention_;
};

}  // namespace

void StandardResponseErrors::setOptions(jv::JV const* options) {
  if (options == nullptr) throw RuleConfigurationError(Id, "Options cannot be null");
  if (!options->isString()) throw RuleConfigurationError(Id, "Options must be a string");
  // The match is exact and case-sensitive: "Problem-JSON" is rejected as unknown.
  std::string_view const text = options->stringValue();
  if (text == "problem-json") {
    convention_ = problemJson;
  } else if (text == "json-api") {
    convention_ = jsonApi;
  } else {
    throw RuleConfigurationError(Id, fmt::format("Unknown convention: {}", text));
  }
}

void StandardResponseErrors::run(Context& context) {
  StandardResponseErrorsHandler handler(*this, context, convention_);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
