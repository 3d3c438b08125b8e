/*
 * Maps private anonymous pages, turning MAP_FAILED into null; FreePages needs the byte count that
 * NewZeroedPages was given.
 */
#include "platform/paged_storage.h"

#include <sys/mman.h>

namespace qn7 {

void* NewZeroedPages(std::size_t bytes) {
  void* storage = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return storage == MAP_FAILED ? nullptr : storage;
}

void FreePages(void* storage, std::size_t bytes) noexcept {
  if (storage != nullptr) munmap(storage, bytes);
}

}  // namespace qn7
