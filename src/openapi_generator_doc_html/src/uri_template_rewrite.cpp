#include "uri_template_rewrite.h"

#include <cstddef>
#include <map>
#include <string_view>
#include <utility>

#include "corvane/uri_template/expansion.h"
#include "corvane/uri_template/uri_template.h"

namespace corvane::openapi_generator::doc_html {

namespace {

constexpr std::string_view kOperators = "+#./;?&";
// What an empty variable name ("{}") is expanded under: no encoded name has this form, since
// encoding keeps '_' as it is.
constexpr char const* kEmptyName = "%5F";

struct RewrittenExpression {
  std::string text;
  // Encoded name to the name as written, for the names that needed encoding.
  std::map<std::string, std::string> renamed;
  // Encoded name (or the name itself) to the name as written, for every variable.
  std::map<std::string, std::string> written;
};

bool isVariableName(std::string const& name) {
  return !name.empty() && uri_template::isValid("{" + name + "}");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ":" and a length of 1 to 9999.
bool isPrefixModifier(std::string_view modifier) {
  if (modifier.size() < 2 || modifier.size() > 5 || modifier[1] == '0') return false;
  for (char const c : modifier.substr(1)) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// Splits a variable specification into its name and its modifier (":n" or "*"); text after a
// ':' that is no prefix length belongs to the name.
std::pair<std::string, std::string> splitModifier(std::string const& spec) {
  std::size_t const colon = spec.rfind(':');
  if (colon != std::string::npos && isPrefixModifier(std::string_view(spec).substr(colon))) {
    return {spec.substr(0, colon), spec.substr(colon)};
  }
  if (!spec.empty() && spec.back() == '*') return {spec.substr(0, spec.size() - 1), "*"};
  return {spec, ""};
}

std::string encodedName(std::string const& name) {
  if (name.empty()) return kEmptyName;
  return isVariableName(name) ? name : uri_template::encodeVariableName(name);
}

std::string rewriteSpec(std::string const& spec, RewrittenExpression& out) {
  auto const [name, modifier] = splitModifier(spec);
  std::string const encoded = encodedName(name);
  if (encoded != name) out.renamed[encoded] = name;
  out.written[encoded] = name;
  return encoded + modifier;
}

// The expression between the braces, its operator kept and each name encoded as needed.
RewrittenExpression rewriteExpression(std::string const& body) {
  RewrittenExpression out;
  out.text = "{";
  std::size_t start = 0;
  if (!body.empty() && kOperators.find(body.front()) != std::string_view::npos) {
    out.text += body.front();
    start = 1;
  }
  while (start <= body.size()) {
    std::size_t const comma = body.find(',', start);
    std::size_t const end = comma == std::string::npos ? body.size() : comma;
    out.text += rewriteSpec(body.substr(start, end - start), out);
    if (comma == std::string::npos) break;
    out.text += ',';
    start = comma + 1;
  }
  out.text += "}";
  return out;
}

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isOutsideUris(char c) {
  auto const byte = static_cast<unsigned char>(c);
  if (byte <= 0x20 || byte == 0x7F) return true;
  return std::string_view("\"<>\\^`|}").find(c) != std::string_view::npos;
}

void appendLiteral(std::string_view text, std::string& out) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (std::size_t at = 0; at < text.size(); ++at) {
    char const c = text[at];
    bool const escape =
        c == '%' && at + 2 < text.size() && isHexDigit(text[at + 1]) && isHexDigit(text[at + 2]);
    if ((c == '%' && !escape) || isOutsideUris(c)) {
      auto const byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0x0F];
    } else {
      out += c;
    }
  }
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

std::string expandExpression(std::string const& body, TemplateValue const& valueOf) {
  RewrittenExpression const rewritten = rewriteExpression(body);
  uri_template::Template const parsed = uri_template::parse(rewritten.text);
  uri_template::Variables variables;
  for (auto const& [encoded, name] : rewritten.written) {
    if (auto value = valueOf(name)) variables.emplace(encoded, std::move(*value));
  }
  std::string expanded = uri_template::expand(parsed, variables);
  restoreNames(expanded, rewritten.renamed);
  return expanded;
}

}  // namespace

std::string expandTemplateText(std::string const& text, TemplateValue const& valueOf) {
  std::string expanded;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t const open = text.find('{', position);
    if (open == std::string::npos) {
      appendLiteral(std::string_view(text).substr(position), expanded);
      break;
    }
    std::size_t const close = text.find('}', open);
    if (close == std::string::npos) {
      throw uri_template::TemplateError("Unclosed expression at offset " + std::to_string(open));
    }
    appendLiteral(std::string_view(text).substr(position, open - position), expanded);
    expanded += expandExpression(text.substr(open + 1, close - open - 1), valueOf);
    position = close + 1;
  }
  return expanded;
}

}  // namespace corvane::openapi_generator::doc_html
