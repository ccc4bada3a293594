#include "corvane/jv/json_writer.h"

#include <iterator>

#include <fmt/format.h>

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "member_order.h"
#include "text_size.h"

namespace corvane::jv {

namespace {

// Bits of options_, each set or cleared by its own setter.
constexpr std::uint32_t kEscapeSolidus = 16;
constexpr std::uint32_t kValidateUtf8 = 8;
constexpr std::uint32_t kReplaceLoneSurrogates = 32;

// Bytes written as escapes: control bytes, quote, backslash and (in the second table) slash; and
// 0xED, which may start a lone surrogate kept from a "\\u" escape (written back as that escape).
constexpr std::array<bool, 256> kNeedsEscape = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = true;
  table['"'] = true;
  table['\\'] = true;
  table[0xED] = true;
  return table;
}();

// True when the 0xED at i has two more bytes after it and the next byte lies in 0xA0–0xBF, the
// range that makes a three-byte sequence encode U+D800–U+DFFF.
bool isLoneSurrogateAt(std::string_view value, std::size_t i) {
  return i + 2 < value.size() && (static_cast<unsigned char>(value[i + 1]) & 0xE0) == 0xA0;
}
constexpr std::array<bool, 256> kNeedsEscapeWithSolidus = [] {
  std::array<bool, 256> table = kNeedsEscape;
  table['/'] = true;
  return table;
}();

}  // namespace

std::size_t escapedSize(std::string_view value) {
  std::size_t size = value.size();
  for (std::size_t i = 0; i < value.size(); ++i) {
    unsigned char const c = static_cast<unsigned char>(value[i]);
    if (!kNeedsEscape[c]) continue;
    if (c == 0xED) {
      // A lone surrogate's three bytes are written as one six-byte escape.
      if (!isLoneSurrogateAt(value, i)) continue;
      size += 3;
      i += 2;
      continue;
    }
    bool const shortEscape =
        c == '"' || c == '\\' || c == '\b' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
    size += shortEscape ? 1 : 5;
  }
  return size;
}

char const* JSONWriterError::what() const noexcept {
  switch (status_) {
    case Status::KeyMustBeStrings:
      return "KeyMustBeStrings";
    case Status::MaxDepthExceeded:
      return "MaxDepthExceeded";
    case Status::InErrorState:
      return "InErrorState";
    case Status::GenerationComplete:
      return "GenerationComplete";
    case Status::InvalidNumber:
      return "InvalidNumber";
    case Status::InvalidString:
      return "InvalidString";
  }
  // Reached only for a status value outside the listed ones.
  return "<unknown>";
}

// Writes two uppercase hex digits with no terminator: 0x1F gives '1' and 'F'.
void charToHex(unsigned char byte, char* buffer) {
  static char const kDigits[] = "0123456789ABCDEF";
  buffer[0] = kDigits[byte >> 4];
  buffer[1] = kDigits[byte & 0x0F];
}

// Every depth starts in stateStart, so the first token at each level gets no separator.
JSONWriter::JSONWriter() { states_.fill(State::stateStart); }

// Zero means compact output: insertSep, insertWhitespace, finalNewline and the container methods
// then write no spaces or newlines.
void JSONWriter::setIndentSize(std::size_t size) {
  indentSize_ = size;
  indent_.assign(size, ' ');
}

void JSONWriter::setValidateUTF8(bool on) {
  options_ = on ? (options_ | kValidateUtf8) : (options_ & ~kValidateUtf8);
}

void JSONWriter::setEscapeSolidus(bool on) {
  options_ = on ? (options_ | kEscapeSolidus) : (options_ & ~kEscapeSolidus);
}

void JSONWriter::setReplaceLoneSurrogates(bool on) {
  options_ = on ? (options_ | kReplaceLoneSurrogates) : (options_ & ~kReplaceLoneSurrogates);
}

void JSONWriter::setPropertyFactory(PropertyFactory factory) {
  propertyFactory_ = std::move(factory);
}

void JSONWriter::write(JVDoc const& document) {
  // The size estimate is reserved only when there is a root. A large reserve here lets write(node,
  // document) skip its own estimate.
  if (document.root() != nullptr) {
    output_.reserve(output_.size() + textSizeToReserve(document, indentSize_));
  }
  write(document.root(), document);
}

void JSONWriter::write(JV const* node) {
  // Installs the default factory before delegating, so the empty document below never binds the
  // document-order path. The factory stays set for later writes.
  if (!propertyFactory_) propertyFactory_ = defaultSortedPropertiesFactory;
  JVDoc const empty;
  write(node, empty);
}

// Without a factory of its own, the writer follows the document's recorded key order.
void JSONWriter::write(JV const* node, JVDoc const& document) {
  // Only a writer with no factory yet binds here, so the first document written this way fixes the
  // key order for later writes and must stay alive while the writer is used. levels_ gets one
  // member list per depth, so a nested object's list never overwrites the list its parent is still
  // iterating.
  if (!propertyFactory_) {
    propertyFactory_ = documentPropertyFactory(document);
    documentOrder_ = &document;
    memberOrder_ = std::make_shared<MemberOrder>();
    levels_.resize(kMaxDepth + 1);
  }
  // A capacity of 4096 or more is taken as already reserved, for example by write(JVDoc).
  if (output_.capacity() < 4096) output_.reserve(estimateTextSize(node, indentSize_));
  writeNode(node);
}

void JSONWriter::writeNode(JV const* node) {
  if (node->isValueless()) corvane::unreachable("valueless node", __FILE__, __LINE__);
  switch (node->type()) {
    case JV::Type::Null:
      writeNull();
      return;
    case JV::Type::Boolean:
      writeBoolean(node->booleanValue());
      return;
    case JV::Type::Number:
      writeNumber(node->numberValue());
      return;
    case JV::Type::String:
      writeString(node->stringValue());
      return;
    case JV::Type::Array:
      writeArrayStart();
      for (JV const* item : node->arrayValue()) writeNode(item);
      writeArrayEnd();
      return;
    case JV::Type::Object: {
      writeObjectStart();
      if (documentOrder_ != nullptr) {
        // writeObjectStart has just raised depth_, so this object's members go into its own
        // level's list.
        auto& members = levels_[depth_];
        memberOrder_->order(node, documentOrder_->propOrder(node), members);
        for (auto const& [key, child] : members) {
          writeString(*key);
          writeNode(child);
        }
        writeObjectEnd();
        return;
      }
      // Keys come in the factory's order, and each value is looked up again by its key.
      SortedProperties const properties = propertyFactory_(node);
      for (std::size_t i = 0; i < properties.size(); ++i) {
        std::string const& key = properties.keys()[i];
        writeString(key);
        writeNode(node->property(key));
      }
      writeObjectEnd();
      return;
    }
  }
  corvane::unreachable("unknown node type", __FILE__, __LINE__);
}

void JSONWriter::ensureValidState() const {
  State const s = states_[depth_];
  if (s == State::stateComplete) throw JSONWriterError(JSONWriterError::Status::GenerationComplete);
  if (s == State::stateError) throw JSONWriterError(JSONWriterError::Status::InErrorState);
}

// In an object that is waiting for a key, only strings may come. writeString does not call this
// check, so a string in that position becomes the key.
void JSONWriter::ensureNotKey() const {
  State const s = states_[depth_];
  if (s == State::stateMapStart || s == State::stateMapKey) {
    throw JSONWriterError(JSONWriterError::Status::KeyMustBeStrings);
  }
}

// stateMapVal means a key was just written, so ':' follows. stateMapKey (a value is done and the
// next key is due) and stateInArray both mean a previous item exists, so ',' follows. The start
// states write nothing.
void JSONWriter::insertSep() {
  State const s = states_[depth_];
  if (s == State::stateMapVal) {
    output_.push_back(':');
    if (indentSize_ != 0) output_.push_back(' ');
  } else if (s == State::stateMapKey || s == State::stateInArray) {
    output_.push_back(',');
    if (indentSize_ != 0) output_.push_back('\n');
  }
}

// Indents by indentSize_ spaces per level (an indent of 2 at depth 3 gives 6 spaces), except for a
// value right after its key, which stays on the key's line.
void JSONWriter::insertWhitespace() {
  if (indentSize_ == 0 || states_[depth_] == State::stateMapVal) return;
  output_.append(indentSize_ * depth_, ' ');
}

// Advances the current level after one token. A key moves an object to stateMapVal, its value
// moves it back to stateMapKey, the first array item gives stateInArray, and a top-level value
// completes the document.
void JSONWriter::appendedAtom() {
  State& s = states_[depth_];
  switch (s) {
    case State::stateStart:
      s = State::stateComplete;
      break;
    case State::stateMapStart:
    case State::stateMapKey:
      s = State::stateMapVal;
      break;
    case State::stateArrayStart:
      s = State::stateInArray;
      break;
    case State::stateMapVal:
      s = State::stateMapKey;
      break;
    default:
      break;
  }
}

void JSONWriter::finalNewline() {
  // Only the end of the top-level value gets a trailing newline, and only when indenting.
  if (indentSize_ != 0 && states_[depth_] == State::stateComplete) output_.push_back('\n');
}

void JSONWriter::incrementDepth() {
  // Throws before depth_ could reach kMaxDepth, so depth_ always stays below it.
  if (depth_ + 1 >= kMaxDepth) throw JSONWriterError(JSONWriterError::Status::MaxDepthExceeded);
  ++depth_;
}

void JSONWriter::decrementDepth() {
  // An end call with no open container throws instead of taking depth_ below zero.
  if (depth_ == 0) throw JSONWriterError(JSONWriterError::Status::GenerationComplete);
  --depth_;
}

void JSONWriter::writeNull() {
  ensureValidState();
  ensureNotKey();
  insertSep();
  insertWhitespace();
  output_ += "null";
  appendedAtom();
  finalNewline();
}

void JSONWriter::writeBoolean(bool value) {
  ensureValidState();
  ensureNotKey();
  insertSep();
  insertWhitespace();
  output_ += value ? "true" : "false";
  appendedAtom();
  finalNewline();
}

void JSONWriter::writeNumber(number::Number const& value) {
  ensureValidState();
  ensureNotKey();
  // Rejected before any separator is written, so output_ is left unchanged.
  if (value.isNaN() || value.isInfinity())
    throw JSONWriterError(JSONWriterError::Status::InvalidNumber);
  insertSep();
  insertWhitespace();
  output_ += value.shortestString();
  appendedAtom();
  finalNewline();
}

void JSONWriter::appendEscaped(std::string_view value) {
  auto const& needsEscape =
      (options_ & kEscapeSolidus) != 0 ? kNeedsEscapeWithSolidus : kNeedsEscape;
  // Unescaped runs are copied in one append each; runStart marks the first byte not yet copied.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    unsigned char const c = static_cast<unsigned char>(value[i]);
    if (!needsEscape[c]) continue;
    // An 0xED that does not start a surrogate (U+D000–U+D7FF) is valid text and stays in the run.
    if (c == 0xED && !isLoneSurrogateAt(value, i)) continue;
    output_.append(value, runStart, i - runStart);
    runStart = i + 1;
    switch (c) {
      case 0xED: {
        // U+FFFD replaces all three bytes when this option is set.
        if ((options_ & kReplaceLoneSurrogates) != 0) {
          output_ += "\xEF\xBF\xBD";
          i += 2;
          runStart = i + 1;
          break;
        }
        unsigned const codePoint = 0xD000u |
                                   ((static_cast<unsigned char>(value[i + 1]) & 0x3Fu) << 6) |
                                   (static_cast<unsigned char>(value[i + 2]) & 0x3Fu);
        fmt::format_to(std::back_inserter(output_), "\\u{:04x}", codePoint);
        i += 2;
        runStart = i + 1;
        break;
      }
      case '\b':
        output_ += "\\b";
        break;
      case '\t':
        output_ += "\\t";
        break;
      case '\n':
        output_ += "\\n";
        break;
      case '\f':
        output_ += "\\f";
        break;
      case '\r':
        output_ += "\\r";
        break;
      case '"':
        output_ += "\\\"";
        break;
      case '\\':
        output_ += "\\\\";
        break;
      case '/':
        output_ += "\\/";
        break;
      default: {
        char hex[2];
        charToHex(c, hex);
        output_ += "\\u00";
        output_.append(hex, 2);
      }
    }
  }
  output_.append(value, runStart, value.size() - runStart);
}

void JSONWriter::writeString(std::string_view value) {
  // There is no ensureNotKey here: the same call writes both keys and string values, and
  // appendedAtom tells them apart by the state.
  ensureValidState();
  insertSep();
  insertWhitespace();
  output_.push_back('"');
  appendEscaped(value);
  output_.push_back('"');
  appendedAtom();
  finalNewline();
}

void JSONWriter::writeArrayStart() {
  ensureValidState();
  ensureNotKey();
  insertSep();
  insertWhitespace();
  // The separator and indentation belong to the parent level, so they come before the depth is
  // raised; the new level then starts in stateArrayStart.
  incrementDepth();
  states_[depth_] = State::stateArrayStart;
  output_.push_back('[');
  if (indentSize_ != 0) output_.push_back('\n');
}

void JSONWriter::writeArrayEnd() {
  ensureValidState();
  // Depth drops first, so appendedAtom advances the parent and counts the whole array as one
  // value. appendedAtom also runs before insertWhitespace: in {"a": [1]} the parent moves from
  // stateMapVal to stateMapKey, so the ']' is indented instead of being treated as a value after a
  // key.
  decrementDepth();
  if (indentSize_ != 0) output_.push_back('\n');
  appendedAtom();
  insertWhitespace();
  output_.push_back(']');
  finalNewline();
}

void JSONWriter::writeObjectStart() {
  ensureValidState();
  ensureNotKey();
  insertSep();
  insertWhitespace();
  incrementDepth();
  states_[depth_] = State::stateMapStart;
  output_.push_back('{');
  if (indentSize_ != 0) output_.push_back('\n');
}

void JSONWriter::writeObjectEnd() {
  ensureValidState();
  // Same order of steps as writeArrayEnd, for the same reasons.
  decrementDepth();
  if (indentSize_ != 0) output_.push_back('\n');
  appendedAtom();
  insertWhitespace();
  output_.push_back('}');
  finalNewline();
}

}  // namespace corvane::jv
