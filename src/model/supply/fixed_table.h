#pragma once
// Fixed tables of any rank with the index ranges the model speaks in (class -100..100, part of
// day 0..2, unit 0..25, ...). One flat block, first index fastest, no allocation: the heat supply's
// calculation touches them for every outdoor-temperature class.
//
// t(i, j, ...) is checked in debug builds only (the per-class loops use it); t.at(i, j, ...)
// always raises error 9 outside the bounds and is what properties reached from dialogs, files
// and other callers use.
#include <array>
#include <cstddef>

#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"

namespace qn7 {

template <Long Lo, Long Hi>
struct Bounds {
  static_assert(Hi >= Lo, "upper bound below lower bound");
  static constexpr Long lo = Lo;
  static constexpr Long hi = Hi;
  static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);
};

// Asks for a table whose maker fills every entry at once: its entries start unset, not zeroed.
struct UnfilledTable {};
// Cells as made, unset: returned in place, so nothing writes them (a table made UnfilledTable).
template <class Cells>
Cells UnfilledCells() {
  Cells cells;
  return cells;
}

template <typename T, class... D>
class FixedTable {
  static constexpr std::size_t kRank = sizeof...(D);
  static constexpr std::array<Long, kRank> kLo{D::lo...};
  static constexpr std::array<Long, kRank> kHi{D::hi...};
  static constexpr std::array<std::size_t, kRank> kCount{D::count...};

 public:
  static constexpr std::size_t kSize = (D::count * ...);

  FixedTable() = default;
  explicit FixedTable(UnfilledTable) : data_(UnfilledCells<std::array<T, kSize>>()) {}

  template <class... I>
    requires(sizeof...(I) == kRank)
  QN7_HOT T& operator()(I... i) {
#ifndef NDEBUG
    Check({static_cast<Long>(i)...});
#endif
    return data_[Offset({static_cast<Long>(i)...})];
  }
  template <class... I>
    requires(sizeof...(I) == kRank)
  QN7_HOT const T& operator()(I... i) const {
#ifndef NDEBUG
    Check({static_cast<Long>(i)...});
#endif
    return data_[Offset({static_cast<Long>(i)...})];
  }
  template <class... I>
    requires(sizeof...(I) == kRank)
  QN7_HOT T& at(I... i) {
    Check({static_cast<Long>(i)...});
    return data_[Offset({static_cast<Long>(i)...})];
  }
  template <class... I>
    requires(sizeof...(I) == kRank)
  QN7_HOT const T& at(I... i) const {
    Check({static_cast<Long>(i)...});
    return data_[Offset({static_cast<Long>(i)...})];
  }

  // Bounds of dimension 1..rank, as LBound/UBound give them.
  static constexpr Long LBound(int dimension = 1) { return kLo[static_cast<std::size_t>(dimension - 1)]; }
  static constexpr Long UBound(int dimension = 1) { return kHi[static_cast<std::size_t>(dimension - 1)]; }
  // Whether the indexes lie inside the bounds.
  QN7_HOT static constexpr bool Contains(std::array<Long, kRank> i) {
    // Unrolled, so that the bounds are constants in the code rather than a loop's reads of them
    // at every access of a table of rank 4 or more.
#pragma GCC unroll 8
    for (std::size_t r = 0; r < kRank; ++r)
      if (i[r] < kLo[r] || i[r] > kHi[r]) return false;
    return true;
  }
  static constexpr std::size_t size() { return kSize; }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }
  auto begin() { return data_.begin(); }
  auto end() { return data_.end(); }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }
  void Fill(const T& value) { data_.fill(value); }
  bool operator==(const FixedTable&) const = default;

 private:
  QN7_HOT static constexpr std::size_t Offset(std::array<Long, kRank> i) {
    std::size_t offset = 0;
    std::size_t stride = 1;
#pragma GCC unroll 8
    for (std::size_t r = 0; r < kRank; ++r) {
      offset += static_cast<std::size_t>(i[r] - kLo[r]) * stride;
      stride *= kCount[r];
    }
    return offset;
  }
  QN7_HOT static void Check(std::array<Long, kRank> i) {
    if (!Contains(i)) Raise(Err::SubscriptOutOfRange);
  }
  std::array<T, kSize> data_{};
};

// Heat-generation table of the current user day: unit 1..25, quantity 1..12, class. Quantities
// 1..3 delivered heat of the day part per consumer, 4..6 bought energy of the day part, 7..9 and
// 10..12 the same for the night part.
using HeatGenTable = FixedTable<Single, Bounds<1, 25>, Bounds<1, 12>, Bounds<kClassMin, kClassMax>>;
// Per unit and class detail of the distribution: part 1..2, consumer 1..3, quantity 1..4
// (1 delivered, 2 demand left after the unit, 3 bought, 4 delivered / bought), unit 1..25, class.
using UnitHeatDetailTable = FixedTable<Single, Bounds<1, 2>, Bounds<1, 3>, Bounds<1, 4>, Bounds<1, 25>,
                                       Bounds<kClassMin, kClassMax>>;
inline constexpr int kUnitHeatDelivered = 1;
inline constexpr int kUnitHeatBought = 3;
inline constexpr int kUnitHeatLoadRatio = 4;

}  // namespace qn7
