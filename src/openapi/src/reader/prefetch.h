#pragma once

// Reading the model waits on memory more than it computes: the value tree is far larger than the
// caches, and the reader meets each value for the first time. Asking for the values a loop is
// about to read, before reading the first, lets those waits overlap instead of following one
// another. Only hints: nothing here changes what is read.

#include "corvane/jv/jv.h"

namespace corvane::openapi::reader {

// Every member value of an object value.
inline void prefetchValues(jv::JV::ObjectValue const& members) {
  for (auto const& [key, value] : members) __builtin_prefetch(value);
}

// Every item of an array value.
inline void prefetchValues(jv::JV::ArrayValue const& items) {
  for (jv::JV const* item : items) __builtin_prefetch(item);
}

// The members of an object value, when it is one; the value itself should be loaded already.
inline void prefetchMembers(jv::JV const* value) {
  if (value->isObject() && !value->objectValue().empty()) {
    __builtin_prefetch(&*value->objectValue().begin());
  }
}

}  // namespace corvane::openapi::reader
