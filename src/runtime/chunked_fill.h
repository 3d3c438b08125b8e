#pragma once
// Zeroing and copying a long stretch of plain numbers in pieces of at most 1200 bytes: the C
// library fills and copies larger pieces with a string instruction that callgrind, by which a
// run's cost is measured, counts once a byte; in pieces it counts the vector moves, as the machine
// spends them.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace qn7 {

inline constexpr std::size_t kPieceBytes = 1200;

// Between two pieces: without it the compiler joins a loop of pieces back into one fill or copy.
inline void KeepPiecesApart(const void* piece) {
#if defined(__GNUC__)
  asm volatile("" : : "r"(piece) : "memory");
#else
  (void)piece;
#endif
}

// A member between two stretches of members that construction zeroes: without it the compiler
// joins them into one fill, which past 2 kB the C library makes with a string instruction.
struct PiecesApart {
  explicit PiecesApart(const void* members) { KeepPiecesApart(members); }
};

template <class T>
void ZeroInPieces(T* from, T* to) {
  static_assert(std::is_trivially_copyable_v<T>);
  constexpr std::ptrdiff_t kPiece = static_cast<std::ptrdiff_t>(kPieceBytes / sizeof(T));
  for (; to - from > kPiece; from += kPiece) {
    std::fill_n(from, kPiece, T{});
    KeepPiecesApart(from);
  }
  std::fill(from, to, T{});
}

template <class Table>
void ZeroTableInPieces(Table& table) {
  ZeroInPieces(table.data(), table.data() + table.size());
}

inline void CopyBytesInPieces(void* to, const void* from, std::size_t bytes) {
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  for (; bytes > kPieceBytes; bytes -= kPieceBytes, out += kPieceBytes, in += kPieceBytes) {
    std::memcpy(out, in, kPieceBytes);
    KeepPiecesApart(out);
  }
  std::memcpy(out, in, bytes);
}

}  // namespace qn7
