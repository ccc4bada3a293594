/*
 * Turns JV trees into YAML text by walking them in writeNode and feeding libyaml's emitter one
 * event per stream, document, collection and scalar. Impl holds the emitter and one reusable
 * event, and its write handler appends each emitted chunk to `output`, or passes it to the sink
 * that beginSequence set. A string gets double quotes whenever its plain form could be read as
 * something else, by YAML 1.1 or 1.2 readers or by this library's own reader. Numbers are written
 * in a form that YAML 1.1 readers also take for numbers. write emits one whole stream per call,
 * while beginSequence, writeItem and endSequence spread one top-level sequence over several calls,
 * in that order.
 */
#include "corvane/jv/yaml_writer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include <yaml.h>

#include "corvane/foundation/regex.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "text_size.h"

namespace corvane::jv {

namespace {

// libyaml's event initializers take non-const yaml_char_t pointers. Only const is cast away here,
// and the text is passed through unchanged.
yaml_char_t* tag(char const* text) {
  return reinterpret_cast<yaml_char_t*>(const_cast<char*>(text));
}

// Uses data() without needing a terminating NUL, because scalar() always passes the length
// alongside.
yaml_char_t* bytes(std::string_view text) {
  return reinterpret_cast<yaml_char_t*>(const_cast<char*>(text.data()));
}

// Plain words that a YAML 1.1 or 1.2 core reader takes for a null, a boolean, a merge key or the
// 1.1 value key.
bool isReservedWord(std::string_view text) {
  // The longest words ("false", "FALSE") have five characters, so any longer text returns false
  // without searching the table.
  static constexpr std::array<std::string_view, 28> kWords = {
      "~",  "null", "Null", "NULL", "y",    "Y",    "yes",  "Yes",   "YES",   "n",
      "N",  "no",   "No",   "NO",   "true", "True", "TRUE", "false", "False", "FALSE",
      "on", "On",   "ON",   "off",  "Off",  "OFF",  "=",    "<<"};
  return text.size() <= 5 && std::find(kWords.begin(), kWords.end(), text) != kWords.end();
}

// What YAML 1.1 and 1.2 core readers resolve as integers, floats or dates: signs, digits with
// underscores (or commas, which some 1.1 readers allow), sexagesimal parts, exponents, "0b", "0o"
// and "0x" forms, ".inf", ".nan" and a date at the start. Broader than any one reader on purpose:
// an extra pair of quotes never changes a string.
bool looksResolvable(std::string_view text) {
  // Static, so the pattern is compiled once and shared by every call.
  static corvane::Regex const kNumberOrDate(
      "^(?:[-+]?(?:[0-9][0-9_,]*(?::[0-5]?[0-9])*(?:\\.[0-9_]*)?(?:[eE][-+]?[0-9]+)?"
      "|\\.[0-9_]+(?:[eE][-+]?[0-9]+)?|0b[01_,]+|0o[0-7_]+|0x[0-9a-fA-F_,]+"
      "|\\.(?:inf|Inf|INF|nan|NaN|NAN))"
      "|[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}(?:[Tt \\t].*)?)$");
  // Callers must pass non-empty text (yamlNeedsQuotes checks this first). The first character
  // after an optional sign must be a digit or '.', or the regex is skipped: "abc" returns here,
  // "-.5" goes on to match. A lone "+" gives first == size and returns false.
  std::size_t const first = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (first >= text.size()) return false;
  char const c = text[first];
  if (!((c >= '0' && c <= '9') || c == '.')) return false;
  return kNumberOrDate.matches(text);
}

// Number text that YAML 1.1 readers also read as a number: they want a point in the mantissa and a
// sign on the exponent ("1e+21" would be a string to them).
std::string yamlNumberText(number::Number const& value) {
  // Worked example: "1e21" has its exponent at 1, and text[2] is '2', so '+' is inserted, giving
  // "1e+21". Then ".0" goes in before the 'e', giving "1.0e+21". Text with a signed exponent and a
  // point, such as "2.5e-7", comes back unchanged.
  std::string text = value.shortestString();
  std::size_t const exponent = text.find_first_of("eE");
  if (exponent == std::string::npos) return text;
  if (exponent + 1 < text.size() && text[exponent + 1] != '-' && text[exponent + 1] != '+')
    text.insert(exponent + 1, 1, '+');
  if (text.find('.') == std::string::npos) text.insert(exponent, ".0");
  return text;
}

}  // namespace

// The cheapest checks run first. Empty text is quoted because YAML core readers resolve an empty
// plain scalar to null.
bool yamlNeedsQuotes(std::string_view text) {
  if (text.empty() || isReservedWord(text)) return true;
  // A plain scalar cannot start with '#' (a comment) or '*' (an alias).
  if (text[0] == '#' || text[0] == '*') return true;
  if (looksResolvable(text)) return true;
  // Anything our own reader would take for a number (its grammar starts with a sign or a digit).
  char const first = text[0];
  // Catches texts outside the regex that resolvePlain in the reader would still turn into a
  // number. Without the quotes, such a string would come back as a Number.
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    return number::Number::parse(std::string_view(text)).has_value();
  }
  return false;
}

struct YAMLWriter::Impl {
  yaml_emitter_t emitter{};
  // Reused for every event: each emit step initializes it and then hands it to yaml_emitter_emit.
  yaml_event_t event{};
  // Zero selects flow styles and leaves the emitter's indent as it was (see setIndentSize).
  std::size_t indentSize = 2;
  // Gives the key order for each object. It stays empty until a write or beginSequence installs a
  // default, and once set it is kept for later writes.
  PropertyFactory propertyFactory;
  std::string output;
  Sink sink;  // when set, the text goes there instead of into `output`

  // Called by libyaml with each chunk of emitted text. Returning 1 tells the emitter the write
  // succeeded. A set sink takes precedence over `output`.
  static int writeHandler(void* data, unsigned char* buffer, size_t size) {
    Impl* const impl = static_cast<Impl*>(data);
    std::string_view const text(reinterpret_cast<char const*>(buffer), size);
    if (impl->sink) {
      impl->sink(text);
    } else {
      impl->output.append(text);
    }
    return 1;
  }

  // `initialised` is the initializer's result, which is 0 on failure. The two messages say which
  // of the two steps failed.
  void emit(int initialised, char const* initMessage, char const* emitMessage) {
    if (initialised == 0) throw std::runtime_error(initMessage);
    if (yaml_emitter_emit(&emitter, &event) == 0) throw std::runtime_error(emitMessage);
  }

  // Both implicit flags are 1, so the emitter may leave the tag out of the text. The chosen style
  // then decides how the value is written.
  void scalar(char const* tagName, std::string_view value, yaml_scalar_style_t style,
              char const* initMessage, char const* emitMessage) {
    emit(yaml_scalar_event_initialize(&event, nullptr, tag(tagName), bytes(value),
                                      static_cast<int>(value.size()), 1, 1, style),
         initMessage, emitMessage);
  }

  // Indent size 0 gives flow style, such as "[1, 2]" on one line, instead of one "- " item per
  // line.
  yaml_sequence_style_t sequenceStyle() const {
    return indentSize == 0 ? YAML_FLOW_SEQUENCE_STYLE : YAML_BLOCK_SEQUENCE_STYLE;
  }
  yaml_mapping_style_t mappingStyle() const {
    return indentSize == 0 ? YAML_FLOW_MAPPING_STYLE : YAML_BLOCK_MAPPING_STYLE;
  }

  void emitStreamStart() {
    emit(yaml_stream_start_event_initialize(&event, YAML_UTF8_ENCODING),
         "Failed to initialize stream start event", "Failed to emit stream start event");
  }
  void emitStreamEnd() {
    emit(yaml_stream_end_event_initialize(&event), "Failed to initialize stream end event",
         "Failed to emit stream end event");
  }
  // The implicit flag is 1, so no "---" marker is written. Likewise, emitDocumentEnd writes no
  // "..." marker.
  void emitDocumentStart() {
    emit(yaml_document_start_event_initialize(&event, nullptr, nullptr, nullptr, 1),
         "Failed to initialize document start event", "Failed to emit document start event");
  }
  void emitDocumentEnd() {
    emit(yaml_document_end_event_initialize(&event, 1), "Failed to initialize document end event",
         "Failed to emit document end event");
  }
  void emitNull() {
    static std::string const kNull = "null";
    scalar("tag:yaml.org,2002:null", kNull, YAML_PLAIN_SCALAR_STYLE,
           "Failed to initialize null scalar event", "Failed to emit null scalar event");
  }
  void emitBoolean(bool value) {
    static std::string const kTrue = "true";
    static std::string const kFalse = "false";
    scalar("tag:yaml.org,2002:bool", value ? kTrue : kFalse, YAML_PLAIN_SCALAR_STYLE,
           "Failed to initialize boolean scalar event", "Failed to emit boolean scalar event");
  }
  void emitNumber(number::Number const& value) {
    // YAML has no text for them that reads back as a number in every reader.
    if (value.isNaN() || value.isInfinity()) throw std::runtime_error("InvalidNumber");
    scalar(value.isInteger() ? "tag:yaml.org,2002:int" : "tag:yaml.org,2002:float",
           yamlNumberText(value), YAML_PLAIN_SCALAR_STYLE,
           "Failed to initialize number scalar event", "Failed to emit number scalar event");
  }
  // Keys take the same quoting as values: a key 200 written plain would come back as a number.
  void emitString(std::string_view value) {
    // The replaced text goes through the same quoting check as any other string.
    if (hasLoneSurrogate(value)) {
      emitString(replaceLoneSurrogates(value));
      return;
    }
    // YAML_ANY_SCALAR_STYLE leaves the choice to libyaml, which writes plain where allowed and
    // picks a quoted or block style otherwise.
    scalar("tag:yaml.org,2002:str", value,
           yamlNeedsQuotes(value) ? YAML_DOUBLE_QUOTED_SCALAR_STYLE : YAML_ANY_SCALAR_STYLE,
           "Failed to initialize string scalar event", "Failed to emit string scalar event");
  }
  void emitObjectKey(std::string_view key) { emitString(key); }
  void emitArrayStart() {
    emit(yaml_sequence_start_event_initialize(&event, nullptr, tag("tag:yaml.org,2002:seq"), 1,
                                              sequenceStyle()),
         "Failed to initialize sequence start event", "Failed to emit sequence start event");
  }
  void emitArrayEnd() {
    emit(yaml_sequence_end_event_initialize(&event), "Failed to initialize sequence end event",
         "Failed to emit sequence end event");
  }
  void emitObjectStart() {
    emit(yaml_mapping_start_event_initialize(&event, nullptr, tag("tag:yaml.org,2002:map"), 1,
                                             mappingStyle()),
         "Failed to initialize mapping start event", "Failed to emit mapping start event");
  }
  void emitObjectEnd() {
    emit(yaml_mapping_end_event_initialize(&event), "Failed to initialize mapping end event",
         "Failed to emit mapping end event");
  }
};

// Indent 2 matches the default indentSize. Unicode 1 writes non-ASCII characters as they are, not
// as escapes. Width -1 turns off line folding. The write handler gets the Impl as its data
// pointer.
YAMLWriter::YAMLWriter() : impl_(std::make_unique<Impl>()) {
  if (yaml_emitter_initialize(&impl_->emitter) == 0)
    throw std::runtime_error("Failed to initialize emitter");
  yaml_emitter_set_indent(&impl_->emitter, 2);
  yaml_emitter_set_output(&impl_->emitter, &Impl::writeHandler, impl_.get());
  yaml_emitter_set_unicode(&impl_->emitter, 1);
  yaml_emitter_set_width(&impl_->emitter, -1);
}

// The emitter owns (and has released) every event passed to it.
YAMLWriter::~YAMLWriter() { yaml_emitter_delete(&impl_->emitter); }

// A size of 0 only switches to flow styles; the emitter keeps its previous indent.
void YAMLWriter::setIndentSize(std::size_t size) {
  impl_->indentSize = size;
  if (size != 0) yaml_emitter_set_indent(&impl_->emitter, static_cast<int>(size));
}

void YAMLWriter::setPropertyFactory(PropertyFactory factory) {
  impl_->propertyFactory = std::move(factory);
}

void YAMLWriter::write(JVDoc const& document) {
  // By default, objects follow the document's own property factory, so a read document keeps its
  // key order.
  if (!impl_->propertyFactory) impl_->propertyFactory = documentPropertyFactory(document);
  if (document.root() != nullptr) {
    // Reserves the estimated size up front; nothing is reserved when the document has no root.
    impl_->output.reserve(impl_->output.size() + textSizeToReserve(document, impl_->indentSize));
  }
  impl_->emitStreamStart();
  impl_->emitDocumentStart();
  writeNode(document.root());
  impl_->emitDocumentEnd();
  impl_->emitStreamEnd();
}

void YAMLWriter::write(JV const* node) {
  // A bare node has no document to take a key order from, so the sorted-properties factory is the
  // default.
  if (!impl_->propertyFactory) impl_->propertyFactory = defaultSortedPropertiesFactory;
  impl_->output.reserve(impl_->output.size() + estimateTextSize(node, impl_->indentSize));
  impl_->emitStreamStart();
  impl_->emitDocumentStart();
  writeNode(node);
  impl_->emitDocumentEnd();
  impl_->emitStreamEnd();
}

void YAMLWriter::beginSequence(Sink sink) {
  // Set before any event is emitted, so all text, the stream start included, goes to the sink and
  // none to `output`.
  impl_->sink = std::move(sink);
  if (!impl_->propertyFactory) impl_->propertyFactory = defaultSortedPropertiesFactory;
  impl_->emitStreamStart();
  impl_->emitDocumentStart();
  impl_->emitArrayStart();
}

// Each item becomes one entry of the sequence opened by beginSequence; call only between it and
// endSequence.
void YAMLWriter::writeItem(JV const* node) { writeNode(node); }

void YAMLWriter::endSequence() {
  impl_->emitArrayEnd();
  impl_->emitDocumentEnd();
  impl_->emitStreamEnd();
}

// Holds only what was written without a sink.
std::string const& YAMLWriter::toString() const { return impl_->output; }

std::string& YAMLWriter::output() { return impl_->output; }

void YAMLWriter::writeNode(JV const* node) {
  // A valueless node emits no event at all.
  if (node->isValueless()) return;
  switch (node->type()) {
    case JV::Type::Null:
      impl_->emitNull();
      return;
    case JV::Type::Boolean:
      impl_->emitBoolean(node->booleanValue());
      return;
    case JV::Type::Number:
      impl_->emitNumber(node->numberValue());
      return;
    case JV::Type::String:
      impl_->emitString(node->stringValue());
      return;
    case JV::Type::Array:
      impl_->emitArrayStart();
      for (JV const* item : node->arrayValue()) writeNode(item);
      impl_->emitArrayEnd();
      return;
    case JV::Type::Object: {
      impl_->emitObjectStart();
      // Keys come in the factory's order, and each key is followed by its value, written
      // recursively.
      SortedProperties const properties = impl_->propertyFactory(node);
      for (std::size_t i = 0; i < properties.size(); ++i) {
        std::string const& key = properties.keys()[i];
        impl_->emitObjectKey(key);
        writeNode(node->property(key));
      }
      impl_->emitObjectEnd();
      return;
    }
  }
}

}  // namespace corvane::jv
