#pragma once
// Input variables of the Lv_ family that the project file stores (loads and indoor values).
#include "common/runtime/bounded_array.h"
#include "common/runtime/types.h"

#include <array>

namespace qn7 {

// A value per user day 1..2, entry j (JLo..JHi) and room type 1..100; every index checked.
template <typename T, Long JLo, Long JHi>
class RoomTypeTable {
 public:
  static constexpr Long kRooms = 100;
  T& at(Long u, Long j, Long I) { return data_[Index(u, j, I)]; }
  const T& at(Long u, Long j, Long I) const { return data_[Index(u, j, I)]; }

 private:
  static constexpr std::size_t kJ = static_cast<std::size_t>(JHi - JLo + 1);
  static std::size_t Index(Long u, Long j, Long I) {
    if (u < 1 || u > 2 || j < JLo || j > JHi || I < 1 || I > kRooms) detail::RaiseSubscript();
    return (static_cast<std::size_t>(u - 1) * kJ + static_cast<std::size_t>(j - JLo)) * kRooms +
           static_cast<std::size_t>(I - 1);
  }
  std::array<T, 2 * kJ * kRooms> data_{};
};

// A load per user day 1..2, kind j (JLo..3), season a 1..2, day part b 1..2 and room type 1..100.
template <Long JLo>
class RoomTypeLoadTable {
 public:
  Single& at(Long u, Long j, Long a, Long b, Long I) { return table_.at(u, j, Cell(a, b, I)); }
  Single at(Long u, Long j, Long a, Long b, Long I) const { return table_.at(u, j, Cell(a, b, I)); }

 private:
  // Season and day part folded into the room index of a table 4 times as wide.
  static Long Cell(Long a, Long b, Long I) {
    if (a < 1 || a > 2 || b < 1 || b > 2 || I < 1 || I > 100) detail::RaiseSubscript();
    return 1 + (I - 1) + 100 * ((a - 1) + 2 * (b - 1));
  }
  struct Wide {
    Single& at(Long u, Long j, Long c) { return data_[Index(u, j, c)]; }
    Single at(Long u, Long j, Long c) const { return data_[Index(u, j, c)]; }
    static std::size_t Index(Long u, Long j, Long c) {
      if (u < 1 || u > 2 || j < JLo || j > 3) detail::RaiseSubscript();
      return (static_cast<std::size_t>(u - 1) * kJ + static_cast<std::size_t>(j - JLo)) * 400 +
             static_cast<std::size_t>(c - 1);
    }
    static constexpr std::size_t kJ = static_cast<std::size_t>(3 - JLo + 1);
    std::array<Single, 2 * kJ * 400> data_{};
  };
  Wide table_;
};

struct LvInput {

  // Code of the drawn inside curtains of the windows, a whole number (0 none).
  Single Lv_InternalShade = 0.0f;
  // Indoor heat-storage value of the building.
  Single Lv_MaxStoreEffekt = 0.0f;
  // Lowest permitted indoor temperature per user day 1..2 and day part 1..2, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_MinTillatenTemp{};
  // Highest permitted indoor temperature per user day 1..2 and day part 1..2, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_MaxTillatenTemp{};
  // Set-point indoor temperature per user day 1..2 and day part 1..2, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_BörTemp{};
  // The number of room types, a whole number kept as a Single as the file stores it.
  Single Ll_Max_rumstyper = 0.0f;
  // Window airing per user day 1..2: (u, 0, k) and (u, 1, k) the two values of row k 0..6.
  BoundedArray<Single> Lv_extrem{1, 2, 0, 1, 0, 6};
  // Days per week of user day 1 (index 1) and user day 2 (index 2); 0 and 3 unused.
  FixedArray<Single, 0, 3> Lv_DaysPerWeek = [] {
    FixedArray<Single, 0, 3> a;
    a[1] = 5.0f;
    a[2] = 2.0f;
    return a;
  }();

  // Start values of a new project and the room-type loads.
  // Indoor temperature below which heat is moved between parts of the building, degC.
  Single Lv_FlyttTemp = 0.0f;
  // Cooling set-point per user day and day part, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_CoolSetTemp{};
  // 1: the room-type areas are typed in m² (0: in %).
  Integer Ll_diff_area_m2 = 0;
  // Share (or area) of room types 1..100.
  FixedArray<Single, 0, 100> Lv_diff_area{};
  // -1 where room type I's load j (1..3) differs over the year, per user day.
  RoomTypeTable<Integer, 1, 3> LI_Different_in_Year;
  // Loads per user day, kind j (-1..3), season a, day part b and room type I, W/m²; the shares
  // of energy and power that are used at the same time.
  RoomTypeLoadTable<-1> Lv_Load;
  RoomTypeLoadTable<1> Lv_SamEne;
  RoomTypeLoadTable<1> Lv_SamEff;
  // Heat given off by one person, W.
  Single Lv_PersonVärmeValue = 0.0f;
  // 1: a cooling cabinet load is present.
  Integer LvL_CoolCabinet = 0;
  // A whole number that older files kept here.
  Integer Ll_OldInteger = 0;
};

LvInput& Lv();

}  // namespace qn7
