#pragma once
// The heat flows of a balance's class bookings (the envelope components, Transmission 0..24, the
// leakage, OfriVent, and the ventilation, Vent, of the loss side 1 and the gain side 2, day parts
// 1 and 2) whose bookings of +0 are passed over. In most classes most of them carry +0 (the side
// without flow, a facade without doors or windows), and a +0 changes no bit of a record whose
// energy is finite and not -0 (the year's within the energy cap), whose month power is +0 or
// above and whose year power is not below 0: the energy adds a zero, the maximum keeps its own.
// A flow is quiet while all its records in the year result and in the month sets of the
// balance's user day are so. That is found on the records at the first booking that takes this
// (again whenever the user day or the sets change), and kept by the bookings that take it, which
// drop a flow they book -0 or a value that is not finite (a maximum of -0 is not kept by +0).
// Nothing else writes these records while a balance's classes run.
#include <cstdint>

namespace qn7 {

class MonthResultTable;
class ResultatClass;

class QuietFlowComponents {
 public:
  // Bits 0..24 of a side's row: the envelope components.
  static constexpr int kComponents = 25;
  static constexpr int kLeakageBit = 25;
  static constexpr int kVentilationBit = 26;

  // The quiet flows of the side and day part, bit h for envelope component h and the leakage and
  // ventilation bits; nullptr when none is known (another side or day part, or a month set of the
  // user day not made yet).
  std::uint32_t* Row(int side, int dayPart, int userDay, MonthResultTable* sets, ResultatClass* year);
  // Whether the flow (envelope component, or one of the two bits) is known to be quiet.
  bool Knows(int side, int dayPart, int bit) const {
    return armed_ && side >= 1 && side <= 2 && dayPart >= 1 && dayPart <= 2 && bit >= 0 && bit <= kVentilationBit &&
           ((quiet_[side - 1][dayPart - 1] >> bit) & 1u) != 0u;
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
