/*
 * Renders parsed templates into an output string by walking their node lists, while each node
 * calls back into the Renderer for shared state: the inheritance chain, the stack of active
 * blocks, the loop frames and the set variables. renderTemplate starts the chain with the root
 * template. An extends node appends its parent to chain_ and renders that parent in place. Each
 * block then renders the body from the first template in the chain that defines it, and super()
 * resumes that search one level further on. Errors are thrown as RenderError, with line and column
 * taken from the template currently being rendered.
 */
#include "renderer.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

namespace corvane::tpl::detail {
namespace {

// The 24-byte buffer holds any 64-bit value (at most 20 digits plus a sign), so result.ptr marks
// the end of the written digits.
void appendInteger(std::string& out, auto value) {
  char buffer[24];
  auto const result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Unescaped runs are copied with one append each, so "a<b" appends "a", then "&lt;", and the final
// append after the loop adds "b".
void appendHtmlEscaped(std::string& out, std::string_view text) {
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view replacement;
    switch (text[i]) {
      case '&':
        replacement = "&amp;";
        break;
      case '<':
        replacement = "&lt;";
        break;
      case '>':
        replacement = "&gt;";
        break;
      case '"':
        replacement = "&#34;";
        break;
      case '\'':
        replacement = "&#39;";
        break;
      default:
        continue;
    }
    out.append(text.substr(runStart, i - runStart));
    out.append(replacement);
    runStart = i + 1;
  }
  out.append(text.substr(runStart));
}

// Objects are searched by name and ignore `index`. Arrays use `index`, and a negative or
// past-the-end index gives nullptr. Any scalar container also gives nullptr.
json const* member(json const& container, std::string const& segment, std::ptrdiff_t index) {
  if (container.is_object()) {
    auto const it = container.find(segment);
    return it == container.end() ? nullptr : &*it;
  }
  if (container.is_array() && index >= 0 && static_cast<std::size_t>(index) < container.size()) {
    return &container[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

}  // namespace

// Zero numbers, null, discarded values and empty arrays or objects are false. Every string and
// binary value is true.
bool isTruthy(json const& value) {
  switch (value.type()) {
    case json::value_t::boolean:
      return value.get<bool>();
    case json::value_t::number_integer:
      return value.get<std::int64_t>() != 0;
    case json::value_t::number_unsigned:
      return value.get<std::uint64_t>() != 0;
    case json::value_t::number_float:
      return value.get<double>() != 0.0;
    case json::value_t::null:
    case json::value_t::discarded:
      return false;
    case json::value_t::array:
    case json::value_t::object:
      return !value.empty();
    case json::value_t::string:  // even the empty one: the templates were written that way
    case json::value_t::binary:
      return true;
  }
  return false;
}

// The offset is resolved against current_, so an error inside a block or include reports a
// position in the template that holds that text. Without a current template, 0,0 is reported.
void Renderer::fail(std::size_t offset, std::string const& message) const {
  auto const [line, column] =
      current_ ? current_->position(offset) : std::pair<std::size_t, std::size_t>{0, 0};
  throw RenderError(fmt::format("render error at line {}, column {}: {}", line, column, message),
                    line, column);
}

void Renderer::renderTemplate(TemplateImpl const& root) {
  // chain_[0] is always the most derived template, and parents are appended after it. That order
  // is why renderBlock finds the overriding version first.
  chain_.assign(1, &root);
  current_ = &root;
  renderTopLevel(root);
}

// Top-level nodes stop at an extends statement, which renders the parent in their place.
void Renderer::renderTopLevel(TemplateImpl const& owner) {
  // This is reset on every pass because renderExtends runs a nested pass that clears the flag and
  // then sets it afterwards. That sequence stops this loop after the extends node.
  extended_ = false;
  for (auto const& node : owner.nodes) {
    node->render(*this);
    if (extended_) break;
  }
}

void Renderer::renderNodes(NodeList const& nodes) {
  for (auto const& node : nodes) node->render(*this);
}

void Renderer::renderNodesOf(TemplateImpl const& owner, NodeList const& nodes) {
  // Swapping current_ makes errors in a block body taken from another template resolve against
  // that template's text.
  auto const* const saved = current_;
  current_ = &owner;
  renderNodes(nodes);
  current_ = saved;
}

// An included template renders like a template of its own (its blocks and what it extends are
// its own business), with the same data, loop and set variables.
void Renderer::renderInclude(TemplateImpl const& included) {
  // The included template gets a chain of its own, so its blocks are not overridden by the
  // includer's blocks.
  auto savedChain = std::exchange(chain_, {&included});
  auto const* const savedCurrent = std::exchange(current_, &included);
  renderTopLevel(included);
  // An extends inside the included template must not stop the including template's own top-level
  // loop.
  extended_ = false;
  chain_ = std::move(savedChain);
  current_ = savedCurrent;
}

// The rest of the extending template is not output: its blocks replace the parent's.
void Renderer::renderExtends(TemplateImpl const& parent) {
  chain_.push_back(&parent);
  auto const* const saved = std::exchange(current_, &parent);
  renderTopLevel(parent);
  current_ = saved;
  extended_ = true;
}

void Renderer::renderBlock(BlockNode const& block) {
  // The level is recorded on blocks_ so that super() can continue from the next level. With chain
  // [child, base], child's "title" renders at level 0, and super() inside it finds base's "title"
  // at level 1.
  for (std::size_t level = 0; level < chain_.size(); ++level) {
    auto const it = chain_[level]->blocks.find(block.name);
    if (it == chain_[level]->blocks.end()) continue;
    blocks_.push_back({block.name, level});
    renderNodesOf(*chain_[level], it->second->body);
    blocks_.pop_back();
    return;
  }
  renderNodes(block.body);  // not reached: a block's own template is always in the chain
}

void Renderer::renderSuper(std::size_t offset) {
  // fail always throws, so no return is needed after it.
  if (blocks_.empty()) fail(offset, "super() outside a block");
  ActiveBlock const active = blocks_.back();
  for (std::size_t level = active.level + 1; level < chain_.size(); ++level) {
    auto const it = chain_[level]->blocks.find(active.name);
    if (it == chain_[level]->blocks.end()) continue;
    blocks_.push_back({active.name, level});
    renderNodesOf(*chain_[level], it->second->body);
    blocks_.pop_back();
    return;
  }
  fail(offset, fmt::format("block '{}' has no parent version for super()", active.name));
}

void Renderer::renderLoop(ForNode const& loop) {
  // scratch holds a sequence computed by the expression. The reference into it stays valid for the
  // whole loop.
  json scratch;
  json const& sequence = loop.sequence->evaluate(*this, scratch);
  // The frame is addressed by position because loops nested in the body push further frames onto
  // loops_.
  std::size_t const frame = loops_.size();
  if (sequence.is_array()) {
    if (!loop.keyName.empty()) {
      fail(loop.sequence->offset, "a loop with a key and a value needs an object, got array");
    }
    loops_.push_back(LoopFrame{{}, loop.valueName, nullptr, {}, 0, sequence.size()});
    for (auto const& element : sequence) {
      // The frame points at the element in place. The pointer is valid only while this loop runs.
      loops_[frame].value = &element;
      renderNodes(loop.body);
      ++loops_[frame].index;
    }
  } else if (sequence.is_object()) {
    loops_.push_back(LoopFrame{loop.keyName, loop.valueName, nullptr, {}, 0, sequence.size()});
    for (auto it = sequence.begin(); it != sequence.end(); ++it) {
      loops_[frame].key = it.key();
      loops_[frame].value = &it.value();
      renderNodes(loop.body);
      ++loops_[frame].index;
    }
  } else {
    fail(loop.sequence->offset,
         fmt::format("cannot loop over a value of type {}", sequence.type_name()));
  }
  loops_.pop_back();
}

// Strings are written unquoted and HTML-escaped if autoescape is set. Null prints nothing. Floats,
// arrays and objects use dump(), so [1,2] prints as its JSON text.
void Renderer::print(json const& value) {
  switch (value.type()) {
    case json::value_t::string:
      if (settings_.htmlAutoescape) {
        appendHtmlEscaped(out_, value.get_ref<std::string const&>());
      } else {
        out_.append(value.get_ref<std::string const&>());
      }
      return;
    case json::value_t::number_integer:
      appendInteger(out_, value.get<std::int64_t>());
      return;
    case json::value_t::number_unsigned:
      appendInteger(out_, value.get<std::uint64_t>());
      return;
    case json::value_t::null:
      return;
    case json::value_t::boolean:
      out_.append(value.get<bool>() ? "true" : "false");
      return;
    default:
      out_.append(value.dump());
      return;
  }
}

// Each "parent" segment after "loop" moves one frame outward, and the next segment must be the
// last and name a counter. For example, loop.parent.index1 inside a nested loop whose outer index
// is 2 gives 3. Unknown names, extra segments or a "parent" past the outermost frame give nullptr.
json const* Renderer::findLoopValue(VariableExpression const& variable, json& scratch) {
  std::size_t frame = loops_.size() - 1;
  std::size_t segment = 1;
  for (; segment < variable.segments.size(); ++segment) {
    auto const& name = variable.segments[segment];
    if (name == "parent") {
      if (frame == 0) return nullptr;
      --frame;
      continue;
    }
    auto const& loop = loops_[frame];
    if (segment + 1 != variable.segments.size()) return nullptr;
    if (name == "index") {
      scratch = loop.index;
    } else if (name == "index1") {
      scratch = loop.index + 1;
    } else if (name == "is_first") {
      scratch = loop.index == 0;
    } else if (name == "is_last") {
      scratch = loop.index + 1 == loop.size;
    } else {
      return nullptr;
    }
    return &scratch;
  }
  // The loop object itself, with its parents.
  json object = json::object();
  json* target = &object;
  // The object is built from the chosen frame outward, with each outer frame nested under
  // "parent". The result lives in the caller's scratch.
  for (std::size_t level = frame + 1; level-- > 0;) {
    auto const& loop = loops_[level];
    (*target)["index"] = loop.index;
    (*target)["index1"] = loop.index + 1;
    (*target)["is_first"] = loop.index == 0;
    (*target)["is_last"] = loop.index + 1 == loop.size;
    if (level > 0) target = &(*target)["parent"];
  }
  scratch = std::move(object);
  return &scratch;
}

// Loop variables are searched innermost first, so an inner loop name shadows an outer one. Set
// variables come next, then the special "loop" object, then the data. Only a data root that is an
// array uses the first index.
json const* Renderer::find(VariableExpression const& variable, json& scratch) {
  auto const& first = variable.segments.front();
  json const* value = nullptr;
  for (auto frame = loops_.rbegin(); frame != loops_.rend() && value == nullptr; ++frame) {
    if (frame->valueName == first) {
      value = frame->value;
    } else if (frame->keyName == first) {
      value = &frame->key;
    }
  }
  if (value == nullptr && locals_.is_object()) value = member(locals_, first, -1);
  if (value == nullptr && first == "loop" && !loops_.empty()) {
    return findLoopValue(variable, scratch);
  }
  if (value == nullptr) value = member(data_, first, variable.indexes.front());
  // The remaining segments walk down from the value found, and any missing member yields nullptr.
  for (std::size_t i = 1; i < variable.segments.size() && value != nullptr; ++i) {
    value = member(*value, variable.segments[i], variable.indexes[i]);
  }
  return value;
}

json const& Renderer::lookup(VariableExpression const& variable, json& scratch) {
  json const* value = find(variable, scratch);
  if (value == nullptr)
    fail(variable.offset, fmt::format("variable '{}' not found", variable.name));
  return *value;
}

// The path is parsed by VariableExpression and looked up in the data alone, ignoring loop and set
// variables.
bool Renderer::existsInData(std::string_view dottedPath) const {
  VariableExpression const path(0, std::string(dottedPath));
  json const* value = &data_;
  for (std::size_t i = 0; i < path.segments.size() && value != nullptr; ++i) {
    value = member(*value, path.segments[i], path.indexes[i]);
  }
  return value != nullptr;
}

// A dotted name sets a member inside the variable, which starts as a copy of its current value.
void Renderer::setVariable(SetNode const& set, json value) {
  if (!locals_.is_object()) locals_ = json::object();
  auto const& first = set.segments.front();
  if (set.segments.size() == 1) {
    locals_[first] = std::move(value);
    return;
  }
  // The first dotted set copies the current value, so its other members survive. With data
  // user={name:"a",age:3}, setting user.name to "b" leaves locals user={name:"b",age:3} and the
  // data unchanged.
  if (!locals_.contains(first)) {
    json scratch;
    VariableExpression const head(set.offset, first);
    json const* current = find(head, scratch);
    locals_[first] = current != nullptr ? *current : json::object();
  }
  json* target = &locals_[first];
  for (std::size_t i = 1; i < set.segments.size(); ++i) {
    // A missing or null intermediate member becomes an object, so a.b.c can be set when a.b does
    // not exist yet. A string or number in the way fails.
    if (target->is_null()) *target = json::object();
    if (!target->is_object()) {
      fail(set.offset,
           fmt::format("cannot set '{}': '{}' is not an object", set.name, set.segments[i - 1]));
    }
    target = &(*target)[set.segments[i]];
  }
  *target = std::move(value);
}

}  // namespace corvane::tpl::detail
