/*
 * Fills the energy table of the result window from one list, kRows, which ties a row number to its
 * result component, price kind and texts. For a row, GetObject leaves the price kind in ResVars();
 * set_2_rad then turns that kind into units and cost factors, fetches the figures of the latest
 * run or of a stored bar, converts them and writes the captions. GetObject must therefore run
 * first. Both click handlers go through FillTable, which reports a failure in a message box
 * instead of passing it on.
 */
#include "results/window/result_window_rows.h"

#include <array>

#include "common/app_state.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/geometry/floor_area_units.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_cost.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/output/supply_figures.h"
#include "results/window/result_window_vars.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

struct RowDef {
  Integer row;
  ResultPart part;
  Integer priceKind;
  const char* caption;
  Integer captionText;  // 0: the design caption stays
  Integer helpText;
  bool helpWith3230;
};

// Row numbers have gaps (22 to 35, and 39), so a row is found by its number and not by its
// position: row 36 stands at position 22.
constexpr std::array<RowDef, 26> kRows = {{
    {0, ResultPart::HeatRad, 1, "Radiator -", 2892, 2907, true},
    {1, ResultPart::HeatBatt, 1, "Värmebatt -", 2889, 2901, true},
    {2, ResultPart::HotWater, 1, "Tappvarmv", 818, 2912, false},
    {3, ResultPart::TotalHeat, 1, "Totalt", 2872, 2895, true},
    {4, ResultPart::HeatHX, 1, "Återvinning", 2891, 2903, true},
    {5, ResultPart::CoolMachWaterEl, 2, "Kylmaskin vattenkrets", 7419, 2908, false},
    {6, ResultPart::CoolMachEl, 2, "Kylmaskin luftkyla", 7420, 2899, false},
    {7, ResultPart::LightPart, 2, "Belysning", 879, 2897, false},
    {8, ResultPart::AuxPart, 2, "Maskiner", 881, 2898, false},
    {9, ResultPart::FanPart, 2, "Fläktar", 1476, 2900, false},
    {10, ResultPart::ExtraEl, 2, "Extra elförbrukare", 7424, 2911, false},
    {11, ResultPart::ElTotal, 2, "Totalt", 2872, 2896, false},
    {12, ResultPart::CoolMachWater, 3, "Vattenkrets", 2883, 2909, false},
    {13, ResultPart::CoolBatt, 3, "Kylbatt", 2890, 2902, true},
    {14, ResultPart::CoolTotal, 3, "Totalt", 2872, 2910, false},
    {15, ResultPart::CoolHX, 3, "Återvinning", 2891, 2904, false},
    {16, ResultPart::PrimEnergy_Radiator, 3, "Radiatorvärme", 0, 302, false},
    {17, ResultPart::PrimEnergy_Ventilation, 3, "Ventilationsvärme", 0, 302, false},
    {18, ResultPart::PrimEnergy_Hotwater, 3, "Varmvatten", 0, 302, false},
    {19, ResultPart::PrimEnergy_Total, 3, "Summa värme", 0, 302, false},
    {20, ResultPart::PrimEnergy_SolarCollector, 3, "Solfångarvärme", 2539, 302, false},
    {21, ResultPart::BBR, 3, "Specifik energianvändning", 0, 302, false},
    {36, ResultPart::PersonPart, 3, "Person", 880, 7597, false},
    {37, ResultPart::SolarPart, 3, "Solinstrålning", 1014, 7598, false},
    {38, ResultPart::CoolDistrict, 3, "Total Fjärrkyla", 2537, 302, false},
    {40, ResultPart::SolCellPart, 3, "Solceller", 2538, 302, false},
}};

const RowDef* FindRow(Integer row) {
  for (const RowDef& d : kRows)
    if (d.row == row) return &d;
  return nullptr;
}

// The order the whole table is filled in.
constexpr std::array<Integer, 26> kFillOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                13, 14, 15, 40, 36, 37, 38, 16, 17, 18, 19, 20, 21};

// Memory kinds of a stored bar by period (0 total, 1 day, 2 night).
constexpr std::array<Integer, 3> kStoredPowerKind = {3, 1, 2};
// Each energy kind is the power kind of the same period plus 3: night is 2 as a power and 5 as an
// energy.
constexpr std::array<Integer, 3> kStoredEnergyKind = {6, 4, 5};
// The periods in the order the labels are filled: day, night, total.
constexpr std::array<Integer, 3> kPeriodOrder = {1, 2, 0};
constexpr std::array<const char*, 3> kRowLabel = {"Restot_E", "Resdag_E", "Resnatt_E"};
constexpr std::array<const char*, 3> kNetLabel = {"Restot_N", "Resdag_N", "Resnatt_N"};

// The low byte is red and the high byte blue, so 0x8080FF is a light red and not a light blue.
constexpr std::int32_t kRegulationPass = 0x008000;      // RGB 0, 128, 0
constexpr std::int32_t kRegulationPassFill = 0xC0FFC0;  // RGB 192, 255, 192
constexpr std::int32_t kRegulationFail = 0x0000FF;      // RGB 255, 0, 0
constexpr std::int32_t kRegulationFailFill = 0x8080FF;  // RGB 255, 128, 128

// Whether set_2_rad shows powers for the presentation mode; a mode the rows do not know is
// reported and shown as powers.
bool RowsShowPowers() {
  // Mode 3 leaves the choice to the second setting, where 1 and 3 give energies and other values
  // powers. Mode 6 does not come here from FillTable, which hands it to SetPrimenergySiff.
  const Long G = popt().Precentation_Mode_G;
  const Long D = popt().Precentation_Mode_D;
  if (G == 1) return false;
  if (G == 2) return true;
  if (G == 3) return !(D == 1 || D == 3);
  MsgBox("Error in RES.Set_2_Rad-step 25 Precentation_Mode_G=" + std::to_string(G), vbOKOnly);
  return true;
}

// One side (energy or power) of the units and cost factors: with costs on the whole-building
// unit and the price of the row's kind (kept for another kind), else the chosen unit and 1.
struct CostSide {
  // Pointers to members, so that SetSide reads the settings of either side with the same code.
  Long ProgramSettings::*useCost;
  Integer costUnit;
  Long ProgramSettings::*sort;
  std::array<Single ProgramSettings::*, 3> price;  // heat, electricity, cooling
};
constexpr CostSide kEnergySide = {&ProgramSettings::UseEnergyCost, 5, &ProgramSettings::StaplesPropESort,
                                  {&ProgramSettings::EnergyCostHeat, &ProgramSettings::EnergyCostElectr,
                                   &ProgramSettings::EnergyCostCool}};
constexpr CostSide kPowerSide = {&ProgramSettings::UsePowerCost, 3, &ProgramSettings::StaplesPropPSort,
                                 {&ProgramSettings::PowerCostHeat, &ProgramSettings::PowerCostElectr,
                                  &ProgramSettings::PowerCostCool}};

// Unit and factor are in-out: with costs on and a kind outside 1 to 3 the unit is set but the
// factor keeps the caller's value. The costs argument forces the cost branch whatever the user's
// setting.
void SetSide(const CostSide& side, Integer priceKind, Integer& unit, Single& factor, bool costs = false) {
  const ProgramSettings& s = popt();
  if (costs || s.*side.useCost != 0) {
    unit = side.costUnit;
    // Kind 2 reads price[1], electricity. The heat test below compares addresses, so callers must
    // pass kEnergySide itself; a copy of it would miss the heating units' price.
    if (priceKind >= 1 && priceKind <= 3) factor = s.*side.price[priceKind - 1];
    // Energy of heat costs the heating units' price unless the user set an own one.
    if (&side == &kEnergySide && priceKind == 1) factor = CostViewHeatPrice().price;
  } else {
    unit = static_cast<Integer>(s.*side.sort);
    factor = 1.0f;
  }
}

// The requirement goes in the night column and the level reached in the total column. The figures
// come from the latest result, with no unit conversion or cost factor.
void FillRegulationRow(FormAccess& Res) {
  FysikalClass& bbr = YearResult().BBR();
  const Single requirement = bbr.Ene(2);
  const Single level = bbr.Ene(0);
  Res.SetCaption({"Resdag_E", kRegulationRow}, Format(bbr.Ene(1)));
  Res.SetCaption({"Resnatt_E", kRegulationRow}, Format(requirement, "0.0"));
  Res.SetCaption({"Restot_E", kRegulationRow}, Format(level, "0.0"));
  // A level equal to the requirement fails. The unrounded values are compared, so a level of 90.04
  // against 90 shows as 90.0 beside 90.0 and is marked as failed.
  const bool pass = requirement > level;
  for (const char* name : {"Resdag_E", "Resnatt_E", "Restot_E", "Desc_E"})
    Res.SetBackColor({name, kRegulationRow}, pass ? kRegulationPass : kRegulationFail);
  LayoutOf(Res).SetFillColor("BBRShape", pass ? kRegulationPassFill : kRegulationFailFill);
}

// Turns a missing component into a runtime error, which FillTable shows to the user.
FysikalClass& Required(FysikalClass* Matrix) {
  if (Matrix == nullptr) Raise(Err::ObjectNotSet);
  return *Matrix;
}

// The list counts from 0 and the stored bars from 1, so index 0 gives bar 1.
Integer SelectedBar(FormAccess& Res) {
  if (!Res.Visible("SERIE")) return kLatestRun;
  return static_cast<Integer>(Res.ListIndex("SERIE") + 1);
}

// Net row 0 is cooling and row 1 heating. The components passed are those of the latest run; for a
// stored bar set_2_rad_netto ignores them and reads the bar store.
void FillNetNeed(FormAccess& Res, Integer colom) {
  if (popt().ShowBuildingNetNeed == 1) {
    Res.SetVisible("BuildingNetNeed", true);
    Res.SetVisible("BuildingNetNeedLabel", true);
    set_2_rad_netto(Res, colom, 0, &YearResult().BuildingCool(), 40);
    set_2_rad_netto(Res, colom, 1, &YearResult().BuildingHeat(), 40);
  } else {
    Res.SetVisible("BuildingNetNeed", false);
    Res.SetVisible("BuildingNetNeedLabel", false);
  }
}

void ReportFillFailure(const std::string& description) {
  MsgBox(ResText(1307) + description, vbInformation, "ResSiff-dataval");
}

// The whole fill; the supply view's variant fills rows 0-15 only outside presentation mode 6
// and leaves the supply panel and the net need alone. Every failure is reported here.
void FillTable(FormAccess& Res, bool supplyVariant) {
  // A failure ends the fill at that row: the rows before it show new figures, those after it the
  // old ones.
  try {
    Res.SetVisible("Lockp", appState().Ps_PowerDimFixed != 0);
    // The rows' energies are per m² of floor area in the specific units (0 to 3), the whole
    // building's in the others and whenever they are costs.
    Integer energyUnit = 0;
    // Only the unit is wanted here. The factor is there because SetSide takes one, and price kind
    // 0 selects no price.
    Single energyFactor = 1.0f;
    SetSide(kEnergySide, 0, energyUnit, energyFactor);
    Res.SetCaption("Description", ResText(energyUnit <= 3 ? 2881 : 2884));
    const Integer colom = SelectedBar(Res);
    if (popt().Precentation_Mode_G == 6) {
      SetPrimenergySiff(Res);
    } else if (supplyVariant) {
      // GetObject is evaluated as an argument, before the body of set_2_rad starts, so the row's
      // price kind is in place when the cost factors are set.
      for (Integer row = 0; row <= 15; ++row) set_2_rad(Res, colom, row, GetObject(row), 40);
    } else {
      for (Integer row : kFillOrder) set_2_rad(Res, colom, row, GetObject(row), 40);
      Res.SetVisible("EnergySupplyInSiff", false);
    }
    if (!supplyVariant) FillNetNeed(Res, colom);
  } catch (const RuntimeError& e) {
    ReportFillFailure(e.Description());
  } catch (const std::exception& e) {
    ReportFillFailure(e.what());
  }
}

}  // namespace

// A caller that carries on after nullptr would price its figures by the kind of the row looked up
// before.
FysikalClass* GetObject(Integer row) {
  const RowDef* d = FindRow(row);
  if (d == nullptr) return nullptr;
  ResVars().PriceKind = d->priceKind;
  return &YearResult().Part(d->part);
}

// While the price kind is still 0, costs change the units but leave the factors as they were.
void SetRowCostFactors() {
  ResultWindowVars& vars = ResVars();
  SetSide(kEnergySide, vars.PriceKind, vars.EnergyUnitIndex, vars.EnergyCostFactor);
  SetSide(kPowerSide, vars.PriceKind, vars.PowerUnitIndex, vars.PowerCostFactor);
}

// Units and factors are kept in locals, so the window's own ones stay as the last fill left them.
// An unknown row costs 0; a converted energy of 1000 at a price of 0.8 costs 800.
ResultRowCost ResultRowCostOf(Integer row) {
  ResultRowCost cost;
  FysikalClass* part = GetObject(row);
  if (part == nullptr) return cost;
  const Integer kind = ResVars().PriceKind;
  Integer energyUnit = 0, powerUnit = 0;
  Single energyFactor = 1.0f, powerFactor = 1.0f;
  SetSide(kEnergySide, kind, energyUnit, energyFactor, true);
  SetSide(kPowerSide, kind, powerUnit, powerFactor, true);
  cost.energy = ToEnergyUnit(part->Ene(0), energyUnit) * energyFactor;
  cost.power = ToPowerUnit(part->MaxEff(0), powerUnit) * powerFactor;
  return cost;
}

// Row 0 gives text 2907 followed by 3230, row 2 gives 2912 alone, and row 22, which is not in the
// list, gives 302.
std::string RowHelpText(Integer row) {
  const RowDef* d = FindRow(row);
  if (d == nullptr) return ResText(302);
  return d->helpWith3230 ? ResText(d->helpText) + "\r" + ResText(3230) : ResText(d->helpText);
}

void set_2_rad(FormAccess& Res, Integer colom, Integer Rad, FysikalClass* Matrix, Integer) {
  // Must come before the conversion below, which reads these units and factors through vars.
  SetRowCostFactors();
  const ResultWindowVars& vars = ResVars();
  const bool powers = RowsShowPowers();
  if (Rad == kRegulationRow) {
    FillRegulationRow(Res);
    return;
  }
  // Index 0 is the total, 1 the day and 2 the night, the same order as in the label and
  // memory-kind tables.
  std::array<Single, 3> values{};  // by period
  for (Integer p : kPeriodOrder) {
    if (colom == kLatestRun) {
      FysikalClass& m = Required(Matrix);
      // As powers, rows 16 to 19 pick the second index of MaxPower_Tot: 16 gives 1, 17 gives 2, 18
      // gives 3, and 19 gives 0 for all uses together. Their energies come from the component like
      // those of other rows.
      if (!powers) {
        values[p] = m.Ene(p);
      } else if (Rad >= 16 && Rad <= 19) {
        // The heat supply's maximum powers by use: radiators, ventilation, hot water, all.
        values[p] = MyPrimEnergy()->MaxPower_Tot.at(p, Rad == 19 ? 0 : Rad - 15);
      } else {
        values[p] = m.MaxEff(p);
      }
    } else {
      // Stored figures go through the same conversion below as fresh ones, so a change of unit or
      // price applies to old bars too.
      values[p] = ResultBars().StoredDataMem_Pub(Rad, colom, powers ? kStoredPowerKind[p] : kStoredEnergyKind[p]);
    }
  }
  const Integer decimals = popt().ResDecimals;
  for (Integer p : kPeriodOrder) {
    // The unit conversion comes first because the price is per converted unit: 250 at a price of
    // 1.2 shows 300. Without costs the factor is 1.
    const Single v = powers ? ToPowerUnit(values[p], vars.PowerUnitIndex) * vars.PowerCostFactor
                            : ToEnergyUnit(values[p], vars.EnergyUnitIndex) * vars.EnergyCostFactor;
    Res.SetCaption({kRowLabel[p], Rad}, FormatSignificant(decimals, v, 0, kFormatSignificantMode));
  }
}

// Differs from set_2_rad in three ways: mode 3 gives energies whatever the second setting, an
// unknown mode gives powers without a message, and the chosen units apply even with costs on.
void set_2_rad_netto(FormAccess& Res, Integer colom, Integer Rad, FysikalClass* Matrix, Integer Digs) {
  const Long G = popt().Precentation_Mode_G;
  const bool powers = !(G == 1 || G == 3);
  const auto energyUnit = static_cast<double>(popt().StaplesPropESort);
  const auto powerUnit = static_cast<double>(popt().StaplesPropPSort);
  const Integer memoryRow = Rad == 0 ? Integer{16} : Integer{17};
  for (Integer p : kPeriodOrder) {
    Single v = 0;
    if (colom == kLatestRun) {
      FysikalClass& m = Required(Matrix);
      v = powers ? m.MaxEff(p) : m.Ene(p);
    } else {
      v = ResultBars().StoredDataMem_Pub(memoryRow, colom, powers ? kStoredPowerKind[p] : kStoredEnergyKind[p]);
    }
    const Single shown = powers ? ToPowerUnit(v, powerUnit) : ToEnergyUnit(v, energyUnit);
    // Digs is the format mode here, while set_2_rad ignores its own Digs and uses a constant.
    Res.SetCaption({kNetLabel[p], Rad}, FormatSignificant(ResVars().NrOfDecimals, shown, 0, Digs));
  }
}

void Dataval_Click(FormAccess& Res, Integer) { FillTable(Res, false); }

void dataval21_Click(FormAccess& Res, Integer) { FillTable(Res, true); }

void ShowRowHelp(FormAccess& Res, Integer row) {
  Res.SetCaption({"HelpText", 1}, ResText(7046));
  Res.SetCaption({"HelpText", 0}, RowHelpText(row));
  FormLayout& layout = LayoutOf(Res);
  // Leaves half the panel's height free beneath it: in a window 6000 high a panel of 1000 stands
  // at 4500 and ends at 5500.
  layout.SetTop("HelpMenu", layout.ScaleHeight() - 1.5 * layout.Height("HelpMenu"));
  layout.BringToFront("HelpMenu");
  // Shown last, so the panel appears with its text and place already set.
  Res.SetVisible("HelpMenu", true);
}

}  // namespace qn7
