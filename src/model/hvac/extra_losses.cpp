/*
 * Moves the extra losses between the stored input and an ExtraLosses copy that can be edited
 * freely. LoadExtraLosses takes the copy, the box functions read and change it by dialog position,
 * and StoreExtraLosses writes it back. Storing does not check ranges; ExtraLossesRefusal does, and
 * has to be called beforehand.
 */
#include "model/hvac/extra_losses.h"

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Tests each coordinate on its own before the result subscripts the array; the ranges span 2 · 2 ·
// 2 · 4 = 32 values.
std::size_t CheckedLossIndex(int u, int dp, int block, int row) {
  if (u < 1 || u > 2 || dp < 1 || dp > 2 || block < 1 || block > 2 || row < 1 || row > 4)
    Raise(Err::SubscriptOutOfRange);
  return LossisIndex(u, dp, block, row);
}

std::size_t BoxIndex(int u, int row, int j) {
  if (j < 0 || j > 3) Raise(Err::SubscriptOutOfRange);
  // Box 2 becomes day part 1 of block 2, box 3 day part 2 of block 2.
  return CheckedLossIndex(u, j % 2 + 1, j / 2 + 1, row);
}

template <class T>
bool StoreLossValue(T& stored, const T& value) {
  if (stored == value) return false;
  stored = value;
  return true;
}

}  // namespace

Single& ExtraLosses::Value(int u, int dp, int block, int row) { return values[CheckedLossIndex(u, dp, block, row)]; }
Single ExtraLosses::Value(int u, int dp, int block, int row) const {
  return values[CheckedLossIndex(u, dp, block, row)];
}
Single& ExtraLosses::Box(int u, int row, int j) { return values[BoxIndex(u, row, j)]; }
Single ExtraLosses::Box(int u, int row, int j) const { return values[BoxIndex(u, row, j)]; }

ExtraLosses LoadExtraLosses() {
  const BvInput& bv = Bv();
  ExtraLosses l;
  l.values = bv.Bv_LossisFactor;
  l.Aktivated = bv.Bv_LossisSet;
  l.Distrub = bv.Bv_LossisChoice1;
  l.DaySet = bv.Bv_LossisChoice2;
  l.WeekSet = bv.Bv_LossisChoice3;
  return l;
}

std::string LossBoxText(const ExtraLosses& losses, int u, int row, int j) { return CStr(losses.Box(u, row, j)); }

void SetLossBoxFromText(ExtraLosses& losses, int u, int row, int j, const std::string& text) {
  // A number outside the row's range is accepted here; the narrowing matches the stored type.
  losses.Box(u, row, j) = static_cast<Single>(CDbl(NumValue(text)));
}

RangedField ExtraLossField(int row) {
  return row % 2 == 1 ? RangedField::ExtraLossEnergy : RangedField::ExtraLossShare;
}

std::string ExtraLossesRefusal(const ExtraLosses& losses) {
  InputGate gate;
  // The nesting decides which value is named first: all rows of block 1 come before block 2, and a
  // row's two day parts follow each other.
  for (int u = 1; u <= 2; ++u)
    for (int block = 1; block <= 2; ++block)
      for (int row = 1; row <= 4; ++row)
        for (int dp = 1; dp <= 2; ++dp) gate.Value(ExtraLossField(row), losses.Value(u, dp, block, row));
  return gate.Refusal();
}

bool StoreExtraLosses(const ExtraLosses& losses) {
  BvInput& bv = Bv();
  bool changed = false;
  // The store call stands left of || because the short circuit would otherwise skip every write
  // after the first change.
  for (std::size_t n = 0; n < losses.values.size(); ++n)
    changed = StoreLossValue(bv.Bv_LossisFactor[n], losses.values[n]) || changed;
  changed = StoreLossValue(bv.Bv_LossisSet, losses.Aktivated) || changed;
  changed = StoreLossValue(bv.Bv_LossisChoice1, losses.Distrub) || changed;
  changed = StoreLossValue(bv.Bv_LossisChoice2, losses.DaySet) || changed;
  changed = StoreLossValue(bv.Bv_LossisChoice3, losses.WeekSet) || changed;
  // Set but not cleared here, so a change flagged earlier stays flagged.
  if (changed) appState().Pl_InputChanged = true;
  return changed;
}

}  // namespace qn7
