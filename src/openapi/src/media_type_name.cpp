#include "corvane/openapi/media_type_name.h"

#include "corvane/foundation/strings.h"

namespace corvane::openapi {

std::string mediaTypeEssence(std::string_view contentType) {
  return asciiToLower(trim(std::string(contentType.substr(0, contentType.find(';')))));
}

bool isJsonMediaType(std::string_view contentType) {
  std::string const essence = mediaTypeEssence(contentType);
  return essence == "application/json" || endsWith(essence, "+json");
}

ContentMap::value_type const* findMediaTypeEntry(ContentMap const& content,
                                                 std::string_view essence) {
  // The exact key first: a document that writes it keeps the media type it always had, even
  // beside a differently written twin that sorts before it.
  auto const exact = content.find(std::string(essence));
  if (exact != content.end()) return &*exact;
  for (auto const& entry : content) {
    if (mediaTypeEssence(entry.first) == essence) return &entry;
  }
  return nullptr;
}

MediaType const* findMediaType(ContentMap const& content, std::string_view essence) {
  ContentMap::value_type const* const entry = findMediaTypeEntry(content, essence);
  return entry == nullptr ? nullptr : entry->second.get();
}

}  // namespace corvane::openapi
