/*
 * Ties each result quantity to the window rows that show it, settles which rows are visible and in
 * which units, and turns the shown captions into a text copy or a worksheet. One constant table
 * drives this: a quantity is found by its part or by a row number, and its power row and energy
 * row then serve as the index of the window's labels. Both copies read the captions back from the
 * window, not from the results, so the window has to be filled before either is made.
 */
#include "results/figures/results_in_figures.h"

#include <cmath>
#include <initializer_list>

#include "model/supply/heat_plant_file.h"
#include "platform/form_access.h"
#include "platform/spreadsheet.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Red sits in the lowest byte: Rgb(64, 0, 0) is 0x000040 and Rgb(0, 0, 192) is 0xC00000. Each part
// must stay within 0 to 255, or it spills into the bits of the next colour.
constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr std::int32_t kWhite = Rgb(255, 255, 255);
constexpr std::int32_t kDarkRed = Rgb(64, 0, 0);
constexpr std::int32_t kRed = Rgb(192, 0, 0);
constexpr std::int32_t kDarkGreen = Rgb(0, 64, 0);
constexpr std::int32_t kDarkBlue = Rgb(0, 0, 64);
constexpr std::int32_t kBlue = Rgb(0, 0, 192);
constexpr std::int32_t kLightGrey = Rgb(192, 192, 192);
constexpr std::int32_t kMaroon = Rgb(128, 0, 0);
constexpr std::int32_t kNavy = Rgb(0, 0, 128);

using P = ResultPart;
using G = FigureGroup;

// The help of the lighting row and of the cooling recovery are the texts that describe them.
constexpr std::array<FigureQuantity, kFigureQuantities> kQuantities = {{
    {P::HeatRad, 12, 11, G::Heat, 2907, kDarkRed, kWhite},
    {P::HeatBatt, 6, 26, G::Heat, 2901, kDarkRed, kWhite},
    {P::HotWater, 31, 35, G::Heat, 2912, kDarkRed, kWhite},
    {P::TotalHeat, 0, 20, G::Heat, 2895, kWhite, kDarkRed},
    {P::HeatHX, 8, 28, G::Heat, 2903, kRed, kWhite},
    {P::CoolMachWaterEl, 16, 15, G::Electricity, 2908, kDarkGreen, kWhite},
    {P::CoolMachEl, 5, 25, G::Electricity, 2899, kDarkGreen, kWhite},
    {P::LightPart, 9, 29, G::Electricity, 2897, kDarkGreen, kWhite},
    {P::AuxPart, 4, 24, G::Electricity, 2898, kDarkGreen, kWhite},
    {P::FanPart, 10, 30, G::Electricity, 2900, kDarkGreen, kWhite},
    {P::ExtraEl, 32, 34, G::Electricity, 2911, kDarkGreen, kWhite},
    {P::ElTotal, 2, 22, G::Electricity, 2896, kWhite, kDarkGreen},
    {P::CoolMachWater, 17, 18, G::Cooling, 2909, kDarkBlue, kWhite},
    {P::CoolBatt, 7, 27, G::Cooling, 2902, kDarkBlue, kWhite},
    {P::CoolTotal, 19, 33, G::Cooling, 2910, kWhite, kDarkBlue},
    {P::CoolHX, 3, 23, G::Cooling, 2904, kBlue, kWhite},
    {P::BuildingHeat, 14, 13, G::NetNeed, 2906, kLightGrey, kMaroon},
    {P::BuildingCool, 1, 21, G::NetNeed, 2905, kLightGrey, kNavy},
}};

// A part that has no entry yields the first one, HeatRad, without any sign of it, so a part added
// to one of the copy orders below needs its entry in the table first.
const FigureQuantity& Of(ResultPart part) {
  for (const FigureQuantity& q : kQuantities)
    if (q.part == part) return q;
  return kQuantities[0];
}

std::string T(int n) { return popt().Language().Strings(n); }

constexpr char kTab = '\t';
constexpr char kCrLf[] = "\r\n";

}  // namespace

const std::array<FigureQuantity, kFigureQuantities>& FigureQuantities() { return kQuantities; }

// The power and energy rows together use each number from 0 to 35 exactly once, so the first match
// is the only one: row 26 belongs to HeatBatt as its energy row. The pointer leads into the
// constant table, so it stays valid and the caller must not delete it.
const FigureQuantity* FigureQuantityOfRow(Integer row) {
  for (const FigureQuantity& q : kQuantities)
    if (q.powerRow == row || q.energyRow == row) return &q;
  return nullptr;
}

void set_rad(FormAccess& window, Integer row, bool visible) {
  for (const char* name : {"besk", "ask", "Resdag", "Resnatt", "Restot"}) window.SetVisible(ControlId(name, row), visible);
}

// The system choice is applied first and the cooling factor last, because the factor has to
// override rows the choice has just shown. With choice 3 and factor 1, rows 16, 15, 5 and 25 are
// shown and then hidden again, while 17 and 18 stay visible. Rows outside the lists, such as the
// totals, are left as they are.
void SetFigureRowVisibility(FormAccess& window, Integer systemChoice, Single coolFactor) {
  // Six power rows, then the energy rows of the same quantities in the same order, each 20 higher:
  // 6 and 26, 8 and 28.
  static constexpr Integer kAirSystemRows[] = {6, 8, 5, 10, 7, 3, 26, 28, 25, 30, 27, 23};
  static constexpr Integer kWaterCoolingRows[] = {16, 15, 17, 18};
  if (systemChoice >= 0 && systemChoice <= 3) {
    for (Integer row : kAirSystemRows) set_rad(window, row, systemChoice != 0);
    for (Integer row : kWaterCoolingRows) set_rad(window, row, systemChoice == 3);
  }
  // A cooling factor of exactly one is the mark of no cooling machine.
  if (coolFactor == 1.0f)
    for (Integer row : {16, 5, 15, 25}) set_rad(window, row, false);
}

// The automatic prefix changes the headers but not the scales: the whole building has 1000 and
// 1000000 with or without it. Per m² the power header is the same in both cases.
FigureUnits FigureUnitsFor(bool wholeBuilding, bool autoPrefix, const std::string& yearWord) {
  FigureUnits u;
  if (!wholeBuilding) {
    u.powerHeader = "[W/m²]";
    u.energyHeader = autoPrefix ? "[Wh/m²," : "[kWh/m²,";
    u.mode = 1;
    u.powerScale = 1;
    u.energyScale = 1000;
  } else {
    u.powerHeader = autoPrefix ? "[W]" : "[kW]";
    u.energyHeader = autoPrefix ? "[Wh/" : "[MWh/";
    u.mode = 2;
    u.powerScale = 1000;
    u.energyScale = 1000000;
  }
  // The headers above are left open so that the year word can close them: "[kWh/m²," with "year"
  // becomes "[kWh/m²,year]".
  u.energyHeader += yearWord + "]";
  return u;
}

std::string SiPrefixedFigure(Integer nrOfDecimals, double value) {
  struct Prefix {
    int exponent;
    const char* letter;
  };
  static constexpr Prefix kPrefixes[] = {{12, "T"}, {9, "G"}, {6, "M"}, {3, "k"}, {0, ""},
                                         {-3, "m"}, {-6, "y"}, {-9, "n"}, {-12, "p"}};
  const double magnitude = std::abs(value);
  // Zero would fail every threshold below and end with the letter p, and an infinity would pass
  // the first and get T. Both leave here without a letter, as does NaN.
  if (magnitude == 0 || !std::isfinite(value)) return FormatSignificant(nrOfDecimals, value, 0, kFormatSignificantMode);
  // A magnitude below 1e-12 reaches no threshold and keeps this smallest prefix.
  const Prefix* chosen = &kPrefixes[std::size(kPrefixes) - 1];
  // The table must stay in falling order, since the first threshold reached wins: 12500 reaches
  // 10^3 and gets k, while 0.02 fails 10^0 and gets m. The sign plays no part because the
  // magnitude is compared.
  for (const Prefix& p : kPrefixes) {
    if (magnitude >= std::pow(10.0, p.exponent)) {
      chosen = &p;
      break;
    }
  }
  return FormatSignificant(nrOfDecimals, value, chosen->exponent, kFormatSignificantMode) + chosen->letter;
}

// The parser is handed a point whichever sign the caption has: "12,5k" goes in as "12.5k".
Single ShownFigureValue(const std::string& shown) {
  std::string text = shown;
  for (char& c : text)
    if (c == ',') c = '.';
  return ParseSiPrefixedNumber(text);
}

std::string FiguresCopyText(const FormAccess& window, Integer systemChoice, bool blankForMissing) {
  static constexpr P kCopyOrder[] = {P::HeatRad,    P::HeatBatt, P::TotalHeat,     P::HeatHX, P::CoolMachWaterEl,
                                     P::CoolMachEl, P::LightPart, P::AuxPart,      P::FanPart, P::ElTotal,
                                     P::CoolMachWater, P::CoolBatt, P::CoolHX};
  // Reads the captions without asking whether the row is visible, so rows hidden by the system
  // choice are still copied with whatever text they hold. Only the two water-borne quantities are
  // left out, in the section below.
  const auto line = [&window](Integer row) {
    return window.Caption(ControlId("besk", row)) + kTab + window.Caption(ControlId("Resdag", row)) + kTab +
           window.Caption(ControlId("Resnatt", row)) + kTab + window.Caption(ControlId("Restot", row)) + kCrLf;
  };
  const auto heads = [](int third) { return kTab + T(481) + kTab + T(480) + kTab + T(third) + kCrLf; };
  // Builds the same list of quantities twice, once from the power rows and once from the energy
  // rows, so both halves of the copy keep the same order.
  const auto section = [&](bool power) {
    std::string s;
    for (P part : kCopyOrder) {
      const bool water = part == P::CoolMachWaterEl || part == P::CoolMachWater;
      if (water && systemChoice != 3) {
        if (blankForMissing) s += '\n';
        continue;
      }
      const FigureQuantity& q = Of(part);
      s += line(power ? q.powerRow : q.energyRow);
    }
    return s;
  };
  // The net-need pair is not part of the copy order; it follows in two blocks of its own, power
  // and then energy, with the unit headers 2 and 3.
  const FigureQuantity& heat = Of(P::BuildingHeat);
  const FigureQuantity& cool = Of(P::BuildingCool);
  std::string text = T(2913) + window.Text("Text1") + kTab + T(2914) + window.Text("Text2") + kCrLf;
  text += kTab + T(2875) + " " + window.Caption(ControlId("Sort", 0)) + kCrLf + heads(2876) + section(true);
  text += kTab + T(2871) + " " + window.Caption(ControlId("Sort", 1)) + kCrLf + heads(2872) + section(false);
  text += kTab + T(2917) + window.Caption(ControlId("Sort", 2)) + kCrLf + heads(2876);
  text += line(heat.powerRow) + line(cool.powerRow);
  text += kTab + T(2918) + window.Caption(ControlId("Sort", 3)) + kCrLf + heads(2872);
  text += line(heat.energyRow) + line(cool.energyRow);
  return text;
}

// Hidden rows are written too, so the sheet has the same 13 rows for any system choice. With the
// two header rows they fill A1:G15; a change to the order's length has to be matched in
// kFiguresSheetRange.
void WriteFiguresSheet(Worksheet& sheet, const FormAccess& window) {
  static constexpr P kSheetOrder[] = {P::TotalHeat, P::ElTotal, P::LightPart, P::AuxPart, P::CoolMachEl,
                                      P::FanPart,   P::HeatBatt, P::CoolBatt, P::HeatHX,  P::CoolHX,
                                      P::HeatRad,   P::BuildingCool, P::BuildingHeat};
  // Texts go in as texts even where they read as numbers (a path of digits, the stamp).
  const auto text = [&sheet](Long row, Long column, const std::string& s) {
    sheet.SetFormula(row, column, Variant(s));
  };
  text(1, 1, T(2913) + window.Text("Text1"));
  text(2, 1, T(2914) + window.Text("Text2"));
  text(1, 2, T(2875) + " " + window.Caption(ControlId("Sort", 0)));
  text(1, 5, T(2871) + window.Caption(ControlId("Sort", 1)));
  // Three heads for power go to columns 2 to 4 and three for energy to columns 5 to 7, the same
  // order in which the figures are written below.
  const int heads[6] = {481, 480, 2876, 481, 480, 2872};
  for (Long c = 0; c < 6; ++c) text(2, c + 2, T(heads[c]));
  Long r = 3;
  for (P part : kSheetOrder) {
    const FigureQuantity& q = Of(part);
    text(r, 1, window.Caption(ControlId("besk", q.powerRow)));
    Long c = 2;
    for (Integer row : {q.powerRow, q.energyRow})
      for (const char* label : {"Resdag", "Resnatt", "Restot"})
        sheet.SetFormula(r, c++, Variant(ShownFigureValue(window.Caption(ControlId(label, row)))));
    ++r;
  }
}

}  // namespace qn7
