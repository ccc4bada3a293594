/*
 * Implements the license subcommand, which prints one of three things. With --list, it prints the
 * dependency names wrapped to 80 columns. With --library, it prints that library's license text,
 * or an error line and status 1 when no name matches. Otherwise it prints the program's own
 * license. Stored license texts carry an eight-space indent that unindent strips before printing.
 */
#include "corvane/cli/commands/license.h"

#include <cstdio>

#include <fmt/core.h>

#include "corvane/cli/3rdparty_deps.h"
#include "corvane/cli/license_texts.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::cli {

namespace {

// The number of spaces that starts each stored license line after the first; unindent takes these
// off.
constexpr std::size_t kStoredIndent = 8;
constexpr std::size_t kLineWidth = 80;

// Names joined by ", " on lines of at most 80 columns; a full line keeps its trailing ", ".
void printLibraryNames() {
  fmt::print(stdout, "Corvane uses the following open-source libraries:\n\n");
  std::string line;
  bool first = true;
  for (auto const& dependency : get3rdPartyDependencies()) {
    std::string_view const name = dependency.name;
    // The check counts the ", " that would come before the name; for example, a 76-column line and
    // a 3-letter name need 81 columns, so the name starts a new line.
    if (line.size() + name.size() + 2 <= kLineWidth) {
      if (!first) line += ", ";
      line += name;
    } else {
      if (!first) line += ", ";
      fmt::print(stdout, "{0}\n", line);
      line = name;
    }
    first = false;
  }
  fmt::print(stdout, "{0}\n\n", line);
}

int printLibraryLicense(std::string const& name) {
  for (auto const& dependency : get3rdPartyDependencies()) {
    if (name != dependency.name) continue;
    // A second text part, when present, is printed right after the first with nothing between
    // them.
    if (dependency.licenseText2 != nullptr) {
      fmt::print(stdout, "{0}{1}\n\n", unindent(dependency.licenseText, kStoredIndent),
                 unindent(dependency.licenseText2, kStoredIndent));
    } else {
      fmt::print(stdout, "{0}\n\n", unindent(dependency.licenseText, kStoredIndent));
    }
    return 0;
  }
  fmt::print(stdout, "No library with name {0} found.\n", name);
  return 1;
}

}  // namespace

LicenseCommand::LicenseCommand() : Command("license") {}

LicenseCommand::~LicenseCommand() = default;

void LicenseCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Show licenses of 3rd party libraries used in this project.");
  parser.add_argument("--list").help("List all 3rd party libraries used in this project.").flag();
  parser.add_argument("--library").help("Name of the library to show license for.");
  program.add_subparser(parser);
}

int LicenseCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_license");
  if (parser.get<bool>("--list")) {
    printLibraryNames();
    return 0;
  }
  auto const library = parser.present("--library");
  if (!library) {
    fmt::print(stdout, "{0}\n\n", unindent(corvaneLicense, kStoredIndent));
    return 0;
  }
  return printLibraryLicense(*library);
}

// Copies text line by line and drops exactly width leading spaces from every line after the first,
// but only from lines that start with at least that many. With width 8, a line of ten spaces
// followed by "MIT" keeps two spaces, while a line with four spaces keeps all four.
std::string unindent(std::string_view text, std::size_t width) {
  std::string result;
  result.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t const lineBreak = text.find('\n', position);
    if (lineBreak == std::string_view::npos) {
      result.append(text.substr(position));
      break;
    }
    result.append(text.substr(position, lineBreak + 1 - position));
    position = lineBreak + 1;
    std::size_t const spaces = text.find_first_not_of(' ', position);
    // When the rest of the text is all spaces, the count runs to the end of the text.
    std::size_t const available =
        (spaces == std::string_view::npos ? text.size() : spaces) - position;
    if (available >= width) position += width;
  }
  return result;
}

}  // namespace corvane::cli
