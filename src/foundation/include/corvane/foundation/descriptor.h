#pragma once

// An open file descriptor of the system, closed when its holder is destroyed, so that no error
// path can leak one.

namespace corvane {

class Descriptor {
 public:
  Descriptor() = default;
  // Takes over `descriptor`; a negative one holds nothing.
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(Descriptor const&) = delete;
  Descriptor& operator=(Descriptor const&) = delete;

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }
  // Gives the descriptor up without closing it.
  int release();

 private:
  int descriptor_ = -1;
};

}  // namespace corvane
