/*
 * Routes the replaced global allocation operators through two helpers that add to a per-thread
 * counter while an AllocationCount object has armed it. Memory comes from malloc or aligned_alloc,
 * so every delete form can hand it to free.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool gArmed = false;
thread_local std::size_t gAllocations = 0;

void* CountedAllocate(std::size_t size) {
  if (gArmed) ++gAllocations;
  // malloc may return null for size 0, which would be taken for a failure.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (gArmed) ++gAllocations;
  const std::size_t a = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become (20 + 15) / 16 * 16 =
  // 32.
  const std::size_t rounded = ((size == 0 ? 1 : size) + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t a) { return CountedAllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return CountedAllocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace qn7::test {

// The counter is not reset, only its start noted, so an enclosing scope also counts what an inner
// one allocates.
AllocationCount::AllocationCount() : start_(gAllocations), outerArmed_(gArmed) { gArmed = true; }
// Restores the earlier setting, so closing an inner scope leaves the outer one counting.
AllocationCount::~AllocationCount() { gArmed = outerArmed_; }
std::size_t AllocationCount::Count() const { return gAllocations - start_; }

}  // namespace qn7::test
