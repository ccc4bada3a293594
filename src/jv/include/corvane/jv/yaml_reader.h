#pragma once

// Reading YAML text into a document: the last document of a stream; plain null, true, false and
// texts in the number grammar are not strings; aliases stand for copies of their anchored nodes.

#include <iosfwd>
#include <memory>
#include <string_view>

#include "corvane/jv/jv_doc.h"

namespace corvane::jv {

inline constexpr int kMaxYamlDepth = 1000;
inline constexpr std::size_t kMaxYamlAliasNodes = 1000000;

class YAMLReader {
 public:
  // `sourceName` (usually the file name) is named in errors; it must outlive the reader.
  explicit YAMLReader(std::string_view sourceName = {});
  ~YAMLReader();
  YAMLReader(YAMLReader const&) = delete;
  YAMLReader& operator=(YAMLReader const&) = delete;

  // Fails with std::runtime_error "Failed to parse YAML: <source>:<line>:<column>: <cause>", lines
  // and columns counted from 1 (the "<source>:" part left out without a source name): libyaml's
  // problem, a key repeated in one mapping, a number the number type cannot hold.
  void read(std::istream& input);
  // The same over text held in memory (not copied; it must outlive the call).
  void read(std::string_view text);
  std::unique_ptr<JVDoc> result();

 private:
  void parse(std::string_view text);
  [[noreturn]] void failParsing(std::string_view text) const;
  [[noreturn]] void fail(Pos at, std::string_view cause) const;

  std::string_view sourceName_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// An empty pointer when the stream holds no document.
std::unique_ptr<JVDoc> readYamlStream(std::istream& input, std::string_view sourceName = {});
std::unique_ptr<JVDoc> readYamlText(std::string_view text, std::string_view sourceName = {});

}  // namespace corvane::jv
