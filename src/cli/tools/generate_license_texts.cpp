// Build-time generator of the licence texts that `corvane credits` and `corvane license` print.
//
// The texts are taken from the installed packages (their Debian copyright files and
// /usr/share/common-licenses) and from our own LICENSE file, so no licence text is pasted into our
// sources and each one matches the library actually built against. Each text is written as a C++
// string constant in the form the license command expects: a leading line break, and every line
// indented by eight spaces.
//
// Usage: generate_license_texts OUTPUT.cpp ITEM...
//   --text SYMBOL dep5 FILE    the licence of the "Files: *" paragraph of a Debian copyright file,
//                              after the copyright lines of that paragraph
//   --text SYMBOL plain FILE   the whole file
//   --split FIRST SECOND FILE MARKER
//                              the file in two parts: before the first line starting with MARKER
//                              (FIRST), and from that line on (SECOND)

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kCommonLicenses = "/usr/share/common-licenses/";

struct Field {
  std::string name;
  std::string firstLine;
  Lines continuation;  // raw, with their leading white space
};
using Paragraph = std::vector<Field>;

struct Text {
  std::string symbol;
  Lines lines;
};

bool isBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string trim(std::string_view text) {
  auto const first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  auto const last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

Lines readLines(std::string const& path) {
  std::ifstream input(path);
  if (!input) throw std::runtime_error("cannot read " + path);
  Lines lines;
  for (std::string line; std::getline(input, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

void trimBlankEdges(Lines& lines) {
  while (!lines.empty() && isBlank(lines.back())) lines.pop_back();
  auto const firstText = std::find_if_not(lines.begin(), lines.end(), isBlank);
  lines.erase(lines.begin(), firstText);
}

// Paragraphs are separated by blank lines; a line starting with white space continues the field
// above.
std::vector<Paragraph> readParagraphs(std::string const& path) {
  std::vector<Paragraph> paragraphs(1);
  for (auto const& line : readLines(path)) {
    if (isBlank(line)) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
    } else if (line.front() == ' ' || line.front() == '\t') {
      if (!paragraphs.back().empty()) paragraphs.back().back().continuation.push_back(line);
    } else {
      auto const colon = line.find(':');
      if (colon == std::string::npos) continue;
      paragraphs.back().push_back({line.substr(0, colon), trim(line.substr(colon + 1)), {}});
    }
  }
  return paragraphs;
}

Field const* findField(Paragraph const& paragraph, std::string_view name) {
  for (auto const& field : paragraph) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// A continuation line loses the one space that marks it; a lone "." stands for an empty line.
Lines decodeBody(Lines const& continuation) {
  Lines body;
  for (auto const& line : continuation) {
    std::string text = line.substr(1);
    body.push_back(trim(text) == "." ? std::string() : text);
  }
  return body;
}

bool coversEveryFile(Paragraph const& paragraph) {
  Field const* files = findField(paragraph, "Files");
  if (files == nullptr) return false;
  std::istringstream patterns(files->firstLine);
  for (std::string pattern; patterns >> pattern;) {
    if (pattern == "*") return true;
  }
  return false;
}

// Bodies that only point at the text shipped in /usr/share/common-licenses are replaced by that
// text.
Lines resolveCommonLicense(Lines body, std::string const& shortName) {
  std::string joined;
  for (auto const& line : body) joined += line + " ";
  auto const at = joined.find(kCommonLicenses);
  if (body.size() <= 2 && at != std::string::npos) {
    auto const end = joined.find_first_of(" '\"`", at);
    std::string path = joined.substr(at, end - at);
    while (!path.empty() && (path.back() == '.' || path.back() == ',')) path.pop_back();
    return readLines(path);
  }
  if (body.empty()) return readLines(std::string(kCommonLicenses) + shortName);
  return body;
}

Lines copyrightNotice(Field const* copyright) {
  Lines notice;
  if (copyright == nullptr) return notice;
  Lines holders;
  if (!copyright->firstLine.empty()) holders.push_back(copyright->firstLine);
  for (auto const& line : copyright->continuation) {
    if (!isBlank(line)) holders.push_back(trim(line));
  }
  for (auto const& holder : holders) {
    bool const hasWord =
        holder.starts_with("Copyright") || holder.starts_with("(C)") || holder.starts_with("(c)");
    notice.push_back(hasWord ? holder : "Copyright (c) " + holder);
  }
  return notice;
}

Lines dep5Licence(std::string const& path) {
  auto const paragraphs = readParagraphs(path);
  auto const main = std::find_if(paragraphs.begin(), paragraphs.end(), coversEveryFile);
  if (main == paragraphs.end()) throw std::runtime_error("no \"Files: *\" paragraph in " + path);
  Field const* licence = findField(*main, "License");
  if (licence == nullptr) throw std::runtime_error("no licence for every file in " + path);
  Lines body = decodeBody(licence->continuation);
  if (body.empty()) {
    // The text stands in a paragraph of its own, under the same short name.
    for (auto const& paragraph : paragraphs) {
      if (!paragraph.empty() && paragraph.front().name == "License" &&
          paragraph.front().firstLine == licence->firstLine) {
        body = decodeBody(paragraph.front().continuation);
        break;
      }
    }
  }
  body = resolveCommonLicense(std::move(body), licence->firstLine);
  trimBlankEdges(body);
  if (!body.empty() && body.front().starts_with("Copyright")) return body;
  Lines text = copyrightNotice(findField(*main, "Copyright"));
  if (!text.empty()) text.emplace_back();
  text.insert(text.end(), body.begin(), body.end());
  return text;
}

void appendLiteralByte(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\\':
      out += "\\\\";
      return;
    case '"':
      out += "\\\"";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (byte < 0x20 || byte >= 0x7f) {
    // Octal escapes end after three digits, so a following digit cannot join them.
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\%03o", static_cast<unsigned>(byte));
    out += escaped;
  } else {
    out += static_cast<char>(byte);
  }
}

std::string literalLine(std::string_view line) {
  std::string out = "    \"";
  for (char const c : line) appendLiteralByte(out, static_cast<unsigned char>(c));
  return out + "\\n\"\n";
}

std::string constantDefinition(Text const& text) {
  std::string out = "char const " + text.symbol + "[] =\n    \"\\n\"\n";
  for (auto const& line : text.lines) out += literalLine("        " + line);
  out.pop_back();  // the semicolon goes before the last line break
  return out + ";\n\n";
}

std::vector<Text> readItems(int argc, char** argv) {
  std::vector<Text> texts;
  std::vector<std::string> const args(argv + 2, argv + argc);
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] == "--text" && i + 3 < args.size()) {
      std::string const& kind = args[i + 2];
      std::string const& path = args[i + 3];
      Lines lines;
      if (kind == "dep5") {
        lines = dep5Licence(path);
      } else if (kind == "plain") {
        lines = readLines(path);
        trimBlankEdges(lines);
      } else {
        throw std::runtime_error("unknown kind " + kind);
      }
      texts.push_back({args[i + 1], std::move(lines)});
      i += 4;
    } else if (args[i] == "--split" && i + 4 < args.size()) {
      Lines lines = readLines(args[i + 3]);
      auto const cut = std::find_if(lines.begin(), lines.end(), [&](std::string const& line) {
        return line.starts_with(args[i + 4]);
      });
      if (cut == lines.end())
        throw std::runtime_error("no line \"" + args[i + 4] + "\" in " + args[i + 3]);
      Lines first(lines.begin(), cut), second(cut, lines.end());
      trimBlankEdges(first);
      trimBlankEdges(second);
      texts.push_back({args[i + 1], std::move(first)});
      texts.push_back({args[i + 2], std::move(second)});
      i += 5;
    } else {
      throw std::runtime_error("cannot read the item list at " + args[i]);
    }
  }
  return texts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: generate_license_texts OUTPUT.cpp ITEM...\n";
    return 2;
  }
  try {
    std::string out =
        "// Generated at build time from the installed packages' licence files; do not edit.\n\n"
        "#include \"corvane/cli/license_texts.h\"\n\nnamespace corvane::cli {\n\n";
    for (auto const& text : readItems(argc, argv)) out += constantDefinition(text);
    out += "}  // namespace corvane::cli\n";
    std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
    output << out;
    if (!output.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (std::exception const& error) {
    std::cerr << "generate_license_texts: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
