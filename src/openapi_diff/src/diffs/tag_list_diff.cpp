#include "corvane/openapi_diff/diffs/tag_list_diff.h"

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_diff/context.h"
#include "corvane/openapi_diff/diffs/tag_diff.h"

namespace corvane::openapi_diff {

using openapi::Tag;

namespace {

Tag const* tagAt(openapi::OpenAPI const& holder, std::size_t index) {
  return holder.tags()[index].get();
}

Tag const* tagAt(openapi::Operation const& holder, std::size_t index) {
  return holder.tags()[index];
}

template <typename Holder>
std::size_t tagCount(Holder const* holder) {
  return holder != nullptr ? holder->tags().size() : 0;
}

template <typename Holder>
Tag const* findTag(Holder const* holder, std::string const& name) {
  return holder != nullptr ? holder->findTag(name) : nullptr;
}

template <typename Holder>
void compareTags(NodeDiff* parent, Holder const* source, Holder const* dest, ConfigKey key,
                 Context& context) {
  auto const compare = [&](std::size_t index, Tag const* old, Tag const* current) {
    auto const guard = context.enterScope(source, dest, key, index);
    TagDiff(parent).process(old, current, context);
  };
  for (std::size_t i = 0; i < tagCount(dest); ++i) {
    Tag const* current = tagAt(*dest, i);
    if (findTag(source, current->name()) == nullptr) compare(i, nullptr, current);
  }
  for (std::size_t i = 0; i < tagCount(source); ++i) {
    Tag const* old = tagAt(*source, i);
    if (findTag(dest, old->name()) == nullptr) compare(i, old, nullptr);
  }
  for (std::size_t i = 0; i < tagCount(dest); ++i) {
    Tag const* current = tagAt(*dest, i);
    if (Tag const* old = findTag(source, current->name()); old != nullptr) compare(i, old, current);
  }
}

}  // namespace

TagListDiff::~TagListDiff() = default;

void TagListDiff::process(openapi::OpenAPI const* source, openapi::OpenAPI const* dest,
                          Context& context) {
  compareTags(this, source, dest, ConfigKey::openapi_tags, context);
}

void TagListDiff::process(openapi::Operation const* source, openapi::Operation const* dest,
                          Context& context) {
  compareTags(this, source, dest, ConfigKey::operation_tags, context);
}

}  // namespace corvane::openapi_diff
