#include "corvane/openapi/model_value.h"

#include "corvane/jv/jv.h"

namespace corvane::openapi {

void ModelValueDeleter::operator()(jv::JV* value) const {
  if (owned_) delete value;
}

ModelValue ownedCopy(jv::JV const* value) { return owned(value->clone()); }

ModelValue owned(jv::JV* value) { return ModelValue(value, ModelValueDeleter(true)); }

// Never written through: every operation that hands out a writable value owns it first.
ModelValue borrowed(jv::JV const* value) {
  return ModelValue(const_cast<jv::JV*>(value), ModelValueDeleter(false));
}

jv::JV* writable(ModelValue& slot) {
  if (slot && !slot.get_deleter().owned()) slot = ownedCopy(slot.get());
  return slot.get();
}

}  // namespace corvane::openapi
