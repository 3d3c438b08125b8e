#pragma once
// Counts the heap allocations of this thread while a scope is open: the per-class calculation
// must not allocate. The test program replaces the global operator new for this
// (allocation_counter.cpp); outside a scope nothing is counted.
#include <cstddef>

namespace qn7::test {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  // Allocations made on this thread since the scope opened.
  std::size_t Count() const;

 private:
  std::size_t start_;
  bool outerArmed_;
};

}  // namespace qn7::test
