/*
 * Matches the parameters of two path items or two operations by name and location, then runs three
 * passes: added ones, removed ones, then those present on both sides. Each pair is compared inside
 * a scope indexed by list position. processParam then downcasts the pair to its location's
 * concrete type and hands it to that location's comparer. The two public process overloads share
 * one template and differ only in the ConfigKey used for the indexed scopes.
 */
#include "diffs/parameter_list_diff.h"

#include "context.h"
#include "corvane/foundation/assert.h"
#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"
#include "diffs/cookie_parameter_diff.h"
#include "diffs/header_parameter_diff.h"
#include "diffs/path_parameter_diff.h"
#include "diffs/query_parameter_diff.h"

namespace corvane::openapi_diff {

using openapi::Parameter;

namespace {

// This path is passed to unreachable so that a failure names this file.
constexpr char const* kSourceFile = "src/openapi_diff/src/diffs/parameter_list_diff";

// static_cast does no runtime check, so both pointers must really be of type T. That holds because
// partnerOf only pairs parameters with the same location, and processParam picks T from that
// location. A null pointer stays null through the cast.
template <typename Diff, typename T>
void processAs(NodeDiff* parent, Parameter const* source, Parameter const* dest, Context& context) {
  Diff(parent).process(static_cast<T const*>(source), static_cast<T const*>(dest), context);
}

// A null holder counts as zero parameters, so every loop over a missing side runs zero times.
template <typename Holder>
std::size_t parameterCount(Holder const* holder) {
  return holder != nullptr ? holder->parameters().size() : 0;
}

// The first parameter of the other list with the same name (exact bytes) and location.
template <typename Holder>
Parameter const* partnerOf(Holder const* other, Parameter const* parameter) {
  // With no other side, nothing has a partner. When the source is null, every destination
  // parameter is treated as added, and the reverse holds for a null destination.
  if (other == nullptr || parameter == nullptr) return nullptr;
  return other->parameter(parameter->name(), parameter->location());
}

// Passes must stay in this order, added then removed then kept, because output order follows call
// order. Indexes are positions in the list the parameter comes from.
template <typename Holder>
void compareParameters(NodeDiff* parent, Holder const* source, Holder const* dest, ConfigKey key,
                       Context& context) {
  // The guard lives only for one call, so each indexed scope closes before the next pair is
  // entered.
  auto const compare = [&](std::size_t index, Parameter const* old, Parameter const* current) {
    auto const guard = context.enterScope(source, dest, key, index);
    processParam(old, current, parent, context);
  };
  // Added parameters: the required ones first, each group in list order.
  for (bool const required : {true, false}) {
    // This loop runs twice, required parameters first. For example, a new dest [a optional, b
    // required] yields b at index 1, then a at index 0.
    for (std::size_t i = 0; i < parameterCount(dest); ++i) {
      Parameter const* current = dest->parameter(i);
      // Null entries are skipped. An entry is handled only in the round that matches its required
      // flag, so each new parameter is reported once.
      if (current == nullptr || current->required() != required) continue;
      if (partnerOf(source, current) == nullptr) compare(i, nullptr, current);
    }
  }
  // Removed parameters are indexed by their position in the source list.
  for (std::size_t i = 0; i < parameterCount(source); ++i) {
    Parameter const* old = source->parameter(i);
    if (old != nullptr && partnerOf(dest, old) == nullptr) compare(i, old, nullptr);
  }
  // Kept pairs are indexed by destination position. partnerOf returns the first source match, so
  // two destination entries with the same name and location are both compared against that one
  // source parameter.
  for (std::size_t i = 0; i < parameterCount(dest); ++i) {
    Parameter const* current = dest->parameter(i);
    // A null current yields a null partner, so null destination entries are skipped here as well.
    if (Parameter const* old = partnerOf(source, current); old != nullptr) compare(i, old, current);
  }
}

}  // namespace

// When both sides are null, nothing is done. Otherwise the destination's location decides the
// comparer, falling back to the source's location when the destination is null.
void processParam(Parameter const* source, Parameter const* dest, NodeDiff* parent,
                  Context& context) {
  Parameter const* known = dest != nullptr ? dest : source;
  if (known == nullptr) return;
  switch (known->location()) {
    case Parameter::Location::path:
      return processAs<PathParameterDiff, openapi::PathParameter>(parent, source, dest, context);
    case Parameter::Location::query:
      return processAs<QueryParameterDiff, openapi::QueryParameter>(parent, source, dest, context);
    case Parameter::Location::header:
      return processAs<HeaderParameterDiff, openapi::HeaderParameter>(parent, source, dest,
                                                                      context);
    case Parameter::Location::cookie:
      return processAs<CookieParameterDiff, openapi::CookieParameter>(parent, source, dest,
                                                                      context);
  }
  // Every case returns, so this runs only for a location value outside the four enumerators.
  unreachable("Unsupported parameter location", kSourceFile, __LINE__);
}

ParameterListDiff::~ParameterListDiff() = default;

void ParameterListDiff::process(openapi::PathItem const* source, openapi::PathItem const* dest,
                                Context& context) {
  // The caller is expected to have entered the plain pathItem.parameters scope already. The
  // indexed scopes opened here nest inside it.
  compareParameters(this, source, dest, ConfigKey::pathItem_parameters, context);
}

void ParameterListDiff::process(openapi::Operation const* source, openapi::Operation const* dest,
                                Context& context) {
  compareParameters(this, source, dest, ConfigKey::operation_parameters, context);
}

}  // namespace corvane::openapi_diff
