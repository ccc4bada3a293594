/*
 * Walks every node of the document and, for each response and request body that is not silenced,
 * reports one issue when no media type under "application/vnd.api+json" is declared. The handler
 * holds the rule and the context by reference for the length of one visitNodes walk, and the other
 * node kinds fall through to the base handler.
 */
#include "rules/json_api_content_type.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

constexpr char const* kJsonApiMediaType = "application/vnd.api+json";

class JSONAPIContentTypeHandler final : public openapi::NodeVisitHandler {
 public:
  JSONAPIContentTypeHandler(JSONAPIContentType const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Response const* response) override {
    if (rule_.isDisabled(response)) return;
    // Only the presence of this media type is asked about; other media types beside it make no
    // difference.
    if (response->mediaType(kJsonApiMediaType) == nullptr) {
      rule_.addIssue(context_, "Response media type is not application/vnd.api+json", response);
    }
  }
  void handle(openapi::RequestBody const* requestBody) override {
    if (rule_.isDisabled(requestBody)) return;
    if (requestBody->mediaType(kJsonApiMediaType) == nullptr) {
      rule_.addIssue(context_, "Request body media type is not application/vnd.api+json",
                     requestBody);
    }
  }

 private:
  JSONAPIContentType const& rule_;
  Context& context_;
};

}  // namespace

void JSONAPIContentType::run(Context& context) {
  JSONAPIContentTypeHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
