/*
 * Diffs two Components objects by walking their ten maps in a fixed order and then handing off to
 * the base node comparison. Each map goes through compareMap, which opens the map's scope and
 * passes both sides' entries to diffs::compareEntries with a pairing predicate and a per-pair
 * callback. Most callbacks build a kind-specific comparer with this object as parent. Parameters
 * and security schemes are polymorphic, so their callbacks go through processParameter or
 * processSecurityScheme, which pick the concrete comparer from whichever side is present.
 */
#include "diffs/components_diff.h"

#include "corvane/foundation/assert.h"
#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_scheme.h"
#include "diffs/api_key_security_scheme_diff.h"
#include "diffs/callback_diff.h"
#include "diffs/compare.h"
#include "diffs/cookie_parameter_diff.h"
#include "diffs/example_diff.h"
#include "diffs/header_diff.h"
#include "diffs/header_parameter_diff.h"
#include "diffs/http_security_scheme_diff.h"
#include "diffs/link_diff.h"
#include "diffs/mutual_tls_security_scheme_diff.h"
#include "diffs/oauth2_security_scheme_diff.h"
#include "diffs/open_id_connect_security_scheme_diff.h"
#include "diffs/path_item_diff.h"
#include "diffs/path_parameter_diff.h"
#include "diffs/query_parameter_diff.h"
#include "diffs/request_body_diff.h"
#include "diffs/response_diff.h"
#include "diffs/schema_diff.h"

namespace corvane::openapi_diff {

using openapi::Components;
using openapi::Parameter;
using openapi::SecurityScheme;

namespace {

// Passed to unreachable together with __LINE__ so a failed dispatch names where it happened.
constexpr char const* kSourceFile = "src/openapi_diff/src/diffs/components_diff";

// One map of the components in its own scope; `same` tells whether two entries of one name are
// one entry.
template <typename T, typename Same, typename Compare>
void compareMap(Context& context, Components const* source, Components const* dest, ConfigKey key,
                Components::Map<T> const& sourceMap, Components::Map<T> const& destMap,
                Same const& same, Compare const& compare) {
  // The guard is held until the function returns, so every per-entry scope that compareEntries
  // opens nests inside this map's scope.
  auto const guard = context.enterScope(source, dest, key);
  diffs::compareEntries<T>(context, source, dest, key, diffs::ownedEntries<T>(sourceMap),
                           diffs::ownedEntries<T>(destMap), same, compare);
}

// Overload for maps whose entries pair by name alone: it forwards with a predicate that always
// returns true.
template <typename T, typename Compare>
void compareMap(Context& context, Components const* source, Components const* dest, ConfigKey key,
                Components::Map<T> const& sourceMap, Components::Map<T> const& destMap,
                Compare const& compare) {
  // With the always-true predicate, two entries with the same key are always compared as one pair
  // and never reported as a removal plus an addition.
  compareMap<T>(
      context, source, dest, key, sourceMap, destMap, [](T const*, T const*) { return true; },
      compare);
}

// Runs the comparer `Diff` on the two objects taken as its kind `T`.
template <typename Diff, typename T, typename Base>
void processAs(NodeDiff* parent, Base const* source, Base const* dest, Context& context) {
  // A static_cast of a null pointer is still null, so an added or removed entry reaches the
  // concrete comparer with one null side. The cast of a present side is only valid because the
  // caller switched on that side's kind, and the pairing predicate already made both present sides
  // agree on it.
  Diff(parent).process(static_cast<T const*>(source), static_cast<T const*>(dest), context);
}

}  // namespace

ComponentsDiff::~ComponentsDiff() = default;

// The order of the compareMap calls sets the order in which changes are recorded, so reordering
// them changes the output.
void ComponentsDiff::process(Components const* source, Components const* dest, Context& context) {
  using namespace openapi;
  compareMap<Schema>(context, source, dest, ConfigKey::components_schemas, source->schemas(),
                     dest->schemas(), [&](Schema const* old, Schema const* current) {
                       SchemaDiff(this).process(old, current, context);
                     });
  compareMap<Response>(context, source, dest, ConfigKey::components_responses, source->responses(),
                       dest->responses(), [&](Response const* old, Response const* current) {
                         ResponseDiff(this).process(old, current, context);
                       });
  compareMap<Parameter>(
      context, source, dest, ConfigKey::components_parameters, source->parameters(),
      dest->parameters(),
      [](Parameter const* old, Parameter const* current) {
        // Both name and location must match. For example, a parameter kept under the same key but
        // moved from query to header is not compared field by field as one pair.
        return old->name() == current->name() && old->location() == current->location();
      },
      [&](Parameter const* old, Parameter const* current) {
        // Dispatching on location lets a kept parameter be compared with the properties of its
        // concrete kind, such as cookie parameters' required flag.
        processParameter(old, current, context);
      });
  compareMap<Example>(context, source, dest, ConfigKey::components_examples, source->examples(),
                      dest->examples(), [&](Example const* old, Example const* current) {
                        ExampleDiff(this).process(old, current, context);
                      });
  compareMap<RequestBody>(context, source, dest, ConfigKey::components_requestBodies,
                          source->requestBodies(), dest->requestBodies(),
                          [&](RequestBody const* old, RequestBody const* current) {
                            RequestBodyDiff(this).process(old, current, context);
                          });
  compareMap<Header>(context, source, dest, ConfigKey::components_headers, source->headers(),
                     dest->headers(), [&](Header const* old, Header const* current) {
                       HeaderDiff(this).process(old, current, context);
                     });
  compareMap<SecurityScheme>(
      context, source, dest, ConfigKey::components_securitySchemes, source->securitySchemes(),
      dest->securitySchemes(),
      [](SecurityScheme const* old, SecurityScheme const* current) {
        // Only the type has to match, so a scheme that keeps its type is diffed field by field by
        // the type's own comparer.
        return old->type() == current->type();
      },
      [&](SecurityScheme const* old, SecurityScheme const* current) {
        processSecurityScheme(old, current, context);
      });
  compareMap<Link>(
      context, source, dest, ConfigKey::components_links, source->links(), dest->links(),
      [&](Link const* old, Link const* current) { LinkDiff(this).process(old, current, context); });
  compareMap<Callback>(context, source, dest, ConfigKey::components_callbacks, source->callbacks(),
                       dest->callbacks(), [&](Callback const* old, Callback const* current) {
                         CallbackDiff(this).process(old, current, context);
                       });
  compareMap<PathItem>(context, source, dest, ConfigKey::components_pathItems, source->pathItems(),
                       dest->pathItems(), [&](PathItem const* old, PathItem const* current) {
                         PathItemDiff(this).process(old, current, context);
                       });
  // Runs after all ten maps, so the base node's changes come after every map change.
  NodeDiff::process(source, dest, context);
}

void ComponentsDiff::processParameter(Parameter const* source, Parameter const* dest,
                                      Context& context) {
  // Prefers the source side. Because the predicate matched location, either side gives the same
  // answer when both are present.
  Parameter const* known = source != nullptr ? source : dest;
  // Both sides null means there is nothing to compare, so nothing is recorded.
  if (known == nullptr) return;
  switch (known->location()) {
    case Parameter::Location::path:
      return processAs<PathParameterDiff, openapi::PathParameter>(this, source, dest, context);
    case Parameter::Location::query:
      return processAs<QueryParameterDiff, openapi::QueryParameter>(this, source, dest, context);
    case Parameter::Location::header:
      return processAs<HeaderParameterDiff, openapi::HeaderParameter>(this, source, dest, context);
    case Parameter::Location::cookie:
      return processAs<CookieParameterDiff, openapi::CookieParameter>(this, source, dest, context);
  }
  // Reached only when the location holds a value that none of the four cases cover. Each case
  // returns, so normal flow never gets here.
  unreachable("Unsupported parameter location", kSourceFile, __LINE__);
}

void ComponentsDiff::processSecurityScheme(SecurityScheme const* source, SecurityScheme const* dest,
                                           Context& context) {
  // Picks the non-null side in the same way as processParameter. The pairing predicate guarantees
  // both present sides share one type.
  SecurityScheme const* known = source != nullptr ? source : dest;
  if (known == nullptr) return;
  switch (known->type()) {
    case SecurityScheme::Type::apiKey:
      return processAs<ApiKeySecuritySchemeDiff, openapi::ApiKeySecurityScheme>(this, source, dest,
                                                                                context);
    case SecurityScheme::Type::http:
      return processAs<HTTPSecuritySchemeDiff, openapi::HTTPSecurityScheme>(this, source, dest,
                                                                            context);
    case SecurityScheme::Type::mutualTLS:
      return processAs<MutualTLSSecuritySchemeDiff, openapi::MutualTLSSecurityScheme>(
          this, source, dest, context);
    case SecurityScheme::Type::oauth2:
      return processAs<OAuth2SecuritySchemeDiff, openapi::OAuth2SecurityScheme>(this, source, dest,
                                                                                context);
    case SecurityScheme::Type::openIdConnect:
      return processAs<OpenIDConnectSecuritySchemeDiff, openapi::OpenIdConnectSecurityScheme>(
          this, source, dest, context);
  }
  // Reached only for a type value outside the five handled cases.
  unreachable("Unsupported security scheme type", kSourceFile, __LINE__);
}

}  // namespace corvane::openapi_diff
