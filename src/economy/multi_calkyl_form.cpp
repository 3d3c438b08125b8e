// The comparison written into its window and drawn as a chart.
#include <string>

#include "economy/multi_calkyl.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace multi_calkyl_form_detail {

constexpr std::int32_t kWhite = 0x00FFFFFF;
constexpr Integer kReferenceText = 7122;
constexpr Integer kTotalPresentValueSeriesText = 5621;
// Indexed by ShowGraph - 1, so the order follows the chart kinds 1 to 3.
constexpr Integer kSingleBarTexts[3] = {3660, 3661, 3662};
// Captions of grid columns 1 to 4, which DrawChart fills with heat, electricity, cooling and
// maintenance; the order here must stay in step with it.
constexpr Integer kRowSeriesTexts[4] = {722, 715, 713, 712};
// Twips of the window's layout.
constexpr double kColumnWidth = 1800, kCaptionsWidth = 3045, kOneColumnHeight = 8895, kHeight = 10680;
// Added to the window's width by SetForm when a chart is shown.
constexpr double kChartWidth = 4000;

std::string ComparisonText(Integer n) { return popt().Language().Strings(n); }
std::string Letter(int i) { return std::string(1, static_cast<char>('A' + i)); }

// A box of column i: its text, white (a pending entry's light green cleared).
void ShowBox(FormAccess& w, const char* name, int i, const std::string& text) {
  const ControlId id(name, i);
  w.SetText(id, text);
  w.SetBackColor(id, kWhite);
}
void ShowResult(FormAccess& w, const char* name, int i, double value, const char* pattern) {
  w.SetCaption(ControlId(name, i), Format(value, pattern));
}

// The controls of column i that columns B to E show and hide as a whole.
constexpr const char* kColumnControls[] = {
    "SetData",   "Descript",         "EnergiprisökningH", "kostnadh",      "EnergiprisökningE", "kostnadE",
    "EnergiprisökningC", "kostnadC", "EnergiprisökningF", "kostnadt",      "summakostnad",      "Kalkylränta",
    "Kalkylperiod", "nuvärde",       "InvestCost",        "NuvärdeTotalt", "SetReference",      "Destcsk"};
// Kept apart from the column controls because they are also hidden in the reference alternative's
// own column.
constexpr const char* kComparisonControls[] = {"RefkostnadDrift", "RefkostnadNuDrift", "RefkostnadInvest",
                                               "Refkostnad", "PayOff"};
// LayOutForColumns only hides these. Whether they show in a visible column depends on how its cost
// was given, which SetAlternativeColumn has already settled.
constexpr const char* kEnergyControls[] = {"energivh", "BackH", "EnergyCostH", "energivE", "BackE",
                                           "EnergyCostE", "energivC", "BackC", "EnergyCostC"};

// The empty text is ruled out first, so an alternative without a description is never taken for a
// number.
bool ReadsAsNumber(const std::string& text) { return !text.empty() && IsNumeric(text); }

// A colour as red in the lowest byte, green in the second and blue in the third, taken apart and
// put together again as the chart's colour.
std::int32_t Colorit(Long colour) {
  // Each step drops the lower bytes and keeps the next: 8421631 gives red 255, green 128 and blue
  // 128. Putting them together gives the same number back for any colour from 0 to 0xFFFFFF.
  const Long red = colour % 256, green = (colour / 256) % 256, blue = (colour / 65536) % 256;
  return red + 256 * green + 65536 * blue;
}

}  // namespace multi_calkyl_form_detail

using namespace multi_calkyl_form_detail;

// Writes column i from the stored values without running Calc, so the costs and results shown are
// those of the last one. It settles which energy controls are visible without regard to NrCol;
// LayOutForColumns must follow to hide the unused columns.
void MultiCalkyl::SetAlternativeColumn(FormAccess& w, int i) {
  const ProgramSettings& s = popt();
  // The central prices replace the alternative's own in the comparison itself, not just on screen.
  // Clearing EnergyCostHPrim makes the next Calc use the price per kWh.
  if (s.CostSame == 1) {
    energyCostH_[i] = CentralHeatPrice();
    energyCostHPrim_[i] = 0.0f;
    energyCostE_[i] = s.EnergyCostElectr;
    energyCostC_[i] = s.EnergyCostCool;
  }
  ShowBox(w, "Descript", i, descript_[i]);
  struct Energy {
    const char* energy;
    const char* price;
    const char* back;
    Single value;
    Single cost;
  };
  // Copies of the values, so this must stay after the central prices have been taken, or the old
  // prices would be shown.
  const Energy energies[3] = {{"energivh", "EnergyCostH", "BackH", energivh_[i], energyCostH_[i]},
                              {"energivE", "EnergyCostE", "BackE", energivE_[i], energyCostE_[i]},
                              {"energivC", "EnergyCostC", "BackC", energivC_[i], energyCostC_[i]}};
  for (int k = 0; k < 3; ++k) {
    const Energy& e = energies[k];
    // For a directly typed cost the marker -99999 must not reach the box: the energy and price
    // boxes are left unwritten and hidden, and the control named in back takes their place.
    const bool given = e.value != kCostTypedDirectly;
    if (given) {
      ShowBox(w, e.energy, i, CStr(e.value));
      // The heat price box is written with the heat price column, below.
      if (k > 0) ShowBox(w, e.price, i, CStr(e.cost));
    }
    // SetHeatPriceColumn writes this box with SetText alone, which leaves the colour, so the
    // colour is reset here.
    if (k == 0) w.SetBackColor(ControlId(e.price, i), kWhite);
    w.SetVisible(ControlId(e.energy, i), given);
    w.SetVisible(ControlId(e.price, i), given);
    w.SetVisible(ControlId(e.back, i), !given);
  }
  ShowBox(w, "EnergiprisökningH", i, CStr(energiprisökningH_[i]));
  ShowBox(w, "EnergiprisökningE", i, CStr(energiprisökningE_[i]));
  ShowBox(w, "EnergiprisökningC", i, CStr(energiprisökningC_[i]));
  ShowBox(w, "EnergiprisökningF", i, CStr(energiprisökningF_[i]));
  ShowBox(w, "kostnadh", i, CStr(kostnadh_[i]));
  ShowBox(w, "kostnadE", i, CStr(kostnadE_[i]));
  ShowBox(w, "kostnadC", i, CStr(kostnadC_[i]));
  ShowBox(w, "kostnadt", i, CStr(kostnadt_[i]));
  ShowBox(w, "Kalkylränta", i, CStr(kalkylränta_[i]));
  ShowBox(w, "Kalkylperiod", i, CStr(kalkylperiod_[i]));
  ShowBox(w, "InvestCost", i, CStr(investCost_[i]));
  ShowResult(w, "summakostnad", i, driftkostnadTotal_[i], "0.00");
  ShowResult(w, "nuvärde", i, nuvärdeDrift_[i], "0.00");
  ShowResult(w, "NuvärdeTotalt", i, nuvärdeTotal_[i], "0.00");
  ShowResult(w, "RefkostnadDrift", i, diffDrift_[i], "0.00");
  ShowResult(w, "RefkostnadNuDrift", i, diffNuvärdeDrift_[i], "0.00");
  ShowResult(w, "RefkostnadInvest", i, diffInvest_[i], "0.00");
  ShowResult(w, "Refkostnad", i, diffNuvärdeTotal_[i], "0.00");
  ShowResult(w, "PayOff", i, återbetalningstid_[i], "0.0");
  const bool reference = i == Reference;
  if (reference) {
    w.SetCaption(ControlId("SetReference", i), Letter(i) + " (" + ComparisonText(kReferenceText) + ")");
    w.SetCaption(ControlId("Destcsk", i), ComparisonText(kReferenceText));
  } else {
    w.SetCaption(ControlId("SetReference", i), Letter(i));
    // Alternative 2 against reference 0 reads "C - A", the order in which Calc subtracts.
    w.SetCaption(ControlId("Destcsk", i), Letter(i) + " - " + Letter(Reference));
  }
  // The reference differs from itself by nothing, so its difference rows are hidden.
  for (const char* name : kComparisonControls) w.SetVisible(ControlId(name, i), !reference);
}

// Shows the first NrCol columns, hides the rest and fits captions, frames and window to them. It
// sets the window's size outright, so SetForm can be repeated without the window growing, and
// SetForm's own size changes must come afterwards.
void MultiCalkyl::LayOutForColumns(FormAccess& w) {
  // Starts at 1, as column A is never hidden by this method.
  for (int i = 1; i < NrCol; ++i) {
    for (const char* name : kColumnControls) w.SetVisible(ControlId(name, i), true);
    if (i != Reference)
      for (const char* name : kComparisonControls) w.SetVisible(ControlId(name, i), true);
  }
  for (int i = NrCol; i < kAlternatives; ++i) {
    for (const char* name : kColumnControls) w.SetVisible(ControlId(name, i), false);
    for (const char* name : kComparisonControls) w.SetVisible(ControlId(name, i), false);
    for (const char* name : kEnergyControls) w.SetVisible(ControlId(name, i), false);
  }
  FormLayout& layout = LayoutOf(w);
  const ControlId last("Descript", NrCol - 1);
  // The right edge of the last visible column; the unit captions and the help control are lined up
  // from it.
  const double x = layout.Left(last) + layout.Width(last);
  const auto move = [&layout, x](const char* name, int from, int to) {
    for (int k = from; k <= to; ++k) layout.SetLeft(ControlId(name, k), x);
  };
  move("sortl", 0, 2);
  move("costsortl", 0, 2);
  move("Label3", 0, 3);
  move("kostnadssortl", 0, 4);
  for (const char* name : {"Kalkylräntasl", "Kalkylperiodsl", "nuvl", "nuvtotl", "årl"}) layout.SetLeft(name, x);
  move("refkl", 7, 10);
  layout.SetLeft(ControlId("Help", 0), x + 100);
  // Three alternatives give 3 * 1800 + 3045 = 8445 twips for the frames and 8645 for the window.
  const double width = NrCol * kColumnWidth + kCaptionsWidth;
  for (const char* shape : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape13"}) layout.SetWidth(shape, width);
  const ControlId form("");
  layout.SetWidth(form, width + 200);
  layout.SetHeight(form, kHeight);
}

// For each equal-value option that is on, copies alternative 0's values to the others and leaves
// only column A's box showing. It works on the columns LayOutForColumns has shown, so it runs
// after that.
void MultiCalkyl::ApplyEqualValues(FormAccess& w) {
  FormLayout& layout = LayoutOf(w);
  // Shared by the four options. With the option on, the boxes of columns B onwards are hidden and
  // column A's box moves to leftOn; with it off, they are shown again and the box returns to
  // leftOff.
  const auto equalise = [&](bool on, std::initializer_list<const char*> boxes,
                            std::initializer_list<const char*> captions, double leftOn, double leftOff) {
    for (const char* box : boxes) {
      for (int i = 1; i < NrCol; ++i) w.SetVisible(ControlId(box, i), !on);
      layout.SetLeft(ControlId(box, 0), on ? leftOn : leftOff);
    }
    // One value for all: the caption stands at the margin the other rows' captions have (60),
    // not on the window's edge.
    for (const char* caption : captions) layout.SetLeft(caption, on ? 60 : 700);
  };
  if (EqualPeriod != 0) SetSameEqualPeriod(0);
  // The box stays at 2300 either way; only its caption moves.
  equalise(EqualPeriod != 0, {"Kalkylperiod"}, {"Kalkylperiodl"}, 2300, 2300);
  if (EqualRänta != 0) SetSameEqualRänta(0);
  equalise(EqualRänta != 0, {"Kalkylränta"}, {"KalkylräntaL"}, 2300, 2300);
  if (EqualRealPriceAlternation != 0) SetSameEqualRealPriceAlternation(0);
  equalise(EqualRealPriceAlternation != 0,
           {"EnergiprisökningC", "EnergiprisökningE", "EnergiprisökningF", "EnergiprisökningH"},
           {"EnergiprisökningCL", "EnergiprisökningEL", "EnergiprisökningFL", "EnergiprisökningHL"}, 1400, 2100);
  // With central prices the check box is set to 1 and disabled together with column A's price
  // boxes. The other branch enables them again, since a control keeps its state between calls.
  if (popt().CostSame == 1) {
    w.SetEnabled("EqualEnergyprice", false);
    w.SetValue("EqualEnergyprice", 1);
    for (const char* box : {"EnergyCostC", "EnergyCostE", "EnergyCostH"}) w.SetEnabled(ControlId(box, 0), false);
  } else {
    for (const char* box : {"EnergyCostC", "EnergyCostE", "EnergyCostH"})
      for (int i = 0; i < NrCol; ++i) w.SetEnabled(ControlId(box, i), true);
  }
  if (EqualEnergyprice != 0) SetSameEnergyCost(0);
  equalise(EqualEnergyprice != 0, {"EnergyCostC", "EnergyCostE", "EnergyCostH"},
           {"EnergyCostCL", "EnergyCostEL", "EnergyCostHL"}, 1400, 2100);
}

// Writes the heat prices and hides those that do not apply. It must run after ApplyEqualValues,
// which can make the EnergyCostH boxes visible again.
void MultiCalkyl::SetHeatPriceColumn(FormAccess& w) {
  bool allSums = true;
  bool anyPerUnit = false;
  for (int i = 0; i < NrCol; ++i) {
    // These flags cover the visible alternatives only; a value left in a hidden column does not
    // affect the captions.
    allSums = allSums && energyCostHPrim_[i] == -1.0f;
    anyPerUnit = anyPerUnit || energyCostHPrim_[i] > 0.0f;
  }
  // One price per unit blanks the unit captions for the whole row, while sums do so only when
  // every visible alternative is one: -1, -1 and 0 keep "MWh" and "kr/kWh", but 0, 12 and 0 do
  // not.
  const bool plain = !(allSums || anyPerUnit);
  w.SetCaption(ControlId("sortl", 0), plain ? "MWh" : "");
  w.SetCaption(ControlId("costsortl", 0), plain ? "kr/kWh" : "");
  for (int i = 0; i < NrCol; ++i) {
    // This price takes the place of the price per kWh in the box, just as Calc uses it in place of
    // that price.
    if (energyCostHPrim_[i] > 0.0f) {
      w.SetText(ControlId("EnergyCostH", i), CStr(energyCostHPrim_[i]));
      continue;
    }
    w.SetText(ControlId("EnergyCostH", i), CStr(energyCostH_[i]));
    // Energivh holds the yearly cost here, so neither an energy nor a price is shown.
    if (energyCostHPrim_[i] == -1.0f) {
      w.SetVisible(ControlId("energivh", i), false);
      w.SetVisible(ControlId("EnergyCostH", i), false);
    }
  }
}

// Fills and lays out the window in a fixed order: column contents, column layout, chart, equal
// values, heights and last the heat prices. Later steps override visibility and sizes set by
// earlier ones, so they cannot be reordered freely. Without fields only the controls are written.
void MultiCalkyl::SetForm(FormAccess& w, ComparisonWindowFields* fields) {
  if (fields != nullptr) {
    fields->IndataEnabled = false;
    fields->LastDiskFileExportDir = LastDiskFileExportDir;
    fields->LastDiskFileExportName = LastDiskFileExportName;
  }
  w.SetText("LoadSaveDir", "");
  w.SetText("LoadSaveFileName", "");
  // The list counts from 0, so three alternatives select entry 2.
  w.SetListIndex("NrOfSim", NrCol - 1);
  // A ShowGraph of 3, or any value outside 0 to 2, selects option 3.
  w.SetValue(ControlId("DiagraphOption", ShowGraph >= 0 && ShowGraph <= 2 ? ShowGraph : 3), -1);
  // All five columns are written, including those about to be hidden, so each has current contents
  // when NrCol is raised.
  for (int i = 0; i < kAlternatives; ++i) SetAlternativeColumn(w, i);
  LayOutForColumns(w);
  FormLayout& layout = LayoutOf(w);
  const ControlId form("");
  if (fields != nullptr) fields->GraphView = ShowGraph;
  if (ShowGraph < 1) {
    w.SetVisible("mschart", false);
  } else {
    DrawChart(ChartOf(w, "mschart"), w.Caption(ControlId("Label", 4)));
    w.SetVisible("mschart", true);
    // The chart starts at the window's present right edge, so its position must be set before the
    // widening: with three alternatives it stands at 8645 and the window becomes 12645 wide.
    layout.SetLeft("mschart", layout.Width(form));
    layout.SetWidth(form, layout.Width(form) + kChartWidth);
  }
  ApplyEqualValues(w);
  // LayOutForColumns has set the full height; a single alternative has nothing to compare with, so
  // the window is cut to the shorter one.
  if (NrCol == 1) layout.SetHeight(form, kOneColumnHeight);
  w.SetVisible("Shape5", NrCol > 1);
  w.SetVisible("Shape4", NrCol > 1);
  w.SetVisible("HideCompare", NrCol == 1);
  if (ShowGraph >= 1) {
    // Measured only now because the inner height follows from the window height chosen above. The
    // chart takes what the copy frame leaves, and the frame goes directly below it.
    const double chartHeight = layout.ScaleHeight() - layout.Height("CopyChartFrame");
    layout.SetHeight("mschart", chartHeight);
    layout.SetLeft("CopyChartFrame", layout.Left("mschart"));
    layout.SetTop("CopyChartFrame", chartHeight);
  }
  SetHeatPriceColumn(w);
}

// Builds a grid with one row per visible alternative and one column per series, hands it to the
// chart and then styles the series. It draws the stored values, so Calc must have run for the
// present values to be current.
void MultiCalkyl::DrawChart(ChartControl& chart, const std::string& investmentCaption) {
  // One label column, plus the total and the investment for chart 1, or the four kinds of cost and
  // the investment for the others.
  const int columns = ShowGraph == 1 ? 3 : 6;
  // Column 0 of the grid is the chart's label column; the layout's columns 1..K are 0..K-1 here.
  ChartGrid grid(NrCol + 1, columns);
  grid.At(0, 0) = Variant(std::string("*"));
  if (ShowGraph == 1) {
    grid.At(0, 1) = Variant(ComparisonText(kTotalPresentValueSeriesText));
    grid.At(0, 2) = Variant(investmentCaption);
  } else {
    for (int k = 0; k < 4; ++k) grid.At(0, 1 + k) = Variant(ComparisonText(kRowSeriesTexts[k]));
    grid.At(0, 5) = Variant(investmentCaption);
  }
  for (int r = 1; r <= NrCol; ++r) {
    const int i = r - 1;
    const std::string& description = descript_[i];
    std::string name = description;
    // A description such as 2020 gets a leading space, so the label cell does not hold a bare
    // number. This is tested first, so it applies to a single alternative too.
    if (ReadsAsNumber(description)) {
      name = " " + description;
    } else if (NrCol == 1 && ShowGraph >= 1 && ShowGraph <= 3) {
      name = ComparisonText(kSingleBarTexts[ShowGraph - 1]);
    }
    grid.At(r, 0) = Variant(name);
    const auto put = [&grid, r](int column, double value) { grid.At(r, column) = Variant(value); };
    switch (ShowGraph) {
      case 1:
        // The same four present values that Calc adds up for nuvärdeDrift; the investment is
        // stacked on top as its own series.
        put(1, nuvärdeE_[i] + nuvärdeh_[i] + nuvärdeC_[i] + nuvärdet_[i]);
        put(2, investCost_[i]);
        break;
      case 2:
        put(1, nuvärdeh_[i]), put(2, nuvärdeE_[i]), put(3, nuvärdeC_[i]), put(4, nuvärdet_[i]), put(5, investCost_[i]);
        break;
      case 3:
        // Yearly costs, while the investment is still the whole sum and not a yearly share.
        put(1, kostnadh_[i]), put(2, kostnadE_[i]), put(3, kostnadC_[i]), put(4, kostnadt_[i]), put(5, investCost_[i]);
        break;
      default:
        break;
    }
  }
  chart.SetChartData(grid);
  chart.SetShowLegend(true);
  chart.SetChartType(chart_type::Bar2d);
  chart.SetStacking(true);
  // Read, changed and written back, so the scale's other settings are kept.
  ValueScale scale = chart.Scale(ChartAxis::Y);
  scale.automatic = true;
  chart.SetScale(ChartAxis::Y, scale);
  // Red in the lowest byte, green in the second, blue in the third.
  constexpr Long kTotalColours[2] = {255 + 256 * 128 + 65536 * 128, 255 + 256 * 255 + 65536 * 192};
  // In the order of the grid's columns: heat, electricity, cooling, maintenance, investment. The
  // investment has the same colour as in chart 1.
  constexpr Long kRowColours[5] = {255 + 256 * 128 + 65536 * 128, 128 + 256 * 255 + 65536 * 128,
                                   128 + 256 * 255 + 65536 * 255, 224 + 256 * 224 + 65536 * 224,
                                   255 + 256 * 255 + 65536 * 192};
  // Gives 2 or 5, exactly the lengths of the colour tables; another grid column needs another
  // colour, or the index below runs past the end.
  const int series = columns - 1;
  for (int s = 1; s <= series; ++s) {
    // Series count from 1 and the colour tables from 0.
    SeriesLook look = chart.Look(s);
    look.brushStyle = brush_style::Solid;
    look.fillColour = Colorit(ShowGraph == 1 ? kTotalColours[s - 1] : kRowColours[s - 1]);
    look.edgeColour = 0;
    chart.SetLook(s, look);
  }
}

}  // namespace qn7
