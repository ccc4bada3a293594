#include "corvane/jv/array_stream_writer.h"

#include <optional>
#include <utility>

#include "corvane/jv/iter.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/yaml_writer.h"

namespace corvane::jv {

// JSON goes through the writer's own buffer, emptied after every item; YAML through the emitter,
// which hands its text on whenever its buffer fills.
struct ArrayStreamWriter::Impl {
  explicit Impl(Sink output) : sink(std::move(output)) {}

  Sink sink;
  std::optional<JSONWriter> json;
  std::optional<YAMLWriter> yaml;
  JVDoc const noDocument;  // items are written in key order, not in a document's

  void passOnJson() {
    sink(json->output());
    json->output().clear();
  }
};

ArrayStreamWriter::ArrayStreamWriter(FileFormat format, Sink sink)
    : impl_(std::make_unique<Impl>(std::move(sink))) {
  if (format == FileFormat::JSON) {
    impl_->json.emplace();
    impl_->json->setPropertyFactory(defaultSortedPropertiesFactory);
    impl_->json->writeArrayStart();
    impl_->passOnJson();
  } else {
    impl_->yaml.emplace();
    impl_->yaml->beginSequence(impl_->sink);
  }
}

ArrayStreamWriter::~ArrayStreamWriter() = default;

void ArrayStreamWriter::add(JV const& item) {
  if (impl_->json) {
    impl_->json->write(&item, impl_->noDocument);
    impl_->passOnJson();
  } else {
    impl_->yaml->writeItem(&item);
  }
}

void ArrayStreamWriter::finish() {
  if (impl_->json) {
    impl_->json->writeArrayEnd();
    impl_->passOnJson();
  } else {
    impl_->yaml->endSequence();
  }
}

}  // namespace corvane::jv
