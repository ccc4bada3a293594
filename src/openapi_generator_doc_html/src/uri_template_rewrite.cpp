#include "uri_template_rewrite.h"

#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "corvane/uri_template/expansion.h"
#include "corvane/uri_template/uri_template.h"

namespace corvane::openapi_generator::doc_html {

namespace {

constexpr std::string_view kOperators = "+#./;?&";

struct RewrittenTemplate {
  std::string text;
  // Encoded name to the name as written, for the names that needed encoding.
  std::map<std::string, std::string> renamed;
  // Encoded name (or the name itself) to the name as written, for every variable.
  std::map<std::string, std::string> written;
};

bool isVariableName(std::string const& name) {
  return !name.empty() && uri_template::isValid("{" + name + "}");
}

// Splits a variable specification into its name and its modifier (":n" or "*").
std::pair<std::string, std::string> splitModifier(std::string const& spec) {
  std::size_t const colon = spec.rfind(':');
  if (colon != std::string::npos) return {spec.substr(0, colon), spec.substr(colon)};
  if (!spec.empty() && spec.back() == '*') return {spec.substr(0, spec.size() - 1), "*"};
  return {spec, ""};
}

std::string rewriteSpec(std::string const& spec, RewrittenTemplate& out) {
  auto const [name, modifier] = splitModifier(spec);
  std::string const encoded = isVariableName(name) ? name : uri_template::encodeVariableName(name);
  if (encoded != name) out.renamed[encoded] = name;
  out.written[encoded] = name;
  return encoded + modifier;
}

std::string rewriteExpression(std::string const& body, RewrittenTemplate& out) {
  std::string rewritten;
  std::size_t start = 0;
  if (!body.empty() && kOperators.find(body.front()) != std::string_view::npos) {
    rewritten += body.front();
    start = 1;
  }
  while (start <= body.size()) {
    std::size_t const comma = body.find(',', start);
    std::size_t const end = comma == std::string::npos ? body.size() : comma;
    rewritten += rewriteSpec(body.substr(start, end - start), out);
    if (comma == std::string::npos) break;
    rewritten += ',';
    start = comma + 1;
  }
  return rewritten;
}

RewrittenTemplate rewrite(std::string const& text) {
  RewrittenTemplate out;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t const open = text.find('{', position);
    std::size_t const close = open == std::string::npos ? open : text.find('}', open);
    if (close == std::string::npos) {
      // Left to the parser, which names the fault.
      out.text += text.substr(position);
      break;
    }
    out.text += text.substr(position, open - position) + "{";
    out.text += rewriteExpression(text.substr(open + 1, close - open - 1), out) + "}";
    position = close + 1;
  }
  return out;
}

// Named expressions write "name=": the encoded names go back to their written form there.
void restoreNames(std::string& expanded, std::map<std::string, std::string> const& renamed) {
  for (auto const& [encoded, name] : renamed) {
    std::string const from = encoded + "=";
    std::string const to = name + "=";
    for (std::size_t at = expanded.find(from); at != std::string::npos;
         at = expanded.find(from, at + to.size())) {
      expanded.replace(at, from.size(), to);
    }
  }
}

}  // namespace

std::string expandTemplateText(std::string const& text, TemplateValue const& valueOf) {
  RewrittenTemplate const rewritten = rewrite(text);
  uri_template::Template const parsed = uri_template::parse(rewritten.text);
  uri_template::Variables variables;
  for (auto const& [encoded, name] : rewritten.written) {
    if (auto value = valueOf(name)) variables.emplace(encoded, std::move(*value));
  }
  std::string expanded = uri_template::expand(parsed, variables);
  restoreNames(expanded, rewritten.renamed);
  return expanded;
}

}  // namespace corvane::openapi_generator::doc_html
