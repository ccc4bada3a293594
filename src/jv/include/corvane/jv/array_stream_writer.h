#pragma once

// A top-level array written item by item, in the layout writeString gives the whole array
// (indentation 2, object keys in byte order), its text handed on as it is made: an array of any
// length is written without holding its items or its text.

#include <functional>
#include <memory>
#include <string_view>

#include "corvane/jv/file_format.h"

namespace corvane::jv {

class JV;

class ArrayStreamWriter {
 public:
  using Sink = std::function<void(std::string_view)>;

  ArrayStreamWriter(FileFormat format, Sink sink);
  ~ArrayStreamWriter();
  ArrayStreamWriter(ArrayStreamWriter const&) = delete;
  ArrayStreamWriter& operator=(ArrayStreamWriter const&) = delete;

  void add(JV const& item);
  // Closes the array; at least one item must have been added.
  void finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::jv
