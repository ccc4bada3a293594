#pragma once

// Reading the model waits on memory more than it computes: the value tree is far larger than the
// caches, and the reader meets each value for the first time. Asking for the values a loop is
// about to read, before reading the first, lets those waits overlap instead of following one
// another. Only hints: a value of any kind is taken, and nothing here changes what is read.

#include "corvane/jv/jv.h"

namespace corvane::openapi::reader {

// Every member value of an object value, or every item of an array value.
inline void prefetchValues(jv::JV const* value) {
  if (value->isObject()) {
    for (auto const& [key, member] : value->objectValue()) __builtin_prefetch(member);
  } else if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) __builtin_prefetch(item);
  }
}

// The members of an object value; the value itself should be loaded already.
inline void prefetchMembers(jv::JV const* value) {
  if (value->isObject() && !value->objectValue().empty()) {
    __builtin_prefetch(&*value->objectValue().begin());
  }
}

}  // namespace corvane::openapi::reader
