#include "corvane/openapi_generator/context.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi_i18n/translator.h"

namespace corvane::openapi_generator {

Context::Context()
    : fileSystem_(localFileSystem()), translator_(std::make_unique<openapi_i18n::Translator>()) {}

Context::~Context() = default;

void Context::setFS(std::unique_ptr<FileSystem> fileSystem) { fileSystem_ = std::move(fileSystem); }

void Context::addTranslationFile(std::string const& locale, std::string const& path) {
  // Only the copied texts are kept; the document goes when this returns.
  auto const document = jv::readFile(path);
  try {
    // A file without any value (empty, blank, only comments) is no object of texts either.
    translator_->addTranslations(locale, document != nullptr ? document->root() : nullptr);
  } catch (std::runtime_error const& error) {
    // The translator knows the texts, not where they came from.
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

void Context::setTranslationKeyFunc(TranslationKeyFunc function) {
  translationKeyFunc_ = std::move(function);
}

void Context::setNodeFindFunc(NodeFindFunc function) { nodeFindFunc_ = std::move(function); }

void Context::setNodePosFunc(NodePosFunc function) { nodePosFunc_ = std::move(function); }

openapi::Node const* Context::findNode(std::string const& pointer) const {
  return nodeFindFunc_(pointer);
}

}  // namespace corvane::openapi_generator
