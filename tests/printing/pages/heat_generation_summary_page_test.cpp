// The heat-generation summary page: the three tables' blocks at their places for one and two
// units, their cells and sums (the bought-fuel sum only where the units' quantity units agree),
// the warning of an uncovered demand, the chart down to 28 cm, and nine units going on with a
// second framed page.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "printing/pages/heat_generation_pages.h"
#include "printing/printout_fixture.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

constexpr double kSummaryTestCm = 1440.0 / 2.54;
constexpr Integer kSummaryUses[] = {1, 2, 3, 0};

class HeatGenerationSummaryPage : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    HeatCatalogue().Sorts.reset(-1, 1);
    HeatCatalogue().Sorts.Unit(-1).Name = "kWh";
    supply().UnitNr = 0;
    supply().OkCalc = true;
  }
  static Primärenergi& supply() { return *MyPrimEnergy(); }
  static PrimärEnergiUnits& AddUnit(const std::string& name, const char* sort, Single price) {
    PrimärEnergiUnits& unit = test::AddSupplyUnit(supply());
    unit.Name = name;
    unit.Sort = sort;
    unit.Fuel.NameShort = "olja";
    unit.Price.SetValue(0, price);
    return unit;
  }
  // kind 1 need, 2 produced, 3 bought; values by use 1, 2, 3 and 0 (the total).
  static void SetUses(Integer unit, Integer kind, double r, double v, double t, double sum) {
    const double values[] = {r, v, t, sum};
    for (int c = 0; c < 4; ++c) supply().SetEnergy(0, kSummaryUses[c], kind, unit, static_cast<Single>(values[c]));
  }
  static std::vector<PictureOp> PicturesOn(const CanvasPage& page) {
    std::vector<PictureOp> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) out.push_back(*p);
    return out;
  }
  static std::vector<std::string> TextsOf(const PictureOp& p) {
    std::vector<std::string> out;
    if (!p.picture->drawing) return out;
    for (const CanvasOp& op : p.picture->drawing->ops)
      if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
    return out;
  }
  static bool Holds(const PictureOp& p, const std::string& text) {
    for (const std::string& t : TextsOf(p))
      if (t == text) return true;
    return false;
  }
  static std::string T(Integer n) { return popt().Language().Strings(n); }

  PrintPrimEnergy page;
};

TEST_F(HeatGenerationSummaryPage, OneUnitGivesEachTableAHeaderAndARowOfItsOwnAndTheChartTheRest) {
  AddUnit("Panna", "m3", 2);
  SetUses(1, 1, 1200, 500, 200, 1900);
  SetUses(1, 2, 1000, 500, 200, 1700);
  SetUses(1, 3, 100, 50, 0, 150);
  page.PrintData(0);
  const std::vector<PictureOp> pictures = PicturesOn(printer_->CurrentPage());
  ASSERT_EQ(pictures.size(), 7u);
  // 4.5; + (1095 - 75) / 566.93 = 6.30; + 495 / 566.93 + 0.4 = 7.57; then 9.37, 10.64, 12.44;
  // the chart at 13.72, 14.28 cm high down to 28 cm.
  const double tops[] = {4.5, 6.2992, 7.5723, 9.3715, 10.6446, 12.4438, 13.7169};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_NEAR(pictures[i].at.x / kSummaryTestCm, 1.6, 1e-4) << i;
    EXPECT_NEAR(pictures[i].at.y / kSummaryTestCm, tops[i], 2e-3) << i;
  }
  EXPECT_NEAR(pictures[6].heightTwips / kSummaryTestCm, 14.2831, 0.027);  // whole chart pixels of 15 twips
  EXPECT_NEAR(pictures[0].heightTwips, 1095, 0.5);  // the blocks at their own size
  EXPECT_TRUE(Holds(pictures[0], T(4340)));
  EXPECT_TRUE(Holds(pictures[2], T(4341)));
  EXPECT_TRUE(Holds(pictures[4], T(4342)));
  // The single row is the unit's: produced heat with the need in brackets where they differ.
  EXPECT_TRUE(Holds(pictures[1], "Panna"));
  EXPECT_TRUE(Holds(pictures[1], "1000 (1200) kWh"));
  EXPECT_TRUE(Holds(pictures[1], "500 kWh"));
  EXPECT_TRUE(Holds(pictures[3], "100 m3 olja"));
  EXPECT_TRUE(Holds(pictures[3], "- - -"));  // no tap water bought
  EXPECT_TRUE(Holds(pictures[5], "300 kr"));  // 150 m3 at 2 kr
  EXPECT_FALSE(Holds(pictures[0], T(4350)));
}

TEST_F(HeatGenerationSummaryPage, TwoUnitsListTheirRowsAndSumTheFuelOnlyInACommonUnit) {
  AddUnit("Panna", "m3", 2);
  AddUnit("Kamin", "liter", 1);
  SetUses(1, 2, 1000, 500, 200, 1700);
  SetUses(2, 2, 300, 0, 0, 300);
  SetUses(1, 3, 100, 50, 20, 170);
  SetUses(2, 3, 30, 0, 0, 30);
  supply().OkCalc = false;
  page.PrintData(0);
  const std::vector<PictureOp> pictures = PicturesOn(printer_->CurrentPage());
  ASSERT_EQ(pictures.size(), 3u * 4u + 1u);
  // The rows of the first table at 6.30 and 6.83 cm, its sum at 7.36 cm.
  EXPECT_NEAR(pictures[1].at.y / kSummaryTestCm, 6.2992, 2e-3);
  EXPECT_NEAR(pictures[2].at.y / kSummaryTestCm, 6.8284, 2e-3);
  EXPECT_NEAR(pictures[3].at.y / kSummaryTestCm, 7.3576, 2e-3);
  EXPECT_TRUE(Holds(pictures[1], "Panna"));
  EXPECT_TRUE(Holds(pictures[2], "Kamin"));
  EXPECT_TRUE(Holds(pictures[3], T(4387)));
  EXPECT_TRUE(Holds(pictures[3], "1300 kWh"));  // 1000 + 300
  // Litres and cubic metres: the bought-fuel sum row prints empty.
  EXPECT_TRUE(TextsOf(pictures[7]).empty() || !Holds(pictures[7], T(4387)));
  EXPECT_FALSE(Holds(pictures[7], "130"));
  // Costs: 100 m3 at 2 kr + 30 l at 1 kr = 230 kr.
  EXPECT_TRUE(Holds(pictures[11], "230 kr"));
  // The demand was not covered: the warning stands in every header.
  for (std::size_t header : {0u, 4u, 8u}) EXPECT_TRUE(Holds(pictures[header], T(4350))) << header;

  // Both buying in the catalogue's common unit: the fuel sums are bare numbers. And 50 kWh of the
  // radiators' heat left uncovered is bought as direct electricity at 2 kr/kWh: the cost sums
  // are 230 + 100 = 330 kr for the radiators and 370 + 100 = 470 kr in all.
  printer_->KillDoc();
  supply().Unit(1).Sort = "kWh";
  supply().Unit(2).Sort = "kWh";
  supply().UncoveredHeatEnergy.at(0, 1) = 50.0f;
  supply().UncoveredHeatEnergy.at(0, 0) = 50.0f;
  popt().EnergyCostElectr = 2.0f;
  page.PrintData(0);
  const std::vector<PictureOp> again = PicturesOn(printer_->CurrentPage());
  ASSERT_EQ(again.size(), 13u);
  EXPECT_TRUE(Holds(again[7], "130"));
  EXPECT_TRUE(Holds(again[7], T(4387)));
  EXPECT_TRUE(Holds(again[11], "330 kr"));
  EXPECT_TRUE(Holds(again[11], "470 kr"));
}

// A unit's long name wraps inside the column left of the first band (120 to 1740 twips) and its
// row grows by the lines it takes, so that no figure prints over a name. At 8.25 pt a line is
// 8.25 x 20 x 1.15 = 189.75 twips and the column 1620 / 165 = 9.818 em: "Unit:2 Ground-source"
// takes 9.559 em and " heat" would add 2.224, so the name takes two lines, "heat pump
// (borehole)" 9.560 em. Its row is 375 + 189.75 = 564.75 twips high, and the next row starts
// (564.75 - 75) / 566.93 = 0.8639 cm below it, at 6.2992 + 0.8639 = 7.1631 cm. Each row's
// figures stand at 1800 twips or right of it, the cost 8 833 kr whole in its cell.
TEST_F(HeatGenerationSummaryPage, ALongUnitNameWrapsInItsColumnAndItsRowGrows) {
  const std::string name = "Unit:2 Ground-source heat pump (borehole)";
  AddUnit(name, "kWh", 1);
  AddUnit("Unit:4 Solar cells", "kWh", 1);
  SetUses(1, 2, 17190, 0, 0, 17190);
  SetUses(1, 1, 17433, 0, 0, 17433);
  SetUses(1, 3, 8833, 0, 0, 8833);
  SetUses(2, 2, 100, 0, 0, 100);
  SetUses(2, 3, 100, 0, 0, 100);
  page.PrintData(0);
  const std::vector<PictureOp> pictures = PicturesOn(printer_->CurrentPage());
  ASSERT_GE(pictures.size(), 12u);
  EXPECT_NEAR(pictures[1].at.y / kSummaryTestCm, 6.2992, 2e-3);
  EXPECT_NEAR(pictures[2].at.y / kSummaryTestCm, 7.1631, 2e-3);
  EXPECT_NEAR(pictures[1].heightTwips, 564.75, 0.5);
  for (std::size_t row : {1u, 5u, 9u}) {
    SCOPED_TRACE(row);
    std::vector<std::string> nameLines;
    std::vector<std::string> figures;
    for (const CanvasOp& op : pictures[row].picture->drawing->ops) {
      const auto* t = std::get_if<TextOp>(&op);
      if (t == nullptr) continue;
      if (t->at.x < 1800) {
        EXPECT_NEAR(t->at.x, 120, 1e-6) << t->text;
        nameLines.push_back(t->text);
      } else {
        figures.push_back(t->text);
      }
    }
    EXPECT_EQ(nameLines, (std::vector<std::string>{"Unit:2 Ground-source", "heat pump (borehole)"}));
    for (const std::string& f : figures) EXPECT_EQ(f.find("Unit"), std::string::npos) << f;
  }
  EXPECT_TRUE(Holds(pictures[1], "17190 (17433) kWh"));
  EXPECT_TRUE(Holds(pictures[9], "8 833 kr"));
}

TEST_F(HeatGenerationSummaryPage, NineUnitsGoOnWithASecondFramedPageBelow27Cm) {
  for (int i = 1; i <= 9; ++i) {
    AddUnit("Enhet " + std::to_string(i), "kWh", 1);
    SetUses(static_cast<Integer>(i), 2, 100, 0, 0, 100);
  }
  page.PrintData(0);
  // Each table takes 1.80 + 9 x 0.53 + 0.87 + 0.4 = 7.84 cm: two fit from 4.5 cm, the third
  // passes 27 cm and goes on with a new page under the frame.
  ASSERT_EQ(printer_->FinishedPages().size(), 1u);
  std::vector<PictureOp> all = PicturesOn(printer_->FinishedPages()[0]);
  const std::vector<PictureOp> second = PicturesOn(printer_->CurrentPage());
  all.insert(all.end(), second.begin(), second.end());
  ASSERT_EQ(all.size(), 3u * 11u + 1u);
  for (const CanvasPage* p : {&printer_->FinishedPages()[0], &printer_->CurrentPage()})
    for (const PictureOp& op : PicturesOn(*p)) {
      if (op.picture->drawing) {
        EXPECT_LE((op.at.y + op.heightTwips) / kSummaryTestCm, 27.0 + 1e-6);
      }
    }
  int ninth = 0;
  for (const PictureOp& op : all) ninth += Holds(op, "Enhet 9") ? 1 : 0;
  EXPECT_EQ(ninth, 3);
  int frames = 0;
  for (const TextOp& t : TextsOn(printer_->CurrentPage())) frames += t.text == T(kSummaryFrameText) ? 1 : 0;
  EXPECT_EQ(frames, 1);
  // The chart fills the second page's rest down to 28 cm.
  const PictureOp& chart = second.back();
  EXPECT_NEAR((chart.at.y + chart.heightTwips) / kSummaryTestCm, 28.0, 0.027);  // whole chart pixels
}

}  // namespace
}  // namespace qn7
