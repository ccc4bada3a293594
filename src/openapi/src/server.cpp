#include "corvane/openapi/server.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "corvane/foundation/escape.h"

namespace corvane::openapi {

namespace {

// The placeholders of a URL in text order: each is the text between an opening brace and the next
// closing brace, so an opening brace inside belongs to the name ("{a{b}" names "a{b") and an
// unclosed brace is ordinary text.
std::vector<std::string_view> placeholderNames(std::string_view url) {
  std::vector<std::string_view> names;
  std::size_t position = 0;
  while (true) {
    std::size_t const open = url.find('{', position);
    if (open == std::string_view::npos) break;
    std::size_t const close = url.find('}', open + 1);
    if (close == std::string_view::npos) break;
    names.push_back(url.substr(open + 1, close - open - 1));
    position = close + 1;
  }
  return names;
}

}  // namespace

ServerVariable::ServerVariable(Node* parent) : Node(parent, NodeType::ServerVariable) {}
ServerVariable::~ServerVariable() = default;

bool ServerVariable::hasEnum(std::string const& value) const {
  return std::find(enumValues_.begin(), enumValues_.end(), value) != enumValues_.end();
}

Server::Server(Node* parent, std::string const& url) : Node(parent, NodeType::Server), url_(url) {
  updateVariables(url);
}

Server::~Server() = default;

ServerVariable const* Server::variable(std::string const& name) const {
  auto const found = variables_.find(name);
  return found == variables_.end() ? nullptr : found->second.get();
}

ServerVariable* Server::variable(std::string const& name) {
  auto const found = variables_.find(name);
  return found == variables_.end() ? nullptr : found->second.get();
}

void Server::setUrl(std::string const& url) {
  if (url == url_) return;
  updateVariables(url);
  url_ = url;
}

void Server::updateVariables(std::string const& url) {
  // Built aside and swapped in at the end, so a URL that does not parse changes nothing.
  Variables fresh;
  for (std::string_view const name : placeholderNames(url)) {
    if (name.empty()) throw std::runtime_error("Empty variable name");
    std::string key(name);
    if (fresh.count(key) != 0)
      throw std::runtime_error("Duplicate server variable name: " + escapeControlCharacters(key));
    fresh.emplace(std::move(key), std::make_unique<ServerVariable>(this));
  }
  variables_.swap(fresh);
}

}  // namespace corvane::openapi
