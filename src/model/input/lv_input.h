#pragma once
// Input variables of the Lv_ family that the project file stores (loads and indoor values).
#include <cstddef>
#include <vector>

#include "runtime/bounded_array.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

// Highest room-type number of the room-type tables.
inline constexpr int kRoomTypeMax = 100;

// A table by (user day 1..2, kind KLo..KHi, [a 1..2, b 1..2,] room type 0..kRoomTypeMax), flat,
// every index checked (error 9).
template <class T, int KLo, int KHi, int Pairs = 0>
class RoomTypeTable {
 public:
  T& at(Long u, Long k, Long I) requires(Pairs == 0) { return v_[Offset(u, k, 1, 1, I)]; }
  const T& at(Long u, Long k, Long I) const requires(Pairs == 0) { return v_[Offset(u, k, 1, 1, I)]; }
  T& at(Long u, Long k, Long a, Long b, Long I) requires(Pairs == 2) { return v_[Offset(u, k, a, b, I)]; }
  const T& at(Long u, Long k, Long a, Long b, Long I) const requires(Pairs == 2) {
    return v_[Offset(u, k, a, b, I)];
  }

 private:
  static constexpr Long kKinds = KHi - KLo + 1;
  static constexpr Long kAB = Pairs == 2 ? 2 : 1;
  static std::size_t Offset(Long u, Long k, Long a, Long b, Long I) {
    if (u < 1 || u > 2 || k < KLo || k > KHi || a < 1 || a > kAB || b < 1 || b > kAB || I < 0 ||
        I > kRoomTypeMax)
      Raise(Err::SubscriptOutOfRange);
    return static_cast<std::size_t>(
        (u - 1) + 2 * ((k - KLo) + kKinds * ((a - 1) + kAB * ((b - 1) + kAB * I))));
  }
  std::vector<T> v_ = std::vector<T>(static_cast<std::size_t>(2 * kKinds * kAB * kAB * (kRoomTypeMax + 1)));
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
  // Days per week of user day 1 (index 1) and user day 2 (index 2); 0 and 3 unused. Stored by
  // the project file beside the part states (Bv_PartStatus), so that the run weighs the week a
  // saved project was given.
  FixedArray<Single, 0, 3> Lv_DaysPerWeek = [] {
    FixedArray<Single, 0, 3> a;
    a[1] = 5.0f;
    a[2] = 2.0f;
    return a;
  }();

  // ---- Stored by the project file (header, envelope and loads) ----
  Single Lv_FlyttTemp = 0.0f;
  // 1: room-type areas in m², 0 in shares.
  Integer Ll_diff_area_m2 = 0;
  FixedArray<Single, 0, kRoomTypeMax> Lv_diff_area{};
  // (user day, load kind 1..3, room type): 1 the load varies over the year.
  RoomTypeTable<Integer, 1, 3> LI_Different_in_Year;
  // Internal loads per (user day, kind, a, b, room type); kinds -2..5 hold further load rows.
  RoomTypeTable<Single, -2, 5, 2> Lv_Load;
  RoomTypeTable<Single, 1, 3, 2> Lv_SamEne;
  RoomTypeTable<Single, 1, 3, 2> Lv_SamEff;

  // ---- Stored by the project file (sizing, economy, user-day settings, closing sections) ----
  // 0: the file carries the further load rows and the sub-object records of that block.
  Integer LvL_CoolCabinet = 0;
  Integer Lv_PersonAntal = 0;
  Single Lv_PersonVärmeValue = 0.0f;
  // The hot water given as circulation losses plus hot water (1), each kWh/m2 a year.
  Integer Bv_VVC_Split = 0;
  Single Bv_VVC_Loss = 0.0f;
  Single Bv_VVC_HotWater = 0.0f;
  // Cooling set-point per user day and day part, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_CoolSetTemp{};
  // A whole number that older files kept here.
  Integer Ll_OldInteger = 0;
};

LvInput& Lv();

}  // namespace qn7
