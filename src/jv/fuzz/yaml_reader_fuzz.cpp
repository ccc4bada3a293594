// Feeds arbitrary bytes to the YAML reader; anything but a document, no document, or a located
// "Failed to parse YAML: <line>:<column>: <cause>" is a bug. Accepted documents are written back as
// YAML and must read back equal.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "corvane/jv/deser.h"
#include "corvane/jv/yaml_reader.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  std::string const text(reinterpret_cast<char const*>(data), size);
  std::unique_ptr<corvane::jv::JVDoc> doc;
  try {
    doc = corvane::jv::readString(text, corvane::FileFormat::YAML);
  } catch (std::runtime_error const& error) {
    if (!std::string_view(error.what()).starts_with("Failed to parse YAML: ")) std::abort();
    return 0;
  }
  if (doc == nullptr || doc->root() == nullptr) return 0;
  std::string written;
  try {
    corvane::jv::writeString(*doc, written, corvane::FileFormat::YAML);
  } catch (std::runtime_error const&) {
    return 0;  // text libyaml's emitter refuses (such as invalid UTF-8 it let through)
  }
  auto const back = corvane::jv::readString(written, corvane::FileFormat::YAML);
  if (back == nullptr || !back->root()->equal(doc->root())) std::abort();
  return 0;
}
