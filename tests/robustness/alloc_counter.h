// Counts what operator new hands out, across the whole process (the
// protobuf runtime included), and reads the process's resident memory, so
// that tests can bound what a parse allocates and touches.
#ifndef VORN_TESTS_ROBUSTNESS_ALLOC_COUNTER_H_
#define VORN_TESTS_ROBUSTNESS_ALLOC_COUNTER_H_

#include <cstddef>

// Defined in a build with AddressSanitizer or ThreadSanitizer, whose shadow
// memory changes what the process maps and touches.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VORN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VORN_SANITIZED 1
#endif
#endif

namespace vorn::testing {

// Bytes requested from operator new since the program started.
std::size_t AllocatedBytes();

// The largest single request to operator new since the last reset.
std::size_t LargestAllocation();
void ResetLargestAllocation();

struct Allocations {
  std::size_t bytes;    // all bytes requested
  std::size_t largest;  // the largest single request
};

// What operator new handed out while `f` runs (by any thread).
template <typename F>
Allocations AllocationsBy(F&& f) {
  ResetLargestAllocation();
  const std::size_t before = AllocatedBytes();
  f();
  return {AllocatedBytes() - before, LargestAllocation()};
}

// The process's mapped address space and its resident memory, in bytes
// (/proc/self/statm).
std::size_t MappedBytes();
std::size_t ResidentBytes();

}  // namespace vorn::testing

#endif  // VORN_TESTS_ROBUSTNESS_ALLOC_COUNTER_H_
