/*
 * Owns one system descriptor and closes it on destruction; a negative value means none.
 */
#include "corvane/foundation/descriptor.h"

#include <utility>

#include <unistd.h>

namespace corvane {

Descriptor::~Descriptor() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

Descriptor::Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // The temporary closes the old descriptor only after the new one is taken.
  Descriptor old(std::exchange(descriptor_, other.release()));
  return *this;
}

int Descriptor::release() { return std::exchange(descriptor_, -1); }

}  // namespace corvane
