/*
 * Visits every operation and checks each media type of its request body and of its responses,
 * reporting one issue per media type whose schema allows neither object nor array. Only the
 * operation's disabling marker is consulted. Responses given as references are followed to their
 * targets before their media types are checked.
 */
#include "rules/operation_document_not_primitive.h"

#include "corvane/openapi/media_type.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

bool isDocumentSchema(openapi::Schema const* schema) {
  // A schema typed ["string", "object"] passes because one listed type is enough; a missing
  // schema, or one with no type, fails.
  return schema != nullptr && (schema->hasType(openapi::SchemaType::Object) ||
                               schema->hasType(openapi::SchemaType::Array));
}

class OperationDocumentNotPrimitiveHandler final : public openapi::NodeVisitHandler {
 public:
  OperationDocumentNotPrimitiveHandler(OperationDocumentNotPrimitive const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Operation const* operation) override {
    if (rule_.isDisabled(operation)) return;
    if (openapi::RequestBody const* const body = operation->requestBody()) {
      checkMediaTypes(body->mediaTypes());
    }
    openapi::Responses const* const responses = operation->responses();
    if (responses == nullptr) return;
    for (auto const& entry : responses->responses()) {
      // Follows a reference to the response it names; an entry that resolves to nothing is
      // skipped.
      auto const* const response = entry.second->resolveNodeAs<openapi::Response>();
      if (response != nullptr) checkMediaTypes(response->mediaTypes());
    }
  }

 private:
  // Templated over the map type so the request body and the responses share one loop; each entry's
  // value is an owning pointer read through get().
  template <typename MediaTypes>
  void checkMediaTypes(MediaTypes const& mediaTypes) {
    for (auto const& entry : mediaTypes) {
      openapi::MediaType const* const mediaType = entry.second.get();
      if (!isDocumentSchema(mediaType->schema())) {
        // The issue sits on the media type, so a body offering several media types can yield
        // several issues.
        rule_.addIssue(context_, "Operation request or response body is not an object or array",
                       mediaType);
      }
    }
  }

  OperationDocumentNotPrimitive const& rule_;
  Context& context_;
};

}  // namespace

void OperationDocumentNotPrimitive::run(Context& context) {
  OperationDocumentNotPrimitiveHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
