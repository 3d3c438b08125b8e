#pragma once
// The extra energy losses as the losses dialogs (LossisForm and the frame of KlimateControl)
// edit them: the 32 values in the layout of Bv_LossisFactor and the four switches, taken from
// the stored values and stored back. Each row r (1..4) of the dialog shows four boxes j = 0..3:
// day part (j mod 2) + 1 of block (j div 2) + 1.
#include <array>
#include <string>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

struct ExtraLosses {
  std::array<Single, 32> values{};
  Integer Aktivated = 0;  // Bv_LossisSet
  Integer Distrub = 0;    // Bv_LossisChoice1: 0 the same share all year, 1 by temperature difference
  Integer DaySet = 0;     // Bv_LossisChoice2: day and night apart
  Integer WeekSet = 0;    // Bv_LossisChoice3: weekday and holiday apart

  Single& Value(int u, int dp, int block, int row);
  Single Value(int u, int dp, int block, int row) const;
  // Box j of row r of user day u.
  Single& Box(int u, int row, int j);
  Single Box(int u, int row, int j) const;
};

ExtraLosses LoadExtraLosses();

// The text a box shows (the number's ordinary text), and a box's text read back (either
// decimal sign; text without a leading number gives 0).
std::string LossBoxText(const ExtraLosses& losses, int u, int row, int j);
void SetLossBoxFromText(ExtraLosses& losses, int u, int row, int j, const std::string& text);

// The store's gate: the message naming the first value outside its range (an absolute loss
// 0..10 000 kWh/m², a relative one 0..100 %), empty when every value may be stored. Rows 1 and 3
// of each block hold the absolute losses.
std::string ExtraLossesRefusal(const ExtraLosses& losses);
// The range of box j of row r (1..4).
RangedField ExtraLossField(int row);

// Stores all values and switches; whatever differs from the stored value sets Pl_InputChanged.
// True when something changed.
bool StoreExtraLosses(const ExtraLosses& losses);

}  // namespace qn7
