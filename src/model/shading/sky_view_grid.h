#pragma once
// The sky seen from a site as one-degree cells: azimuth column 0..360 (column = azimuth + 180:
// 180 south, 90 east, 270 west, 0 and 360 north) by elevation row 0..90. Each cell holds the
// share of open sky, 1 open, 0 hidden. The rows of a column lie next to each other, the order in
// which the horizon record stores the grid and the shading calculation reads it.
#include <array>

#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

struct SkyViewTable {
  static constexpr int kColumns = 361;  // 0..360
  static constexpr int kRows = 91;      // 0..90
  static constexpr int kCells = kColumns * kRows;

  std::array<Single, kCells> cells{};

  // Checked: error 9 outside 0..360 / 0..90.
  Single& at(int column, int row) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) Raise(Err::SubscriptOutOfRange);
    return cells[static_cast<std::size_t>(column * kRows + row)];
  }
  Single at(int column, int row) const { return const_cast<SkyViewTable*>(this)->at(column, row); }
  // Unchecked, for loops whose bounds are fixed.
  Single& operator()(int column, int row) { return cells[static_cast<std::size_t>(column * kRows + row)]; }
  Single operator()(int column, int row) const { return cells[static_cast<std::size_t>(column * kRows + row)]; }
  const Single* Column(int column) const { return cells.data() + column * kRows; }

  void Fill(Single value) { cells.fill(value); }
  bool operator==(const SkyViewTable&) const = default;
};

}  // namespace qn7
