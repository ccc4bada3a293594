#pragma once

// A value the model holds: owned, or borrowed from the source document it was read from. The
// reader borrows, so that a read does not copy every example, enum, default, link value and
// extension; the read result keeps that document alive for as long as the model. Values set
// through the model's own operations are owned copies.

#include <memory>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {

class ModelValueDeleter {
 public:
  ModelValueDeleter() = default;
  explicit ModelValueDeleter(bool owned) : owned_(owned) {}
  void operator()(jv::JV* value) const;
  bool owned() const { return owned_; }

 private:
  bool owned_ = true;
};

using ModelValue = std::unique_ptr<jv::JV, ModelValueDeleter>;

// A deep copy of `value`, owned.
ModelValue ownedCopy(jv::JV const* value);
// Takes ownership of `value`.
ModelValue owned(jv::JV* value);
// `value` itself; it must outlive the holder.
ModelValue borrowed(jv::JV const* value);
// The held value for writing (null for an empty slot): a borrowed one is replaced by an owned copy
// first, so that no change reaches the source document.
jv::JV* writable(ModelValue& slot);

}  // namespace corvane::openapi
