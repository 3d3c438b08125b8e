#pragma once
// The extra electricity users (ExtraElRecord, model/input/bv_input.h): equipment beside the
// internal loads, such as fans and pumps, whose electricity the calculation counts. A user's
// power comes from one of three kinds of input; the extra-electricity dialog edits a working copy
// of the stored list (Bv_ExtraEl, Bv_Antal_ExtraEl) held with the project.
#include <optional>

#include "model/input/bv_input.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

// The kinds of input (ExtraElRecord::typ).
namespace extra_el_kind {
inline constexpr Integer kPower = 0;       // Data_1 power per unit, kW
inline constexpr Integer kFactor = 1;      // Data_1 power per unit, kW; Data_2 a factor
inline constexpr Integer kPressure = 2;    // Data_1 pressure Pa, Data_2 flow m3/s, Data_3 efficiency %
}  // namespace extra_el_kind

// The stored list's slots (Bv_ExtraEl 0..100): the most users the project can keep.
inline constexpr int kExtraElStoredUsers = 101;

// Count 1, a whole year of operation, kind 0, everything else 0.
ExtraElRecord NewExtraElUser();

// The power of all units of the user, kW, cut toward minus infinity to thousandths; the products
// are formed in single precision in the order Data_2 x Data_1 (/ Data_3 / 10) x Antal. An
// efficiency within 1e-6 of 0 gives 0. Nothing for a kind other than 0, 1 and 2.
std::optional<Single> ExtraElPower(const ExtraElRecord& user);

// Effekt x Drifttid / 1000: MWh a year.
Single ExtraElYearEnergy(const ExtraElRecord& user);

// Every member equal: the description as text, the numbers as values.
bool SameExtraElUser(const ExtraElRecord& a, const ExtraElRecord& b);

// The dialog's working list: slots 0..255 of which 0..Bv_Antal_ExtraElEdit - 1 are users.
struct ExtraElWorkList {
  Integer Bv_Antal_ExtraElEdit = 0;
  FixedArray<ExtraElRecord, 0, 255> Bv_ExtraElEdit{};
};

ExtraElWorkList& ExtraElWork();

}  // namespace qn7
