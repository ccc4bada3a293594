/*
 * Compares two operations: records the self change, then compares each field in a fixed order
 * (tags, summary, description, external docs, operationId, parameters, request body, responses,
 * callbacks, deprecated, security and servers), then the extensions. Child objects are compared in
 * scopes opened with the two operations and that field's operation key.
 */
#include "diffs/operation_diff.h"

#include "corvane/openapi/callback.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/responses.h"
#include "diffs/callback_diff.h"
#include "diffs/compare.h"
#include "diffs/external_documentation_diff.h"
#include "diffs/parameter_list_diff.h"
#include "diffs/request_body_diff.h"
#include "diffs/responses_diff.h"
#include "diffs/security_requirement_list_diff.h"
#include "diffs/server_list_diff.h"
#include "diffs/tag_list_diff.h"

namespace corvane::openapi_diff {

using openapi::Callback;
using openapi::Operation;

OperationDiff::~OperationDiff() = default;

// The child steps run whichever side is null; the child comparers then see nulls.
void OperationDiff::process(Operation const* source, Operation const* dest, Context& context) {
  // Applies a getter to an operation, or yields nullptr for a null one. The getter must return a
  // pointer so that both branches share a type.
  auto const part = [](Operation const* operation, auto const& get) {
    return operation != nullptr ? get(*operation) : nullptr;
  };
  context.emitSelf(source, dest);
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::operation_tags);
    // The list comparers for tags, parameters, security and servers receive the operations
    // themselves rather than extracted lists.
    TagListDiff(this).process(source, dest, context);
  }
  diffs::compareProperty(context, ConfigKey::operation_summary, source, dest,
                         [](Operation const& operation) { return operation.summary(); });
  diffs::compareProperty(context, ConfigKey::operation_description, source, dest,
                         [](Operation const& operation) { return operation.description(); });
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::operation_externalDocs);
    auto const docs = [](Operation const& operation) { return operation.externalDocs(); };
    // part shields the getter from a null side, so the comparer gets null there instead of a
    // dereference.
    ExternalDocumentationDiff(this).process(part(source, docs), part(dest, docs), context);
  }
  diffs::compareProperty(context, ConfigKey::operation_operationId, source, dest,
                         [](Operation const& operation) { return operation.operationId(); });
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::operation_parameters);
    ParameterListDiff(this).process(source, dest, context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::operation_requestBody);
    auto const body = [](Operation const& operation) { return operation.requestBody(); };
    // The request body and the responses below use the same null-shielding getter pattern, each in
    // its own scope.
    RequestBodyDiff(this).process(part(source, body), part(dest, body), context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::operation_responses);
    auto const responses = [](Operation const& operation) { return operation.responses(); };
    ResponsesDiff(this).process(part(source, responses), part(dest, responses), context);
  }
  // Each side's callbacks are turned into resolved entries, and compareChildMapProperty handles
  // them under operation.callbacks with CallbackDiff as the child comparer.
  diffs::compareChildMapProperty<Callback, CallbackDiff>(
      context, this, ConfigKey::operation_callbacks, source, dest, [](Operation const& operation) {
        return diffs::resolvedEntries<Callback>(operation.callbacks());
      });
  diffs::compareFlag(context, ConfigKey::operation_deprecated, source, dest,
                     [](Operation const& operation) { return operation.deprecated(); });
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::operation_security);
    SecurityRequirementListDiff(this).process(source, dest, context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::operation_servers);
    ServerListDiff(this).process(source, dest, context);
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
