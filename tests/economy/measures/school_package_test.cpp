// The school renovation package on the shipped school, every measure taken whatever its rate:
// the package's yearly saving against two ordinary runs of the school, before and after its
// measures, priced at the analysis's fixed prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/presets.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/settings_startup.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

using namespace analysis;

// What the open project buys, kWh: electricity, heat and cooling, as the analysis files a case.
struct SchoolBought {
  double el = 0.0, heat = 0.0, cool = 0.0;
};
SchoolBought SchoolBoughtNow() {
  for (int k = 0; k < 2; ++k) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  TotalAnalysClass reader;
  SetEnergiResultat(reader, 0, 0);
  return {EnergiResult(reader, kCarrierEl, 0), EnergiResult(reader, kCarrierHeat, 0),
          EnergiResult(reader, kCarrierCool, 0)};
}

void SetUpSchoolPackage(TotalAnalysClass& a) {
  a.SetCatalogueAndDefaults();
  Set_Skola_Ombyggnad(a);
  a.UseAllMeasure = 1;
  // The fixed prices, not the heating unit's own.
  a.PrisVärmeVal = 0;
}

// All ten measures are carried out, the facade's extra insulation among them (it was stored as a
// window measure, which has no subtype 2: "undetyp nr 2 ej implementerad", a saving of 0 at
// 999,999 kr, left out of the package). The tighter envelope goes with the window exchange
// ("Fönsterbyten"), so the package has nine steps. The yearly saving is the school's bought
// energy before less after, each carrier at its fixed price (the analysis's own running costs of
// the measures are none here).
TEST(SchoolRenovationPackage, SavesWhatTheSchoolBuysLessAtTheAnalysisPrices) {
  settingsStartupState().Ps_TempFolder = std::filesystem::temp_directory_path().string();
  std::vector<Integer> order;
  Single saving = 0.0f, heatPrice = 0.0f, elPrice = 0.0f, coolPrice = 0.0f;
  {
    test::StartedProgram program{"Skola.QN7"};
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes shown;
    TotalAnalysClass a;
    SetUpSchoolPackage(a);
    ASSERT_TRUE(AutoAnalys(a, false, 0));
    EXPECT_TRUE(shown.Prompts().empty()) << shown.Prompts().front();
    ASSERT_EQ(a.AntalImplementeringar, 9);
    for (Integer v = 1; v <= a.AntalImplementeringar; ++v) {
      order.push_back(a.ValdÅtgärd(v));
      EXPECT_NE(kostnad(a, v), 999999.0f) << a.ValdÅtgärd(v);  // the cost of a measure not carried out
      if (a.ValdÅtgärd(v) == 1) {
        // 2000 kr a m² of facade without its windows.
        double facade = 0.0;
        for (int d = 0; d <= 3; ++d) facade += static_cast<double>(Bv().Bv_Wall(d, 0)) - Bv().Bv_Window(d, 0);
        EXPECT_NEAR(kostnad(a, v), 2000.0 * facade, 1.0);
        EXPECT_GT(EnergiBesparing(a, kCarrierHeat, v), 1000.0f);
      }
      if (a.ValdÅtgärd(v) == 3) order.push_back(4);  // carried out with the windows
    }
    EXPECT_NE(std::find(order.begin(), order.end(), 1), order.end());
    saving = a.TotalBesparing;
    heatPrice = a.PrisVärme, elPrice = a.PrisEl, coolPrice = a.PrisKyla;
  }
  ASSERT_EQ(order.size(), 10u);
  test::StartedProgram program{"Skola.QN7"};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  SetUpSchoolPackage(a);
  const SchoolBought before = SchoolBoughtNow();
  for (Integer slot : order) ASSERT_TRUE(SetTotalAnalysFaktorer(a, slot)) << slot;
  const SchoolBought after = SchoolBoughtNow();
  const double byHand = heatPrice * (before.heat - after.heat) + elPrice * (before.el - after.el) +
                        coolPrice * (before.cool - after.cool);
  EXPECT_NEAR(saving, byHand, 2.0);
}

}  // namespace
}  // namespace qn7
