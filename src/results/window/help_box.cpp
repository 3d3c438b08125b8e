#include "results/window/help_box.h"

#include <array>

#include "common/app_state.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/window/presentation_modes.h"
#include "results/window/result_window_rows.h"
#include "results/window/result_window_vars.h"
#include "settings/formatting.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr std::int32_t kWhite = 0x00FFFFFF;
// The box shows three decimals where the table shows the user's.
constexpr Integer kBoxDecimals = 3;

bool BoxShowsPowers() { return popt().Precentation_Mode_D == 4 || popt().Precentation_Mode_G == 2; }

// The row's figure converted as the row fill converts it: the cost factors of the row's price
// kind and the table's units.
Single Converted(Single value, bool power) {
  const ResultWindowVars& v = ResVars();
  return power ? ToPowerUnit(value, v.PowerUnitIndex) * v.PowerCostFactor
               : ToEnergyUnit(value, v.EnergyUnitIndex) * v.EnergyCostFactor;
}

std::string WithUnit(Single value) {
  return FormatSignificant(kBoxDecimals, value, 0, kFormatSignificantMode) + " " + ResVars().BarUnitText;
}

// The rows the box explains: the table's rows but the supply sums, the regulation figure and
// district cooling, and the two net needs.
FysikalClass* BoxComponent(Integer row) {
  if (row == 46) return &YearResult().BuildingCool();
  if (row == 47) return &YearResult().BuildingHeat();
  if (row == 20 || row == kRegulationRow || row == 38) return nullptr;
  return GetObject(row);
}

}  // namespace

std::string ActText(FormAccess& Res, Integer Period, Integer Row) {
  Res.SetBackColor("Full_text_box", Res.BackColor({"Restot_E", Row}));
  FysikalClass* part = BoxComponent(Row);
  if (part == nullptr) {
    Res.SetBackColor("Full_text_box", kWhite);
    return {};
  }
  SetRowCostFactors();
  const bool power = BoxShowsPowers();
  Single value = 0;
  if (!power) {
    value = part->Ene(Period);
  } else if (Row >= 16 && Row <= 19) {
    // As the row fill: the heat supply's maximum powers by use, so the box repeats the table.
    value = MyPrimEnergy()->MaxPower_Tot.at(Period, Row == 19 ? 0 : Row - 15);
  } else {
    value = part->MaxEff(Period);
  }
  return WithUnit(Converted(value, power));
}

void ShowFulltext(FormAccess& Res, Integer Column, Integer Index, const std::string&) {
  FormLayout& layout = LayoutOf(Res);
  if (!Res.Visible("SERIE")) {
    Res.SetCaption({"Full_text", 0}, ActText(Res, Column, Index));
    Res.SetCaption({"Full_text", 1}, "");
  } else {
    const auto bar = static_cast<Integer>(Res.ListIndex("SERIE") + 1);
    Res.SetBackColor("Full_text_box", Res.BackColor({"Restot_E", Index}));
    const bool power = BoxShowsPowers();
    static constexpr std::array<Integer, 3> kEnergyKind = {6, 4, 5};
    static constexpr std::array<Integer, 3> kPowerKind = {3, 1, 2};
    GetObject(Index);
    SetRowCostFactors();
    const Single v = Converted(
        ResultBars().StoredDataMem_Pub(Index, bar, power ? kPowerKind.at(Column) : kEnergyKind.at(Column)), power);
    Res.SetCaption({"Full_text", 0}, WithUnit(v));
    // A building without floor area shows 0 per m² rather than a division by zero.
    const Single area = Bv().Bv_Totalyta;
    Res.SetCaption({"Full_text", 1}, WithUnit(area != 0 ? v / area * 1000 : 0.0f));
  }
  const double boxWidth = layout.Width("Full_text_box");
  int alignment = kAlignRight;
  if (Column == 1) {
    layout.SetLeft("Full_text_box", layout.Left({"Resdag_E", Index}) + layout.Width({"Resdag_E", Index}));
    layout.SetTop("Full_text_box", layout.Top({"Resdag_E", Index}));
    alignment = kAlignLeft;
  } else if (Column == 2) {
    layout.SetLeft("Full_text_box", layout.Left({"Resnatt_E", Index}) - boxWidth);
    layout.SetTop("Full_text_box", layout.Top({"Resdag_E", Index}));
  } else if (Column == 0) {
    layout.SetLeft("Full_text_box", layout.Left({"Restot_E", Index}) - boxWidth);
    layout.SetTop("Full_text_box", layout.Top({"Restot_E", Index}));
  }
  layout.SetAlignment({"Full_text", 0}, alignment);
  layout.SetAlignment({"Full_text", 1}, alignment);
  Res.SetVisible("Full_text_box", appState().HelpBoxSwitches[1]);
}

}  // namespace qn7
