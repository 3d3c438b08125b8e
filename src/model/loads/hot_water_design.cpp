// Design flow, power and flow texts, accumulator conversions and loss terms of the hot-water
// record.
#include "model/loads/hot_water_design.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// The building type whose design flow is counted in flats.
constexpr Integer kDesignFlatCountedType = 2;

// Per m² of the project's floor area. A project without a floor area has no loss per m²: 0,
// not a division by zero.
Single PerFloorArea(Single value) {
  const Single area = Bv().Bv_Totalyta;
  if (area == 0) return 0;
  return value / area;
}

}  // namespace

namespace hot_water_design {

double AccumulatorPowerSteps(double& value, Integer direction, Integer steps) {
  // The negated test also sends NaN straight back. It comes before the step count is looked at, so
  // a value at or above the limit returns unchanged even for a step count outside 1 to 3.
  if (!(value < kStepLimit)) return value;
  auto op = [direction](double p, double factor) {
    if (direction == 0) {
      // Floating-point division by 0 would quietly give infinity, so the error is raised by hand.
      if (factor == 0) Raise(Err::DivisionByZero);
      return p / factor;
    }
    return p * factor;
  };
  auto f1 = [](double p) { return 2.1225 - 0.003 * p; };
  auto f2 = [](double p) { return 2.1225 - 0.0061 * p; };
  auto f3 = [](double p) { return 4.2538 - 0.0061 * p; };
  switch (steps) {
    case 1:
      return op(value, f1(value));
    case 2:
      // Each factor is computed from the result of the step before, so the steps cannot be merged
      // or reordered. With direction 0, 100 kW and two steps: f1(100) = 1.8225 gives 54.87,
      // f2(54.87) = 1.788 gives 30.69. The caller's variable is left at 54.87.
      value = op(value, f1(value));
      return op(value, f2(value));
    case 3:
      value = op(value, f1(value));
      value = op(value, f2(value));
      return op(value, f3(value));
    default:
      return 0;
  }
}

}  // namespace hot_water_design

// ---- Texts ----------------------------------------------------------------------------------

std::string HotWater_Class::ShowPower(double power) {
  // Takes kW and picks unit and decimals by size: 0.0456 gives "46 W", 0.5 gives "0.50 kW", 12600
  // gives "13 MW". Negative powers also end here as "0".
  if (power < 0.0001) return "0";
  if (power < 0.001) return Format(1000 * power, "0.0") + " W";
  if (power < 0.1) return Format(1000 * power, "0") + " W";
  if (power < 1) return Format(power, "0.00") + " kW";
  if (power < 9) return Format(power, "0.0") + " kW";
  if (power <= 9999) return Format(power, "0") + " kW";
  return Format(power / 1000, "0") + " MW";
}

// Same bands as ShowPower up to 9, but the number stays in kW and carries no unit: 0.0456 gives
// "0.046", where ShowPower writes "46 W".
std::string HotWater_Class::PowerC(double power) {
  if (power < 0.0001) return "0";
  if (power < 0.001) return Format(power, "0.0000");
  if (power < 0.1) return Format(power, "0.000");
  if (power < 1) return Format(power, "0.00");
  if (power < 9) return Format(power, "0.0");
  return Format(power, "0");
}

std::string HotWater_Class::Waterflow(double flow) {
  if (flow < 0.001) return "0 l/min";
  if (flow < 0.1) return Format(flow, "0.000") + " l/min";
  if (flow < 1) return Format(flow, "0.00") + " l/min";
  if (flow < 9) return Format(flow, "0.0") + " l/min";
  if (flow <= 999) return Format(flow, "0") + " l/min";
  // Litres per minute to cubic metres per hour: 1200 l/min gives 72 m³/h.
  return Format(60 * flow / 1000, "0") + " m³/h";
}

std::string HotWater_Class::FlowC(double flow) {
  if (flow < 0.001) return "0";
  if (flow < 0.1) return Format(flow, "0.000");
  if (flow < 1) return Format(flow, "0.00");
  if (flow < 9) return Format(flow, "0.0");
  return Format(flow, "0");
}

std::string HotWater_Class::MyFormat(double value, Integer digits) {
  if (digits <= -2) return Format(value, "0.00");
  if (digits == -1) return Format(value, "0.0");
  if (digits <= 1) return Format(value, "0");
  // From 3 digits up, the value is cut down to a multiple of 10^(digits - 2), which keeps two
  // leading figures: 1234 with 4 digits has b = 100 and gives "1200". With 2 digits b is 1 and the
  // decimals are cut, while 0 and 1 digits round.
  double b = std::nearbyint(std::pow(10.0, digits - 2));
  if (b < 1) b = 1;
  return Format(b * Int(value / b), "0");
}

// ---- Design flow ----------------------------------------------------------------------------

double HotWater_Class::Flow(Single count) {
  static constexpr Single kCount[15] = {0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 170, 230};
  static constexpr Single kFlow[15] = {0.19f, 0.25f, 0.31f, 0.40f, 0.48f, 0.55f, 0.61f, 0.67f,
                                       0.73f, 0.78f, 0.84f, 0.89f, 0.94f, 1.25f, 1.5f};
  const Single n = count;
  // Linear interpolation between the table's points. An interval includes its upper end but not
  // its lower, so a count on a point matches once. For 7 flats: (2 * 0.31 + 3 * 0.25) / 5 = 0.274.
  for (int i = 1; i <= 14; ++i) {
    if (kCount[i - 1] < n && n <= kCount[i]) {
      const Single flow =
          ((n - kCount[i - 1]) * kFlow[i] + (kCount[i] - n) * kFlow[i - 1]) / (kCount[i] - kCount[i - 1]);
      return flow;
    }
  }
  // Above the table the slope of its last interval goes on: 290 flats give 1.5 + 60 * 0.25 / 60 =
  // 1.75.
  if (n > 230) {
    const Single flow = 1.5f + (n - 230) * (1.5f - 1.25f) / (230 - 170);
    return flow;
  }
  // A count of 0, a negative one or NaN fits no interval and gives this huge value, not 0.
  return 1e10;
}

void HotWater_Class::SelTappStällen() {
  const Single area = Bv().Bv_Totalyta;
  if (Bv().Bv_Byggnad_Typ.at(0) == kDesignFlatCountedType) {
    tapPoints_ = 0;
    designFlats_ = Bv().Bv_Byggnad_Typ.at(1);
    if (designFlats_ != 0) {
      areaPerFlat_ = area / designFlats_;
    } else {
      // Without a given number of flats, one flat per 60 m² is assumed: 1500 m² gives 25 flats and
      // a flow of 0.44.
      areaPerFlat_ = 60;
      designFlats_ = area / 60;
    }
    designFlow_ = static_cast<Single>(Flow(designFlats_));
    designFlowBasisText_ = Format(designFlats_, "0") + CaptionByLanguage(" st lägenheter", " flats");
  } else {
    designFlats_ = 0;
    // One tap point per 100 m²: 3000 m² gives 30 tap points, which count as 10 flats and give
    // 0.31.
    tapPoints_ = area / 100;
    // Three tap points count as one flat.
    designFlow_ = static_cast<Single>(Flow(tapPoints_ / 3));
    designFlowBasisText_ = Format(tapPoints_, "0") + CaptionByLanguage(" st tappställen", " tap points");
  }
}

// ---- Accumulator ----------------------------------------------------------------------------

double HotWater_Class::AccumulatorPowerSteps(double& value, Integer direction, Integer steps) {
  return hot_water_design::AccumulatorPowerSteps(value, direction, steps);
}

// ---- Loss terms, W per m² of floor area ------------------------------------------------------

Single HotWater_Class::GetLoss_1(Single waterTemp, Single outdoorTemp, Single conductance) const {
  // Water no warmer than its surroundings counts as no loss, so a temperature difference never
  // turns this term into a gain.
  if (!(waterTemp > outdoorTemp)) return 0;
  return PerFloorArea((waterTemp - outdoorTemp) * conductance);
}

Single HotWater_Class::GetLoss_2(Single waterTemp, Integer outdoorClass, Single conductance) const {
  const auto& indoor = runTables().Lv_ClassIndoorTemp;
  const Single day = indoor.at(1, 1, outdoorClass);
  const Single night = indoor.at(1, 2, outdoorClass);
  // The day temperature weighs 10 hours and the night temperature 14. With water at 55 and indoor
  // 22 and 20 the mean difference is 13.75 + 20.42 = 34.17 degrees. Unlike GetLoss_1 nothing is
  // cut at 0, so rooms warmer than the water give a negative term.
  return PerFloorArea(((waterTemp - day) * 10 / 24 + (waterTemp - night) * 14 / 24) * conductance);
}

// Only tells the user; the argument is ignored and no stored value changes.
void HotWater_Class::MinskaUA(Single /*value*/) {
  MsgBox(CaptionByLanguage("Total UA för varmvatten kan inte vara större än förbrukning",
                           "The total UA of the hot water cannot be larger than its consumption"),
         vbOKOnly);
}

}  // namespace qn7
