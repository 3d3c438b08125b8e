/*
 * Runs the live test as a chain of recalculations over the Res boxes, whose texts are both the
 * display and the store between steps. A temperature in Res(0) leads to boxes 1..4; the same
 * temperature in Res(5) leads to 6..9, from there to the hidden factors 10..15 and finally to
 * 16..18. SetResult writes a box and calls Res_Change for it, which starts the next step.
 */
#include "dialogs/supply/heat_supply_heat_pump_outdoor.h"

#include "platform/form_access.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string OutdoorTestText(Integer n) { return popt().Language().Strings(n); }

// The straight line through (x1, y1) and (x2, y2), held at the nearer end outside; the two
// points may come in either order.
double OutdoorTestInterpolate(double x, double x1, double x2, double y1, double y2) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // Equal x1 and x2 are caught by these two returns, so the division never sees zero. The points
  // (10, 30) and (-10, 50) are swapped to start at -10, and x = 0 gives 50 - 20 * 10 / 20 = 40.
  if (x <= x1) return y1;
  if (x >= x2) return y2;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

std::string OutdoorTestNumber(double value) { return Format(static_cast<Single>(value), "0.00"); }

void OutdoorTestShow(FormAccess& form, const ControlId& id, bool show) {
  if (form.HasControl(id)) form.SetVisible(id, show);
}

}  // namespace

bool HeatPumpOutdoorTest::Running() const { return form_.Caption(ControlId("VPTest", 0)) == kHeatPumpTestOn; }

void HeatPumpOutdoorTest::VPTest_Click(int index) {
  if (form_.Caption(ControlId("VPTest", index)) == kHeatPumpTestOff) {
    form_.SetCaption(ControlId("VPTest", 0), kHeatPumpTestOn);
    form_.SetCaption(ControlId("VPTest", 1), kHeatPumpTestOn);
    ShowTest(true);
    if (form_.Text(ControlId("Res", 5)) == "-") form_.SetText(ControlId("Res", 5), "-10");
  } else {
    form_.SetCaption(ControlId("VPTest", 0), kHeatPumpTestOff);
    form_.SetCaption(ControlId("VPTest", 1), kHeatPumpTestOff);
    ShowTest(false);
  }
}

void HeatPumpOutdoorTest::ShowTest(bool show) {
  for (int i = 0; i <= 18; ++i) form_.SetVisible(ControlId("Res", i), show && (i < 10 || i > 15));
  for (int i = 0; i <= 12; ++i) OutdoorTestShow(form_, ControlId("ResLineCap", i), show);
  for (const int i : {0, 1, 5, 7, 8}) OutdoorTestShow(form_, ControlId("ResLine", i), show);
  for (const int i : {0, 1}) {
    OutdoorTestShow(form_, ControlId("Res_S", i), show);
    OutdoorTestShow(form_, ControlId("Res_t", i), show);
  }
  // Has to follow the loops above, which would otherwise show Res(5), Res(6) and these lines
  // again.
  const ControlId brine("brineline", 1);
  if (form_.HasControl(brine) && !form_.Visible(brine)) {
    form_.SetVisible(ControlId("Res", 5), false);
    form_.SetVisible(ControlId("Res", 6), false);
    for (const int i : {7, 8, 0}) OutdoorTestShow(form_, ControlId("ResLine", i), false);
  }
}

void HeatPumpOutdoorTest::DataChanged() {
  Res_Change(4);
  if (Running()) {
    // Both calls are needed: index 0 fills only boxes 1..4, index 5 only 6..9 and what follows
    // from them.
    Res_Change(0);
    Res_Change(5);
  }
}

void HeatPumpOutdoorTest::Res_Change(int index) {
  // The copy has to precede the switch: each SetResult below comes back here with another index
  // and copies Res(0) into Res(5), which would overwrite a newly typed Res(5) if Res(0) did not
  // hold it yet.
  if (index == 5)
    form_.SetText(ControlId("Res", 0), form_.Text(ControlId("Res", 5)));
  else
    form_.SetText(ControlId("Res", 5), form_.Text(ControlId("Res", 0)));
  switch (index) {
    case 0:
    case 5: {
      // Hot water, radiators, ventilation and brine at the low and the high outdoor point, within
      // the highest (box 23) and the lowest (box 1) outdoor temperature for operation.
      constexpr int kLow[4] = {5, 6, 7, 3}, kHigh[4] = {8, 9, 10, 4};
      // Box 6 comes last among the factor targets: 7..9 already refresh 16..18 with the former
      // brine temperature, and box 6 then recalculates them with the new one.
      constexpr int kSysTempTargets[4] = {1, 2, 3, 4}, kFactorTargets[4] = {7, 8, 9, 6};
      for (int k = 0; k < 4; ++k)
        SysTempForm(index == 0 ? kSysTempTargets[k] : kFactorTargets[k], index, 11, 12, 23, 1, kLow[k], kHigh[k]);
      break;
    }
    case 6:
      COPBrineTempForm(16, 10, 13);
      COPBrineTempForm(17, 11, 14);
      COPBrineTempForm(18, 12, 15);
      break;
    case 7:
    case 8:
    case 9:
      // For index 7 the factors go to box 10 (brine at HPtext(13)) and box 13 (brine at
      // HPtext(14)); each of them then recalculates box 16.
      COPHeatTempForm(index + 3, index, 16, 15, 25, 21, 19, 17);
      COPHeatTempForm(index + 6, index, 16, 15, 25, 21, 20, 18);
      break;
    case 10:
    case 13:
      COPBrineTempForm(16, 10, 13);
      break;
    case 11:
    case 14:
      COPBrineTempForm(17, 11, 14);
      break;
    case 12:
    case 15:
      COPBrineTempForm(18, 12, 15);
      break;
    default:
      break;
  }
}

void HeatPumpOutdoorTest::SysTempForm(int target, int source, int x1, int x2, int upper, int lower, int y1, int y2) {
  if (HoldsNoValue(source)) {
    SetResult(target, OutdoorTestText(5349));
    return;
  }
  const Single x = Box(source);
  // The limits give a message only while VPPic is visible; otherwise the value is interpolated,
  // held at the nearer end.
  if (x < Data(lower) && PageVisible()) {
    SetResult(target, OutdoorTestText(5347) + ".(" + DataText(lower) + "°C)");
  } else if (x > Data(upper) && PageVisible()) {
    SetResult(target, OutdoorTestText(5344) + ".(" + DataText(upper) + "°C)");
  } else {
    SetResult(target, OutdoorTestNumber(OutdoorTestInterpolate(x, Data(x1), Data(x2), Data(y1), Data(y2))));
  }
}

// The lower limit is passed before the upper one here, the reverse of SysTempForm.
void HeatPumpOutdoorTest::COPHeatTempForm(int target, int source, int x1, int x2, int lower, int upper, int y1,
                                          int y2) {
  if (HoldsNoValue(source)) {
    SetResult(target, OutdoorTestText(5349));
    return;
  }
  const Single x = Box(source);
  if (x < Data(lower))
    SetResult(target, OutdoorTestText(5348));
  else if (x > Data(upper))
    SetResult(target, OutdoorTestText(5345));
  else
    SetResult(target, OutdoorTestNumber(OutdoorTestInterpolate(x, Data(x1), Data(x2), Data(y1), Data(y2))));
}

void HeatPumpOutdoorTest::COPBrineTempForm(int target, int y1Box, int y2Box) {
  if (HoldsNoValue(6)) {
    SetResult(target, OutdoorTestText(5349));
    return;
  }
  const Single b = Box(6);
  if (b < Data(22)) {
    SetResult(target, OutdoorTestText(5346));
  } else if (b > Data(24)) {
    SetResult(target, OutdoorTestText(5343));
  } else if (HoldsNoValue(y1Box) && HoldsNoValue(y2Box)) {
    SetResult(target, OutdoorTestText(5350));
  } else if (HoldsNoValue(y1Box)) {
    // A single usable factor is taken over before the check against the two brine points, so it
    // also serves a brine temperature outside them.
    SetResult(target, form_.Text(ControlId("Res", y2Box)));
  } else if (HoldsNoValue(y2Box)) {
    SetResult(target, form_.Text(ControlId("Res", y1Box)));
  } else if (b < Data(13) || b > Data(14)) {
    // HPtext(13) must not be above HPtext(14), or every brine temperature ends here. Between
    // points -5 and 5 with factors 3.00 and 4.00, a brine temperature of 0 gives 3.50.
    SetResult(target, OutdoorTestText(5348));
  } else {
    SetResult(target, OutdoorTestNumber(OutdoorTestInterpolate(b, Data(13), Data(14), Box(y1Box), Box(y2Box))));
  }
}

void HeatPumpOutdoorTest::SetResult(int target, const std::string& text) {
  // The text is written first because the dependent boxes read it. The recursion ends at boxes
  // 1..4 and 16..18, which have no case in Res_Change.
  form_.SetText(ControlId("Res", target), text);
  Res_Change(target);
}

bool HeatPumpOutdoorTest::HoldsNoValue(int box) const {
  // A message counts as no value only if it begins with text 5342 in the current language; any
  // other text is read as a number by Box.
  const std::string marker = OutdoorTestText(5342);
  return form_.Text(ControlId("Res", box)).compare(0, marker.size(), marker) == 0;
}

Single HeatPumpOutdoorTest::Data(int index) const {
  return static_cast<Single>(NumValue(form_.Text(ControlId("HPtext", index))).ToDouble());
}

std::string HeatPumpOutdoorTest::DataText(int index) const { return form_.Text(ControlId("HPtext", index)); }

Single HeatPumpOutdoorTest::Box(int box) const {
  return static_cast<Single>(NumValue(form_.Text(ControlId("Res", box))).ToDouble());
}

bool HeatPumpOutdoorTest::PageVisible() const { return form_.Visible(ControlId("VPPic")); }

}  // namespace qn7
