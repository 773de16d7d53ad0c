// Counts the bytes that operator new hands out, across the whole process
// (the protobuf runtime included), so that tests can bound what a parse
// allocates.
#ifndef VORN_TESTS_ROBUSTNESS_ALLOC_COUNTER_H_
#define VORN_TESTS_ROBUSTNESS_ALLOC_COUNTER_H_

#include <cstddef>

namespace vorn::testing {

// Bytes requested from operator new since the program started.
std::size_t AllocatedBytes();

// The bytes allocated while `f` runs (by any thread).
template <typename F>
std::size_t BytesAllocatedBy(F&& f) {
  const std::size_t before = AllocatedBytes();
  f();
  return AllocatedBytes() - before;
}

}  // namespace vorn::testing

#endif  // VORN_TESTS_ROBUSTNESS_ALLOC_COUNTER_H_
