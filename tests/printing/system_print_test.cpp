/*
 * Prints the ventilation system page and its details onto a recording printer and checks which
 * texts and boxes land where. The fixture gives user day 1 known temperatures; a test then sets
 * the system choice, prints, and looks texts up by their place in centimetres. Inputs, run tables
 * and schedules are shared state, so a later print in the same test still sees what was set before
 * it, and KillDoc comes first where a fresh document is wanted. Labels are taken from the language
 * table by number, while the detail sentences are compared as literal Swedish text.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calc/air_flow_units.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "printing/print_job.h"
#include "printing/printing_links.h"
#include "printing/printout_fixture.h"
#include "printing/system_print.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/formatting.h"

namespace qn7 {
namespace {

std::string SyText(Integer n) { return popt().Language().Strings(n); }
// Height on the page in cm of table row r: row 0 lies at 6.7 and row 10 at 12.7. Fractional rows
// are allowed, so 3.6 gives 8.86.
double SyRow(double r) { return 6.7 + 0.6 * r; }

class SystemPrintTest : public test::PrintoutTest {
 protected:
  // The base set-up runs first, then user day 1 is made current, the day whose inputs System()
  // writes. The second index of the temperatures is the day part; the two parts differ so that a
  // mix-up would show.
  void SetUp() override {
    PrintoutTest::SetUp();
    runTables().USERDAY_I = 1;
    LvInput& lv = Lv();
    lv.Lv_MinTillatenTemp.at(1, 1) = 20, lv.Lv_MinTillatenTemp.at(1, 2) = 18;
    lv.Lv_BörTemp.at(1, 1) = 21, lv.Lv_BörTemp.at(1, 2) = 19;
    lv.Lv_MaxTillatenTemp.at(1, 1) = 26, lv.Lv_MaxTillatenTemp.at(1, 2) = 28;
  }
  // The sheet printouts are shared, so they are emptied here and nothing registered by one test
  // reaches the next.
  void TearDown() override {
    sheetPrintouts() = {};
    PrintoutTest::TearDown();
  }
  // Writes all three inputs on every call, so a call that leaves out the last two also clears what
  // an earlier case had set.
  static void System(Integer choice, Integer twoFlow = 0, Integer nightFan = 0) {
    Bv().Bv_Systemval.at(1) = choice;
    Bl().Bl_TwoFlow.at(1) = twoFlow;
    Bv().Bv_NightFan.at(1) = nightFan;
  }
  CanvasPage Printed() {
    PrintSystem();
    const std::vector<CanvasPage> pages = Pages();
    EXPECT_FALSE(pages.empty());
    // With no page printed the expectation above has already failed; the blank page lets the test
    // go on without indexing an empty vector.
    return pages.empty() ? CanvasPage{} : pages[0];
  }
  // A fan schedule of n points at 60·i minutes, levels 1, 0.5, 1, ...
  static Shema& FanSchedule(int n) {
    // Fills the shared schedule in place, so a second call overwrites the first. Points 0 to n are
    // written, then row n + 1 closes the day at 1440 minutes. For n = 8 the last point is at 480
    // (08:00) and row 9 holds 24:00. Keep n below 24, or the points reach the closing time.
    Shema& s = *popt().GS().LShema(1, 0, 1, 1);
    s.Ntal = static_cast<Integer>(n);
    s.Namn = "Fläkt";
    for (int i = 0; i <= n; ++i) {
      s.Mat(i, 0) = static_cast<Single>(60 * i);
      s.Mat(i, 1) = i % 2 == 0 ? 1.0f : 0.5f;
    }
    s.Mat(n + 1, 0) = 1440;
    s.Avg(1) = 0.75f;
    s.Avg(2) = 0.5f;
    s.MaxEVärde = 1;
    return s;
  }
  // Collects rectangles drawn directly on the page, in drawing order; those inside a picture are
  // not looked into.
  std::vector<RectOp> Boxes(const CanvasPage& page) const {
    std::vector<RectOp> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* r = std::get_if<RectOp>(&op)) out.push_back(*r);
    return out;
  }
};

TEST_F(SystemPrintTest, EachSystemChoicePrintsItsOwnRows) {
  struct Case {
    Integer choice, twoFlow, nightFan;
    std::vector<std::pair<std::string, double>> shown;  // label and its row (left labels)
    // Looked for on the whole page, not at one row.
    std::vector<std::string> notShown;
  } cases[] = {
      {0, 0, 0, {{SyText(2611), 17}, {SyText(2617), 21}}, {SyText(1010), SyText(2582), SyText(2597), SyText(2604)}},
      {1, 1, 0,
       {{SyText(2577), 0}, {SyText(2582), 2}, {SyText(2584), 3}, {SyText(2585), 4}, {SyText(2587), 6},
        {SyText(2591), 8}, {SyText(2599), 12}},
       {SyText(2586), SyText(2590), SyText(2605)}},
      {1, -1, 0, {{SyText(1010) + " " + SyText(481), 2}, {SyText(2584), 3}, {SyText(2587), 6}}, {SyText(2582)}},
      {1, 0, 1, {{SyText(1010), 2}}, {SyText(2584), SyText(2587)}},
      {2, 0, 1, {{SyText(896), 0}, {SyText(2586), 5}, {SyText(2587), 6}}, {SyText(2584), SyText(2588)}},
      {4, 0, 0, {{SyText(2436), 0}, {SyText(2586), 5}, {SyText(2597), 11}}, {SyText(2599), SyText(2591), SyText(2604)}},
  };
  for (const Case& c : cases) {
    printer_->KillDoc();
    System(c.choice, c.twoFlow, c.nightFan);
    const CanvasPage page = Printed();
    for (const auto& [label, row] : c.shown) {
      // Exactly one hit is wanted, so a label printed twice fails as well. Rows lie 0.6 cm apart,
      // so the 0.3 cm allowed does not reach a neighbouring row.
      EXPECT_EQ(CountIn(page, label, 1.5, SyRow(row), 0.5, 0.3), 1) << c.choice << " " << label;
    }
    for (const std::string& label : c.notShown) {
      EXPECT_FALSE(HasText(page, label)) << c.choice << " " << label;
    }
  }
  // System 1's check boxes on the right at r = 2, 3.6 and 5.2; system 2's at 3.6, 5.2 and 6.
  printer_->KillDoc();
  System(1, 1, 0);
  CanvasPage page = Printed();
  EXPECT_EQ(CountIn(page, SyText(2588), 10.6, SyRow(2), 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, SyText(921), 10.6, SyRow(3.6), 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, SyText(2589), 10.6, SyRow(5.2), 1, 0.3), 1);
  printer_->KillDoc();
  // The default arguments also put the two-flow choice back to 0 after the system 1 page.
  System(2);
  page = Printed();
  EXPECT_EQ(CountIn(page, SyText(2590), 10.6, SyRow(6), 1, 0.3), 1);
  EXPECT_FALSE(HasText(page, SyText(2588)));
  // A failing printout reports through a message box, so no records means that none of the pages
  // above ended in an error.
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(SystemPrintTest, AFlowTypedInAUnitPrintsAsTypedWithThatUnit) {
  System(2);
  // No unit is chosen for this flow, so its number is printed with the base unit l/s·m².
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 1.5f;
  Bv().Bv_HygienFlow.at(1, 1) = 0.35f;
  // Unit 3 is chosen for the flow on row 5, and its typed text is kept beside the internal value:
  // the page must show "120" with the label of unit 3.
  Bv().Bv_FlowExcSort.at(1, 3) = 3;
  Bv().Bv_FlowExcData.at(1, 3) = "120";
  const CanvasPage page = Printed();
  EXPECT_EQ(CountIn(page, FormatNumberForPrint(Variant(1.5f), 3), 7, SyRow(2), 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, "[l/s·m²]", 9, SyRow(2), 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, "120", 7, SyRow(5), 0.5, 0.3), 1);  // not the internal 0.35
  EXPECT_EQ(CountIn(page, AirFlowUnitLabel(3), 9, SyRow(5), 0.5, 0.3), 1);
}

TEST_F(SystemPrintTest, TemperaturesNotSetPrintTheirOwnTexts) {
  System(1);
  // The low limit is set and the high one is not, so row 9 prints a sentence holding just the 16.
  Bv().Bv_SupplyAirTemp_low.at(1) = 16;
  Bv().Bv_SupplyAirTemp_high.at(1) = -50;  // not set
  // Out-of-range values stand for "not set" in the first day part: -100 and 100 bring up texts
  // 2612 and 2615 on rows 18 and 20. The second day part keeps its values from SetUp.
  Lv().Lv_MinTillatenTemp.at(1, 1) = -100;
  Lv().Lv_BörTemp.at(1, 1) = 999;
  Lv().Lv_MaxTillatenTemp.at(1, 1) = 100;
  Bl().Bl_ForcedNightCool.at(1) = 1;
  Bv().AktivNattKyla.IndoorTempStartSet = 7;
  CanvasPage page = Printed();
  EXPECT_EQ(CountIn(page, SyText(2594), 10.6, SyRow(8), 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, SyText(2595) + "16" + SyText(2596), 1.5, SyRow(9), 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, SyText(2612), 1.5, SyRow(18), 0.5, 0.3), 1);
  EXPECT_FALSE(HasText(page, SyText(2614)));
  EXPECT_EQ(CountIn(page, SyText(2615), 1.5, SyRow(20), 0.5, 0.3), 1);
  // Night cooling under control mode 7: the mode with one decimal.
  EXPECT_EQ(CountIn(page, SyText(936) + Format(7.0, "0.0") + ")", 1.5, SyRow(15), 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, SyText(2603), 11.5, 12.7, 0.5, 0.3), 1);
  // Mode 3: the lowest allowed temperature of the day part, "00.0".
  printer_->KillDoc();
  Lv().Lv_MinTillatenTemp.at(1, 1) = 8.5f;
  // The maximum goes back from 100 to a real temperature, so row 20 prints figures again: 26 for
  // the first day part and the 28 from SetUp for the second.
  Lv().Lv_MaxTillatenTemp.at(1, 1) = 26;
  Bv().AktivNattKyla.IndoorTempStartSet = 3;
  page = Printed();
  EXPECT_TRUE(HasText(page, SyText(935) + Format(8.5, "00.0")));
  // The two day parts side by side between x 7 and 9 cm.
  EXPECT_EQ(CountIn(page, FormatNumberForPrint(Variant(28.0f), 1), 8, SyRow(20), 0.5, 0.3), 1);
}

TEST_F(SystemPrintTest, TheFanScheduleListsItsSwitchPointsBesideItsCurve) {
  System(4);
  FanSchedule(8);
  CanvasPage page = Printed();
  // Builds one line of the schedule list: the time span followed by the text of its state. Points
  // with an even index have level 1 and take text 2228; odd ones have level 0.5 and take 2229.
  auto entry = [](const char* from, const char* to, Integer state) {
    return SyText(2254) + " " + from + SyText(305) + to + SyText(2621) + SyText(state);
  };
  EXPECT_EQ(CountIn(page, SyText(2619) + "Fläkt", 1.5, SyRow(24), 0.5, 0.3), 0);  // label and value apart
  EXPECT_EQ(CountIn(page, entry("00:00", "01:00", 2228), 1.5, SyRow(26), 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, entry("01:00", "02:00", 2229), 1.5, SyRow(27), 0.5, 0.3), 1);
  // Point i stands on row 26 + i, so point 8 is on row 34. As the last point it runs to the
  // closing 24:00.
  EXPECT_EQ(CountIn(page, entry("08:00", "24:00", 2228), 1.5, SyRow(34), 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, SyText(2622), 10, SyRow(33), 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, ".75", 10, SyRow(33), 6, 0.3), 1);
  // The large curve box: 8 × 4.5 cm at (10, 21.5).
  bool large = false;
  for (const RectOp& r : Boxes(page))
    large = large || (std::abs(r.rect.left / test::kPrintoutTwipsPerCm - 10) < 1e-3 &&
                      std::abs(r.rect.top / test::kPrintoutTwipsPerCm - 21.5) < 1e-3 &&
                      std::abs(r.rect.Width() / test::kPrintoutTwipsPerCm - 8) < 1e-3);
  EXPECT_TRUE(large);
  // Nine points: the tenth entry heads the second column, the small box at (12, 20), no averages.
  printer_->KillDoc();
  // Ten entries now: points 0 to 8 fill rows 26 to 34 on the left, and point 9 moves to x = 10 on
  // row 26. Row 9, which closed the former schedule, becomes 09:00 and row 10 closes the day.
  FanSchedule(9);
  page = Printed();
  EXPECT_EQ(CountIn(page, entry("09:00", "24:00", 2229), 10, SyRow(26), 0.5, 0.3), 1);
  EXPECT_FALSE(HasText(page, SyText(2622)));
  bool small = false;
  for (const RectOp& r : Boxes(page))
    small = small || (std::abs(r.rect.left / test::kPrintoutTwipsPerCm - 12) < 1e-3 &&
                      std::abs(r.rect.Height() / test::kPrintoutTwipsPerCm - 2) < 1e-3);
  EXPECT_TRUE(small);
}

TEST_F(SystemPrintTest, TheDetailsFollowWithTheirSentencesAndAfterASchedulePageOfTheirOwn) {
  BvInput& bv = Bv();
  System(2);
  bv.Bv_VerkningsgradVariUse.at(1, 1) = 1;
  // The last index picks the kind of value: 1 the outdoor temperatures, 2 the efficiencies at
  // them, 3 the exhaust air limit and the reduction below it. So -5°C goes with 80 %, 10°C with 70
  // %, and 15 % is taken off below 2°C.
  bv.Bv_VerkningsgradVariabel(1, 0, 1) = -5, bv.Bv_VerkningsgradVariabel(1, 1, 1) = 10;
  bv.Bv_VerkningsgradVariabel(1, 0, 2) = 80, bv.Bv_VerkningsgradVariabel(1, 1, 2) = 70;
  bv.Bv_VerkningsgradVariabel(1, 0, 3) = 2, bv.Bv_VerkningsgradVariabel(1, 1, 3) = 15;
  bv.Bv_SpecialInairI.at(1, 2) = 1;  // controlled flow: system 2 leaves it out
  double row = 5;
  PrintSystemDetails(row);
  // The row is passed in and out: printing starts at it and moves it on by the rows used, here
  // 4.8.
  EXPECT_NEAR(row, 5 + 4.8, 1e-9);
  CanvasPage page = Pages().at(0);
  EXPECT_EQ(CountIn(page, "Detaljerad data för värmeåtervinning", 1.5, SyRow(5), 0.5, 0.4), 1);
  EXPECT_EQ(CountIn(page, "Vid en utetemperatur av (och under)-5°C är verkningsgraden 80%", 1.5,
                    SyRow(6.2) - 0.25, 0.5, 0.5),  // the smaller label font stands above the middle
            1);
  EXPECT_TRUE(HasText(page, "Vid en utetemperatur av (och över)10°C är verkningsgraden 70%"));
  EXPECT_TRUE(HasText(page, "15% Minskning av verkningsgrad när temperatur på avluft är lägre än 2°C"));
  EXPECT_TRUE(HasText(page, "Ingen lägsta tillåtna avluftstemperatur"));
  EXPECT_FALSE(HasText(page, "Utetemperaturstyrt luftflöde"));
  // Sections 1 and 2 alone, in system 1: 3.2 rows each; base-unit flows with their unit.
  printer_->KillDoc();
  // The controlled flow flag set above is still 1. System 2 skipped it, but system 1 prints it,
  // which gives the second of the two sections.
  System(1);
  bv.Bv_VerkningsgradVariUse.at(1, 1) = 0;
  bv.Bv_SpecialInairI.at(1, 1) = 1;
  bv.Bv_SpecialInairV.at(1, 0) = -10, bv.Bv_SpecialInairV.at(1, 2) = 5;
  bv.Bv_SpecialInairV.at(1, 4) = -15, bv.Bv_SupplyAirFlow_Dim.at(1) = 2;
  // The low flow in the sentences comes from the run tables, while the high one is the supply air
  // flow of 2 set above.
  runTables().LowSupplyAirFlow = 0.5f;
  row = 0;
  PrintSystemDetails(row);
  EXPECT_NEAR(row, 6.4, 1e-9);
  page = Pages().at(0);
  EXPECT_TRUE(HasText(page, "Vid en utetemperatur av (och under)-10°C är tilluftintagets temperatur 5°C"));
  EXPECT_TRUE(HasText(page, "Vid en utetemperatur av (och under)-15°C är luftflödet 0.5[l/s·m²]"));
  EXPECT_TRUE(HasText(page, "Vid en utetemperatur av (och över)0°C är luftflödet 2[l/s·m²]"));
  // With a schedule the details go on a page of their own under the frame, from its top row.
  printer_->KillDoc();
  FanSchedule(4);
  PrintSystem();
  const std::vector<CanvasPage> pages = Pages();
  // Stops the test here if the second page is missing, since it is indexed below.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(HasText(pages[1], SyText(3336)));
  EXPECT_EQ(CountIn(pages[1], "Special tillufts temperatur till byggnaden", 1.5, SyRow(0), 0.5, 0.4), 1);
}

TEST_F(SystemPrintTest, TheSheetPrintsEachUserDayAndAnErrorIsReported) {
  InstallPrintingLinks();
  runTables().Bl_TwoUserDays = true;
  System(1);
  // User day 2 gets another system, so the second page can be told from the first by its label
  // 2436.
  Bv().Bv_Systemval.at(2) = 4;
  SetSheetSelected(18, 1);
  EXPECT_EQ(SheetPageCount(18, 0), 2);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const std::vector<CanvasPage>& pages = printer_->Documents().back().pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(HasText(pages[0], SyText(3336) + " " + LCase(SyText(7563))));
  EXPECT_TRUE(HasText(pages[0], SyText(2577)));
  EXPECT_TRUE(HasText(pages[1], SyText(3336) + " " + LCase(SyText(7564))));
  EXPECT_TRUE(HasText(pages[1], SyText(2436)));
  // Printing both days must leave the current user day as it was.
  EXPECT_EQ(runTables().USERDAY_I, 1);
  // A user day outside 1..2 ends the page with the message.
  runTables().USERDAY_I = 3;
  PrintSystem();
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, kSystemPrintErrorTitle);
  // rfind from position 0 tests the start of the prompt; the rest of the message is left open.
  EXPECT_EQ(boxes_.Records()[0].prompt.rfind("Error:", 0), 0u);
}

}  // namespace
}  // namespace qn7
