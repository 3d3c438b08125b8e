#include "calc/climate_system_losses.h"

#include "calc/loss_distribution_bases.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

enum class LossKind { RadiatorHeat, VentilationHeat, Cooling, HotWater, None };

LossKind KindOf(Integer a, Integer b) {
  if (a == 1 && b == 1) return LossKind::RadiatorHeat;
  if (a == 1 && b == 2) return LossKind::VentilationHeat;
  if (a == 2 && b == 2) return LossKind::Cooling;
  if (a == 2 && b == 1) return LossKind::HotWater;
  return LossKind::None;
}

// Where the kind's day value sits in Bv_LossisFactor: the entries are (weekday/holiday i, slot s
// 0..3, group g) at i + 2 s + 8 g, the night value one slot after the day value. The absolute
// group is returned; the relative percentages are the next group.
struct InputPlace {
  int group;
  int slot;
};

InputPlace PlaceOf(LossKind kind) {
  switch (kind) {
    case LossKind::RadiatorHeat: return {0, 0};
    case LossKind::Cooling: return {0, 2};
    case LossKind::VentilationHeat: return {2, 0};
    case LossKind::HotWater: return {2, 2};
    case LossKind::None: break;
  }
  return {0, 0};
}

Single Input(const BvInput& bv, int column, int slot, int group) {
  return bv.Bv_LossisFactor[static_cast<std::size_t>(column + 2 * slot + 8 * group)];
}

}  // namespace

Single AbsoluteLossForClass(Integer a, Integer b, Integer c, Integer U, Integer d) {
  const BvInput& bv = Bv();
  if (bv.Bv_LossisSet == 0) return 0.0f;
  const LossKind kind = KindOf(a, b);
  const Integer spreading = bv.Bv_LossisChoice1;
  if (kind == LossKind::None || (spreading != kLossSpreadByHours && spreading != kLossSpreadByDegreeHours)) return 0.0f;

  // With two user days but one set of inputs both days read the weekday values, each spread over
  // its own base.
  const bool twoDays = runTables().Bl_TwoUserDays;
  const int row = twoDays && bv.Bv_LossisChoice3 != 0 ? U : 1;
  const int baseCase = twoDays ? U : 0;
  const bool daySplit = bv.Bv_LossisChoice2 == 1;
  const InputPlace place = PlaceOf(kind);
  const double input = Input(bv, row - 1, place.slot + (daySplit && d == 2 ? 1 : 0), place.group);
  if (kind == LossKind::HotWater) return static_cast<Single>(input);

  const BalanceTables& bt = balanceTables();
  const auto& bases = kind == LossKind::Cooling ? bt.Lv_LossisCoolBase : bt.Lv_LossisHeatBase;
  const double base = bases(baseCase, d);
  if (base == 0.0) return 0.0f;
  // Each day part takes half of a whole-day value.
  const double toWatts = daySplit ? 1000.0 : 500.0;

  // The class's weight as its user day's base sums it: every user day spreads the whole loss over
  // its own classes, and the week weighs the user days as it weighs the rest of their heat.
  double weight = 1.0;
  if (spreading == kLossSpreadByDegreeHours) {
    const double t = static_cast<Single>(c / 2.0);
    const LvInput& lv = Lv();
    const double below = kind == LossKind::Cooling ? t - lv.Lv_BörTemp(U, d) : lv.Lv_MinTillatenTemp(U, d) - t;
    if (!(below > 0.0)) return 0.0f;
    weight = below;
  }
  double loss = input * weight / base * toWatts;
  if (twoDays) loss *= LossBaseWeekShare(baseCase);
  return static_cast<Single>(loss);
}

Single RelativeLossForClass(Integer a, Integer b, Single Power, Integer U, Integer d) {
  const BvInput& bv = Bv();
  if (bv.Bv_LossisSet == 0) return 0.0f;
  const LossKind kind = KindOf(a, b);
  if (kind == LossKind::None) return 0.0f;
  const int column = runTables().Bl_TwoUserDays && bv.Bv_LossisChoice3 != 0 ? U : 1;
  const int part = bv.Bv_LossisChoice2 != 0 ? d : 1;
  const InputPlace place = PlaceOf(kind);
  const double percent = Input(bv, column - 1, place.slot + part - 1, place.group + 1);
  return static_cast<Single>(Power * percent / 100.0);
}

double HotWaterAbsoluteLoss(double dayShare, Integer U, Integer d) {
  const double typed = AbsoluteLossForClass(2, 1, 0, U, d);
  return Bv().Bv_LossisChoice2 == 1 ? typed : typed * dayShare;
}

double HotWaterWithLosses(double heat, double perKWh, double dayShare, Integer U, Integer d) {
  if (Bv().Bv_LossisSet == 0) return heat;
  const Single withAbsolute = CSng(heat + HotWaterAbsoluteLoss(dayShare, U, d) * perKWh);
  return CSng(withAbsolute + static_cast<double>(RelativeLossForClass(2, 1, withAbsolute, U, d)));
}

double HotWaterWithWeekLosses(double heat, double perKWh, double dayShare, Integer d) {
  if (Bv().Bv_LossisSet == 0) return heat;
  if (!runTables().Bl_TwoUserDays) return HotWaterWithLosses(heat, perKWh, dayShare, 1, d);
  const auto& days = Lv().Lv_DaysPerWeek;
  return (days.at(1) * HotWaterWithLosses(heat, perKWh, dayShare, 1, d) +
          days.at(2) * HotWaterWithLosses(heat, perKWh, dayShare, 2, d)) /
         7.0;
}

}  // namespace qn7
