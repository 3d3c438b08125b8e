// The refresh of the calculation panel and its small handlers.
#include <cmath>
#include <string>

#include "economy/investment/total_analys_calcyl_class.h"
#include "economy/investment/window_numbers.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string PanelText(Integer n) { return popt().Language().Strings(n); }

// Rate column colours (0x00BBGGRR).
constexpr std::int32_t kPresentValueRate = 0x80FFFF;  // light yellow
constexpr std::int32_t kQuotientRate = 0xC0E0FF;      // light orange
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);

// The defaults are what a sum of zero or less gets, so an empty list still has an axis of height 1
// in tenths.
struct AxisScale {
  double maximum = 1.0;
  double step = 0.1;
};

// The next power of ten's multiple above the sum, and that power as the step.
AxisScale ScaleFor(double sum) {
  if (sum <= 0.0) return {};
  const double e = std::log(sum) / std::log(10.0);
  // A sum of 3400 has a logarithm of about 3.53, so F is 1000, the step is 1000 and the maximum is
  // (3 + 1) * 1000 = 4000. The added 1 puts the maximum above the sum even when the sum is itself
  // a multiple of F.
  const double F = std::pow(10.0, std::floor(e));
  return {F * (std::floor(sum / F) + 1.0), F};
}

// N, the text of `Nro` read as a typed number.
double MeasureCount(FormAccess& W) { return TextToDouble(W.Text("Nro")); }

// A losing set of steps reads as the analysis's rows read it, not as a rate of 0 or a bound.
std::string RateText(double v) {
  // Rates from 100 upwards lose their decimals: 12.5 is shown with two, 250.4 as 250.
  return TotalAnalysCalcylClass::RateShown(v, v > 99.99999 ? "0" : "0.00", false);
}

}  // namespace

// Refreshes the panel from the numbers held in the window. The order matters: the count is checked
// first, the hook runs next, autoscaling may rewrite life times and axis limits, and the row
// captions and totals are written last from the result.
void TotalAnalysCalcylClass::Autos_Click() {
  FormAccess& W = Window();
  const double N = MeasureCount(W);
  if (N < 1.0) {
    // CalcError works as a latch: the message appears once, and further refreshes with a bad count
    // return silently until a valid count clears it or something else resets it.
    if (!CalcError) {
      MsgBox(PanelText(kMeasureCountWrongText), vbOKOnly);
      CalcError = true;
      W.SetEnabled("ResetError", true);
    }
    return;
  }
  CalcError = false;
  // The hook is optional. It runs before the measure rows are read, so any change it makes to them
  // enters the sums below.
  if (hooks_.PreSortCalc) hooks_.PreSortCalc();
  const int count = static_cast<int>(std::floor(N));  // measures 0..N-1
  const bool autoscale = WindowNumber(W, "OptionVALUE.Autoscale") == 1.0;

  if (autoscale) {
    // LifeTimes is filled from index 1, and measure 0 seeds it. Resetting the count to 1 discards
    // the list of the previous refresh.
    LifeTimes[1] = CSng(WindowNumber(W, {"MyBruk", 0}));
    LifeTimeCount = 1;
    for (int i = 1; i < count; ++i) {
      Single life = CSng(WindowNumber(W, {"MyBruk", i}));
      bool known = false;
      for (int k = 1; k <= LifeTimeCount; ++k) known = known || life == LifeTimes[k];
      if (known) continue;
      // Only a life time not yet in the list gets here. One below a year is raised to 1 and
      // written back, so the row and the list agree.
      if (life < 1.0f) {
        life = 1.0f;
        SetWindowNumber(W, {"MyBruk", i}, life);
      }
      // A fourth life time and every later one takes the third place.
      if (LifeTimeCount < 3) ++LifeTimeCount;
      LifeTimes[LifeTimeCount] = life;
    }
    SetWindowNumber(W, "OptionVALUE.UseLiftimeColor", LifeTimeCount > 1 ? 1.0 : 0.0);
    W.SetVisible("Antal_brukstider", LifeTimeCount > 1);
    W.SetCaption("Antal_brukstider", PanelText(kLifeTimeCountText) + " = " + CStr(LifeTimeCount));
    for (int k = 0; k <= 2; ++k) {
      // The first two curve captions appear together from two life times on, the third only when
      // there are three.
      const bool shown = k < 2 ? LifeTimeCount > 1 : LifeTimeCount > 2;
      W.SetVisible({"DRK", k}, shown);
      W.SetVisible({"DRKF", k}, shown);
      W.SetCaption({"DRK", k},
                   PanelText(kCurveForText) + " " + CStr(LifeTimes[k + 1]) + " " + PanelText(kYearsText));
    }

    // The mean is weighted by cost: costs of 100 and 300 with lives of 10 and 30 years give (1000
    // + 9000) / 400 = 25. Costs that sum to practically nothing give "0" instead of a division by
    // zero.
    if (TotalMode == 0) {
      double weighted = 0.0, costs = 0.0;
      for (int i = 0; i < count; ++i) {
        const double c = static_cast<double>(SOKost(CSng(WindowNumber(W, {"MyKost", i})))) * CFC;
        weighted += c * WindowNumber(W, {"MyBruk", i});
        costs += c;
      }
      W.SetText("MeanLifeTime", std::fabs(costs) < 1e-20 ? std::string("0") : CStr(CSng(weighted / costs)));
    }

    double S1 = 0.0, S0 = 0.0;
    // In any other mode S1 stays 0, and the saving axis gets the defaults of ScaleFor.
    if (TotalMode >= 0 && TotalMode <= 4) {
      const char* saving = TotalMode == 2 ? "MyTBespKvot" : "MyTBesp";
      for (int i = 0; i < count; ++i) S1 += static_cast<double>(CFB) * WindowNumber(W, {saving, i});
    }
    for (int i = 0; i < count; ++i) {
      // Mode 1 sums TA.MyNuKost with the factor CFC alone, while the other modes pass MyKost
      // through SOKost, which multiplies it by 1000.
      S0 += TotalMode == 1 ? static_cast<double>(CFC) * WindowNumber(W, {"TA.MyNuKost", i})
                           : static_cast<double>(SOKost(CSng(WindowNumber(W, {"MyKost", i})))) * CFC;
    }
    const AxisScale saving = ScaleFor(S1), cost = ScaleFor(S0);
    SetWindowNumber(W, "OptionVALUE.MsX1", saving.maximum);
    SetWindowNumber(W, "OptionVALUE.MsP1", saving.step);
    SetWindowNumber(W, "OptionVALUE.MsX0", cost.maximum);
    SetWindowNumber(W, "OptionVALUE.MsP0", cost.step);
  }

  const double optionMode = WindowNumber(W, "OptionVALUE.TotalMode");
  // All ten rows are refreshed, not just the first `count`, so rows past the end of the list
  // follow the window too.
  for (int i = 0; i <= 9; ++i) {
    W.SetCaption({"besp", i}, Format(SOBespI(CSng(WindowNumber(W, {"MyTBesp", i}))), "0.00"));
    W.SetBackColor({"LV", i}, TotalMode == 1 ? kPresentValueRate : TotalMode == 2 ? kQuotientRate : kButtonFace);
    W.SetCaption({"LV", i}, RateText(CSng(WindowNumber(W, {"MyProc", i}))));
    if (optionMode == 3.0) {
      W.SetCaption({"LVX", i}, RateText(CSng(WindowNumber(W, {"MyProcAccA", i}))));
    } else if (optionMode == 4.0) {
      W.SetCaption({"LVX", i}, RateText(CSng(WindowNumber(W, {"MyProcAccN", i}))));
    } else {
      W.SetCaption({"LVX", i}, Format(CSng(WindowNumber(W, {"MyProcS", i})), "0.00"));
    }
  }

  FormLayout& layout = LayoutOf(W);
  // The totals go just below the top of the first unused row; with ten measures no row is free,
  // and a fixed height is used.
  const double y = count < 10 ? layout.Top({"names", count}) + 100.0 : 3360.0;
  for (int k = 0; k <= 9; ++k) layout.SetTop({"Totals", k}, y);
  const bool perBuilding = WindowSwitch(W, {"VPrim", 0}) || WindowSwitch(W, {"VPrim", 1});
  // The index of T is the index of the Totals caption it fills; T[0] is not used.
  double T[8] = {};
  for (int i = 0; i < count; ++i) {
    T[1] += WindowNumber(W, {"MyKost", i});
    T[2] += WindowNumber(W, {"MyVBesp", i});
    T[3] += WindowNumber(W, {perBuilding ? "MyVBespkWh" : "MyVBespkWhM2", i});
    T[4] += WindowNumber(W, {"MyEBesp", i});
    T[5] += WindowNumber(W, {perBuilding ? "MyEBespkWh" : "MyEBespkWhM2", i});
    T[6] += WindowNumber(W, {"MyOBesp", i});
    T[7] += SOBespI(CSng(WindowNumber(W, {"MyTBesp", i})));
  }
  for (int k = 1; k <= 7; ++k) W.SetCaption({"Totals", k}, NStr(CSng(T[k])));
  W.SetCaption({"Totals", 8}, "-");
  const auto totalRate = [&](const char* list) {
    // Rates cannot be added up, so the accumulated figure of the last measure stands for the whole
    // list.
    const double r = WindowNumber(W, {list, count - 1});
    return r <= kNeverRepaysRate ? RateText(r) : NStr(r);
  };
  if (optionMode == 3.0) W.SetCaption({"Totals", 9}, totalRate("MyProcAccA"));
  if (optionMode == 4.0) W.SetCaption({"Totals", 9}, totalRate("MyProcAccN"));
  const bool energyFirst = WindowSwitch(W, {"VPrim", 0});
  const int a = energyFirst ? kAlignLeft : kAlignCenter, b = energyFirst ? kAlignCenter : kAlignLeft;
  layout.SetAlignment({"Totals", 2}, a);
  layout.SetAlignment({"Totals", 3}, b);
  layout.SetAlignment({"Totals", 4}, a);
  layout.SetAlignment({"Totals", 5}, b);
}

}  // namespace qn7
