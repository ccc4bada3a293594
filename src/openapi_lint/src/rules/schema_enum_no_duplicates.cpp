#include "rules/schema_enum_no_duplicates.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// Ascending indices of the values equal to an earlier value. Strings, the common case of long
// enums, are looked up by hash; other kinds are compared with every earlier value of a non-string
// kind.
std::vector<std::size_t> repeatedIndices(openapi::Schema::Enums const& values) {
  std::vector<std::size_t> repeated;
  std::unordered_set<std::string_view> strings;
  std::vector<jv::JV const*> others;
  for (std::size_t index = 0; index < values.size(); ++index) {
    jv::JV const* const value = values[index].get();
    bool seen = false;
    if (value->isString()) {
      seen = !strings.insert(value->stringValue()).second;
    } else {
      for (jv::JV const* other : others) {
        if (value->equal(other)) {
          seen = true;
          break;
        }
      }
      if (!seen) others.push_back(value);
    }
    if (seen) repeated.push_back(index);
  }
  return repeated;
}

class SchemaEnumNoDuplicatesHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaEnumNoDuplicatesHandler(SchemaEnumNoDuplicates const& rule, Context& context, bool fixMode)
      : rule_(rule), context_(context), fixMode_(fixMode) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override {
    if (rule_.isDisabled(schema) || schema->enums().size() < 2) return;
    std::vector<std::size_t> repeated = repeatedIndices(schema->enums());
    if (repeated.empty()) return;
    if (fixMode_) {
      fixes_.emplace_back(schema, std::move(repeated));
      return;
    }
    for (std::size_t count = 0; count < repeated.size(); ++count) {
      rule_.addIssue(context_, "Duplicate enum value", schema);
    }
  }

  // The schemas are changed after the walk, so that the walk only ever reads the model.
  std::vector<std::pair<openapi::Schema const*, std::vector<std::size_t>>> const& fixes() const {
    return fixes_;
  }

 private:
  SchemaEnumNoDuplicates const& rule_;
  Context& context_;
  bool fixMode_;
  std::vector<std::pair<openapi::Schema const*, std::vector<std::size_t>>> fixes_;
};

}  // namespace

void SchemaEnumNoDuplicates::run(Context& context) {
  SchemaEnumNoDuplicatesHandler handler(*this, context, false);
  context.visitNodes(handler);
}

void SchemaEnumNoDuplicates::autoFix(Context& context) {
  SchemaEnumNoDuplicatesHandler handler(*this, context, true);
  context.visitNodes(handler);
  for (auto const& [schema, repeated] : handler.fixes()) {
    // The walk hands out const nodes; the model itself belongs to the context's read result,
    // which fixes may change.
    auto* const target = const_cast<openapi::Schema*>(schema);
    for (auto index = repeated.rbegin(); index != repeated.rend(); ++index) {
      target->removeEnum(*index);
    }
  }
  if (!handler.fixes().empty()) context.markDocumentChanged();
}

}  // namespace corvane::openapi_lint
