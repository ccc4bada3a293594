/*
 * Visits every responses object and reports a response when a specific code and a class key of the
 * same hundreds class both appear in it. Two five-slot flag arrays, one per form, record which
 * classes have been met so far, indexed by the leading digit, so classes 1 to 5 map to slots 0 to
 * 4.
 */
#include "rules/unambiguous_response_codes.h"

#include <array>
#include <cstddef>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi_lint/context.h"
#include "rules/response_code_text.h"

namespace corvane::openapi_lint {

namespace {

class UnambiguousResponseCodesHandler final : public openapi::NodeVisitHandler {
 public:
  UnambiguousResponseCodesHandler(UnambiguousResponseCodes const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Responses const* responses) override {
    if (rule_.isDisabled(responses)) return;
    std::array<bool, 5> specificSeen{};
    std::array<bool, 5> genericSeen{};
    for (auto const& [key, node] : responses->responses()) {
      bool const specific = isSpecificResponseCode(key);
      if (!specific && !isGenericResponseCode(key)) continue;
      // "404" and "4XX" both give '4' minus '1', which is slot 3.
      auto const codeClass = static_cast<std::size_t>(key[0] - '1');
      // Only the opposite form counts, so two specific codes of one class, such as 400 and 404,
      // never clash with each other.
      bool const otherFormSeen = specific ? genericSeen[codeClass] : specificSeen[codeClass];
      if (otherFormSeen) {
        rule_.addIssue(context_, "Operation response codes are ambiguous", node->resolveNode());
      }
      (specific ? specificSeen : genericSeen)[codeClass] = true;
    }
  }

 private:
  UnambiguousResponseCodes const& rule_;
  Context& context_;
};

}  // namespace

void UnambiguousResponseCodes::run(Context& context) {
  UnambiguousResponseCodesHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
