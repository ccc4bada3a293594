/*
 * Matches the tags of two documents or two operations by name and compares each pair with TagDiff
 * in an indexed scope of the list's key. tagsOf collects each side's tags together with their
 * indices; for operations it keeps only the tags found in declaredTags. Three passes follow in
 * order: names only in the new list, names only in the old list, then names on both sides, using
 * the new list's index for kept tags.
 */
#include "diffs/tag_list_diff.h"

#include <algorithm>
#include <string>
#include <vector>

#include "context.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/tag.h"
#include "diffs/tag_diff.h"

namespace corvane::openapi_diff {

using openapi::Tag;

namespace {

// A tag of a list with its index in the document's list, which locates its changes.
struct IndexedTag {
  // This is the position in the holder's full tag list, not in the filtered vector, so indices can
  // skip.
  std::size_t index;
  Tag const* tag;
};
using IndexedTags = std::vector<IndexedTag>;

IndexedTags tagsOf(openapi::OpenAPI const* holder) {
  IndexedTags tags;
  if (holder == nullptr) return tags;
  for (std::size_t i = 0; i < holder->tags().size(); ++i)
    tags.push_back({i, holder->tags()[i].get()});
  return tags;
}

// Names the document does not declare are kept only for rewriting: they take no part here.
IndexedTags tagsOf(openapi::Operation const* holder) {
  IndexedTags tags;
  if (holder == nullptr) return tags;
  // Example: tags [A,B,C] with declared [A,C] yield the entries {0,A} and {2,C}.
  openapi::Operation::Tags const declared = holder->declaredTags();
  for (std::size_t i = 0; i < holder->tags().size(); ++i) {
    Tag const* tag = holder->tags()[i];
    // std::find compares Tag pointers, so a tag is kept only if that same object is among the
    // declared ones.
    if (std::find(declared.begin(), declared.end(), tag) != declared.end())
      tags.push_back({i, tag});
  }
  return tags;
}

// Returns the first tag with this name; a duplicate name later in the list is never returned.
Tag const* findTag(IndexedTags const& tags, std::string const& name) {
  for (IndexedTag const& entry : tags) {
    if (entry.tag->name() == name) return entry.tag;
  }
  return nullptr;
}

template <typename Holder>
void compareTags(NodeDiff* parent, Holder const* source, Holder const* dest, ConfigKey key,
                 Context& context) {
  auto const compare = [&](std::size_t index, Tag const* old, Tag const* current) {
    auto const guard = context.enterScope(source, dest, key, index);
    TagDiff(parent).process(old, current, context);
  };
  IndexedTags const oldTags = tagsOf(source);
  IndexedTags const newTags = tagsOf(dest);
  for (auto const& [index, current] : newTags) {
    if (findTag(oldTags, current->name()) == nullptr) compare(index, nullptr, current);
  }
  for (auto const& [index, old] : oldTags) {
    if (findTag(newTags, old->name()) == nullptr) compare(index, old, nullptr);
  }
  // Every kept pair is compared even when nothing changed; TagDiff decides what to record.
  for (auto const& [index, current] : newTags) {
    if (Tag const* old = findTag(oldTags, current->name()); old != nullptr) {
      compare(index, old, current);
    }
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
