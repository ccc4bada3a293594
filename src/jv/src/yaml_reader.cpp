#include "corvane/jv/yaml_reader.h"

#include <istream>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <yaml.h>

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

struct Open {
  JV* node;  // owned through the tree once attached; the bottom element is owned by `root`
  bool keyPending = false;
  std::string anchor;
  std::vector<std::string> keys;  // source order; the last one is the pending key
  Pos keyPos;                     // where the pending key stands, for a repeated key's error
};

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

}  // namespace

struct YAMLReader::Impl {
  explicit Impl(YAMLReader const& owner) : reader(owner) {}

  YAMLReader const& reader;  // for its located failure
  yaml_parser_t parser{};
  std::unique_ptr<JVDoc> result;

  // State of one read.
  std::unique_ptr<JVDoc> current;
  std::unique_ptr<JV> root;
  std::vector<Open> stack;
  std::unordered_map<std::string, JV const*> anchors;  // completed anchored nodes
  std::unordered_map<std::string, std::string>
      anchorTexts;  // the text of anchored scalars, for keys
  std::size_t aliasNodes = 0;

  void handle(yaml_event_t const& event);
  [[noreturn]] void fail(yaml_event_t const& event, std::string_view cause) const {
    reader.fail(positionOf(event.start_mark), cause);
  }
  // Only the three lower-case literals and texts in the number grammar are not strings.
  JV* resolvePlain(yaml_event_t const& event, std::string_view text) const;
  void addKey(yaml_event_t const& event, std::string key);
  void attach(JV* value, char const* anchor);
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

void YAMLReader::Impl::addKey(yaml_event_t const& event, std::string key) {
  Open& top = stack.back();
  top.keys.push_back(std::move(key));
  top.keyPos = positionOf(event.start_mark);
  top.keyPending = true;
}

void YAMLReader::Impl::resetDocumentState() {
  stack.clear();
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
  // Every node was linked to its container as it was attached.
  if (root != nullptr) JVAccess::adoptLinkedRoot(*current, root.release());
  result = std::move(current);
  resetDocumentState();
}

// Places a finished value: as the root, under the pending key, or at the end of the open sequence.
void YAMLReader::Impl::attach(JV* value, char const* anchor) {
  if (anchor != nullptr) anchors[anchor] = value;
  if (stack.empty()) {
    root.reset(value);
    return;
  }
  Open& top = stack.back();
  JVAccess::setParent(value, top.node);
  if (top.node->isArray()) {
    top.node->add(value);
    return;
  }
  auto& members = top.node->objectValue();
  if (!members.try_emplace(top.keys.back(), value).second) {
    // A key met twice would lose one of its values on a rewrite.
    delete value;
    reader.fail(top.keyPos, fmt::format("Duplicate key '{}'", top.keys.back()));
  }
  top.keyPending = false;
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
    case YAML_SEQUENCE_START_EVENT: {
      if (current == nullptr) fail(event, "content outside a document");
      // A collection in the key position of a mapping cannot become a string key.
      if (!stack.empty() && stack.back().node->isObject() && !stack.back().keyPending)
        fail(event, "a mapping or sequence as a key is not supported");
      if (stack.size() >= static_cast<std::size_t>(kMaxYamlDepth))
        fail(event, fmt::format("nesting deeper than {} levels", kMaxYamlDepth));
      bool const mapping = event.type == YAML_MAPPING_START_EVENT;
      auto node = std::make_unique<JV>();
      if (mapping) {
        node->setObject();
      } else {
        node->setArray();
      }
      Pos const at = positionOf(event.start_mark);
      JVDoc::addPos(node.get(), at.line, at.column);
      char const* anchor = mapping
                               ? reinterpret_cast<char const*>(event.data.mapping_start.anchor)
                               : reinterpret_cast<char const*>(event.data.sequence_start.anchor);
      JV* raw = node.release();
      // Attached at once (owned by the tree); the anchor is recorded when the collection ends.
      attach(raw, nullptr);
      stack.push_back(Open{raw, false, anchor != nullptr ? anchor : "", {}, Pos::invalid()});
      return;
    }
    case YAML_MAPPING_END_EVENT:
    case YAML_SEQUENCE_END_EVENT: {
      if (stack.empty()) fail(event, "end of a collection that was not opened");
      Open finished = std::move(stack.back());
      stack.pop_back();
      if (finished.node->isObject() && finished.keyPending) fail(event, "a key without a value");
      if (!finished.keys.empty()) current->setPropOrder(finished.node, std::move(finished.keys));
      if (!finished.anchor.empty()) anchors[finished.anchor] = finished.node;
      return;
    }
    case YAML_SCALAR_EVENT: {
      if (current == nullptr) fail(event, "content outside a document");
      std::string_view const text(reinterpret_cast<char const*>(event.data.scalar.value),
                                  event.data.scalar.length);
      char const* anchor = reinterpret_cast<char const*>(event.data.scalar.anchor);
      if (!stack.empty() && stack.back().node->isObject() && !stack.back().keyPending) {
        addKey(event, std::string(text));
        if (anchor != nullptr) anchorTexts[anchor] = std::string(text);
        return;
      }
      JV* value = event.data.scalar.quoted_implicit ? new JV(text) : resolvePlain(event, text);
      if (anchor != nullptr) anchorTexts[anchor] = std::string(text);
      attach(value, anchor);
      return;
    }
    case YAML_ALIAS_EVENT: {
      if (current == nullptr) fail(event, "content outside a document");
      std::string const name(reinterpret_cast<char const*>(event.data.alias.anchor));
      auto const found = anchors.find(name);
      if (!stack.empty() && stack.back().node->isObject() && !stack.back().keyPending) {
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
      JV* copy = found->second->clone();
      copyKeyOrders(*current, found->second, copy);
      current->buildPointers(copy);
      attach(copy, nullptr);
      return;
    }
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
  while (true) {
    yaml_event_t event;
    if (yaml_parser_parse(&impl_->parser, &event) == 0) {
      impl_->current.reset();
      impl_->resetDocumentState();
      failParsing(text);
    }
    yaml_event_type_t const type = event.type;
    try {
      impl_->handle(event);
    } catch (...) {
      yaml_event_delete(&event);
      impl_->current.reset();
      impl_->resetDocumentState();
      throw;
    }
    yaml_event_delete(&event);
    if (type == YAML_STREAM_END_EVENT) break;
  }
  impl_->resetDocumentState();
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
