#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printout_fixture.h"
#include "printing/setpoint_heat_print.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

// A building of 400 m² and 1200 m³ with an envelope UA of 0.5 kW/K and 0.1 air changes an hour
// of leakage, heated to 20 °C, with an own design outdoor temperature of -20 °C. Of a run only
// the climate's coldest class: no gains, no ventilation flow.
class SetpointHeatPrintTest : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 400;
    bv.Bv_VOLYM = 1200;
    bv.Bv_Leaking = 0.1f;
    bv.Bv_Leakfakt = 0;
    runTables().USERDAY_I = 1;
    // The climate reaches -30 °C (class -60) in both day parts.
    for (int p = 0; p <= 2; ++p) runTables().Kv_LowestClass.at(p) = -60;
    EffDimRecord& e = bv.EffDim;
    e.I_Temp_Bv = 0;
    e.I_Temp = 20;
    e.UA_Bv = 0;
    e.UA = 0.5f;
    e.DiffDay = 1;
    e.Sort = 1;
    e.DUT_Choise = 1;
    e.EUT_Choise = 1;
    for (int z = 0; z <= 1; ++z)
      for (int s = 0; s <= 1; ++s) {
        e.DUT_Eg.at(z, s) = -20;
        e.EUT_Eg.at(z, s) = z == 0 ? -26.0f : -24.0f;
      }
    popt().Language().SetStrings(3569, "Effekt");
    popt().Language().SetStrings(3579, "Summa");
  }
  void TearDown() override {
    sheetPrintouts() = {};
    PrintoutTest::TearDown();
  }
  // Value rows of line R stand at 8.92 + 0.6 R; day part 1 from 11 cm, day part 2 from 14.5 cm.
  std::optional<double> Day(int line) const { return NumberIn(11, 14.5, 8.85 + 0.6 * line, 9.4 + 0.6 * line); }
  std::optional<double> Night(int line) const { return NumberIn(14.5, 18, 8.85 + 0.6 * line, 9.4 + 0.6 * line); }
  std::vector<std::string> Unit(int line) const { return TextsIn(18, 19.5, 8.85 + 0.6 * line, 9.4 + 0.6 * line); }
};

TEST_F(SetpointHeatPrintTest, TheDesignPowerIsTheConductanceTimesTheTemperatureDifference) {
  // Leakage: 0.1 /h x 1200 m³ / 3600 s x 1215.6 J/(m³K) = 40.52 W/K; with the envelope's 500 W/K
  // and 20 - (-20) = 40 K: 540.52 x 40 = 21621 W, for the building or / 400 m² = 54.05 W/m².
  struct Case {
    Integer sort;
    double power;
    const char* powerUnit;
    const char* flowUnit;
  } cases[] = {{1, 21.62, "[kW]", "[l/s]"}, {0, 54.05, "[W/m²]", "[l/s.m²]"}};
  for (const Case& c : cases) {
    printer_->KillDoc();
    Bv().EffDim.Sort = c.sort;
    PrintSetpointHeat();
    EXPECT_TRUE(boxes_.Prompts().empty()) << (boxes_.Prompts().empty() ? "" : boxes_.Prompts()[0]);
    for (const int line : {4, 14, 28}) {  // outdoor-dependent power, the building's, the total
      ASSERT_TRUE(Day(line).has_value()) << line;
      EXPECT_NEAR(*Day(line), c.power, 0.006) << line;
      ASSERT_TRUE(Night(line).has_value()) << line;
      EXPECT_NEAR(*Night(line), c.power, 0.006) << line;
      EXPECT_EQ(Unit(line), std::vector<std::string>{c.powerUnit}) << line;
    }
    EXPECT_EQ(Unit(23), std::vector<std::string>{c.flowUnit});
    EXPECT_NEAR(*Day(0), -20, 1e-9);  // the own design temperature, with its sign
    EXPECT_NEAR(*Day(2), -20, 1e-9);  // the temperature of the UA calculation
    EXPECT_NEAR(*Day(19), -26, 1e-9);  // the ventilation air's own, per day part
    EXPECT_NEAR(*Night(19), -24, 1e-9);
    EXPECT_FALSE(Day(18).has_value());  // the program's ventilation temperature is not chosen
    // Top block: indoor temperature at 7..9 cm, UA at 16..18 cm, on y 6.1.
    EXPECT_NEAR(*NumberIn(7, 9, 6.05, 6.6), 20, 1e-9);
    EXPECT_NEAR(*NumberIn(16, 18, 6.05, 6.6), 0.5, 1e-9);
    const std::optional<CanvasPoint> label = WhereIs("Effekt");
    ASSERT_TRUE(label.has_value());
    EXPECT_NEAR(label->y, 8.92 + 0.6 * 4 + 0.25, 0.25);  // within its row
    EXPECT_EQ(PageCount(), 1u);  // line 28 ends at 26.22 cm: one page, and no page ended
    EXPECT_TRUE(printer_->Documents().empty());
  }
}

TEST_F(SetpointHeatPrintTest, TheGainChoicesDecideWhichRowsPrintAndTheyKeepTheirLines) {
  struct Case {
    Integer stored;
    Integer after;
    bool slab, own;  // bit 1 and bit 0
  } cases[] = {
      {0, 126, true, false},  // never stored: the default set, and it stays stored
      {256 + 1, 257, false, true},
      {256 + 126, 382, true, false},
  };
  for (const Case& c : cases) {
    printer_->KillDoc();
    Bv().EffDim.DUTEff_Choise = c.stored;
    Bv().EffDim.DUT_EgA.at(0, 1) = 3;  // own gain, kW, day and night
    Bv().EffDim.DUT_EgA.at(1, 1) = 3;
    PrintSetpointHeat();
    EXPECT_EQ(Bv().EffDim.DUTEff_Choise, c.after);
    EXPECT_EQ(Day(6).has_value(), c.slab) << c.stored;
    EXPECT_EQ(Day(13).has_value(), c.own) << c.stored;
    // The building's power less the own gain counted: 21.62 - 3.
    EXPECT_NEAR(*Day(14), c.own ? 18.62 : 21.62, 0.006) << c.stored;
    EXPECT_NEAR(*Day(12), 0, 1e-9);  // the gains' sum: nothing to gain in this building
  }
}

TEST_F(SetpointHeatPrintTest, DesignTemperatureChoices) {
  EffDimRecord& e = Bv().EffDim;
  // The program's own temperature: neither own line prints a value.
  e.DUT_Choise = 0;
  PrintSetpointHeat();
  EXPECT_FALSE(Day(0).has_value());
  EXPECT_FALSE(Day(1).has_value());
  // Day and night not apart: the night's own value serves both day parts.
  printer_->KillDoc();
  e.DUT_Choise = 1;
  e.DiffDay = 0;
  e.DUT_Eg.at(0, 1) = -10;
  PrintSetpointHeat();
  EXPECT_NEAR(*Day(0), -20, 1e-9);
  EXPECT_NEAR(*Night(0), -20, 1e-9);
  EXPECT_NEAR(*Day(19), -26, 1e-9);  // the ventilation's own values stay per day part
}

TEST_F(SetpointHeatPrintTest, AFailureIsToldUnderThePrintoutsTitleAndDrawingStops) {
  Bv().Bv_Totalyta = 0;  // nothing per m² to give: division by zero
  PrintSetpointHeat();
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "PRINTOUT SETPOINT HEAT");
  EXPECT_EQ(boxes_.Records()[0].prompt.rfind("Error:", 0), 0u);
  EXPECT_GT(boxes_.Records()[0].prompt.size(), 6u);
  EXPECT_FALSE(Day(4).has_value());
}

TEST_F(SetpointHeatPrintTest, TheSelectionSheetPrintsThePageForTheWholeBuilding) {
  InstallBuiltSheetPrintouts();
  popt().ResPer_m2 = 0;
  printState().PrintProgressSheet = 17;
  SetSheetSelected(24, 1);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  EXPECT_EQ(popt().ResPer_m2, 1);
  EXPECT_GT(popt().Count_Form_Max(17), 0);  // the items printed, for the next progress bar
  bool power = false;
  for (const TextOp& t : Texts()) power = power || t.text == "Effekt";
  EXPECT_TRUE(power);
}

}  // namespace
}  // namespace qn7
