#pragma once
// A Binary file that lives in memory alone, for bytes formed now and written to disk later.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace qn7 {

// The bytes a file in memory was given, in the block they were written into.
struct MemoryFileBytes {
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;
  std::span<const std::uint8_t> Bytes() const { return {data.get(), size}; }
};

// What `body` writes to a Binary file of the number it is given, from its start and one value
// after the other or back over them, kept in memory alone: nothing reaches a disk. A write past
// the end raises 61, a read 75.
MemoryFileBytes WrittenInMemory(const std::function<void(int fileNumber)>& body);

}  // namespace qn7
