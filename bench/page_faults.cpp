// What touching fresh memory costs on this machine: 32 MiB mapped anew and written a byte per 4 KiB
// page (a page fault each), the same with the mapping asked for 2 MiB pages (one fault per 2 MiB
// where transparent huge pages are in "madvise" or "always" mode), and the baseline: the same
// writes to memory touched before. "us_per_fault" is the time of the writes divided by the faults
// the kernel counted (getrusage), "faults" the faults per 32 MiB; on a virtual machine a fault can
// cost many times what it costs on a bare one.

#include <chrono>
#include <cstddef>

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace {

constexpr std::size_t kBytes = std::size_t{32} << 20;
constexpr std::size_t kPage = 4096;

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void touch(char* memory) {
  for (std::size_t offset = 0; offset < kBytes; offset += kPage) memory[offset] = 1;
  benchmark::ClobberMemory();
}

char* map(bool hugePages) {
  void* const memory =
      mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return nullptr;
  if (hugePages) madvise(memory, kBytes, MADV_HUGEPAGE);
  return static_cast<char*>(memory);
}

void touchWarmPages(benchmark::State& state) {
  char* const memory = map(false);
  touch(memory);
  for (auto _ : state) touch(memory);
  munmap(memory, kBytes);
}

void touchFreshPages(benchmark::State& state, bool hugePages) {
  long faults = 0;
  std::chrono::duration<double, std::micro> touching{};
  for (auto _ : state) {
    char* const memory = map(hugePages);
    if (memory == nullptr) {
      state.SkipWithError("mmap failed");
      return;
    }
    long const before = minorFaults();
    auto const start = std::chrono::steady_clock::now();
    touch(memory);
    touching += std::chrono::steady_clock::now() - start;
    faults += minorFaults() - before;
    state.PauseTiming();
    munmap(memory, kBytes);
    state.ResumeTiming();
  }
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
  state.counters["us_per_fault"] = touching.count() / static_cast<double>(faults);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("TouchWarmPages/32MiB", touchWarmPages)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("TouchFreshPages/32MiB", touchFreshPages, false)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("TouchFreshHugePages/32MiB", touchFreshPages, true)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
