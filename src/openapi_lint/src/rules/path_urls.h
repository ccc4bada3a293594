#pragma once

// Helpers of the path rules: placeholders, repeated and trailing slashes, letter case outside
// placeholders (hand-written scans: the patterns are fixed and simple), and the template of a
// path item.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane::openapi {
class Node;
class PathItem;
}  // namespace corvane::openapi

namespace corvane::openapi_lint {

// Every "{...}" (a "{", then anything up to the next "}") becomes "{}"; an unclosed brace stays.
std::string blankPlaceholders(std::string const& url);
// Every run of slashes becomes one "/".
std::string collapseSlashes(std::string const& url);
// ASCII letters outside "{...}" lowered; placeholder names keep their case.
std::string lowerOutsidePlaceholders(std::string const& url);

// The route a URL denotes, for telling duplicates apart: "/" in front, placeholders blanked,
// slashes collapsed, a final slash dropped ("users/{id}//" -> "/users/{}", "/" -> "").
std::string normalizeUrl(std::string const& url);

// The form paths-well-formed asks for: "/" in front, no repeated slash, no final slash (the root
// "/" itself excepted), no upper-case ASCII letter outside placeholders.
std::string wellFormedUrl(std::string const& url);

// The URL under which "paths" holds the item; nothing for an item elsewhere (webhooks, callbacks,
// components).
std::optional<std::string> pathTemplateOf(openapi::PathItem const* pathItem);

// Removes from `names` the name of every path parameter of the list (references followed).
void removePathParameters(std::vector<std::unique_ptr<openapi::Node>> const& parameters,
                          std::set<std::string>& names);

}  // namespace corvane::openapi_lint
