#include "sample_cache.h"

#include <cstddef>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/standalone_schema_writer.h"

namespace corvane::openapi_generator::doc_html {

namespace {

// Larger samples are not shown.
constexpr std::size_t kMaxSampleBytes = 1024 * 1024;
// A response schema is shown with one referenced schema inlined on each path down (the body's own
// component, or the first one an inline body schema refers to); those below by their references.
// Large documents share schemas so widely that a second level made pages of hundreds of KiB.
constexpr std::size_t kMaxInlinedReferences = 1;

// The sample as shown, or openapi::NodeError on its schema when it cannot be.
std::string writeJson(jv::JVDoc const& sample, openapi::Schema const* schema, bool pretty) {
  jv::StreamWriteOptions options;
  options.format = FileFormat::JSON;
  options.indentSize = pretty ? 2 : 0;
  std::string text;
  try {
    jv::writeString(sample, text, options);
  } catch (jv::JSONWriterError const& error) {
    // A sample may nest as deep as its schema, deeper than JSON is written.
    if (error.status() != jv::JSONWriterError::Status::MaxDepthExceeded) throw;
    throw openapi::NodeError("The generated sample " + jv::tooDeepForJsonReason(sample.root()),
                             schema);
  }
  if (text.size() > kMaxSampleBytes) {
    throw openapi::NodeError(
        fmt::format("The generated sample is larger than {} bytes", kMaxSampleBytes), schema);
  }
  return text;
}

}  // namespace

SampleCache::SampleCache() : generator_(std::make_unique<jv_generator::Generator>()) {
  generator_->setSizeLimits(jv_generator::kReaderSizeLimits);
}

SampleCache::~SampleCache() = default;

SampleCache::Entry& SampleCache::entry(openapi::Schema const* schema) {
  if (auto found = entries_.find(schema); found != entries_.end()) return found->second;
  Entry made;
  try {
    // Each sample draws as if its generator were new, whichever samples came before.
    generator_->restart();
    generator_->setSchema(schema);
    // The writer needs no pointer index, and building one for a large sample costs far more than
    // writing it.
    made.sample.setRoot(generator_->generate().release(), false);
  } catch (openapi::NodeError const& error) {
    made.failure = error;
  }
  return entries_.emplace(schema, std::move(made)).first->second;
}

std::string const& SampleCache::text(openapi::Schema const* schema, bool pretty) {
  Entry& found = entry(schema);
  std::optional<std::string>& text = pretty ? found.pretty : found.compact;
  if (text) return *text;
  if (found.failure) throw *found.failure;
  try {
    return text.emplace(writeJson(found.sample, schema, pretty));
  } catch (openapi::NodeError const& error) {
    found.failure = error;
    throw;
  }
}

std::string const& SampleCache::schemaText(openapi::Schema const* schema) {
  auto [found, added] = schemaTexts_.try_emplace(schema);
  if (added) openapi::writeToString(schema, found->second, FileFormat::JSON, kMaxInlinedReferences);
  return found->second;
}

}  // namespace corvane::openapi_generator::doc_html
