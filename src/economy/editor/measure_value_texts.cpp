#include "economy/editor/measure_value_texts.h"

#include "economy/measures/cost_groups.h"
#include "model/input/bv_input.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

std::string UValueText(double oldU, double newU) {
  if (IsEnglishLanguage())
    return "The old U-value is " + Format(oldU, "0.00") + " [W/m²·°C], the new U-value " + Format(newU, "0.00") +
           " [W/m²·°C]";
  return "Gammalt U-värde är " + Format(oldU, "0.00") + " [W/m²·°C] Nytt U-värde blir " + Format(newU, "0.00") +
         " [W/m²·°C]";
}

// 1 / (1/a + b) with the limit 0 where 1/a is unbounded (an old U-value of 0).
double InSeries(double a, double b) {
  if (a == 0.0) return 0.0;
  return 1.0 / (1.0 / a + b);
}

std::string EnvelopeText(double U, double v, Integer subtype) {
  switch (subtype) {
    case 1: return UValueText(U, U * v);
    case 2: return UValueText(U, InSeries(U, 1.0 / v));
    case 3: return UValueText(U, v);
    case 4: return UValueText(U, U * (1.0 - v / 100.0));
    case 5: {
      const double R = v / 1000.0 / 0.037;  // v mm of mineral wool
      if (IsEnglishLanguage())
        return "The old U-value is " + Format(U, "0.00") + " [W/m²·°C], the new one (adding " + Format(1.0 / R, "0.000") +
               ") " + Format(InSeries(U, R), "0.00") + " [W/m²·°C]";
      return "Gammalt U-värde är " + Format(U, "0.00") + " [W/m²·°C] Nytt U-värde (med tillägg av " + Format(1.0 / R, "0.000") +
             ") blir " + Format(InSeries(U, R), "0.00") + " [W/m²·°C]";
    }
    default: return "";
  }
}

std::string LeakageText(double L1, double L2, double N1, double N2) {
  if (IsEnglishLanguage())
    return "The old leakage is " + Format(L1, "0.00") + " [ach], the new leakage " + Format(N1, "0.00") + " [ach] \r" +
           "The old leakage at a large temperature difference is " + Format(L2, "0.00") + " [ach], the new one " +
           Format(N2, "0.00") + " [ach] ";
  return "Gammalt läckage är " + Format(L1, "0.00") + " [oms/tim] Nytt läckage blir " + Format(N1, "0.00") +
         " [oms/tim] \r" + "Gammalt läckage är vid stor tempdiff " + Format(L2, "0.00") +
         " [oms/tim] Nytt läckage blir här blir " + Format(N2, "0.00") + " [oms/tim] ";
}

double NonZero(double v, double instead) { return v == 0.0 ? instead : v; }

}  // namespace

std::optional<std::string> OldNewValueText(TotalAnalysÅtgärdClass& m, Integer type, Integer subtype) {
  const BvInput& bv = Bv();
  SetÅtgärdadArea(m);
  switch (type) {
    case 2: return EnvelopeText(bv.Bv_Wall(0, 2), NonZero(NumValueH(m.Data(1)), 1e-5), subtype);
    case 4: return EnvelopeText(bv.Bv_Roof[2], NonZero(NumValueH(m.Data(1)), 1e-20), subtype);
    case 5: return EnvelopeText(bv.Bv_Base[2], NonZero(NumValueH(m.Data(1)), 1e-20), subtype);
    case 3:
      if (subtype != 1) return "";
      return UValueText(bv.Bv_Window(0, 2), NonZero(NumValueH(m.Data(2)), 1e-20));
    case 11: return "";  // the hot-water panel has no value of the building to compare
    case 14:
    case 15:
      if (subtype == 1) return " ";
      if (subtype == 2)
        return CaptionByLanguage("Ytan blir för denna byggnad ", "The area of this building is ") +
               Format(NormAreaI(m, 0, type - 1), "0") + " m²";
      return std::nullopt;
    case 16: {
      const double L1 = bv.Bv_Leaking;
      const double L2 = bv.Bv_Leaking2;
      const double a = NonZero(NumValueH(m.Data(1)), 1e-20);
      const double b = NonZero(NumValueH(m.Data(2)), 1e-20);
      switch (subtype) {
        case 1: return LeakageText(L1, L2, L1 * a, L2 * a);
        case 2:
        case 3: return LeakageText(L1, L2, a, b);
        case 4: return LeakageText(L1, L2, L1 * (1.0 - a / 100.0), L2 * (1.0 - a / 100.0));
        default: return std::nullopt;
      }
    }
    default: return std::nullopt;
  }
}

std::array<std::string, 4> DoorUValueTexts(const std::array<std::string, 4>& doorShares, std::string_view buildingShare,
                                           std::string_view newUValue) {
  const BvInput& bv = Bv();
  const double share = NumValueH(buildingShare);
  const double v = NumValueH(newUValue);
  std::array<std::string, 4> texts;
  for (int n = 0; n < 4; ++n) {
    const double s = NumValueH(doorShares[static_cast<std::size_t>(n)]) * share;
    const Single N = CSng(s * v + (1.0 - s) * bv.Bv_PortUVal[n]);
    texts[static_cast<std::size_t>(n)] = CaptionByLanguage("U-värde=", "U-value=") + Format(N, "0.00");
  }
  return texts;
}

std::string EnvelopeStartValue(Integer type, Integer subtype) {
  const BvInput& bv = Bv();
  Single U = type == 2 ? bv.Bv_Wall(0, 2) : type == 4 ? bv.Bv_Roof[2] : type == 5 ? bv.Bv_Base[2] : 0.0f;
  // One new U-value for every facade the measure covers is the walls' own only where they share one.
  if (type == 2) {
    for (int d = 1; d <= 3; ++d)
      if (bv.Bv_Wall(d, 2) != U) U = 0.0f;
  }
  switch (subtype) {
    case 1: return "1";  // new over old
    case 3: return U == 0.0f ? std::string() : CStr(U);  // the part's own U-value
    case 4: return "0";  // no improvement
    case 5: return "0";  // no wool added
    default: return "";  // any layer added lowers the U-value: the user says which
  }
}

std::vector<PanelFill> CurrentBuildingValues(Integer type, Integer subtype) {
  const BvInput& bv = Bv();
  std::vector<PanelFill> fill;
  if (type == 3 && subtype == 1) {
    for (int k = 1; k <= 3; ++k) fill.push_back({k, CStr(bv.Bv_Window(0, k))});
  } else if (type == 2 || type == 4 || type == 5) {
    const std::string start = EnvelopeStartValue(type, subtype);
    if (!start.empty()) fill.push_back({1, start});
  } else if (type == 12) {
    // The protection of the slot the building's solar-protection dialog works on: winter and
    // summer factors for direct and diffuse light, then the two switching temperatures.
    const Integer r = bv.Bv_ShadeSlotWork;
    if (r >= -1 && r <= 4) {
      fill.push_back({1, CStr(bv.Bv_ShadeFaktorDir(r, 0))});
      fill.push_back({2, CStr(bv.Bv_ShadeFaktorDiff(r, 0))});
      fill.push_back({3, CStr(bv.Bv_ShadeFaktorDir(r, 1))});
      fill.push_back({4, CStr(bv.Bv_ShadeFaktorDiff(r, 1))});
      fill.push_back({5, CStr(bv.Bv_ShadeOnTemp(r, 0))});
      fill.push_back({6, CStr(bv.Bv_ShadeOnTemp(r, 1))});
    }
  } else if (type == 14) {
    // Boxes 1..8 the absolute losses (day, night) of each block and row, 9..16 the relative ones.
    static const int kAbsolute[8] = {0, 2, 8, 10, 16, 18, 24, 26};
    static const int kRelative[8] = {4, 6, 12, 14, 20, 22, 28, 30};
    for (int k = 0; k < 8; ++k) fill.push_back({k + 1, CStr(bv.Bv_LossisFactor.at(static_cast<std::size_t>(kAbsolute[k])))});
    for (int k = 0; k < 8; ++k) fill.push_back({k + 9, CStr(bv.Bv_LossisFactor.at(static_cast<std::size_t>(kRelative[k])))});
    fill.push_back({kFillCheck1, CStr(static_cast<double>(bv.Bv_LossisChoice2))});  // day and night apart
    fill.push_back({kFillCheck2, CStr(static_cast<double>(bv.Bv_LossisChoice3))});  // weekday and holiday apart
  } else if (type == 16) {
    // The leakage as it is: a factor 1, no reduction, the building's own leakages where new ones
    // are asked, 0 % tighter.
    if (subtype == 1) fill.push_back({1, "1"});
    if (subtype == 2 || subtype == 4) fill.push_back({1, "0"});
    if (subtype == 3) {
      fill.push_back({1, CStr(bv.Bv_Leaking)});
      fill.push_back({2, CStr(bv.Bv_Leaking2)});
    }
  } else if (type == 7 || type == 9 || type == 15) {
    // The loads as they are in each of the eight boxes: a factor 1, nothing removed, 0 % less; a
    // new load the user gives.
    const char* start = subtype == 1 ? "1" : subtype == 3 || subtype == 4 ? "0" : nullptr;
    for (int k = 1; start != nullptr && k <= 8; ++k) fill.push_back({k, start});
  } else if (type == 11) {
    // The hot water as it is: a ratio 1, no reduction, 0 % less; a new use the user gives.
    if (subtype == 1) fill.push_back({1, "1"});
    if (subtype == 2 || subtype == 4) fill.push_back({1, "0"});
  }
  return fill;
}

}  // namespace qn7
