#pragma once

// Writing a value tree as block-style YAML text in memory. Strings the reader would not read back
// as the same string are double-quoted.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "corvane/jv/iter.h"

namespace corvane::jv {

class JV;
class JVDoc;

class YAMLWriter {
 public:
  YAMLWriter();
  ~YAMLWriter();
  YAMLWriter(YAMLWriter const&) = delete;
  YAMLWriter& operator=(YAMLWriter const&) = delete;

  // 0 writes flow style.
  void setIndentSize(std::size_t size);
  void setPropertyFactory(PropertyFactory factory);

  void write(JVDoc const& document);
  void write(JV const* node);

  // A top-level sequence written item by item, in the layout write() gives the whole sequence,
  // its text handed to `sink` as the emitter makes it (toString() then stays empty). Without a
  // property factory the keys go in byte order.
  using Sink = std::function<void(std::string_view)>;
  void beginSequence(Sink sink);
  void writeItem(JV const* node);
  void endSequence();

  std::string const& toString() const;
  // The text written so far, for the caller to take.
  std::string& output();

 private:
  void writeNode(JV const* node);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// True for strings, keys included, that must be double-quoted so that reading them back, with our
// reader or any YAML 1.1 or 1.2 core reader, gives the same string.
bool yamlNeedsQuotes(std::string_view text);

}  // namespace corvane::jv
