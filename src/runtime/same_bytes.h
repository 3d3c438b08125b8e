#pragma once
// Whether two values of a type without padding (numbers and arrays of numbers) hold the same
// bytes. A kept result stands for a new one only when what it was made from is the same to the
// bit: == takes -0.0 for 0.0 and never finds a NaN equal.
#include <cstring>
#include <type_traits>

namespace qn7 {

template <class T>
bool SameBytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>, "compare values of plain numbers only");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace qn7
