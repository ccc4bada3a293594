#pragma once

// Writing a value tree as JSON text in memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/jv/iter.h"
#include "corvane/jv/jv_string.h"

namespace number {
class Number;
}

namespace corvane::jv {

class JV;
class JVDoc;
class MemberOrder;

class JSONWriterError : public std::exception {
 public:
  enum class Status : std::int32_t {
    KeyMustBeStrings = 1,
    MaxDepthExceeded = 2,
    InErrorState = 3,
    GenerationComplete = 4,
    InvalidNumber = 5,
    InvalidString = 6,
  };
  explicit JSONWriterError(Status status) : status_(status) {}
  char const* what() const noexcept override;
  Status status() const { return status_; }

 private:
  Status status_;
};

class JSONWriter {
 public:
  enum class State : std::int32_t {
    stateStart = 0,
    stateMapStart = 1,
    stateMapKey = 2,
    stateMapVal = 3,
    stateArrayStart = 4,
    stateInArray = 5,
    stateComplete = 6,
    stateError = 7,
  };
  static constexpr std::uint32_t kMaxDepth = 128;

  JSONWriter();

  void setIndentSize(std::size_t size);
  void setValidateUTF8(bool on);
  void setEscapeSolidus(bool on);
  // Reports want every character readable: a lone surrogate kept from a "\\u" escape is written as
  // U+FFFD instead of as that escape.
  void setReplaceLoneSurrogates(bool on);
  void setPropertyFactory(PropertyFactory factory);

  // A writer writes one top-level value.
  void write(JVDoc const& document);
  void write(JV const* node);
  void write(JV const* node, JVDoc const& document);

  void writeNull();
  void writeBoolean(bool value);
  void writeNumber(number::Number const& value);
  void writeString(std::string_view value);
  void writeArrayStart();
  void writeArrayEnd();
  void writeObjectStart();
  void writeObjectEnd();

  std::string const& output() const { return output_; }
  std::string& output() { return output_; }
  std::string const& toString() const { return output_; }

 private:
  void writeNode(JV const* node);
  void insertSep();
  void insertWhitespace();
  void appendedAtom();
  void finalNewline();
  void incrementDepth();
  void decrementDepth();
  void ensureValidState() const;
  void ensureNotKey() const;
  void appendEscaped(std::string_view value);

  std::uint32_t options_ = 0;
  std::uint32_t depth_ = 0;
  std::size_t indentSize_ = 2;
  std::string indent_ = "  ";
  std::array<State, kMaxDepth> states_{};
  std::string output_;
  PropertyFactory propertyFactory_;
  // Without a factory of its own, a document is written in its key order through this
  // allocation-free path instead of one SortedProperties per object.
  JVDoc const* documentOrder_ = nullptr;
  std::shared_ptr<MemberOrder> memberOrder_;
  std::vector<std::vector<std::pair<JVString const*, JV const*>>> levels_;
};

// The byte's two upper-case hexadecimal digits.
void charToHex(unsigned char byte, char* buffer);

// How many bytes a writer with the default options writes for a text, quotes left out: the text
// with its escapes.
std::size_t escapedSize(std::string_view value);

}  // namespace corvane::jv
