#pragma once
// Whole pages of storage from the system, for tables of megabytes: they come zeroed and cost
// nothing until written, where a heap block would be cleared whole.
#include <cstddef>

namespace qn7 {

// Null when the system has no storage to give.
void* NewZeroedPages(std::size_t bytes);
void FreePages(void* storage, std::size_t bytes) noexcept;

}  // namespace qn7
