#include "corvane/jv/yaml_reader.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <yaml.h>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"
#include "jv_access.h"
#include "number_range.h"
#include "read_all.h"

namespace corvane::jv {

namespace {

// Lines and columns from 1, as the JSON reader counts them (libyaml counts from 0).
Pos positionOf(yaml_mark_t const& mark) {
  auto clamp = [](std::size_t value) {
    return value >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(value + 1);
  };
  return Pos{clamp(mark.line), clamp(mark.column)};
}

// The position of a byte offset, counted as libyaml counts: CR, LF and CR LF end a line, and
// columns count characters.
Pos positionOfOffset(std::string_view text, std::size_t offset) {
  yaml_mark_t mark{};
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    char const c = text[i];
    if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++mark.line;
      mark.column = 0;
    } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++mark.column;
    }
  }
  return positionOf(mark);
}

}  // namespace

void YAMLReader::fail(Pos at, std::string_view cause) const {
  if (sourceName_.empty()) {
    throw std::runtime_error(
        fmt::format("Failed to parse YAML: {}:{}: {}", at.line, at.column, cause));
  }
  throw std::runtime_error(
      fmt::format("Failed to parse YAML: {}:{}:{}: {}", sourceName_, at.line, at.column, cause));
}

namespace {

// Nodes in a subtree and its height, counting no further than `budget` nodes.
std::pair<std::size_t, int> measure(JV const* node, std::size_t budget) {
  std::size_t count = 0;
  int height = 0;
  std::vector<std::pair<JV const*, int>> pending{{node, 1}};
  while (!pending.empty() && count <= budget) {
    auto [current, level] = pending.back();
    pending.pop_back();
    ++count;
    height = std::max(height, level);
    if (current->isArray()) {
      for (JV const* item : current->arrayValue()) pending.emplace_back(item, level + 1);
    } else if (current->isObject()) {
      for (auto const& member : current->objectValue())
        pending.emplace_back(member.second, level + 1);
    }
  }
  return {count, height};
}

// A copy made for an alias keeps the key order of the anchored objects.
void copyKeyOrders(JVDoc& document, JV const* source, JV const* copy) {
  std::vector<std::pair<JV const*, JV const*>> pending{{source, copy}};
  while (!pending.empty()) {
    auto [from, to] = pending.back();
    pending.pop_back();
    if (from->isArray()) {
      auto const& a = from->arrayValue();
      auto const& b = to->arrayValue();
      for (std::size_t i = 0; i < a.size(); ++i) pending.emplace_back(a[i], b[i]);
    } else if (from->isObject()) {
      auto const& order = document.propOrder(from);
      if (!order.empty()) document.addProps(to, order);
      for (auto const& [key, value] : from->objectValue())
        pending.emplace_back(value, to->property(key));
    }
  }
}

// An open collection. Its finished values (and a mapping's keys) wait on the reader's shared stacks
// until it closes; then it takes them in one exact-size step.
struct Frame {
  JV* node;  // owned by the frame until it closes
  bool isObject;
  bool keyPending;
  std::size_t valuesStart;
  std::size_t keysStart;
  std::string anchor;  // recorded when the collection closes
};

}  // namespace

// Repeated keys are found when their mapping closes, by its sort. A failure before that first
// reports the earliest repeated key of the open mappings, so that errors come as if each key had
// been checked when its value was placed.
struct YAMLReader::Impl {
  explicit Impl(YAMLReader const& owner) : reader(owner) {}
  ~Impl() { resetDocumentState(); }
  Impl(Impl const&) = delete;
  Impl& operator=(Impl const&) = delete;

  YAMLReader const& reader;  // for its located failure
  yaml_parser_t parser{};
  std::unique_ptr<JVDoc> result;

  // State of one read.
  std::unique_ptr<JVDoc> current;
  std::unique_ptr<JV> root;
  std::vector<Frame> stack;
  std::vector<JV*> values;              // finished values not yet taken by their collection (owned)
  std::vector<JVString> keys;           // keys of the open mappings, in source order
  std::vector<Pos> keyPositions;        // where each of `keys` stands, for a repeated key's error
  std::vector<std::uint32_t> keyOrder;  // scratch of the closing mapping
  std::unordered_map<std::string, JV const*> anchors;  // completed anchored nodes
  std::unordered_map<std::string, std::string>
      anchorTexts;  // the text of anchored scalars, for keys
  std::size_t aliasNodes = 0;

  void handle(yaml_event_t const& event);
  [[noreturn]] void fail(yaml_event_t const& event, std::string_view cause) const {
    failOnRepeatedKey();
    reader.fail(positionOf(event.start_mark), cause);
  }
  void failOnRepeatedKey() const;
  bool inKeyPosition() const {
    return !stack.empty() && stack.back().isObject && !stack.back().keyPending;
  }
  // Only the three lower-case literals and texts in the number grammar are not strings.
  JV* resolvePlain(yaml_event_t const& event, std::string_view text) const;
  void addKey(yaml_event_t const& event, std::string_view key);
  void attach(std::unique_ptr<JV> value, char const* anchor);
  void openCollection(yaml_event_t const& event);
  void closeCollection(yaml_event_t const& event);
  void takeMembers(Frame const& frame);
  void scalar(yaml_event_t const& event);
  void alias(yaml_event_t const& event);
  void documentStart();
  void documentEnd();
  void resetDocumentState();
};

JV* YAMLReader::Impl::resolvePlain(yaml_event_t const& event, std::string_view text) const {
  if (text == "null") return new JV();
  if (text == "true") return new JV(true);
  if (text == "false") return new JV(false);
  if (!text.empty()) {
    char const first = text[0];
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
      if (auto number = number::Number::parse(text)) {
        if (!holdsLiteral(*number, text))
          fail(event, fmt::format("number out of range: {}", literalForMessage(text)));
        return new JV(std::move(*number));
      }
    }
  }
  return new JV(text);
}

void YAMLReader::Impl::addKey(yaml_event_t const& event, std::string_view key) {
  keys.emplace_back(key);
  keyPositions.push_back(positionOf(event.start_mark));
  stack.back().keyPending = true;
}

// The first key, in source order, that an earlier key of its open mapping repeats; the pending key
// (whose value is still being read) does not count yet.
void YAMLReader::Impl::failOnRepeatedKey() const {
  std::unordered_set<std::string_view> seen;
  for (std::size_t level = 0; level < stack.size(); ++level) {
    Frame const& frame = stack[level];
    if (!frame.isObject) continue;
    std::size_t end = level + 1 < stack.size() ? stack[level + 1].keysStart : keys.size();
    if (level + 1 == stack.size() && frame.keyPending) --end;
    seen.clear();
    for (std::size_t i = frame.keysStart; i < end; ++i) {
      if (!seen.insert(keys[i]).second)
        reader.fail(keyPositions[i],
                    fmt::format("Duplicate key '{}'", escapeControlCharacters(keys[i])));
    }
  }
}

void YAMLReader::Impl::resetDocumentState() {
  for (Frame const& frame : stack) delete frame.node;
  stack.clear();
  for (JV* value : values) delete value;
  values.clear();
  keys.clear();
  keyPositions.clear();
  root.reset();
  anchors.clear();
  anchorTexts.clear();
  aliasNodes = 0;
}

void YAMLReader::Impl::documentStart() {
  resetDocumentState();
  current = std::make_unique<JVDoc>();
}

void YAMLReader::Impl::documentEnd() {
  if (current == nullptr) return;
  // Every node was linked to its collection as it was placed.
  if (root != nullptr) JVAccess::adoptLinkedRoot(*current, root.release());
  result = std::move(current);
  resetDocumentState();
}

// A finished value's place: the root, or the end of the open collection (under the pending key in a
// mapping).
void YAMLReader::Impl::attach(std::unique_ptr<JV> value, char const* anchor) {
  if (anchor != nullptr) anchors[anchor] = value.get();
  if (stack.empty()) {
    root = std::move(value);
    return;
  }
  JVAccess::setParent(value.get(), stack.back().node);
  values.push_back(value.get());
  value.release();
  stack.back().keyPending = false;
}

void YAMLReader::Impl::openCollection(yaml_event_t const& event) {
  if (current == nullptr) fail(event, "content outside a document");
  // A collection in the key position of a mapping cannot become a string key.
  if (inKeyPosition()) fail(event, "a mapping or sequence as a key is not supported");
  if (stack.size() >= static_cast<std::size_t>(kMaxYamlDepth))
    fail(event, fmt::format("nesting deeper than {} levels", kMaxYamlDepth));
  bool const mapping = event.type == YAML_MAPPING_START_EVENT;
  std::unique_ptr<JV> node =
      mapping ? std::make_unique<JV>(JV::Object) : std::make_unique<JV>(JV::Array);
  Pos const at = positionOf(event.start_mark);
  JVDoc::addPos(node.get(), at.line, at.column);
  if (!stack.empty()) {
    JVAccess::setParent(node.get(), stack.back().node);
    stack.back().keyPending = false;
  }
  auto const* anchor = mapping ? event.data.mapping_start.anchor : event.data.sequence_start.anchor;
  stack.push_back(Frame{node.get(), mapping, false, values.size(), keys.size(),
                        anchor != nullptr ? reinterpret_cast<char const*>(anchor) : ""});
  node.release();
}

// A mapping's members in source order with their key order beside them, refused when a key
// repeats; the source order is the recorded order, so no key is stored twice.
void YAMLReader::Impl::takeMembers(Frame const& frame) {
  JVMembers::Storage entries;
  entries.reserve(keys.size() - frame.keysStart);
  auto value = values.begin() + static_cast<std::ptrdiff_t>(frame.valuesStart);
  for (std::size_t key = frame.keysStart; key < keys.size(); ++key, ++value)
    entries.push_back(JVMembers::Entry{{std::move(keys[key]), *value}, 0});
  if (!JVMembers::orderByKey(entries, keyOrder)) {
    // Back on the stack, where the report of the first repeated key looks for them.
    for (std::size_t i = 0; i < entries.size(); ++i)
      keys[frame.keysStart + i] = std::move(entries[i].member.first);
    failOnRepeatedKey();
    corvane::unreachable("a repeated key not found again", __FILE__, __LINE__);
  }
  // Last, as it cannot fail: until here the values are the stack's to release.
  std::get<JV::ObjectValue>(JVAccess::value(frame.node)).adoptRead(std::move(entries));
}

void YAMLReader::Impl::closeCollection(yaml_event_t const& event) {
  if (stack.empty()) fail(event, "end of a collection that was not opened");
  Frame& frame = stack.back();
  if (frame.isObject && frame.keyPending) fail(event, "a key without a value");
  auto const firstValue = values.begin() + static_cast<std::ptrdiff_t>(frame.valuesStart);
  if (frame.isObject) {
    takeMembers(frame);
    keys.resize(frame.keysStart);
    keyPositions.resize(frame.keysStart);
  } else {
    std::get<JV::ArrayValue>(JVAccess::value(frame.node)).assign(firstValue, values.end());
  }
  values.erase(firstValue, values.end());
  JV* node = frame.node;
  if (!frame.anchor.empty()) anchors[frame.anchor] = node;
  // The frame owns the node until its place holds it.
  if (stack.size() == 1) {
    root.reset(node);
  } else {
    values.push_back(node);  // linked to its collection when it opened
  }
  stack.pop_back();
}

void YAMLReader::Impl::scalar(yaml_event_t const& event) {
  if (current == nullptr) fail(event, "content outside a document");
  std::string_view const text(reinterpret_cast<char const*>(event.data.scalar.value),
                              event.data.scalar.length);
  char const* anchor = reinterpret_cast<char const*>(event.data.scalar.anchor);
  if (inKeyPosition()) {
    addKey(event, text);
    if (anchor != nullptr) anchorTexts[anchor] = std::string(text);
    return;
  }
  std::unique_ptr<JV> value(event.data.scalar.quoted_implicit ? new JV(text)
                                                              : resolvePlain(event, text));
  if (anchor != nullptr) anchorTexts[anchor] = std::string(text);
  attach(std::move(value), anchor);
}

void YAMLReader::Impl::alias(yaml_event_t const& event) {
  if (current == nullptr) fail(event, "content outside a document");
  std::string const name(reinterpret_cast<char const*>(event.data.alias.anchor));
  auto const found = anchors.find(name);
  if (inKeyPosition()) {
    // An alias as a key stands for the anchored scalar's text.
    auto const text = anchorTexts.find(name);
    if (text == anchorTexts.end() || found == anchors.end())
      fail(event, fmt::format("alias '{}' names no scalar", name));
    addKey(event, text->second);
    return;
  }
  // Unknown anchors and anchors of collections still open (a node containing itself) fail.
  if (found == anchors.end()) fail(event, fmt::format("unknown anchor '{}'", name));
  auto const [count, height] = measure(found->second, kMaxYamlAliasNodes - aliasNodes);
  aliasNodes += count;
  if (aliasNodes > kMaxYamlAliasNodes)
    fail(event, fmt::format("aliases expand to more than {} nodes", kMaxYamlAliasNodes));
  if (stack.size() + static_cast<std::size_t>(height) > static_cast<std::size_t>(kMaxYamlDepth))
    fail(event, fmt::format("nesting deeper than {} levels", kMaxYamlDepth));
  std::unique_ptr<JV> copy(found->second->clone());
  copyKeyOrders(*current, found->second, copy.get());
  current->buildPointers(copy.get());
  attach(std::move(copy), nullptr);
}

void YAMLReader::Impl::handle(yaml_event_t const& event) {
  switch (event.type) {
    case YAML_STREAM_START_EVENT:
    case YAML_STREAM_END_EVENT:
    case YAML_NO_EVENT:
      return;
    case YAML_DOCUMENT_START_EVENT:
      documentStart();
      return;
    case YAML_DOCUMENT_END_EVENT:
      documentEnd();
      return;
    case YAML_MAPPING_START_EVENT:
    case YAML_SEQUENCE_START_EVENT:
      openCollection(event);
      return;
    case YAML_MAPPING_END_EVENT:
    case YAML_SEQUENCE_END_EVENT:
      closeCollection(event);
      return;
    case YAML_SCALAR_EVENT:
      scalar(event);
      return;
    case YAML_ALIAS_EVENT:
      alias(event);
      return;
  }
}

YAMLReader::YAMLReader(std::string_view sourceName)
    : sourceName_(sourceName), impl_(std::make_unique<Impl>(*this)) {
  if (yaml_parser_initialize(&impl_->parser) == 0)
    throw std::runtime_error("Failed to initialize parser");
}

YAMLReader::~YAMLReader() { yaml_parser_delete(&impl_->parser); }

void YAMLReader::read(std::istream& input) {
  // Whole, so that an encoding error's byte offset can be turned into a line and column.
  std::string const text = readAll(input);
  read(text);
}

void YAMLReader::read(std::string_view text) {
  yaml_parser_set_input_string(&impl_->parser, reinterpret_cast<unsigned char const*>(text.data()),
                               text.size());
  parse(text);
}

void YAMLReader::failParsing(std::string_view text) const {
  yaml_parser_t const& parser = impl_->parser;
  std::string cause = parser.problem != nullptr ? parser.problem : "unreadable text";
  if (parser.error == YAML_READER_ERROR) {
    // The reader reports a byte offset and the offending value instead of a mark.
    if (parser.problem_value != -1) cause += fmt::format(" (0x{:02X})", parser.problem_value);
    fail(positionOfOffset(text, parser.problem_offset), cause);
  }
  if (parser.context != nullptr) {
    cause += ' ';
    cause += parser.context;
  }
  fail(positionOf(parser.problem_mark), cause);
}

void YAMLReader::parse(std::string_view text) {
  Impl& impl = *impl_;
  try {
    while (true) {
      yaml_event_t event;
      if (yaml_parser_parse(&impl.parser, &event) == 0) {
        impl.failOnRepeatedKey();
        failParsing(text);
      }
      yaml_event_type_t const type = event.type;
      try {
        impl.handle(event);
      } catch (...) {
        yaml_event_delete(&event);
        throw;
      }
      yaml_event_delete(&event);
      if (type == YAML_STREAM_END_EVENT) break;
    }
  } catch (...) {
    impl.current.reset();
    impl.resetDocumentState();
    throw;
  }
  impl.resetDocumentState();
}

std::unique_ptr<JVDoc> YAMLReader::result() { return std::move(impl_->result); }

std::unique_ptr<JVDoc> readYamlStream(std::istream& input, std::string_view sourceName) {
  YAMLReader reader(sourceName);
  reader.read(input);
  return reader.result();
}

std::unique_ptr<JVDoc> readYamlText(std::string_view text, std::string_view sourceName) {
  YAMLReader reader(sourceName);
  reader.read(text);
  return reader.result();
}

}  // namespace corvane::jv
