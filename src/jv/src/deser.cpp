/*
 * Reads and writes documents as JSON or YAML from files, streams and strings, taking the format
 * from the options or else from the file's extension. Reading hands the text to the JSON or YAML
 * reader; a stream read given a loader then replaces each lone "$ref" object with a copy of the
 * document the loader returns. Writing renders the whole text in memory with the matching writer,
 * ordering keys by the given property factory or else by the document's own. A file is written
 * whole through a replacement file, and a JSON depth refusal becomes an error naming the file and
 * the depth.
 */
#include "corvane/jv/deser.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/descriptor.h"
#include "corvane/foundation/read_to_end.h"
#include "corvane/foundation/replacement_file.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/yaml_reader.h"
#include "corvane/jv/yaml_writer.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::jv {

namespace {

// Appended rather than concatenated: g++ 12 warns falsely (-Wrestrict) on a literal plus a string.
std::string withPath(char const* prefix, std::filesystem::path const& path) {
  std::string message(prefix);
  message += path.string();
  return message;
}

[[noreturn]] void badFormat() { corvane::unreachable("unknown file format", __FILE__, __LINE__); }

// Replaces every object whose only member is "$ref" by a copy of the document the loader gives for
// it.
void resolveReferences(JVDoc& document, DocumentLoader const& loader) {
  // Replacements wait until the walk ends, so the walk never enters loaded content: a "$ref"
  // inside a loaded document stays as it is.
  std::map<JV*, std::unique_ptr<JVDoc>> loaded;
  std::vector<JV*> pending{document.root()};
  while (!pending.empty()) {
    JV* node = pending.back();
    pending.pop_back();
    if (node->isValueless()) continue;
    if (node->isArray()) {
      auto const& items = node->arrayValue();
      // Pushed in reverse so that popping from the back visits items in document order.
      for (auto it = items.rbegin(); it != items.rend(); ++it) pending.push_back(*it);
    } else if (node->isObject()) {
      auto const& members = node->objectValue();
      // An object holding "$ref" alongside any other member is walked as an ordinary object.
      if (members.size() == 1 && members.begin()->first == "$ref") {
        // The loader is called once for each such node, and its result may be null.
        loaded[node] = loader(std::string(node->stringPropertyValue("$ref")));
        continue;
      }
      for (auto it = members.rbegin(); it != members.rend(); ++it) pending.push_back(it->second);
    }
  }
  for (auto& [node, target] : loaded) {
    // A null document or one without a root leaves the "$ref" object as it was.
    if (target == nullptr || target->root() == nullptr) continue;
    node->removeProperty("$ref");
    target->root()->cloneTo(node);
  }
}

std::string produce(JVDoc const& document, FileFormat format, std::uint32_t indentSize,
                    PropertyFactory factory) {
  // The switch covers both formats; control reaches badFormat only for a value outside them.
  switch (format) {
    case FileFormat::JSON: {
      JSONWriter writer;
      writer.setIndentSize(indentSize);
      writer.setPropertyFactory(std::move(factory));
      writer.write(document);
      // Moving the writer's buffer out avoids copying the whole text.
      return std::move(writer.output());
    }
    case FileFormat::YAML: {
      YAMLWriter writer;
      writer.setIndentSize(indentSize);
      writer.setPropertyFactory(std::move(factory));
      writer.write(document);
      return std::move(writer.output());
    }
  }
  badFormat();
}

// How many objects and arrays the deepest value lies in, counting the root. Walked with a stack
// of its own: a document read from YAML may nest deeper than recursion should go.
std::size_t nestingDepth(JV const* root) {
  std::size_t deepest = 0;
  // The root counts as depth 1 and only objects and arrays raise the maximum: {"a":[1]} gives 1
  // for the object and 2 for the array, so 2.
  std::vector<std::pair<JV const*, std::size_t>> pending{{root, 1}};
  while (!pending.empty()) {
    auto const [node, depth] = pending.back();
    pending.pop_back();
    // Null and valueless nodes add no depth.
    if (node == nullptr || node->isValueless()) continue;
    if (node->isArray()) {
      deepest = std::max(deepest, depth);
      for (JV const* item : node->arrayValue()) pending.emplace_back(item, depth + 1);
    } else if (node->isObject()) {
      deepest = std::max(deepest, depth);
      for (auto const& [key, member] : node->objectValue()) pending.emplace_back(member, depth + 1);
    }
  }
  return deepest;
}

// The JSON writer's bare status names neither the file nor the nesting that it refuses.
std::string produceForFile(JVDoc const& document, std::filesystem::path const& path,
                           FileFormat format, std::uint32_t indentSize, PropertyFactory factory) {
  try {
    return produce(document, format, indentSize, std::move(factory));
  } catch (JSONWriterError const& error) {
    // Any other writer failure is rethrown unchanged.
    if (error.status() != JSONWriterError::Status::MaxDepthExceeded) throw;
    throw tooDeepForJson(document.root(), path);
  }
}

}  // namespace

// With `enclosing` 3 and a value nesting 2 deep, the text reads "nests objects and arrays 5 levels
// deep"; the limit quoted is kMaxDepth - 1.
std::string tooDeepForJsonReason(JV const* value, std::size_t enclosing) {
  std::string reason = "nests objects and arrays ";
  reason += std::to_string(enclosing + nestingDepth(value));
  reason += " levels deep, and the JSON writer allows at most ";
  reason += std::to_string(JSONWriter::kMaxDepth - 1);
  return reason;
}

std::runtime_error tooDeepForJson(JV const* value, std::filesystem::path const& path,
                                  std::size_t enclosing) {
  std::string message = withPath("Cannot write ", path);
  message += " as JSON: the document ";
  message += tooDeepForJsonReason(value, enclosing);
  return std::runtime_error(message);
}

namespace {

std::unique_ptr<JVDoc> readText(std::string const& text, FileFormat format,
                                std::string_view sourceName = {}) {
  switch (format) {
    case FileFormat::JSON:
      return readJsonText(text, sourceName);
    case FileFormat::YAML:
      return readYamlText(text, sourceName);
  }
  badFormat();
}

}  // namespace

std::optional<FileFormat> guessFormat(std::filesystem::path const& path) {
  // The extension is compared in lower case, so "CONFIG.YML" reads as YAML; a path with no known
  // extension gives no format.
  std::string const extension = corvane::asciiToLower(path.extension().string());
  if (extension == ".json") return FileFormat::JSON;
  if (extension == ".yaml" || extension == ".yml") return FileFormat::YAML;
  return std::nullopt;
}

char const* extensionForFormat(FileFormat format) {
  switch (format) {
    case FileFormat::JSON:
      return ".json";
    case FileFormat::YAML:
      return ".yaml";
  }
  badFormat();
}

std::unique_ptr<JVDoc> readStream(std::istream& input, StreamReadOptions const& options) {
  std::unique_ptr<JVDoc> document;
  switch (options.format) {
    case FileFormat::JSON:
      document = readJsonStream(input);
      break;
    case FileFormat::YAML:
      document = readYamlStream(input);
      break;
    default:
      badFormat();
  }
  // References are resolved only when a loader is given and the document has a root.
  if (options.loader && document != nullptr && document->root() != nullptr) {
    resolveReferences(*document, options.loader);
  }
  return document;
}

std::unique_ptr<JVDoc> readStream(std::istream& input, FileFormat format) {
  return readStream(input, StreamReadOptions{format, {}});
}

std::unique_ptr<JVDoc> readString(std::string const& text, StreamReadOptions const& options) {
  // Without a loader the text goes straight to a reader; with one it is wrapped in a string stream
  // so readStream can resolve references.
  if (!options.loader) return readText(text, options.format);
  std::istringstream input(text);
  return readStream(input, options);
}

std::unique_ptr<JVDoc> readString(std::string const& text, FileFormat format) {
  return readText(text, format);
}

std::pair<std::unique_ptr<JVDoc>, FileFormat> readFileAndFormat(std::filesystem::path const& path,
                                                                FileReadOptions const& options) {
  // A directory opens as a stream on Linux, and its size would be read as a huge length.
  std::error_code error;
  // The error_code form makes a failed status check return false instead of throwing, so such
  // paths go on to the open below.
  if (std::filesystem::is_directory(path, error)) {
    std::string message = withPath("Cannot open file: ", path);
    message += " (it is a directory)";
    throw std::runtime_error(message);
  }
  Descriptor const file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) throw std::runtime_error(withPath("Cannot open file: ", path));
  // An explicit format wins over the extension; it is checked after opening, so a missing file
  // reports "Cannot open file" first.
  std::optional<FileFormat> const format = options.format ? options.format : guessFormat(path);
  if (!format) throw std::runtime_error(withPath("Unsupported file format: ", path));
  // By chunks to its end, whatever size it reports: a FIFO reports none, a device may never end.
  std::string const text = readToEnd(file.get(), path.string());
  // The path is passed as the source name, so reader errors name the file.
  return {readText(text, *format, path.string()), *format};
}

std::pair<std::unique_ptr<JVDoc>, FileFormat> readFileAndFormat(std::filesystem::path const& path) {
  return readFileAndFormat(path, FileReadOptions{});
}

std::unique_ptr<JVDoc> readFile(std::filesystem::path const& path, FileReadOptions const& options) {
  // The span covers opening, reading and parsing, and ends when this function returns.
  auto const span = corvane::telemetry::startSpan("jvReadFile");  // ends when released
  return readFileAndFormat(path, options).first;
}

std::unique_ptr<JVDoc> readFile(std::filesystem::path const& path) {
  return readFileAndFormat(path).first;
}

void writeStream(JVDoc const& document, std::ostream& output, StreamWriteOptions const& options) {
  // Without a factory of its own, the keys follow the order the document records.
  PropertyFactory factory =
      options.propertyFactory ? options.propertyFactory : documentPropertyFactory(document);
  output << produce(document, options.format, options.indentSize, std::move(factory));
}

void writeStream(JVDoc const& document, std::ostream& output, FileFormat format) {
  // The short overload writes with an indent of 2 and the document's key order.
  writeStream(document, output, StreamWriteOptions{format, 2, {}});
}

void writeString(JVDoc const& document, std::string& output, StreamWriteOptions const& options) {
  // Unlike writeStream and writeFile, this passes the options' factory as it is, with no fallback
  // to the document's order.
  output = produce(document, options.format, options.indentSize, options.propertyFactory);
}

void writeString(JVDoc const& document, std::string& output, FileFormat format) {
  writeString(document, output, StreamWriteOptions{format, 2, {}});
}

void writeFile(JVDoc const& document, std::filesystem::path const& path,
               FileWriteOptions const& options) {
  std::optional<FileFormat> const format = options.format ? options.format : guessFormat(path);
  if (!format) throw std::runtime_error(withPath("Unsupported file format: ", path));
  PropertyFactory factory =
      options.propertyFactory ? options.propertyFactory : documentPropertyFactory(document);
  // Rendered before the file is touched, so a refused document leaves any existing file unchanged,
  // and a depth refusal names this path.
  std::string const text =
      produceForFile(document, path, *format, options.indentSize, std::move(factory));
  writeFileAtomically(path, text);
}

void writeFile(JVDoc const& document, std::filesystem::path const& path) {
  writeFile(document, path, FileWriteOptions{});
}

void writeFileAtomically(std::filesystem::path const& path, std::string const& text) {
  // The text becomes the file's content only at commit, after it has been appended whole.
  ReplacementFile file(path);
  file.append(text);
  file.commit();
}

}  // namespace corvane::jv
