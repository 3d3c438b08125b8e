// The run's preparation of the detailed hot-water input: the hot-water heat table of the current
// user day (use, losses towards the indoor and the outdoor side, their sum) and the run values
// q and Qm that the result summations read.
#include <cmath>

#include "common/numeric_helpers.h"
#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// kWh per m3 of water and K.
constexpr Integer kUnknownHotWaterKindText = 9615;
// Comes to about 1.1604, so warming one cubic metre by 45 K takes about 52.2 kWh.
constexpr Single kWaterHeatPerVolume = static_cast<Single>(4177.43 / 3.6 / 1000);

// Raises an error instead of letting an infinity or NaN spread into the tables: 0 / 0 raises
// Overflow, any other division by 0 raises DivisionByZero.
double PresetQuotient(double a, double b) {
  if (b == 0) Raise(a == 0 ? Err::Overflow : Err::DivisionByZero);
  return a / b;
}

}  // namespace

// Fills the loss rows first, derives the yearly volume and energy from their sum, and then takes
// either the even or the seasonal branch for the use. DayUseFactor and NightUseFactor are read
// from the working values and not set here, so they must be in place before the call.
void HotWater_Class::PreSet() {
  if (Menu == 0) return;
  if (PartSummerTimeAuto == 1) PartSummerTime = 50;
  // 1400 / 24 is 58.33 per cent, the share of 14 night hours in a day. The automatic values
  // overwrite the members themselves.
  if (PartNightTimeAuto == 1) PartNightTime = static_cast<Single>(1400.0 / 24);

  RunTables& run = runTables();
  const int ud = run.USERDAY_I;
  HotWaterHeatClassTable& H = run.HotWaterHeatTable;
  const EffectiveHoursTable& hours = run.Kv_EffectiveHours;
  HotWaterWorking& w = work_;
  const Single A = Bv().Bv_Totalyta;
  const Single Thw = HotWatertemp;
  const Single Tcw = ColdWaterTempWinter;
  const Single Tcs = ColdWaterTempSummer;
  const Single PST = PartSummerTime;

  const Single dTw = MaxSingle(Thw - Tcw, 0);
  const Single dTs = MaxSingle(Thw - Tcs, 0);
  // PST per cent weights the winter difference and the rest the summer one. Hot water at 55, cold
  // water at 5 and 15 and PST 40 give (60 * 40 + 50 * 40) / 100 = 44 K.
  w.MeanTempDiff = ((100 - PST) * dTs + dTw * PST) / 100;

  // UA is added to exactly one of the two sides, so the tank's extra loss is counted once.
  const Single Gi = UA_Int == 1 ? HeatBalance_i + UA : HeatBalance_i;
  const Single Go = UA_Int == 1 ? HeatBalance_o : HeatBalance_o + UA;

  // Has to come before the loss loop, which divides by A. The tables are zeroed rather than left,
  // so no values of an earlier run remain for this user day.
  if (A == 0) {
    // Heat per m2 of a building without a floor area is nothing.
    for (int kind = 0; kind <= 3; ++kind)
      for (int part = 0; part <= 2; ++part)
        for (int T = -100; T <= 100; ++T) H.at(ud, kind, part, T) = 0;
    q_.fill(0);
    for (int m = 1; m <= 12; ++m)
      for (int k = 1; k <= 4; ++k) SetQm(m, k, 0);
    return;
  }

  // Losses towards the heated zone (against its indoor temperature) and towards the outdoor side.
  double S2 = 0, S3 = 0, S4 = 0, S5 = 0;
  for (int T = -100; T <= 100; ++T) {
    // The floor at 0 keeps surroundings warmer than the water from counting as a negative loss.
    // Water at 55, a zone at 20, Gi = 2 and A = 100 give 35 * 2 / 100 = 0.7.
    const Single i1 = MaxSingle((Thw - run.Lv_ClassIndoorTemp.at(ud, 1, T)) * Gi / A, 0);
    const Single i2 = MaxSingle((Thw - run.Lv_ClassIndoorTemp.at(ud, 2, T)) * Gi / A, 0);
    const Single o1 = MaxSingle((Thw - run.Kv_DayPartTemp.at(1, T)) * Go / A, 0);
    const Single o2 = MaxSingle((Thw - run.Kv_DayPartTemp.at(2, T)) * Go / A, 0);
    H.at(ud, 1, 1, T) = i1;
    H.at(ud, 1, 2, T) = i2;
    // Part 0 takes the larger of the day and night values, not their sum.
    H.at(ud, 1, 0, T) = MaxSingle(i1, i2);
    H.at(ud, 2, 1, T) = o1;
    H.at(ud, 2, 2, T) = o2;
    H.at(ud, 2, 0, T) = MaxSingle(o1, o2);
    S2 += static_cast<double>(i1) * hours.at(1, T);
    S4 += static_cast<double>(i2) * hours.at(2, T);
    S3 += static_cast<double>(o1) * hours.at(1, T);
    S5 += static_cast<double>(o2) * hours.at(2, T);
  }
  const double S0 = S4 + S2;
  const double S1 = S5 + S3;
  const auto lossTotal = static_cast<Single>(S1 + S0);
  // A MeanTempDiff of 0, as when the hot water is no warmer than either cold water, raises an
  // error here. The loss rows are already written by then, but q and Qm are not.
  w.LossVolume = static_cast<Single>(PresetQuotient(lossTotal, w.MeanTempDiff) / kWaterHeatPerVolume);

  const auto volumeOf = [&](double energy) {
    return static_cast<Single>(PresetQuotient(energy, w.MeanTempDiff) / kWaterHeatPerVolume);
  };
  switch (ConsumeSort) {
    case 0:
      w.UseVolume = w.LossVolume + Consume;
      break;
    case 1:
    case 2:
    case 3:
      // Brings the three ways of stating the energy to one yearly figure for the building. With A
      // = 200, an input of 30 for sort 1, 6000 for sort 2 and 6 for sort 3 all give 6000.
      w.UseEnergy = ConsumeSort == 1 ? A * Consume : ConsumeSort == 2 ? Consume : Consume * 1000;
      // At 0 the stated energy excludes the losses, so they are added. Otherwise it is taken as it
      // stands, and a negative one gives no volume.
      if (HeatBalance_inc == 0) {
        w.UseEnergy = lossTotal + w.UseEnergy;
        w.UseVolume = volumeOf(w.UseEnergy);
      } else {
        w.UseVolume = w.UseEnergy < 0 ? 0.0f : volumeOf(w.UseEnergy);
      }
      break;
    case 4:
      w.UseVolume = Consume * 0.3f + w.LossVolume;
      break;
    default:
      MsgBox(popt().Language().Strings(kUnknownHotWaterKindText), vbOKOnly);
      // Leaves with the new loss rows in the table, while the use rows, q and Qm keep their
      // earlier values.
      return;
  }

  w.WinterEnergy = (Thw - Tcw) * kWaterHeatPerVolume * w.UseVolume;
  w.SummerEnergy = (Thw - Tcs) * kWaterHeatPerVolume * w.UseVolume;
  // Dividing by 8.76 turns kWh a year into mean W, as a year has 8760 hours. 8760 kWh with PST 50
  // and A = 100 gives 5 W/m².
  w.WinterPower = static_cast<Single>(w.WinterEnergy * static_cast<double>(PST) / 100 / 8.76 / A);
  w.SummerPower = static_cast<Single>((100 - PST) * static_cast<double>(w.SummerEnergy) / 100 / 8.76 / A);
  // Avoids a division by nearly 0 just below. The two equal values make evenShare 0, so such input
  // takes the even branch.
  if (std::abs(w.SummerPower + w.WinterPower) < 0.01f) {
    w.SummerPower = 1.0f;
    w.WinterPower = 1.0f;
  }

  const auto evenShare = static_cast<Single>(std::abs(static_cast<double>(w.SummerPower) - w.WinterPower) /
                                             std::abs(static_cast<double>(w.WinterPower) + w.SummerPower));
  // A difference below 1 per cent of the sum counts as even use: 5.00 and 4.95 give 0.005, while 5
  // and 4 give 0.11 and take the seasonal branch.
  if (evenShare < 0.01f) {
    for (int T = -100; T <= 100; ++T) {
      H.at(ud, 0, 1, T) = w.WinterPower;
      H.at(ud, 0, 2, T) = w.WinterPower;
      H.at(ud, 0, 0, T) = w.WinterPower;
      H.at(ud, 3, 1, T) = H.at(ud, 1, 1, T) + H.at(ud, 0, 1, T) + H.at(ud, 2, 1, T);
      H.at(ud, 3, 2, T) = H.at(ud, 1, 2, T) + H.at(ud, 0, 2, T) + H.at(ud, 2, 2, T);
      H.at(ud, 3, 0, T) = H.at(ud, 3, 2, T) + H.at(ud, 3, 1, T);
    }

    const auto designPerArea = static_cast<Single>(DimEffekt / static_cast<double>(A) * 1000);
    Setq(1, PartNightTime > 0 ? designPerArea : 0.0f);
    Setq(2, PartNightTime < 100 ? designPerArea : 0.0f);
    const double useShare = w.WinterEnergy * static_cast<double>(PST) / 100 / 8.76 / A;
    w.DayUse = static_cast<Single>(useShare * w.DayUseFactor);
    w.NightUse = static_cast<Single>(useShare * w.NightUseFactor);
    // Their sum is the divisor for UseEnergy below, so it must not be near 0.
    if (std::abs(w.DayUse + w.NightUse) < 0.01f) {
      w.DayUse = 1.0f;
      w.NightUse = 1.0f;
    }

    if (ConsumeSort >= 1 && ConsumeSort <= 3) {
      // The same stated use per m², times 1000, for each sort: with A = 200, inputs of 30, 6000
      // and 6 all give 30000. Dividing by DayUse + NightUse then makes q 3 and q 4 add up to X + L
      // while keeping their ratio.
      const double X = ConsumeSort == 1   ? Consume * 1000.0
                       : ConsumeSort == 2 ? Consume * 1000.0 / A
                                          : Consume * 1000000.0 / A;
      const double L = HeatBalance_inc != 1 ? lossTotal : 0.0f;
      w.UseEnergy = static_cast<Single>((X + L) / (static_cast<double>(w.DayUse) + w.NightUse));
      Setq(3, w.UseEnergy * w.DayUse);
      Setq(4, w.NightUse * w.UseEnergy);
    } else {
      Setq(3, w.DayUse);
      Setq(4, w.NightUse);
    }

    const MonthShareTable& monthShare = climateTables().Kv_MonthShare;
    for (int m = 1; m <= 12; ++m) {
      // Starting value for the search of the largest class total. A month in which no class counts
      // passes -1000 on to Qm 1 and 2.
      w.MonthMaxDay = -1000;
      w.MonthMaxNight = -1000;
      double day = 0, night = 0;
      const Single factor = run.MonthFactors.at(1, m);
      for (int T = -100; T <= 100; ++T) {
        const Single share = monthShare.at(0, m, T);
        // Classes that do not occur in the month, or a month without use, must not affect the
        // maxima. The negated form also skips a NaN.
        if (!(share > 0 && factor > 0)) continue;
        const Single h1 = H.at(ud, 3, 1, T);
        const Single h2 = H.at(ud, 3, 2, T);
        if (w.MonthMaxDay < h1) w.MonthMaxDay = h1;
        if (w.MonthMaxNight < h2) w.MonthMaxNight = h2;
        day += static_cast<double>(h1) * share * factor;
        night += static_cast<double>(h2) * share * factor;
      }
      // DayUse and NightUse are reused for the month's sums, so after the loop they hold those of
      // December and no longer the use put into q.
      w.DayUse = static_cast<Single>(day);
      w.NightUse = static_cast<Single>(night);
      SetQm(m, 1, w.MonthMaxDay);
      SetQm(m, 2, w.MonthMaxNight);
      SetQm(m, 3, w.DayUse);
      SetQm(m, 4, w.NightUse);
    }
    return;
  }

  // Seasonal case: the use follows the share of the year between a winter and a summer value.
  double useSum = 0;
  for (int T = -100; T <= 100; ++T) {
    // The use lies between the winter power at 20 and the summer power at 70 per cent: 6 and 4
    // give 5 at 45. The factors are then spread over the 10 day hours and the 14 night hours.
    const Single day =
        InterpolateLinear(run.Kv_FikPartOfYear.at(1, T), 20, 70, w.WinterPower, w.SummerPower) * w.DayUseFactor / 10;
    const Single night =
        InterpolateLinear(run.Kv_FikPartOfYear.at(2, T), 20, 70, w.WinterPower, w.SummerPower) * w.NightUseFactor / 14;
    H.at(ud, 0, 1, T) = day;
    H.at(ud, 0, 2, T) = night;
    useSum += static_cast<double>(day) * hours.at(1, T) + static_cast<double>(night) * hours.at(2, T);
  }
  w.UseEnergySum = static_cast<Single>(useSum);
  w.MeanEnergy = (w.WinterEnergy + w.SummerEnergy) / 2;
  // Nothing more follows: with no use in the classes the sum, q and Qm keep their values.
}

}  // namespace qn7
