/*
 * Checks the media-type keys of responses, request bodies, and content-form parameters and headers
 * with isValidMediaType. run passes a handler to Context::visitNodes. Each of the four overloads
 * first checks the owner's disable state, then sends its keys through check, which reports on the
 * owner with the media type in the message. Each offending key gives its own issue.
 */
#include "rules/standard_media_types.h"

#include <string>

#include <fmt/core.h>

#include "corvane/foundation/validators.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema_or_media_type.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class StandardMediaTypesHandler final : public openapi::NodeVisitHandler {
 public:
  StandardMediaTypesHandler(StandardMediaTypes const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Response const* response) override {
    if (rule_.isDisabled(response)) return;
    // Every content entry of the response is checked, so a response with three bad keys gets three
    // issues.
    for (auto const& entry : response->mediaTypes()) check(entry.first, response);
  }
  void handle(openapi::Parameter const* parameter) override {
    if (rule_.isDisabled(parameter)) return;
    // A parameter or header holds a single media-type pair through SchemaOrMediaType, so it gives
    // at most one issue.
    checkContentForm(parameter->schemaOrMediaType(), parameter);
  }
  void handle(openapi::RequestBody const* requestBody) override {
    if (rule_.isDisabled(requestBody)) return;
    for (auto const& entry : requestBody->mediaTypes()) check(entry.first, requestBody);
  }
  void handle(openapi::Header const* header) override {
    if (rule_.isDisabled(header)) return;
    checkContentForm(header->schemaOrMediaType(), header);
  }

 private:
  // A schema-form parameter or header declares no media type.
  void checkContentForm(openapi::SchemaOrMediaType const& holder, openapi::Node const* owner) {
    // Only the mediaType mode carries a media type; in schema mode the method returns before
    // mediaType() is read.
    if (holder.schemaMode() != openapi::SchemaOrMediaType::SchemaMode::mediaType) return;
    check(holder.mediaType().first, owner);
  }

  void check(std::string const& mediaType, openapi::Node const* owner) {
    if (!isValidMediaType(mediaType)) {
      rule_.addIssue(context_, fmt::format("Non-standard media type is used ({})", mediaType),
                     owner);
    }
  }

  StandardMediaTypes const& rule_;
  Context& context_;
};

}  // namespace

void StandardMediaTypes::run(Context& context) {
  StandardMediaTypesHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
