// The heat pump being edited tested on the building of the last calculation run: its largest
// output per need at five outdoor temperatures beside the building's demand, and a year served
// for one need at a time and with the entered priorities. It works on the scratch unit MyUnit.
#include <array>
#include <string>

#include "common/value_functions.h"
#include "dialogs/supply/heat_supply_dialog.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Text of a fuel figure that is no number.
constexpr Integer kBuildingTestNotNumberText = 9693;

// The panel's columns: hot water, radiators, ventilation; the unit's needs: 1 radiators,
// 2 ventilation, 3 hot water.
constexpr std::array<int, 3> kBuildingTestColumnNeed{3, 1, 2};

std::string BuildingTestText(Integer n) { return popt().Language().Strings(n); }

Single BuildingTestNumber(const FormAccess& form, const char* box) {
  return static_cast<Single>(NumValue(form.Text(box)).ToDouble());
}

// A fuel figure read with the system's own number conversion; false (after a message naming the
// box) when the text is no number.
bool BuildingTestLocaleNumber(const FormAccess& form, const char* box, Single& value) {
  const std::string text = form.Text(box);
  if (!IsNumeric(text)) {
    MsgBox(BuildingTestText(kBuildingTestNotNumberText) + " " + text, vbExclamation);
    return false;
  }
  value = CSng(text);
  return true;
}

Single BuildingTestDemand(const RunTables& rt, int need, int part, int cls) {
  switch (need) {
    case 1: return rt.Lv_RadiatorPowerClass(part, cls);
    case 2: return rt.Lv_VentHeatPowerClass(part, cls);
    default: return rt.Lv_HotWaterPowerClass(part, cls);
  }
}

}  // namespace

void HeatSupplyDialog::VPTest2Cancel_Click() { Form().SetVisible("VPTest2Pic", false); }

void HeatSupplyDialog::VPTest2_Click() {
  FormAccess& f = Form();
  if (!MyUnit) MyUnit = std::make_unique<PrimärEnergiUnits>();
  PrimärEnergiUnits& u = *MyUnit;
  try {
    u.LimitedPower = BuildingTestNumber(f, "LimetedPower");
    u.LimitedPowerTypeData = BuildingTestNumber(f, "LimetedPowerInputTypeData");
    if (f.Value(ControlId("LimetedPowerInputType", 0)) != 0)
      u.LimitedPowerTemp = u.LimitedPower;
    else if (f.Value(ControlId("LimetedPowerInputType", 1)) != 0)
      u.LimitedPowerTemp = CSng(u.LimitedPower / (u.LimitedPowerTypeData + 1e-12));
    else
      u.LimitedPowerTemp = 0.0f;
    Read_HPtext_AllData(u);
    u.Heater_TypeNr = 2;
    u.Limited = 1;

    Single energy = 0, price = 0, co2 = 0;
    if (!BuildingTestLocaleNumber(f, "PropertySimple_FuelEnergy", energy) ||
        !BuildingTestLocaleNumber(f, "PropertySimple_FuelPrice", price) ||
        !BuildingTestLocaleNumber(f, "PropertySimple_FuelCO2", co2))
      return;
    u.Fuel.Name = f.Text("PropertySimple_FuelName");
    u.Fuel.NameShort = f.Text("PropertySimple_FuelNameShort");
    u.Sort = f.Text("PropertySimple_FuelSort");
    u.Energy = energy;
    u.Fuel.SetPrice(price);
    u.Fuel.Co2 = co2;
    if (IsOldRole()) {
      if (f.Value(ControlId("TaxeOption", 0)) != 0)
        u.Price.TaxeSystem = 0;
      else if (f.Value(ControlId("TaxeOption", 1)) != 0)
        u.Price.TaxeSystem = 1;
    }
    f.SetVisible("VPTest2Pic", true);
    u.Right();

    const RunTables& rt = runTables();
    const std::array<Single, 5> temps{-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
    for (int r = 0; r < 5; ++r) {
      u.CalcHeatPumpCOP(temps[static_cast<std::size_t>(r)]);
      const int cls = static_cast<int>(2 * temps[static_cast<std::size_t>(r)]);
      for (int m = 0; m < 3; ++m) {
        const int need = kBuildingTestColumnNeed[static_cast<std::size_t>(m)];
        f.SetCaption(ControlId("ResVPt", 3 * r + m), Format(CSng(u.LimitedPowerTemp * u.ResultingCOP(need)), "0.0"));
        f.SetCaption(ControlId("ResVPtp", 3 * r + m),
                     Format(MaxSingle(BuildingTestDemand(rt, need, 1, cls), BuildingTestDemand(rt, need, 2, cls)),
                            "0.0"));
      }
    }

    // S(need, kind): 1 delivered serving that need alone, 2 electricity with the entered
    // priorities, 3 and 4 the building's demand, 5 delivered with the entered priorities; kWh.
    std::array<std::array<Single, 6>, 4> S{};
    u.Efficiency = 1.0f;
    for (int level = 1; level <= 3; ++level)
      for (int need = 1; need <= 3; ++need) u.Prior(level, need) = 0;
    u.Connect = 1;
    // The units' shared solar-cell electricity is that of a supply of the test's own, so that the
    // test never draws on the project's.
    Primärenergi owner;
    DemandMatrix demand{}, delivered{}, electricity{};
    const auto year = [&](int run) {
      const int low = rt.Kv_LowestClass.at(0), high = rt.Kv_HighestClass.at(0);
      for (int c = low; c <= high; ++c) {
        Single total = 0.0f;
        for (int p = 1; p <= 2; ++p)
          for (int need = 1; need <= 3; ++need) total += BuildingTestDemand(rt, need, p, c);
        if (total == 0.0f) continue;
        for (int p = 1; p <= 2; ++p) {
          const Single hours = rt.Kv_EffectiveHours.at(p, c);
          for (int need = 1; need <= 3; ++need) {
            demand(p, need) = BuildingTestDemand(rt, need, p, c);
            if (run == 4)
              S[need][4] += hours * demand(p, need);
            else if (need == run)
              S[need][3] += hours * demand(p, need);
          }
        }
        Single carry = 1.0f;
        u.CalcForTemp(&owner, static_cast<Integer>(c), demand, delivered, electricity, 1.0f, carry);
        for (int p = 1; p <= 2; ++p) {
          const Single hours = rt.Kv_EffectiveHours.at(p, c);
          for (int need = 1; need <= 3; ++need) {
            if (run == 4) {
              S[need][5] += hours * delivered(p, need);
              S[need][2] += hours * electricity(p, need);
            } else if (need == run) {
              S[need][1] += hours * delivered(p, need);
            }
          }
        }
      }
    };
    // The heat-pump model notes its brine and circuit temperatures per class in the run's
    // tables; the test leaves the last run's figures as they were.
    struct KeepRunTemperatures {
      RunTables& tables;
      decltype(RunTables::ClassBrineTemp) brine = tables.ClassBrineTemp;
      decltype(RunTables::ClassHeatCircTemp) circuits = tables.ClassHeatCircTemp;
      ~KeepRunTemperatures() {
        tables.ClassBrineTemp = brine;
        tables.ClassHeatCircTemp = circuits;
      }
    } keep{runTables()};
    for (int run = 1; run <= 3; ++run) {
      for (int need = 1; need <= 3; ++need) u.Prior(1, need) = need == run ? 1 : 0;
      year(run);
    }
    for (int level = 1; level <= 3; ++level)
      for (int need = 1; need <= 3; ++need) u.Prior(level, need) = EditUnit ? EditUnit->Prior(level, need) : 0;
    for (const auto& [option, connect] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 12}, std::pair{3, 123}}) {
      if (f.Value(ControlId("WorkMode", option)) != 0) {
        u.Connect = static_cast<Integer>(connect);
        break;
      }
    }
    year(4);

    const auto mwh = [](Single kwh) { return Format(kwh / 1000.0f, "0.0"); };
    const auto cell = [&f](const char* name, int i, const std::string& text) { f.SetCaption(ControlId(name, i), text); };
    cell("ResVPtp", 15, mwh(S[3][3]));
    cell("ResVPtp", 16, mwh(S[1][3]));
    cell("ResVPtp", 17, mwh(S[2][3]));
    cell("ResVPtp", 24, mwh(S[1][3] + S[2][3] + S[3][3]));
    cell("ResVPt", 15, mwh(S[3][1]));
    cell("ResVPt", 16, mwh(S[1][1]));
    cell("ResVPt", 17, mwh(S[2][1]));
    cell("ResVPt", 24, "-");
    cell("ResVPt", 18, mwh(S[3][5]));
    cell("ResVPt", 19, mwh(S[1][5]));
    cell("ResVPt", 20, mwh(S[2][5]));
    cell("ResVPt", 25, mwh(S[1][5] + S[2][5] + S[3][5]));
    cell("ResVPt", 21, mwh(S[3][2]));
    cell("ResVPt", 22, mwh(S[1][2]));
    cell("ResVPt", 23, mwh(S[2][2]));
    cell("ResVPt", 26, mwh(S[1][2] + S[2][2] + S[3][2]));
    cell("ResVPt", 27, Format(S[3][1] / (S[3][2] + 0.001f), "0.00"));
    cell("ResVPt", 28, Format(S[1][1] / (S[1][2] + 0.001f), "0.00"));
    cell("ResVPt", 29, Format(S[2][1] / (S[2][2] + 0.001f), "0.00"));
    cell("ResVPt", 30,
         Format((S[1][4] + S[2][4] + S[3][4]) / (S[1][2] + S[2][2] + S[3][2] + 0.001f), "0.0"));
  } catch (const RuntimeError& e) {
    MsgBox(e.what(), vbExclamation);
  }
}

}  // namespace qn7
