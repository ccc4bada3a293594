#include "corvane/openapi_format/formatter.h"

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "corvane/foundation/assert.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "utils.h"

namespace corvane::openapi_format {

namespace {

using PropertyOrder = Configuration::PropertyOrder;

struct KindOrder {
  PropertyOrder order;
  std::vector<std::string> const* keys;  // the fixed list, in the plan's own configuration
};

// Everything one document's key-order callback needs. Objects are classified once, up front, by a
// walk that carries the pointer text along: asking each node for its pointer while writing would
// search every ancestor's members again for each object. Only objects whose kind asks for another
// order than the document's are kept; every other object is written in its source order.
class OrderPlan {
 public:
  OrderPlan(Configuration const& config, jv::JVDoc const& document)
      : config_(config), document_(document) {
    if (document.root() == nullptr) return;
    std::string pointer;
    classify(document.root(), pointer);
  }

  jv::SortedProperties operator()(jv::JV const* object) const {
    auto const entry = orders_.find(object);
    if (entry == orders_.end()) return documentOrder(object);
    switch (entry->second.order) {
      case PropertyOrder::original:
        return documentOrder(object);
      case PropertyOrder::sorted:
        return jv::SortedProperties(object);
      case PropertyOrder::fixed:
        return jv::SortedProperties(object, *entry->second.keys);
    }
    corvane::unreachable(nullptr, "src/openapi_format/src/formatter", __LINE__);
  }

 private:
  // Source order when the reader recorded one, else byte order.
  jv::SortedProperties documentOrder(jv::JV const* object) const {
    auto const& recorded = document_.propOrder(object);
    return recorded.empty() ? jv::SortedProperties(object) : jv::SortedProperties(object, recorded);
  }

  KindOrder const& orderOfKind(std::string_view kind) {
    auto const known = kindOrders_.find(kind);
    if (known != kindOrders_.end()) return known->second;
    std::string const name(kind);
    PropertyOrder const order = config_.propertyOrder(name);
    std::vector<std::string> const* keys =
        order == PropertyOrder::fixed ? &config_.fixedPropertyOrder(name) : nullptr;
    return kindOrders_.emplace(kind, KindOrder{order, keys}).first->second;
  }

  void classify(jv::JV const* node, std::string& pointer) {
    if (node->isObject()) {
      std::string_view const kind = configKeyForPointer(pointer);
      if (!kind.empty()) {
        KindOrder const& order = orderOfKind(kind);
        if (order.order != PropertyOrder::original) orders_.emplace(node, order);
      }
      for (auto const& [key, child] : node->objectValue()) visitChild(child, pointer, key);
    } else if (node->isArray()) {
      auto const& items = node->arrayValue();
      for (unsigned long index = 0; index < items.size(); ++index) {
        if (!items[index]->isObject() && !items[index]->isArray()) continue;
        std::size_t const length = pointer.size();
        std::array<char, 24> digits{};
        auto const end = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
        pointer.push_back('/');
        pointer.append(digits.data(), end);
        classify(items[index], pointer);
        pointer.resize(length);
      }
    }
  }

  void visitChild(jv::JV const* child, std::string& pointer, std::string_view key) {
    if (!child->isObject() && !child->isArray()) return;
    std::size_t const length = pointer.size();
    appendToken(pointer, key);
    classify(child, pointer);
    pointer.resize(length);
  }

  // "/" and the key with "~" written "~0" and "/" written "~1".
  static void appendToken(std::string& pointer, std::string_view key) {
    pointer.push_back('/');
    if (key.find_first_of("~/") == std::string_view::npos) {
      pointer += key;
      return;
    }
    for (char const c : key) {
      if (c == '~') {
        pointer += "~0";
      } else if (c == '/') {
        pointer += "~1";
      } else {
        pointer.push_back(c);
      }
    }
  }

  Configuration const config_;
  jv::JVDoc const& document_;
  std::unordered_map<std::string_view, KindOrder> kindOrders_;  // kind names are static texts
  std::unordered_map<jv::JV const*, KindOrder> orders_;
};

jv::JVDoc const& requireDocument(jv::JVDoc const* document) {
  if (document == nullptr || document->root() == nullptr) {
    throw std::invalid_argument("No document to format");
  }
  return *document;
}

}  // namespace

void Formatter::setConfig(jv::JV const* section) {
  if (section != nullptr) config.fromJV(section);
}

void Formatter::setDefaultConfig() { config.reset(); }

jv::PropertyFactory Formatter::propertyFactory(jv::JVDoc const& document) const {
  // std::function needs a copyable target; the plan itself is built once and shared.
  auto plan = std::make_shared<OrderPlan const>(config, document);
  return [plan](jv::JV const* object) { return (*plan)(object); };
}

void Formatter::process(jv::JVDoc const* document, std::ostream& output, FileFormat format) const {
  jv::JVDoc const& source = requireDocument(document);
  jv::writeStream(source, output,
                  jv::StreamWriteOptions{format, config.indentSize, propertyFactory(source)});
}

void Formatter::processToFile(jv::JVDoc const* document, std::filesystem::path const& path,
                              FileFormat format) const {
  jv::JVDoc const& source = requireDocument(document);
  jv::writeFile(source, path,
                jv::FileWriteOptions{format, config.indentSize, propertyFactory(source)});
}

}  // namespace corvane::openapi_format
