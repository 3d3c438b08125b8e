#pragma once
// The scalar types the program's data is written in, by their classic names.
#include <cstdint>

namespace qn7 {
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Byte = std::uint8_t;
// Booleans are `bool` in memory and 16-bit 0 / -1 in files.
constexpr Integer kTrue16 = -1;
constexpr Integer kFalse16 = 0;
}  // namespace qn7
