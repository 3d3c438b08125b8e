// Energy per use of the older sheet: the sums come from regulation/older_sheet_energy; here they
// are read off the sheet's inputs and written into its value labels.
#include <cstring>

#include "runtime/format.h"
#include "runtime/variant.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "regulation/older_sheet_energy.h"
#include "settings/number_input.h"

namespace qn7 {

namespace older_energy_view {

// The value labels of the year, day and night columns.
constexpr const char* kColumn[3] = {"Value0", "Value1", "Value2"};

bool Checked(const FormAccess& f, const char* box) { return f.Value(box) == 1.0; }

void FillEnergyPerUse(BBRText12_Sheet& sheet, FormAccess& f, OlderEnergyRules rules) {
  const bool estonian = rules == OlderEnergyRules::Estonian;
  OlderEnergyInputs in;
  in.electricHeat = Checked(f, "ElectricHeat");
  in.fromProductionUnits = Checked(f, "Primenergy");
  // The shares as the share boxes last accepted them (a share outside 0..100 is not taken).
  in.lightShare = sheet.LightPartShare;
  in.auxShare = sheet.AuxPartShare;
  in.ownCooling = CSng(NumValue(f.Text("MyCool")));
  in.atemp = Bv().Bv_Totalyta;
  in.coolFactor = Bv().Bv_CoolFactor.at(runTables().USERDAY_I);

  OlderEnergyFigures figures;
  OlderSheetEnergy(rules, YearResult(), *MyPrimEnergy(), in, figures);

  for (int p = 0; p < 3; ++p) {
    for (int k = 0; k < kOlderEnergyItems; ++k) {
      if (!figures.Written(p, k)) continue;
      std::string caption;
      if (p == 0 && k == 16 && figures.coolingLeftOut) caption = "0";
      else if (p == 0 && estonian && k == 6) caption = Format(figures.weightedProperty, "0.00");
      else if (p == 0 && estonian && k == 13) caption = Format(figures.weightedSpecific, "0.00");
      else caption = Format(figures.item[p][k], "0.00");
      f.SetCaption(ControlId(kColumn[p], k), caption);
    }
  }
  for (const ControlId& id : {ControlId("SheetText", 23), ControlId("Label1", 14), ControlId("Value0", 20)})
    f.SetVisible(id, figures.ownCoolingShown);

  std::memcpy(sheet.EneDayPart, figures.EneDayPart, sizeof sheet.EneDayPart);
  sheet.UnitFactor = figures.unitFactor;
  sheet.LoopI = figures.loopI;
  sheet.LoopJ = figures.loopJ;
}

}  // namespace older_energy_view

void BBRText12_Sheet::PrintEne(FormAccess& f) {
  older_energy_view::FillEnergyPerUse(*this, f, OlderEnergyRules::Swedish);
}

void BBRText12_Sheet::PrintEneEstonia(FormAccess& f) {
  older_energy_view::FillEnergyPerUse(*this, f, OlderEnergyRules::Estonian);
}

}  // namespace qn7
