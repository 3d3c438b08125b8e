#include "dialogs/supply/solar_cell_diagrams.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "dialogs/supply/solar_cell_production.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "support/heat_supply_units.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

TEST(SolarCellAxis, TheTopIsTheNextRoundValueAboveTheLargest) {
  struct Case {
    Single largest, top, major, minor;
  };
  // P = the largest power of ten below the value; the top is P, 2P, 3P, 4P, 5P or 10P.
  for (const Case& k : {Case{0.0f, 1.0f, 0.1f, 0.01f}, Case{10.0f, 10.0f, 1.0f, 0.1f}, Case{2000.0f, 2000.0f, 1000.0f, 100.0f},
                        Case{2001.0f, 3000.0f, 1000.0f, 100.0f}, Case{450.0f, 500.0f, 100.0f, 10.0f},
                        Case{60.0f, 100.0f, 10.0f, 1.0f}}) {
    const SolarCellAxis a = SolarCellAxisFor(k.largest);
    EXPECT_FLOAT_EQ(a.top, k.top) << k.largest;
    EXPECT_FLOAT_EQ(a.major, k.major) << k.largest;
    EXPECT_FLOAT_EQ(a.minor, k.minor) << k.largest;
  }
}

class SolarCellDiagrams : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 100.0f;
    Primärenergi& supply = *MyPrimEnergy();
    test::AddDefaultUnits(supply, 2);
    supply.Unit(1).FuelNr = 2;
    PrimärEnergiUnits& cells = supply.Unit(2);
    cells.Heater_Nr = 14;
    cells.FuelNr = 2;
    cells.Solceller_UseForLight_B = cells.Solceller_UseForLight_U = cells.Solceller_UseForAux_B = 0;
    cells.Solceller_UseForAux_U = cells.Solceller_UseForExtra_B = cells.Solceller_UseForExtra_U = 0;
    cells.Solceller_UseForCool_A = cells.Solceller_UseForCool_W = cells.Solceller_UseForFan = 0;
    cells.Solceller_UseForRad.Fill(0);
    cells.Solceller_UseForVent.Fill(0);
    cells.Solceller_UseForHotWater.Fill(0);
    // The fans use 100 Wh/m2 each month: 10 kWh on 100 m2.
    for (int m = 1; m <= 12; ++m) MonthResults(1, m).FanPart().SetEne(0, 100.0);
  }
  static int FilledBoxes(const RecordingCanvas& canvas, Long colour) {
    int n = 0;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.style == fill_style::Solid && r->brush.colour == colour) ++n;
    return n;
  }
  static std::vector<std::string> Texts(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    return texts;
  }
};

TEST_F(SolarCellDiagrams, TheMonthBarsStackTheCategoriesThatHaveAPriorityOfTheShownUnit) {
  SolarCellProductionView view(*MyPrimEnergy());
  ASSERT_EQ(view.Load(), 1);
  RecordingCanvas canvas(12015, 6735);
  // No category with a priority: grid and label only, not even the production.
  DrawSolarCellMonths(canvas, view);
  EXPECT_EQ(FilledBoxes(canvas, 0xFFFF), 0);
  EXPECT_EQ(FilledBoxes(canvas, 0xC0C0C0), 0);
  // The largest month sum is the fans' 10 kWh: the axis tops at 10.
  EXPECT_EQ(Texts(canvas), std::vector<std::string>{"10 kWh"});

  // The fans take priority 1 of the solar-cell unit at place 2 (place 1 is district heating):
  // a production bar and a fan bar in every month.
  MyPrimEnergy()->Unit(2).Solceller_UseForFan = 1;
  DrawSolarCellMonths(canvas, view);
  EXPECT_EQ(FilledBoxes(canvas, 0xFFFF), 12);
  EXPECT_EQ(FilledBoxes(canvas, 0xC0C0C0), 12);
  // Unticked, the fans leave only the production bars, and the axis shrinks to 1.
  view.CategoryShown[6] = false;
  DrawSolarCellMonths(canvas, view);
  EXPECT_EQ(FilledBoxes(canvas, 0xFFFF), 12);
  EXPECT_EQ(FilledBoxes(canvas, 0xC0C0C0), 0);
  EXPECT_EQ(Texts(canvas), std::vector<std::string>{"1 kWh"});
}

TEST_F(SolarCellDiagrams, TheClassDiagramDrawsEachUnitsProductionPerClass) {
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(2);
  // 500 Wh/m2 at 0 degC and 300 Wh/m2 at +10 degC (classes 0 and 20): 50 and 30 kWh.
  cells.SolCellEnergy.at(0, 0) = 500.0f;
  cells.SolCellEnergy.at(0, 20) = 300.0f;
  SolarCellProductionView view(*MyPrimEnergy());
  view.Load();
  EXPECT_EQ(view.LowestTempClass, 0);
  EXPECT_EQ(view.HighestTempClass, 20);
  EXPECT_FLOAT_EQ(view.ClassValue(1, 0), 50.0f);
  RecordingCanvas canvas(12015, 6735);
  DrawSolarCellClasses(canvas, view);
  // One box per class 0..20, the axis holding the 50 kWh; labels 0 and 10 degC under it.
  EXPECT_EQ(FilledBoxes(canvas, 0xFFFF), 21);
  const std::vector<std::string> texts = Texts(canvas);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "50 kWh");
  EXPECT_EQ(texts[1], "0");
  EXPECT_EQ(texts[2], "10");
}

}  // namespace
}  // namespace qn7
