#include "alloc_counter.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_allocated{0};
std::atomic<std::size_t> g_largest{0};

void* Allocate(std::size_t n) {
  g_allocated.fetch_add(n, std::memory_order_relaxed);
  std::size_t largest = g_largest.load(std::memory_order_relaxed);
  while (n > largest &&
         !g_largest.compare_exchange_weak(largest, n,
                                          std::memory_order_relaxed)) {
  }
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace vorn::testing {
std::size_t AllocatedBytes() {
  return g_allocated.load(std::memory_order_relaxed);
}

std::size_t LargestAllocation() {
  return g_largest.load(std::memory_order_relaxed);
}

void ResetLargestAllocation() { g_largest.store(0, std::memory_order_relaxed); }

namespace {
// The `field`th number of /proc/self/statm, in bytes.
std::size_t Statm(int field) {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  unsigned long pages[2] = {0, 0};
  const int read = std::fscanf(f, "%lu %lu", &pages[0], &pages[1]);
  std::fclose(f);
  if (read != 2) return 0;
  return pages[field] * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
}  // namespace

std::size_t MappedBytes() { return Statm(0); }
std::size_t ResidentBytes() { return Statm(1); }
}  // namespace vorn::testing

// The replaceable allocation functions; the nothrow and array forms of the
// standard library call these.
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
