#include "corvane/cli/commands/format.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "corvane/cli/config_file.h"
#include "corvane/foundation/replaceable_file.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi_format/formatter.h"
#include "corvane/telemetry/telemetry.h"
#include "keep_until_exit.h"
#include "load_config.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

struct Input {
  std::unique_ptr<jv::JVDoc> document;
  FileFormat format;
};

Input readInput(fs::path const& path) {
  auto const span = telemetry::getSpanScope("read");
  auto [document, format] = jv::readFileAndFormat(path);
  // An empty YAML file holds no document: there is nothing that could be written in its place.
  if (document == nullptr || document->root() == nullptr) {
    throw std::runtime_error(fmt::format("No document found in file: {}", path.string()));
  }
  return Input{std::move(document), format};
}

// The failures a user can fix before anything is written: a missing folder, a folder (or a device)
// where the file should go, or no permission. The write itself replaces the target with a new file,
// which must never happen to anything but a regular file, and would otherwise report these as
// errors about its temporary file.
void writeDocument(openapi_format::Formatter const& formatter, jv::JVDoc const& document,
                   fs::path const& path, FileFormat format) {
  checkReplaceableFile(path);
  formatter.processToFile(&document, path, format);
}

// A name that cannot be looked up (one too long, a loop of links) names no folder either.
bool isFolder(std::string const& path) {
  std::error_code unreadable;
  return fs::is_directory(path, unreadable);
}

void formatToOutput(openapi_format::Formatter const& formatter,
                    std::vector<std::string> const& files, std::string const& output) {
  if (files.size() > 1) {
    throw std::runtime_error("Only one input file is allowed when using --output.");
  }
  // Checked before the input is even read, so a rejected name never creates or empties a file.
  std::optional<FileFormat> const outputFormat = jv::guessFormat(output);
  if (!outputFormat) {
    throw std::runtime_error(fmt::format("Unknown file format: {} ({})", output,
                                         isFolder(output)
                                             ? "--output names a folder; it takes a file name "
                                               "ending in .json, .yaml or .yml"
                                             : "--output takes a file name ending in .json, .yaml "
                                               "or .yml"));
  }
  Input input = readInput(files.front());
  writeDocument(formatter, *input.document, output, *outputFormat);
  keepUntilExit(std::move(input.document));
}

// In place when the format stays, else beside the input with the target format's extension. Gives
// back the document read.
std::unique_ptr<jv::JVDoc> formatBeside(openapi_format::Formatter const& formatter,
                                        std::string const& file) {
  Input input = readInput(file);
  FileFormat const target = formatter.config.format.value_or(input.format);
  fs::path output(file);
  if (target != input.format) output.replace_extension(jv::extensionForFormat(target));
  writeDocument(formatter, *input.document, output, target);
  return std::move(input.document);
}

}  // namespace

FormatCommand::FormatCommand() : Command("format") {}

FormatCommand::~FormatCommand() = default;

void FormatCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Format one or more OpenAPI files.");
  parser.add_argument("--config")
      .help("Path to the configuration file.")
      .metavar("CONFIG")
      .nargs(argparse::NArgs::optional);
  parser.add_argument("--output")
      .help(
          "Path to the output file, written as JSON or YAML as its extension says (.json, .yaml "
          "or .yml); takes one input file.")
      .metavar("OUTPUT");
  parser.add_argument("files")
      .help("Path to OpenAPI files to format.")
      .metavar("FILES")
      .nargs(argparse::NArgs::at_least_one)
      .append();
  program.add_subparser(parser);
}

int FormatCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_format");
  openapi_format::Formatter formatter;
  ConfigFile configFile;
  if (auto const configPath = parser.present("--config")) {
    loadConfig(configFile, *configPath);
    applyCommandConfig(configFile, "format",
                       [&formatter](jv::JV const* section) { formatter.setConfig(section); });
  } else {
    formatter.setDefaultConfig();
  }
  auto const files = parser.get<std::vector<std::string>>("files");
  if (auto const output = parser.present("--output")) {
    formatToOutput(formatter, files, *output);
    return 0;
  }
  std::unique_ptr<jv::JVDoc> document;
  for (auto const& file : files) {
    document.reset();  // each document is freed before the next is read, all but the last
    document = formatBeside(formatter, file);
  }
  keepUntilExit(std::move(document));
  return 0;
}

}  // namespace corvane::cli
