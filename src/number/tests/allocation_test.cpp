// Numbers that fit a machine type are read without allocating and without the big floats: this
// file replaces the global allocation functions of the test program to count calls.

#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "corvane/number/number.h"
#include "dynamic_storage.h"

namespace {
std::size_t allocationCount = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace number {
namespace {

TEST(NumberAllocation, MachineNumbersAllocateNothing) {
  std::string const texts[] = {
      "0",       "-42",     "18446744073709551615",  "-9223372036854775808",
      "3.14159", "6.02e23", "1.0000000000000000000", "-0.0"};
  std::uint64_t const payloads = Number::DynamicStorage::refCount_;
  for (std::string const& text : texts) {
    SCOPED_TRACE(text);
    std::size_t const before = allocationCount;
    std::optional<Number> const parsed = Number::parse(text.data(), text.size());
    Number const constructed(text.data(), static_cast<unsigned long>(text.size()));
    EXPECT_EQ(allocationCount, before);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_NE(parsed->storageType(), Number::StorageType::Dynamic);
    EXPECT_EQ(Number::DynamicStorage::refCount_, payloads);
  }
  // The big form does allocate, which shows the counter works.
  std::size_t const before = allocationCount;
  Number const big("18446744073709551616");
  EXPECT_GT(allocationCount, before);
}

}  // namespace
}  // namespace number
