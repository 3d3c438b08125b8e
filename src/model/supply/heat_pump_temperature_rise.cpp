// The heat-pump cycle test: second by second, the compressor charges the water of the heat-carrier
// circuit from the start to the stop temperature and the load draws it down again, for a constant
// demand of one kind at one outdoor temperature. The band is moved until the cycle's mean carrier
// temperature meets the target; the figures go to the test window, the curve over a day onto the
// unit's picture.
#include <cmath>
#include <string>
#include <vector>

#include "common/numeric_helpers.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "model/supply/heat_pump_test_window.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

constexpr int kHpCycleSteps = 86400;       // seconds of a day: the longest cycle
constexpr int kHpHistorySize = 255001;     // room for the longest cycle and its two end values
constexpr int kHpMaxIterations = 6;
constexpr double kHpWaterHeatCapacity = 4131.246;  // kJ per K and m3 of circuit water

HeatPumpTestWindow*& HpTestWindowSlot() {
  static HeatPumpTestWindow* window = nullptr;
  return window;
}

// The nine result cells of Energyneed for a part of day (1, 2) and demand kind (1..3).
constexpr int kHpCells[2][3][9] = {
    {{0, 1, 2, 18, 24, 30, 36, 42, 48}, {3, 8, 13, 19, 25, 31, 37, 43, 49}, {4, 9, 14, 20, 26, 32, 38, 44, 50}},
    {{5, 10, 15, 21, 27, 33, 39, 45, 51}, {6, 11, 16, 22, 28, 34, 40, 46, 52}, {7, 12, 17, 23, 29, 35, 41, 47, 53}},
};

std::string HpDuration(double seconds) {
  const double hours = std::floor(seconds / 3600.0);
  const double minutes = std::floor((seconds - 3600.0 * hours) / 60.0);
  const double rest = seconds - 60.0 * minutes - 3600.0 * hours;
  return Format(hours, "00") + ":" + Format(minutes, "00") + ":" + Format(rest, "00");
}

}  // namespace

HeatPumpTestWindow* SetHeatPumpTestWindow(HeatPumpTestWindow* window) {
  HeatPumpTestWindow* previous = HpTestWindowSlot();
  HpTestWindowSlot() = window;
  return previous;
}

HeatPumpTestWindow& HeatPumpTest() {
  if (HpTestWindowSlot() == nullptr) throw RuntimeError(Err::ObjectNotSet, kHeatPumpTestForm);
  return *HpTestWindowSlot();
}

void PrimärEnergiUnits::TempIncrease(Integer kind, Single outdoorTemp, Integer part, Single targetTemp,
                                     Integer check, Integer volumeIndex, Single compressorPower, Single powerNeed) {
  CheckSubscript(kind, 1, 3);
  CheckSubscript(part, 1, 2);
  CheckSubscript(check, -2, 3);
  HeatPumpTestWindow& window = HeatPumpTest();
  FormAccess& form = window.Form();
  const int* cells = kHpCells[part - 1][kind - 1];
  const auto cell = [&](int n) { return ControlId("Energyneed", cells[n - 1]); };
  const auto showStored = [&] {
    form.SetText(cell(8), Format(IntegradPower / 1000.0f, "0.000"));
    form.SetText(cell(9), Format(IntegradCool / 1000.0f, "0.000"));
  };

  const Single brine = InterpolateLinear(outdoorTemp, OutdoorTempLow, OutdoorTempHigh, SysTempBrineLow, SysTempBrineHigh);
  HeatCircTempMaxCOPRes =
      InterpolateLinear(brine, BrineLow, BrineHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
  HeatCircTempMinCOPRes = InterpolateLinear(brine, BrineLow, BrineHigh, COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
  const auto cop = [&](double t) {
    return static_cast<double>(InterpolateLinear(static_cast<Single>(t), HeatCircLow, HeatCircHigh,
                                                 HeatCircTempMinCOPRes, HeatCircTempMaxCOPRes));
  };

  for (int n = 1; n <= 6; ++n) form.SetText(cell(n), "");
  if (powerNeed < 0.00001f) return;
  if (LimitedPowerTypeData * compressorPower < powerNeed) {
    showStored();
    return;
  }

  double volume;  // m3
  if (StorageTankVolume.at(-1) == -3.0f) {
    const double perKw = StorageTankVolume.at(volumeIndex) / 1000.0;
    volume = LimitedPowerType == 0 ? perKw * compressorPower * LimitedPowerTypeData : perKw * LimitedPowerTypeData;
  } else {
    volume = StorageTankVolume.at(kind) / 1000.0;
  }
  const double capacity = kHpWaterHeatCapacity * volume;  // kJ/K
  // Room temperature for radiators and ventilation coils, cold water for hot water.
  const double base = kind == 3 ? 8.0 : 20.0;
  // The load laws have no meaning at or below the base temperature, nor without water to heat.
  if (capacity <= 0.0 || targetTemp <= base) Raise(Err::InvalidCall);

  const double halfBand = DeTemp / 2.0;
  const double loadCoefficient = powerNeed / (std::pow(targetTemp - 20.0, 1.3) + 0.0001);
  // kW, that is kJ per one-second step; nothing flows at or below the base temperature.
  const auto load = [&](double t) {
    if (t <= base) return 0.0;
    if (kind == 3) return powerNeed * (t - 8.0) / ((targetTemp - 8.0) + 0.00001);
    return loadCoefficient * std::pow(t - 20.0, 1.3);
  };

  std::vector<Single> history(kHpHistorySize, 0.0f);
  double offset = 0.0, best = 1e20, mean = 0.0, tOn = 0.0, temp = 0.0;
  bool improving = true;
  int onSteps = 0, steps = 0;
  for (int iteration = 1;; ++iteration) {
    form.SetText(cell(4), std::to_string(iteration));
    if (iteration > 1) offset -= (mean - targetTemp) / 2.0;
    tOn = targetTemp - halfBand + offset;
    double tOff = targetTemp + halfBand + offset;
    bool last = false;
    if (tOff > MaxTempHP) {
      tOff = MaxTempHP;
      tOn = tOff - DeTemp;
      last = true;
    }
    if (tOn < base + 1.0) {
      tOn = base + 1.0;
      if (!last) tOff = tOn + DeTemp;
      last = true;
    }

    IntegradPower = 0.0f;
    IntegradCool = 0.0f;
    temp = tOn;
    int s = 1;
    double sum = 0.0;
    while (temp >= 0.0 && s < kHpCycleSteps && temp < tOff) {
      const double l = load(temp);
      if (DeadTime > s) {  // still starting: the pump gives no heat yet
        temp -= l / capacity;
        IntegradCool += static_cast<Single>(l);
      } else {
        const double given = cop(temp) * compressorPower;
        IntegradPower += static_cast<Single>(given - l);
        const double before = temp;
        temp += (given - l) / capacity;
        if (temp < before) {
          MsgBox("to small pump", vbOKOnly);
          return;
        }
      }
      sum += temp;
      history[static_cast<std::size_t>(s)] = static_cast<Single>(temp);
      ++s;
    }
    onSteps = s;
    while (temp >= 0.0 && s < kHpCycleSteps && temp > tOn) {
      const double l = load(temp);
      temp -= l / capacity;
      IntegradCool += static_cast<Single>(l);
      sum += temp;
      history[static_cast<std::size_t>(s)] = static_cast<Single>(temp);
      ++s;
    }
    steps = s;
    history[static_cast<std::size_t>(steps)] = static_cast<Single>(temp);
    history[static_cast<std::size_t>(steps) + 1] = static_cast<Single>(temp);
    window.DoEvents();

    mean = sum / steps;
    const double deviation = static_cast<Single>(std::abs(mean - targetTemp));
    if (best + 0.01 < deviation) {
      improving = false;
    } else {
      best = deviation + 0.01;
    }
    if (!(deviation >= 0.3 && window.RUNNING == 1 && improving && temp >= 0.0 && !last &&
          iteration < kHpMaxIterations))
      break;
  }

  Canvas* picture = mPicW;
  if (picture != nullptr) {
    const double runShare = onSteps / (steps + 1e-20);
    const double effectiveCop = powerNeed / (runShare * compressorPower + 1e-20);
    form.SetText(cell(1), Format(mean, "0.000"));
    form.SetText(cell(2), HpDuration(onSteps));
    form.SetText(cell(3), Format(runShare * compressorPower, "0.000"));
    form.SetText(cell(4), Format(tOn, "0.000"));
    form.SetText(cell(5), Format(targetTemp + halfBand + offset, "0.000"));
    form.SetText(cell(6), Format(effectiveCop, "0.000"));
    form.SetText(cell(7), HpDuration(steps));
    // The cycle repeated over a whole day, hours against degC.
    for (int r = 0; r <= kHpCycleSteps; r += steps) {
      for (int j = 1; j <= steps; ++j)
        picture->Line((r + j) / 3600.0, history[static_cast<std::size_t>(j)], (r + j + 1) / 3600.0,
                      history[static_cast<std::size_t>(j) + 1], PicWc);
      window.DoEvents();
    }
  }
  showStored();
}

}  // namespace qn7
