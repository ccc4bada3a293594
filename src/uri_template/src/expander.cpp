/*
 * Expands parsed URI templates. expand copies literal components and hands each expression to
 * expandExpression, which picks a Style for the operator and feeds every defined variable to one
 * ExpressionWriter. The writer writes the operator's leading text before the first variable it
 * actually writes and the separator before every later one. It then sends string values to
 * writeString, exploded composites to writeExploded and other composites to writeJoined, all of
 * which encode through appendEncoded. encodeVariableName turns any text into a name the parser
 * accepts.
 */
#include <cstddef>
#include <string>

#include "corvane/uri_template/expansion.h"

namespace corvane::uri_template {

namespace {

// How an operator expands its expression (RFC 6570, appendix A).
struct Style {
  std::string_view first;  // before the first defined variable
  std::string_view separator;
  bool named;                // "name=value"
  std::string_view ifEmpty;  // after the name of an empty value
  bool allowReserved;        // reserved characters and triplets pass unencoded
};

// Only ';', '?' and '&' write names. Only '?' and '&' add "=" after an empty value, so ";empty"
// differs from "?empty=". Only '+' and '#' let reserved characters through.
Style styleOf(Operator op) {
  switch (op) {
    case Operator::None:
      return {"", ",", false, "", false};
    case Operator::Reserved:
      return {"", ",", false, "", true};
    case Operator::Fragment:
      return {"#", ",", false, "", true};
    case Operator::Label:
      return {".", ".", false, "", false};
    case Operator::PathSegment:
      return {"/", "/", false, "", false};
    case Operator::PathParameter:
      return {";", ";", true, "", false};
    case Operator::Query:
      return {"?", "&", true, "=", false};
    case Operator::QueryContinuation:
      return {"&", "&", true, "=", false};
  }
  // Every operator is handled above; this module cannot reach the contract helper.
  return {"", ",", false, "", false};
}

bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isUnreserved(char c) {
  return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isReserved(char c) {
  return std::string_view(":/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

// The '%' must be followed by two hex digits inside the text. In "a%2Fb%zz" the '%' at byte 1
// starts a triplet and the one at byte 5 does not.
bool isTripletAt(std::string_view text, std::size_t pos) {
  return text[pos] == '%' && pos + 2 < text.size() && isHexDigit(text[pos + 1]) &&
         isHexDigit(text[pos + 2]);
}

// Writes the byte as '%' plus two upper-case hex digits, high nibble first: '/' (0x2F) gives
// "%2F". The cast keeps bytes at or above 0x80 from sign-extending, so 0xC3 gives "%C3".
void appendTriplet(std::string& out, char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto const byte = static_cast<unsigned char>(c);
  out += '%';
  out += kDigits[byte >> 4U];
  out += kDigits[byte & 0x0FU];
}

// With allowReserved, a triplet's '%' is kept and its two hex digits pass as unreserved, so an
// existing triplet survives while a lone '%' becomes "%25". Bytes at or above 0x80 are always
// encoded.
void appendEncoded(std::string& out, std::string_view value, bool allowReserved) {
  for (std::size_t pos = 0; pos < value.size(); ++pos) {
    char const c = value[pos];
    if (isUnreserved(c) || (allowReserved && (isReserved(c) || isTripletAt(value, pos)))) {
      out += c;
    } else {
      appendTriplet(out, c);
    }
  }
}

// The first `length` characters of UTF-8 text; a character ends before the next byte that is not
// a continuation byte, so no character is cut.
std::string_view prefixOf(std::string_view value, std::size_t length) {
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < value.size(); ++pos) {
    bool const continuation = (static_cast<unsigned char>(value[pos]) & 0xC0U) == 0x80U;
    // Counts lead bytes and stops at lead number length + 1. For five bytes C3 9C 'n' C3 AF and
    // length 1, the 'n' at byte 2 is the second lead, so the result is the first two bytes.
    if (!continuation && characters++ == length) return value.substr(0, pos);
  }
  return value;
}

// An empty string counts as defined; only empty lists and empty associative arrays do not.
bool isDefined(Value const& value) {
  if (auto const* list = std::get_if<List>(&value)) return !list->empty();
  if (auto const* pairs = std::get_if<Pairs>(&value)) return !pairs->empty();
  return true;
}

// Created once per expression. first_ makes the operator's leading text appear only when at least
// one variable is written. out_ and style_ are references, so both must outlive the writer.
class ExpressionWriter {
 public:
  ExpressionWriter(std::string& out, Style const& style) : out_(out), style_(style) {}

  // Strings go to writeString whatever the explode flag. A prefix length is used only there, so it
  // has no effect on lists and associative arrays.
  void write(VarSpec const& spec, Value const& value) {
    out_ += first_ ? style_.first : style_.separator;
    first_ = false;
    if (auto const* text = std::get_if<std::string>(&value)) {
      writeString(spec, *text);
    } else if (spec.explode) {
      writeExploded(spec, value);
    } else {
      writeJoined(spec, value);
    }
  }

 private:
  // The name is copied as the template wrote it, already in encoded form.
  void writeString(VarSpec const& spec, std::string_view text) {
    if (style_.named) {
      out_ += spec.name;
      if (text.empty()) {
        out_ += style_.ifEmpty;
        return;
      }
      out_ += '=';
    }
    // The prefix is cut from the raw value before encoding, so "{+path:6}" with "/foo/bar" keeps
    // "/foo/b".
    if (spec.prefixLength != 0) text = prefixOf(text, spec.prefixLength);
    encode(text);
  }

  // "name=a,b" or "name=k1,v1,k2,v2" (the name only for named operators).
  void writeJoined(VarSpec const& spec, Value const& value) {
    if (style_.named) {
      out_ += spec.name;
      out_ += '=';
    }
    // Items are joined with commas whatever the operator's separator, which is why "{/list}" gives
    // "/red,green,blue".
    std::string_view comma;
    auto const item = [&](std::string_view text) {
      out_ += comma;
      comma = ",";
      encode(text);
    };
    if (auto const* list = std::get_if<List>(&value)) {
      for (auto const& text : *list) item(text);
      return;
    }
    for (auto const& [key, text] : std::get<Pairs>(value)) {
      item(key);
      item(text);
    }
  }

  // A list repeats the name on every item when named; an associative array writes "key=value".
  void writeExploded(VarSpec const& spec, Value const& value) {
    // Exploded items are separated by the operator's separator, not by commas.
    std::string_view separator;
    if (auto const* list = std::get_if<List>(&value)) {
      for (auto const& text : *list) {
        out_ += separator;
        separator = style_.separator;
        if (style_.named) {
          writeNamed(spec.name, text);
        } else {
          encode(text);
        }
      }
      return;
    }
    for (auto const& [key, text] : std::get<Pairs>(value)) {
      out_ += separator;
      separator = style_.separator;
      // Keys are encoded with the same rules as values. With a named operator, an empty value gets
      // the operator's ifEmpty text after the key; without one, "key=" is always written.
      std::string encodedKey;
      appendEncoded(encodedKey, key, style_.allowReserved);
      if (style_.named) {
        writeNamed(encodedKey, text);
        continue;
      }
      out_ += encodedKey;
      out_ += '=';
      encode(text);
    }
  }

  // Callers pass either the template's name or an already encoded key, so the name is not encoded
  // again here.
  void writeNamed(std::string_view name, std::string_view text) {
    out_ += name;
    if (text.empty()) {
      out_ += style_.ifEmpty;
      return;
    }
    out_ += '=';
    encode(text);
  }

  void encode(std::string_view text) { appendEncoded(out_, text, style_.allowReserved); }

  std::string& out_;
  Style const& style_;
  bool first_ = true;
};

// Looks variables up by the name exactly as written, so map keys must use the same encoded form,
// such as "literal%2Dname".
void expandExpression(std::string& out, Expression const& expression, Variables const& variables) {
  Style const style = styleOf(expression.op);
  ExpressionWriter writer(out, style);
  for (auto const& spec : expression.variables) {
    auto const found = variables.find(spec.name);
    if (found == variables.end() || !isDefined(found->second)) continue;
    writer.write(spec, found->second);
  }
}

bool isNameCharacter(char c) { return isAlpha(c) || isDigit(c) || c == '_'; }

}  // namespace

std::string expand(Template const& parsed, Variables const& variables) {
  std::string out;
  for (auto const& component : parsed.components) {
    if (auto const* literal = std::get_if<std::string>(&component)) {
      out += *literal;
    } else {
      expandExpression(out, std::get<Expression>(component), variables);
    }
  }
  return out;
}

// The output grows by two bytes for each byte that is encoded. Every encoded byte becomes a
// triplet, which the parser reads as a varchar, so the result parses as a variable name.
std::string encodeVariableName(std::string_view name) {
  if (name.empty()) throw TemplateError("Empty variable name");
  std::string encoded;
  encoded.reserve(name.size());
  for (std::size_t pos = 0; pos < name.size(); ++pos) {
    char const c = name[pos];
    // A dot must sit between two characters of the name, neither of them a dot.
    bool const innerDot = c == '.' && pos > 0 && pos + 1 < name.size() && name[pos - 1] != '.' &&
                          name[pos + 1] != '.';
    if (isNameCharacter(c) || innerDot) {
      encoded += c;
    } else {
      appendTriplet(encoded, c);
    }
  }
  return encoded;
}

}  // namespace corvane::uri_template
