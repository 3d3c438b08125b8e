#pragma once
// The envelope components (Transmission of the loss side 1 and the gain side 2, day parts 1 and
// 2) whose bookings of +0 a balance passes over. In most classes most components carry +0 (the
// side without flow, a facade without doors or windows), and a +0 changes no bit of a record
// whose energy is finite and not -0 (the year's within the energy cap), whose month power is +0
// or above and whose year power is not below 0: the energy adds a zero, the maximum keeps its
// own. A component is quiet while all its records in the year result and in the month sets of
// the balance's user day are so. That is found on the records at the first booking that takes
// this (again whenever the user day or the sets change), and kept by the row bookings, which
// drop a component they book -0 or a value that is not finite (a maximum of -0 is not kept by
// +0). Nothing else writes these records while a balance's classes run.
#include <cstdint>

namespace qn7 {

class MonthResultTable;
class ResultatClass;

class QuietEnvelopeComponents {
 public:
  static constexpr int kComponents = 25;

  // The quiet components of the side and day part, bit h for component h; nullptr when none
  // is known (another side or day part, or a month set of the user day not made yet).
  std::uint32_t* Row(int side, int dayPart, int userDay, MonthResultTable* sets, ResultatClass* year);
  // Whether the component is known to be quiet.
  bool Knows(int side, int dayPart, int component) const {
    return armed_ && side >= 1 && side <= 2 && dayPart >= 1 && dayPart <= 2 && component >= 0 &&
           component < kComponents && ((quiet_[side - 1][dayPart - 1] >> component) & 1u) != 0u;
  }

 private:
  bool Arm(int userDay, MonthResultTable* sets, ResultatClass* year);

  bool armed_ = false;
  int userDay_ = -1;
  MonthResultTable* sets_ = nullptr;
  ResultatClass* year_ = nullptr;
  // [side - 1][day part - 1]
  std::uint32_t quiet_[2][2] = {};
};

}  // namespace qn7
