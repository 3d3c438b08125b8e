// The hot-water calculation for the dialog: summer and winter shares of the year, yearly energy
// and volume, distribution factors, average power per outdoor-temperature class, flows,
// accumulator and design power, and the result texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

// The building type whose design flow is counted in flats.
constexpr Integer kFlatCountedType = 2;
// Water is counted as one kilogram per litre, so litres per second times kelvin times this gives
// kW: 0.2 l/s warmed by 45 K takes about 37.6 kW.
constexpr double kWaterHeat = 4.181;  // kJ/(kg K)

// a / b, with the classic errors for a zero divisor: 0 / 0 overflows, anything else / 0 is a
// division by zero.
double Quotient(double a, double b) {
  if (b == 0) Raise(a == 0 ? Err::Overflow : Err::DivisionByZero);
  return a / b;
}

// A value per m2 of the project's floor area; without a floor area there is nothing per m2.
double PerArea(double value) {
  const double area = Bv().Bv_Totalyta;
  return area != 0 ? value / area : 0.0;
}

// Limits from here on compare in Single, as the stored values are.
bool AtMost(Single value, float limit) { return value <= limit; }

}  // namespace

// ---- Summer and winter shares ------------------------------------------------------------------

bool HotWater_Class::SeasonLimits() {
  // A limit of -999 means not set. One unset limit is enough to split the year evenly, and the
  // false return makes GetSommerPart leave its other shares untouched.
  if (SommerTemp == -999.0f || WinterTemp == -999.0f) {
    SommerPart = 0.5f;
    WinterPart = 0.5f;
    return false;
  }
  // Classes are half a degree wide, so a limit of 49 gives class 98 and its neighbour 99. Without
  // the clamp a large limit would index the climate tables outside their -100 to 100 classes.
  SommerTemp = std::clamp(SommerTemp, -49.0f, 49.0f);
  WinterTemp = std::clamp(WinterTemp, -49.0f, 49.0f);
  PartWinterTime = 100 - PartSummerTime;
  return true;
}

void HotWater_Class::GetSommerPart() {
  if (!SeasonLimits()) return;
  const EffectiveHoursTable& cum = runTables().Kv_ClimatePartOfYear;
  const EffectiveHoursTable& share = runTables().Kv_ClimatePercent;
  // Before a run has built the climate's shares per class there are no hours to share out: the
  // shares stay as they were worked out and stored, rather than the whole year turning into
  // summer.
  if (!(cum.at(0, kClassMax) > 0.0f)) return;

  // A limit between two class middles takes the matching part of the neighbouring class.
  const Single twoTs = 2 * SommerTemp;
  int k = CLng(std::trunc(twoTs));
  Single fr = twoTs - static_cast<Single>(k);
  // The summer share is what the cumulative curve leaves above the limit. For a limit of 10.25
  // degrees twoTs is 20.5, k is 20 and fr is 0.5, so half of class 21 is taken off again. For
  // -10.25 k is -20 and fr is -0.5, since trunc goes towards zero, and half of class -20 is added,
  // because subtracting a negative fr adds.
  SommerTempAndel = 1 - cum.at(0, k) / 100;
  if (fr < 0) SommerTempAndel -= share.at(0, k) / 100 * fr;
  if (fr > 0) SommerTempAndel -= share.at(0, k + 1) / 100 * fr;

  const Single twoTw = 2 * WinterTemp;
  k = CLng(std::trunc(twoTw));
  fr = twoTw - static_cast<Single>(k);
  WinterTempAndel = cum.at(0, k) / 100;
  if (fr < 0) WinterTempAndel += share.at(0, k + 1) / 100 * fr;
  if (fr > 0) WinterTempAndel += share.at(0, k) / 100 * fr;

  // The days between the two limits belong to neither season and are halved between them, so
  // SommerPart and WinterPart add up to 1.
  BetweenTempAndel = 1 - SommerTempAndel - WinterTempAndel;
  SommerPart = BetweenTempAndel / 2 + SommerTempAndel;
  // The reciprocal is capped at a million, so a season with practically no time neither divides by
  // zero nor gives an infinite value.
  SommerPartInv = AtMost(SommerPart, 0.0001f) ? 1000000.0f : 1 / SommerPart;
  WinterPart = BetweenTempAndel / 2 + WinterTempAndel;
  WinterPartInv = AtMost(WinterPart, 0.0001f) ? 1000000.0f : 1 / WinterPart;
}

// ---- Yearly energy and volume ----------------------------------------------------------------

void HotWater_Class::GetConsume() {
  const double A = Bv().Bv_Totalyta;
  const Single L = work_.LossValue;
  Single& energy = work_.YearEnergy;
  Single& volume = work_.YearVolume;
  Single& total = hotWaterEnergy_[0];
  // Kinds 0 and 4 start from a volume and derive the energy. Kinds 1 to 3 start from an energy,
  // given per m2, as a total or in thousands, and derive the volume. Both directions need the
  // HeatPerFlow and FlowPerHeat that SetHeatToBuilding sets, so that step must run first.
  switch (ConsumeSort) {
    case 0:
      volume = Consume;
      energy = Consume * work_.HeatPerFlow;
      total = energy + L;
      display_.HeatBalance_LossIncl_Visible = false;
      break;
    case 1:
    case 2:
    case 3:
      energy = ConsumeSort == 1 ? static_cast<Single>(A * Consume) : ConsumeSort == 2 ? Consume : Consume * 1000;
      // With UA_Int at 1 the typed energy already includes the losses, so they are taken out
      // before the volume is derived: 6000 typed with a loss of 1000 leaves 5000 to heat water.
      // Otherwise the 6000 stands and the loss comes on top, 7000 in total.
      if (UA_Int == 1) {
        if (L > energy) MinskaUA(L);
        energy -= L;
        total = energy;
      } else {
        total = energy + L;
      }
      volume = work_.FlowPerHeat * energy;
      display_.HeatBalance_LossIncl_Visible = true;
      break;
    case 4:
      volume = Consume / 3;
      energy = volume * work_.HeatPerFlow;
      total = energy + L;
      display_.HeatBalance_LossIncl_Visible = false;
      break;
    default:
      break;
  }
  description_ = CaptionByLanguage("Detta motsvarar totalt för varmvatten ", "In all this is ") +
                 Format(PerArea(energy), "0") +
                 CaptionByLanguage(" kWh/m².år värme", " kWh/m².year of heat for the hot water");
}

// ---- Distribution factors --------------------------------------------------------------------

void HotWater_Class::GetDistrub(FormAccess* dialog) {
  // The first index picks the axis (1 season, 2 week, 3 day) and the second one of its two parts.
  // The array is laid out with the axis running fastest, so time(2, 1) is element 1 and time(1, 2)
  // is element 3.
  const auto time = [this](int i, int j) -> Single& {
    return partOfTime_[static_cast<std::size_t>((i - 1) + 3 * (j - 1))];
  };
  time(1, 1) = WinterPart;
  time(1, 2) = SommerPart;
  // The week as the run weights its two user days.
  time(2, 1) = static_cast<Single>(Lv().Lv_DaysPerWeek[1] / 7.0);
  time(2, 2) = static_cast<Single>(Lv().Lv_DaysPerWeek[2] / 7.0);
  time(3, 1) = static_cast<Single>(10.0 / 24);
  time(3, 2) = static_cast<Single>(14.0 / 24);

  // The three shares are per cent, as the dialog shows them and the project file keeps them. An
  // equal-use share becomes the record's, and shows in its box in the locale's own form, only
  // with the dialog: opening a project leaves the shares it stored as they were.
  const auto share = [dialog](Integer equalUse, Single& kept, Single equal, int box) {
    if (equalUse != 1) return kept;
    if (dialog) {
      kept = equal;
      dialog->SetText(ControlId("DistributionOverTime", box), CStr(equal));
    }
    return equal;
  };
  // Night is the 14-hour part of the day, so equal use over the hours gives it 1400 / 24, about
  // 58.3 per cent, which matches time(3, 2).
  const Single night = share(PartNightTimeAuto, PartNightTime, static_cast<Single>(1400.0 / 24), 2);
  const Single weekend =
      share(PartWeekendTimeAuto, PartWeekendTime, static_cast<Single>(Lv().Lv_DaysPerWeek[2] * 100.0 / 7), 1);
  // Until the climate has given the year its two halves the summer share stays as it was.
  const Single summer =
      share(PartSummerTimeAuto, PartSummerTime, SommerPart + WinterPart > 0 ? SommerPart * 100 : PartSummerTime, 0);

  // Index 0 stands for the whole axis and 1 and 2 for its parts, which add up to it: winter and
  // summer, workdays and weekend, day and night. With 40 per cent summer, 30 weekend and 60 night,
  // the cell (2, 2, 2) gets 0.4 x 0.3 x 0.6 = 0.072.
  const Single Y[3] = {1, 1 - summer / 100, summer / 100};
  const Single W[3] = {1, 1 - weekend / 100, weekend / 100};
  const Single D[3] = {1, 1 - night / 100, night / 100};
  for (int y = 0; y <= 2; ++y)
    for (int w = 0; w <= 2; ++w)
      for (int d = 0; d <= 2; ++d) distrubFactors_.at(y, w, d) = Y[y] * W[w] * D[d];

  // The maxima are built with std::max below, so they must start from zero on every run or a
  // larger value from an earlier calculation would stay.
  distrubMaxC_.fill(0);
  distrubShowMax_.fill(0);
  for (int y = 0; y <= 2; ++y)
    for (int w = 0; w <= 2; ++w)
      for (int d = 0; d <= 2; ++d) {
        // q is the share of time the cell covers, with the season counted double, and e is a
        // weight. For a cell split on all three axes, use spread evenly over time gives factor / q
        // = 0.5 and so partOf = 1. A value of 1.5 then means half as much again as even use.
        Single q = 1;
        Single e = 1;
        if (y == 1 || y == 2) {
          const Single part = y == 1 ? WinterPart : SommerPart;
          if (part > 0.0001f) {
            q = time(1, y) * 2;
          } else {
            // A season with practically no time would make q almost zero. Setting e to 0 makes
            // partOf zero for the cell instead of a huge number.
            q = 1;
            e = 0;
          }
        }
        // The weight is halved at most once: when both week and day are whole, the second test
        // finds e at 0.5 and leaves it. An e of 0 from an empty season also passes both tests
        // unchanged.
        if (w == 0) {
          if (e == 1) e /= 2;
        } else {
          q *= time(2, w);
        }
        if (d == 0) {
          if (e == 1) e /= 2;
        } else {
          q *= time(3, d);
        }
        const Single factor = distrubFactors_.at(y, w, d);
        // A week without weekend days (or workdays) has no time to use water in on them.
        const Single partOf = q > 0 ? static_cast<Single>(static_cast<double>(factor) / q * e * 2) : 0.0f;
        partOfFactors_.at(y, w, d) = partOf;
        distrubFactorsC_.at(y, w, d) = partOf * factor / 2;
        distrubFactorsShow_.at(y, w, d) = factor * 100;
        // Each cell can count towards the maxima of its group only; the groups differ in which
        // axes are split, so a maximum compares cells of the same kind. Group g is kept at index g
        // - 1.
        for (int g = 1; g <= 4; ++g) {
          if (!SelectPartCombination(g, y, w, d)) continue;
          const auto i = static_cast<std::size_t>(g - 1);
          distrubMaxC_[i] = std::max(distrubMaxC_[i], distrubFactorsC_.at(y, w, d));
          distrubShowMax_[i] = std::max(distrubShowMax_[i], distrubFactorsShow_.at(y, w, d));
        }
      }
}

// All groups need a definite season. Group 1 splits nothing else, group 2 also the day, group 3
// also the week and group 4 both. A product above zero means that none of its indexes is 0.
bool HotWater_Class::SelectPartCombination(int group, int year, int week, int day) {
  switch (group) {
    case 1: return year > 0 && week == 0 && day == 0;
    case 2: return year * day > 0 && week == 0;
    case 3: return year * week > 0 && day == 0;
    case 4: return year * week * day > 0;
    default: return false;
  }
}

Single HotWater_Class::PartOfFactorForTemp(Single x, Single Tw, Single Ts, int week, int day) const {
  const Single winter = partOfFactors_.at(1, week, day);
  const Single summer = partOfFactors_.at(2, week, day);
  if (x <= Tw) return winter;
  if (x >= Ts) return summer;
  const Single f = (Ts - x) / (Ts - Tw);
  return (1 - f) * summer + f * winter;
}

// ---- The calculation -------------------------------------------------------------------------

void HotWater_Class::Calc(FormAccess* dialog) {
  // The season shares are worked out from the climate first, because GetDistrub reads them.
  // CalcOnShares can be called by itself to calculate on the shares as they stand.
  GetSommerPart();
  CalcOnShares(dialog);
}

// The dialog may be null: it is only handed to GetDistrub, which tests it before it writes a box.
// All other results go to display_ and the record.
void HotWater_Class::CalcOnShares(FormAccess* dialog) {
  // The shares per part of the year, week and day that the power per class is built from.
  GetDistrub(dialog);
  Ready = 0;
  SelTappStällen();

  // Numbers written into the boxes carry the decimal sign, so that the box reads them back.
  if (DimEffektAuto == 1 && MaxFlowAuto == 1)
    display_.MaxFlow_Text = Format(Bv().Bv_Byggnad_Typ.at(0) == kFlatCountedType ? designFlow_ : 10.0f, "0.0");

  // The order carries data. SetHeatToBuilding gives GetConsume its conversion factors, and
  // GetConsume gives the steps below the year's energy and volume. SetPowerPerClass needs the
  // average power from SetDistributedEnergy, and SetFlowsAndTankTimes divides by the PeakPower of
  // SetPeakPower. ShowDesignPower may replace the AccumulatorPower of SetAccumulatorPower, so
  // ShowRunTime, which divides by it, comes last.
  SetHeatToBuilding();
  GetConsume();
  const Single storageLoss = SetStorageLoss();
  SetDistributedEnergy();
  SetPowerPerClass();
  SetPeakPower(storageLoss);
  SetFlowsAndTankTimes(storageLoss);
  SetAccumulatorPower();
  ShowDesignPower(storageLoss);
  ShowRunTime();
}

// Sets the lift from mean cold water to hot water and the factors that turn volume into heat and
// back. Hot water at 55 with cold water at 5 and 11 gives a mean of 8 and a lift of 47 K.
void HotWater_Class::SetHeatToBuilding() {
  HotWaterWorking& w = work_;
  HotWaterDisplay& d = display_;
  w.MeanColdTemp = (ColdWaterTempWinter + ColdWaterTempSummer) / 2;
  tempDiff_ = HotWatertemp - w.MeanColdTemp;

  const std::string noHeat = CaptionByLanguage("Varmvattnet ger inget tillskott till värme i byggnadszonen.",
                                               "The hot water adds no heat to the building zone.");
  // Without a lift the reciprocal does not exist. FlowPerHeat then gets a very large number
  // instead of a division by zero.
  if (AtMost(tempDiff_, 0.01f)) {
    w.HeatPerFlow = 0;
    w.FlowPerHeat = 10000000000.0f;
    w.HeatToBuilding = 0;
    d.HeatBalanceRes_Caption = noHeat;
  } else {
    w.HeatPerFlow = static_cast<Single>(tempDiff_ * kWaterHeat);
    w.FlowPerHeat = 1 / w.HeatPerFlow;
    // The storage tank's own losses count as heat to the building only when UA_Int is 1. A sum of
    // 10 at a lift of 47 K gives 10 x 47 / 1000 = 0.47 kW.
    Single G = HeatBalance_i;
    if (UA_Int == 1) G += w.StorageUA;
    if (AtMost(G, 0.01f)) {
      w.HeatToBuilding = 0;
      d.HeatBalanceRes_Caption = noHeat;
    } else {
      w.HeatToBuilding = G * tempDiff_ / 1000;
      d.HeatBalanceRes_Caption = CaptionByLanguage("Varmvattnet ger ", "The hot water gives ") +
                                 ShowPower(w.HeatToBuilding) +
                                 CaptionByLanguage(" värme till byggnaden.", " of heat to the building.");
    }
  }
}

// Returns the tank's loss in kW, which the later steps add to the power needed, and leaves the sum
// over all three loss terms in LossValue.
Single HotWater_Class::SetStorageLoss() {
  HotWaterWorking& w = work_;
  // A tiny or negative volume becomes exactly 0, because the steps below test Volume == 0 to mean
  // no tank.
  if (Volume < 0.0000001f) {
    Volume = 0;
    UA = 0;
  }
  // The loss is driven by the tank's temperature above 20 degrees: at 60 degrees and a StorageUA
  // of 2.5 the return value is 40 x 2.5 / 1000 = 0.1 kW.
  const Single storageLift = w.StorageTemp - 20;
  w.LossValue = (w.StorageLossA + w.StorageUA + w.StorageLossB) * storageLift;
  return storageLift * w.StorageUA / 1000;
}

void HotWater_Class::SetDistributedEnergy() {
  const HotWaterWorking& w = work_;
  for (std::size_t g = 0; g < 4; ++g)
    distrubEnergyShowMax_[g] = static_cast<Single>(PerArea(distrubMaxC_[g] * static_cast<double>(w.YearEnergy)));
  for (std::size_t i = 0; i < distrubEnergyShow_.cells.size(); ++i)
    distrubEnergyShow_.cells[i] = static_cast<Single>(PerArea(distrubFactorsC_.cells[i] * static_cast<double>(w.YearEnergy)));

  Annly_Power = w.YearEnergy;
  // A year has 8760 hours, so kWh per m2 and year divided by 8.76 is the mean in W per m2: 30
  // gives about 3.4. Without a floor area it is 0.
  Annly_AveragePower = static_cast<Single>(PerArea(w.YearEnergy) / 8.76);
}

// Fills power and running time for each half-degree class. The first pass gives the shape from the
// season factors and sums energy into S; a second pass scales that shape so that power times hours
// adds up to the year's energy.
void HotWater_Class::SetPowerPerClass() {
  const EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  double S = 0;
  for (int T = -100; T <= 100; ++T) {
    for (int wk = 1; wk <= 2; ++wk)
      for (int dp = 1; dp <= 2; ++dp) {
        const Single power =
            PartOfFactorForTemp(static_cast<Single>(T) / 2, WinterTemp, SommerTemp, wk, dp) * Annly_AveragePower;
        // Hours of this class in this part of the day, cut down to the workdays' or weekend's
        // share of the week.
        const Single run = PartOfTime(2, wk) * hours.at(dp, T);
        averagePower_.at(wk, dp, T) = power;
        runTime_.at(wk, dp, T) = run;
        S += static_cast<double>(power) * run;
      }
    // For the power, index 0 is the plain sum of the two parts. The running times below it come
    // from the hours table instead, whose entry 0 is the whole day.
    averagePower_.at(0, 1, T) = averagePower_.at(2, 1, T) + averagePower_.at(1, 1, T);
    averagePower_.at(0, 2, T) = averagePower_.at(2, 2, T) + averagePower_.at(1, 2, T);
    averagePower_.at(1, 0, T) = averagePower_.at(1, 2, T) + averagePower_.at(1, 1, T);
    averagePower_.at(2, 0, T) = averagePower_.at(2, 2, T) + averagePower_.at(2, 1, T);
    runTime_.at(0, 1, T) = hours.at(1, T);
    runTime_.at(0, 2, T) = hours.at(2, T);
    runTime_.at(1, 0, T) = hours.at(0, T) * PartOfTime(2, 1);
    runTime_.at(2, 0, T) = hours.at(0, T) * PartOfTime(2, 2);
  }
  // S is zero when there are no hours or no energy; the powers are then left as they are, since
  // there is nothing to scale by. With 30 kWh per m2 and S = 25000 Wh the scale is 30 / 25000 x
  // 1000 = 1.2.
  if (S > 0) {
    // Scale the shares to the year's energy; the sums above keep their unscaled values.
    const double scale = PerArea(work_.YearEnergy) / S * 1000;
    for (int T = -100; T <= 100; ++T)
      for (int wk = 1; wk <= 2; ++wk)
        for (int dp = 1; dp <= 2; ++dp) averagePower_.at(wk, dp, T) = static_cast<Single>(averagePower_.at(wk, dp, T) * scale);
  }
}

void HotWater_Class::SetPeakPower(Single storageLoss) {
  // The mean power over the year is weighted by one half from each of two load axes, and the worst
  // of the four pairs counts. Dividing a share by 0.5 makes an even half equal to 1: with a mean
  // of 1 kW and shares of 0.6 and 0.7 the pair gives 1.2 x 1.4 = 1.68 kW.
  const double mean = work_.YearEnergy / 8760.0;
  const double P1 = mean * LoadShare(1, 1) / 0.5 * LoadShare(2, 1) / 0.5;
  const double P2 = mean * LoadShare(1, 2) / 0.5 * LoadShare(2, 1) / 0.5;
  const double P3 = mean * LoadShare(1, 1) / 0.5 * LoadShare(2, 2) / 0.5;
  const double P4 = mean * LoadShare(1, 2) / 0.5 * LoadShare(2, 2) / 0.5;
  work_.PeakPower = static_cast<Single>(std::max({P1, P2, P3, P4}) + storageLoss);
}

void HotWater_Class::SetFlowsAndTankTimes(Single storageLoss) {
  HotWaterWorking& w = work_;
  // The duration of the maximum flow is a 16-bit number of minutes; its seconds need more room
  // than that.
  w.MaxFlowPerSecond = MaxFlow / 60;
  // MaxFlow is per minute and is now per second, so its product with the heat per litre is a power
  // in kW. The tank's loss must be covered at the same time.
  w.MaxFlowPower = w.MaxFlowPerSecond * w.HeatPerFlow + storageLoss;
  w.MaxFlowSeconds = static_cast<Single>(static_cast<Long>(DurationOfMaxflow) * 60);
  // Cubic metres per year divided by 8.76 are litres per hour: 876 m3 gives 100 l/h.
  w.MeanFlowHour = static_cast<Single>(w.YearVolume / 8.76);
  w.MeanFlowSecond = w.MeanFlowHour / 3600;

  display_.ShowAverageFlow_Caption =
      "(" + Format(w.YearVolume, "0") +
      CaptionByLanguage(" m³/år) medelflödet över året är ", " m³/year) the mean flow over the year is ") +
      Format(w.MeanFlowHour, "0.0") + CaptionByLanguage(" l/h eller ", " l/h or ") + Waterflow(w.MeanFlowSecond * 60.0);

  w.DayVolume = w.MeanFlowHour * 24 * 1000;
  w.MaxFlowVolume = w.MaxFlowSeconds * w.MaxFlowPerSecond;
  w.MinFlow = w.MaxFlowVolume >= w.DayVolume
                  ? 0.0f
                  : static_cast<Single>(Quotient(w.DayVolume - w.MaxFlowVolume, 1 - static_cast<double>(w.MaxFlowSeconds)));

  // The seconds PeakPower would need to deliver the heat of the maximum draw-off: 600 s at 40 kW
  // against a peak of 10 kW gives 2400 s. A peak close to zero leaves the ratio at its former
  // value.
  if (std::abs(w.PeakPower) > 0.0001f) w.PeakRatio = w.MaxFlowSeconds * w.MaxFlowPower / w.PeakPower;

  // How long the tank lasts at each flow, in seconds: 300 litres at 0.2 l/s last 1500. For a zero
  // flow a hundred million seconds stands for practically endless, so the comparisons below still
  // work.
  w.TankSecondsMean = w.MeanFlowSecond > 0 ? Volume / w.MeanFlowSecond : 100000000.0f;
  w.TankSecondsMax = w.MaxFlowPerSecond > 0 ? Volume / w.MaxFlowPerSecond : 100000000.0f;
  w.TankSecondsMin = w.MinFlow > 0 ? Volume / w.MinFlow : 100000000.0f;
}

// Chooses the heating power by how far the tank carries the maximum draw-off: all of it, part of
// it, or not at all. Where the tank cannot help, the full MaxFlowPower is needed.
void HotWater_Class::SetAccumulatorPower() {
  HotWaterWorking& w = work_;
  if (w.MaxFlowSeconds >= 0.01f && w.MaxFlowSeconds <= w.TankSecondsMean) {
    const Single V1 = w.MaxFlowSeconds * w.MaxFlowPerSecond;
    if (w.MaxFlowSeconds <= w.TankSecondsMax) {
      // A zero volume has to be caught here, because the mixing below divides by Volume.
      if (V1 > Volume || Volume == 0) {
        w.AccumulatorPower = w.MaxFlowPower;
      } else {
        // Tm is the tank's temperature after the draw-off has been replaced by cold water. With
        // 300 litres at 60 degrees, 100 of them drawn and cold water at 9, it is (200 x 60 + 100 x
        // 9) / 300 = 43. The reheating back to 60 is spread over PeakRatio seconds.
        const double Tm = ((Volume - V1) * static_cast<double>(w.StorageTemp) + w.MeanColdTemp * static_cast<double>(V1)) / Volume;
        // Without a peak to share it with, the tank's reheating adds nothing.
        const double reheat = w.PeakRatio != 0 ? (w.StorageTemp - Tm) * Volume * kWaterHeat / w.PeakRatio : 0.0;
        w.AccumulatorPower = static_cast<Single>(reheat + (w.StorageTemp - w.MeanColdTemp) * static_cast<double>(w.StorageUA) / 1000);
      }
    } else {
      // The draw-off outlasts the tank, so the power is mixed by the part the tank covers. A
      // draw-off of 400 litres from a tank of 100 makes Q2 a quarter of Q1, and the result is 0.75
      // of MaxFlowPower plus 0.25 of PeakPower.
      const double Q1 = (w.StorageTemp - w.MeanColdTemp) * static_cast<double>(V1) * kWaterHeat;
      const double Q2 = (w.StorageTemp - w.MeanColdTemp) * static_cast<double>(Volume) * kWaterHeat;
      w.AccumulatorPower =
          Q1 != 0 ? static_cast<Single>(((Q1 - Q2) * w.MaxFlowPower + Q2 * w.PeakPower) / Q1) : w.MaxFlowPower;
    }
  } else {
    w.AccumulatorPower = w.MaxFlowPower;
  }
}

// Sets the texts and the visibility of the design fields. The detailed path decides by itself
// which result and duration fields show; the simple path hides them whatever ShowTankDesign
// returns.
void HotWater_Class::ShowDesignPower(Single storageLoss) {
  HotWaterDisplay& d = display_;
  d.LowestPowerCaption_Caption =
      CaptionByLanguage("Minsta möjliga effekt är ", "The least possible power is ") + ShowPower(work_.PeakPower);
  // Not all branches below write these captions, so they are emptied first and an old text cannot
  // remain.
  d.ShowAckTime_Caption.clear();
  d.DurationOfMaxflowConsequence_Caption.clear();
  d.DimPowerAuto_Visible = true;
  d.DimPower_Visible = true;
  bool result = false;
  bool duration = false;

  if (DetaledInputs == 1) {
    ShowDetailedDesign(storageLoss, result, duration);
  } else {
    ShowTankDesign(storageLoss);
    if (MaxFlowAuto == 1) {
      basisText_ = CaptionByLanguage("Baserat på att byggnaden har ", "Based on the building having ") + designFlowBasisText_;
      d.DurationOfMaxflowConsequence_Visible = true;
    } else {
      d.DurationOfMaxflowConsequence_Visible = false;
    }
    result = false;
    duration = false;
    d.DimPower_Visible = DimEffektAuto == 0;
  }

  d.MaxFlowConsequence_Caption = basisText_;
  d.DurationOfMaxflowConsequence_Caption = consequenceText_;
  d.ShowAckTime_Visible = result;
  d.ShowDimPw_Visible = result;
  d.ShowResult_Visible = result;
  d.DurationOfMaxflowDescription_Visible = duration;
  d.DurationOfMaxflow_Visible = duration;
  d.DurationOfMaxflowSort_Visible = duration;
}

// Works in both directions for kinds 0 to 3: with DimEffektAuto at 1 the power follows from the
// flow, otherwise the flow follows from the typed power. Kind 4 sizes the power for a given tank
// and kind 5 the tank for a given power.
void HotWater_Class::ShowDetailedDesign(Single storageLoss, bool& result, bool& duration) {
  HotWaterWorking& w = work_;
  HotWaterDisplay& d = display_;
  switch (Ackumlatorberäkning) {
    case 0:
      if (DimEffektAuto == 1) {
        // Direct heating without a tank: 12 litres per minute warmed by 45 K need 12 x 45 x 4.181
        // / 60, about 37.6 kW.
        d.DimPower_Text = PowerC(MaxFlow * static_cast<double>(tempDiff_) * kWaterHeat / 60);
        d.DimPower_Visible = false;
      } else {
        w.AccumulatorPower = DimEffekt;
        // The same relation solved for the flow. A tempDiff_ of exactly zero has no answer, and
        // Quotient raises an error.
        d.MaxFlow_Text = FormatWithDigits(Variant(FlowC(Quotient(DimEffekt, tempDiff_) / kWaterHeat * 60)), 3);
        d.DimPower_Visible = true;
      }
      break;
    case 1:
    case 2:
    case 3:
      if (DimEffektAuto == 1) {
        double drawOff = MaxFlow * static_cast<double>(tempDiff_) * kWaterHeat / 60;
        d.DimPower_Text = FormatWithDigits(Variant(PowerC(AccumulatorPowerSteps(drawOff, 0, Ackumlatorberäkning))), 3);
        d.DimPower_Visible = false;
      } else {
        w.AccumulatorPower = DimEffekt;
        double power = w.AccumulatorPower;
        // The second argument picks the direction: 0 above gives a power from the draw-off, 1 here
        // gives the draw-off from a power. The power is passed as a variable and read back after
        // the call.
        const double v = AccumulatorPowerSteps(power, 1, Ackumlatorberäkning);
        w.AccumulatorPower = static_cast<Single>(power);
        d.MaxFlow_Text = FormatWithDigits(Variant(FlowC(Quotient(v, tempDiff_) / kWaterHeat * 60)), 3);
        d.DimPower_Visible = true;
      }
      break;
    case 4:
      duration = ShowTankDesign(storageLoss);
      result = true;
      d.DimPower_Visible = DimEffektAuto == 0;
      break;
    case 5: {
      // The tank volume that the given power needs.
      w.AccumulatorPower = DimEffekt - storageLoss;
      d.DimPowerAuto_Value = 1;
      d.DimPowerAuto_Visible = false;
      const Single V1 = w.MaxFlowSeconds * w.MaxFlowPerSecond;
      // Solves the power formula of ShowTankDesign for the volume: heat divided by power gives the
      // time, and the flow over that time is draw-off plus tank. At 0.2 l/s for 600 s and a lift
      // of 50 K, V1 is 120 litres and Q 25086 kJ; 20 kW needs 1254 s, which is 251 litres, so the
      // tank holds 131.
      const double Q = (w.StorageTemp - w.MeanColdTemp) * static_cast<double>(V1) * kWaterHeat;
      // A power of practically nothing would divide by zero; the huge time makes the volume huge
      // instead.
      const double t = w.AccumulatorPower > 0.0001f ? Q / w.AccumulatorPower : 1E20;
      const double x = t * w.MaxFlowPerSecond;
      // If the power can heat the draw-off as it runs, x does not exceed V1 and no tank is needed.
      Volume = x > V1 ? static_cast<Single>(x - V1) : 0.0f;
      d.VolumeOfAcumulator_Visible = false;
      d.VolumeOfAcumulator_Text = Format(Volume, "0");
      result = true;
      duration = true;
      break;
    }
    default:
      d.VolumeOfAcumulator_Text = Format(Volume, "0");
      break;
  }
}

// Sizes the heating power for the present Volume and writes the texts about it. Returns false when
// there is no tank, which the detailed path uses to hide the duration fields.
bool HotWater_Class::ShowTankDesign(Single storageLoss) {
  HotWaterWorking& w = work_;
  HotWaterDisplay& d = display_;
  const std::string tankPowerLine =
      CaptionByLanguage("Dimensionerande effekt för ackumulatorvärme är ", "The design power of the tank heating is ");
  if (Volume == 0) {
    consequenceText_ = CaptionByLanguage("Dimensionerad effekt ", "Design power ") + ShowPower(w.MaxFlowPower);
    d.ShowAckTime_Caption = CaptionByLanguage("Ingen ackumulering", "No storage");
    d.ShowDimPw_Caption = tankPowerLine + ShowPower(w.AccumulatorPower);
    d.DimPower_Text = Format(w.AccumulatorPower, "0.0");
    return false;
  }
  consequenceText_ = CaptionByLanguage("Utan ackumulatortank skulle det behövas en dimensionerad effekt på ",
                                        "Without a storage tank the design power would have to be ") +
                      ShowPower(w.MaxFlowPower);
  // The flow is a divisor below. With simple inputs it gets a small floor; with detailed inputs it
  // stays as given, and a zero flow makes Quotient raise an error.
  if (DetaledInputs != 1 && w.MaxFlowPerSecond < 0.001f) w.MaxFlowPerSecond = 0.001f;
  const Single V1 = w.MaxFlowSeconds * w.MaxFlowPerSecond;
  const double Q = (w.StorageTemp - w.MeanColdTemp) * static_cast<double>(V1) * kWaterHeat;
  // The heat of the draw-off is spread over the time the flow takes to pass both the draw-off and
  // the tank. With 120 and 180 litres at 0.2 l/s that is 600 + 900 = 1500 s, so 25086 kJ needs
  // about 16.7 kW.
  const double D = Quotient(V1, w.MaxFlowPerSecond) + Quotient(Volume, w.MaxFlowPerSecond);
  w.AccumulatorPower = D > 0.0001 ? static_cast<Single>(Q / D) : 1E20f;
  // A large tank stretches the time and lowers the power without limit, so PeakPower is the floor.
  if (w.AccumulatorPower < w.PeakPower) w.AccumulatorPower = w.PeakPower;
  w.AccumulatorPower += storageLoss;
  std::string ackTime = CaptionByLanguage("Ackumulatortanken räcker i ", "The storage tank lasts ") +
                        Format(w.TankSecondsMean / 3600.0, "0.0") +
                        CaptionByLanguage(" timmar vid medelflöde och ", " hours at the mean flow and ") +
                        Format(w.TankSecondsMax / 3600.0, "0.0") +
                        CaptionByLanguage(" timmar vid maxflöde", " hours at the maximum flow");
  // The time at minimum flow is told only if it is at most a year. The hundred million seconds
  // used for a zero flow are about 27800 hours and drop out here.
  const double minHours = w.TankSecondsMin / 3600.0;
  if (w.MaxFlowVolume < w.DayVolume && minHours <= 8760)
    ackTime += CaptionByLanguage(" och ", " and ") + Format(minHours, "0.0") +
               CaptionByLanguage(" timmar vid minflöde (", " hours at the minimum flow (") + Waterflow(w.MinFlow) + ")";
  d.ShowAckTime_Caption = ackTime;
  d.DurationOfMaxflow_BackColor = 0xFFFFFF;
  d.DurationOfMaxflow_ForeColor = 0;
  if (d.DimPowerAuto_Value != 0) {
    d.ShowDimPw_Caption = tankPowerLine + ShowPower(DimEffekt);
  } else {
    d.ShowDimPw_Caption = tankPowerLine + ShowPower(w.AccumulatorPower);
    d.DimPower_Text = Format(w.AccumulatorPower, "0.0");
  }
  return true;
}

void HotWater_Class::ShowRunTime() {
  HotWaterWorking& w = work_;
  // Mean power over heating power is the part of the time the heater runs: 17520 kWh a year is 2
  // kW on average, and with 8 kW installed it runs 15 minutes in the hour. A power close to zero
  // leaves the last value.
  if (std::abs(w.AccumulatorPower) > 0.00001f)
    w.RunMinutes = static_cast<Single>(HotWaterEnergy(0, 0) / 8760.0 / w.AccumulatorPower * 60);
  display_.ShowResult_Caption = CaptionByLanguage("Varmvattenberedning går ", "The water heater runs ") +
                                Format(w.RunMinutes, "0.0") +
                                CaptionByLanguage(" minuter per timma i genomsnitt", " minutes per hour on average");
}

// ---- Dialog exchange -------------------------------------------------------------------------

void HotWater_Class::CalcAndUpdate(HotWaterDialog& dialog) {
  // display_ is first loaded from the form, because Calc sets only the fields its branch needs
  // while everything is written back afterwards. A field left out of the loading would overwrite
  // the form with an old value from the record.
  FormAccess& f = dialog.form;
  HotWaterDisplay& d = display_;
  d.ShowDimPw_Caption = f.Caption("ShowDimPw");
  d.MaxFlow_Text = f.Text("MaxFlow");
  d.HeatBalanceRes_Caption = f.Caption("HeatBalanceRes");
  d.ShowAverageFlow_Caption = f.Caption("ShowAverageFlow");
  d.LowestPowerCaption_Caption = f.Caption("LowestPowerCaption");
  d.ShowAckTime_Caption = f.Caption("ShowAckTime");
  d.DurationOfMaxflowConsequence_Caption = f.Caption("DurationOfMaxflowConsequence");
  d.DimPower_Text = f.Text("DimPower");
  d.HeatBalance_LossIncl_Visible = f.Visible("HeatBalance_LossIncl");
  d.DimPowerAuto_Visible = f.Visible("DimPowerAuto");
  d.DimPower_Visible = f.Visible("DimPower");
  d.DurationOfMaxflow_BackColor = f.BackColor("DurationOfMaxflow");
  // The fore colour is not reachable through the form; it is only ever set to black here.
  d.DimPowerAuto_Value = CInt(f.Value("DimPowerAuto"));
  d.DurationOfMaxflowConsequence_Visible = f.Visible("DurationOfMaxflowConsequence");
  d.VolumeOfAcumulator_Visible = f.Visible("VolumeOfAcumulator");
  d.VolumeOfAcumulator_Text = f.Text("VolumeOfAcumulator");
  d.MaxFlowConsequence_Caption = f.Caption("MaxFlowConsequence");
  d.ShowResult_Caption = f.Caption("ShowResult");
  d.ShowAckTime_Visible = f.Visible("ShowAckTime");
  d.ShowDimPw_Visible = f.Visible("ShowDimPw");
  d.ShowResult_Visible = f.Visible("ShowResult");
  d.DurationOfMaxflowDescription_Visible = f.Visible("DurationOfMaxflowDescription");
  d.DurationOfMaxflow_Visible = f.Visible("DurationOfMaxflow");
  d.DurationOfMaxflowSort_Visible = f.Visible("DurationOfMaxflowSort");

  // Passing the form lets GetDistrub store the equal-use shares and show them in their boxes.
  Calc(&f);

  f.SetCaption("ShowDimPw", d.ShowDimPw_Caption);
  f.SetText("MaxFlow", d.MaxFlow_Text);
  f.SetCaption("HeatBalanceRes", d.HeatBalanceRes_Caption);
  f.SetCaption("ShowAverageFlow", d.ShowAverageFlow_Caption);
  f.SetCaption("LowestPowerCaption", d.LowestPowerCaption_Caption);
  f.SetCaption("ShowAckTime", d.ShowAckTime_Caption);
  f.SetCaption("DurationOfMaxflowConsequence", d.DurationOfMaxflowConsequence_Caption);
  f.SetText("DimPower", d.DimPower_Text);
  f.SetVisible("HeatBalance_LossIncl", d.HeatBalance_LossIncl_Visible);
  f.SetVisible("DimPowerAuto", d.DimPowerAuto_Visible);
  f.SetVisible("DimPower", d.DimPower_Visible);
  f.SetBackColor("DurationOfMaxflow", d.DurationOfMaxflow_BackColor);
  f.SetValue("DimPowerAuto", d.DimPowerAuto_Value);
  f.SetVisible("DurationOfMaxflowConsequence", d.DurationOfMaxflowConsequence_Visible);
  f.SetVisible("VolumeOfAcumulator", d.VolumeOfAcumulator_Visible);
  f.SetText("VolumeOfAcumulator", d.VolumeOfAcumulator_Text);
  f.SetCaption("MaxFlowConsequence", d.MaxFlowConsequence_Caption);
  f.SetCaption("ShowResult", d.ShowResult_Caption);
  f.SetVisible("ShowAckTime", d.ShowAckTime_Visible);
  f.SetVisible("ShowDimPw", d.ShowDimPw_Visible);
  f.SetVisible("ShowResult", d.ShowResult_Visible);
  f.SetVisible("DurationOfMaxflowDescription", d.DurationOfMaxflowDescription_Visible);
  f.SetVisible("DurationOfMaxflow", d.DurationOfMaxflow_Visible);
  f.SetVisible("DurationOfMaxflowSort", d.DurationOfMaxflowSort_Visible);
  f.SetCaption("DescriptionOfConsume", description_);

  // The drawings come after Calc so that they follow the recalculated record.
  Draw_WaterTemp(dialog);
  Draw_Lossis(dialog);
  Draw_Distrub(dialog);
}

}  // namespace qn7
