#pragma once

// Content types compared as media types: "application/json; charset=utf-8" and "Application/JSON"
// both name "application/json", as parameters refine a media type without changing it and type
// and subtype ignore letter case.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::openapi {

class MediaType;

// The content map of a request body or a response: content type, as written, to its media type.
using ContentMap = std::map<std::string, std::unique_ptr<MediaType>>;

// The type and subtype, lower case, without parameters or surrounding blanks:
// " Application/JSON ; charset=utf-8" gives "application/json".
std::string mediaTypeEssence(std::string_view contentType);

// Whether the body is JSON: "application/json" or a structured "+json" subtype, with any
// parameters.
bool isJsonMediaType(std::string_view contentType);

// The entry whose content type has the essence `essence` (given lower case, without parameters):
// the one written exactly so when there is one, else the first in key order; null when none has.
ContentMap::value_type const* findMediaTypeEntry(ContentMap const& content,
                                                 std::string_view essence);
// The media type of that entry, or null.
MediaType const* findMediaType(ContentMap const& content, std::string_view essence);

}  // namespace corvane::openapi
