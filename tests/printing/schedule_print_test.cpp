#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "printing/print_job.h"
#include "printing/printing_links.h"
#include "printing/printout_fixture.h"
#include "printing/schedule_print.h"
#include "runtime/format.h"

namespace qn7 {
namespace {

std::string SchText(Integer n) { return popt().Language().Strings(n); }

// A schedule at the address of user day 1 with n switch points: point i at 60·i minutes
// alternating between the levels a and b.
Shema& PutSchedule(int type, int part, int room, int n, Single a = 12, Single b = 0.5f) {
  Shema& s = *popt().GS().LShema(1, type, part, room);
  s.Ntal = static_cast<Integer>(n);
  s.Namn = "S" + std::to_string(type) + std::to_string(part) + std::to_string(room);
  s.Mat(0, 0) = 0;
  for (int i = 0; i <= n; ++i) {
    if (i > 0) s.Mat(i, 0) = static_cast<Single>(60 * i);
    s.Mat(i, 1) = i % 2 == 0 ? a : b;
  }
  s.Mat(n + 1, 0) = 1440;
  s.MaxEVärde = 20;
  return s;
}

class SchedulePrintTest : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    runTables().USERDAY_I = 1;
    Lv().Ll_Max_rumstyper = 1;
  }
  void TearDown() override {
    sheetPrintouts() = {};
    PrintoutTest::TearDown();
  }
  std::vector<LineOp> Lines() const {
    std::vector<LineOp> out;
    for (const CanvasPage& p : Pages())
      for (const CanvasOp& op : p.ops)
        if (const auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
    return out;
  }
};

TEST_F(SchedulePrintTest, TheCurveBoxPutsTheDayAndTheLevelAxisInsideItsMargins) {
  // Box 5 × 3.5 cm at (1.6, 10): 00:00 at 1.6 + 5/11.5, 24:00 at 0.9565 of the width; level 0
  // 3.5/11.5 above the bottom, the top 3.5/1.15 above level 0.
  struct Case {
    double minutes, level, x, y;
  } cases[] = {{0, 0, 2.0348, 13.1957}, {1440, 20, 6.3826, 10.1522}, {720, 10, 4.2087, 11.6739}};
  for (const Case& c : cases) {
    EXPECT_NEAR(SchemaCurveX(c.minutes, 1.6, 5), c.x, 1e-3) << c.minutes;
    EXPECT_NEAR(SchemaCurveY(c.level, 10, 3.5, 20), c.y, 1e-3) << c.level;
  }
}

TEST_F(SchedulePrintTest, TheCurveDrawsGuidesAxesTicksAndOneStepPerInterval) {
  struct Case {
    int type;
    Single step, top;
    size_t levelTicks;
  } cases[] = {{1, 0.5f, 20, 6}, {0, 0.5f, 20, 2}, {0, 50, 20, 3}, {2, 0.5f, 0, 6}};
  for (const Case& c : cases) {
    printer_->KillDoc();
    popt().GS().RemoveShema_All();
    Shema& s = PutSchedule(c.type, 1, 1, 2);
    s.UppEVärde = c.step;
    s.MaxEVärde = c.top;  // 0: drawn against a top of 1, nothing refused
    PrintSchemaCurve(c.type, 1, 1, 1.6, 10, 5, 3.5);
    // 3 guides, 2 axes, 25 + 9 hour ticks, the level ticks, 3 horizontal and 2 vertical steps.
    EXPECT_EQ(Lines().size(), 3 + 2 + 34 + c.levelTicks + 5) << c.type << " " << c.step << " " << c.top;
  }
  // The first step: 00:00 to 01:00 at level 12 of 20.
  printer_->KillDoc();
  popt().GS().RemoveShema_All();
  PutSchedule(1, 1, 1, 2);
  PrintSchemaCurve(1, 1, 1, 1.6, 10, 5, 3.5);
  const std::vector<LineOp> lines = Lines();
  const LineOp& first = lines.at(3 + 2 + 34 + 6);
  const double y = 10 + 3.5 - 3.5 / 11.5 - 12.0 / 20 * 3.5 / 1.15;
  EXPECT_NEAR(first.from.x / test::kPrintoutTwipsPerCm, 1.6 + 5 / 11.5, 1e-3);
  EXPECT_NEAR(first.to.x / test::kPrintoutTwipsPerCm, 1.6 + 5 / 11.5 + 60.0 / 1440 * 5 / 1.15, 1e-3);
  EXPECT_NEAR(first.from.y / test::kPrintoutTwipsPerCm, y, 1e-3);
  // No schedule at the address: nothing drawn, none made.
  printer_->KillDoc();
  PrintSchemaCurve(3, 2, 1, 1.6, 10, 5, 3.5);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(popt().GS().ExistShema(1, 3, 2, 1), 0);
}

TEST_F(SchedulePrintTest, SchedulesCountBlocksAndLinesByTheirSwitchPoints) {
  struct Case {
    int fan;                 // points of the fan schedule, -1 none
    std::vector<int> loads;  // points of the load schedules (room 1, types 1..3, parts 1..2)
    Single blocks, lines;
  } cases[] = {
      {-1, {}, 0, 0},      {17, {}, 1, 0},        {18, {}, 2.2f, 20},
      {-1, {6, 7, 16}, 4.1f, 35},  // 1 + 1.1 + 2 blocks; 8 + 9 + 18 lines
  };
  for (const Case& c : cases) {
    popt().GS().RemoveShema_All();
    if (c.fan >= 0) PutSchedule(0, 1, 1, c.fan);
    for (size_t i = 0; i < c.loads.size(); ++i)
      PutSchedule(static_cast<int>(i / 2 + 1), static_cast<int>(i % 2 + 1), 1, c.loads[i]);
    const ScheduleCounts counts = CountSchedules();
    EXPECT_NEAR(counts.blocks, c.blocks, 1e-5) << c.fan;
    EXPECT_NEAR(counts.lines, c.lines, 1e-5) << c.fan;
    EXPECT_NEAR(SchemaPageCount(), c.blocks + c.lines, 1e-4);
  }
}

TEST_F(SchedulePrintTest, TheLoadBlocksListTheirIntervalsAndRunOntoNewFramedPages) {
  Lv().Ll_Max_rumstyper = 2;
  Lv().LI_Different_in_Year.at(1, 2, 2) = 1;
  // Room 1: three schedules of 6 points; room 2: persons in summer (16 points) and winter (2).
  PutSchedule(1, 1, 1, 6);
  PutSchedule(2, 1, 1, 6);
  PutSchedule(3, 1, 1, 6);
  Shema& summer = PutSchedule(2, 1, 2, 16);
  summer.Avg(1) = 7.25f;
  summer.Avg(2) = 0.5f;
  PutSchedule(2, 2, 2, 2);
  ScheduleCounts counts;
  // Hand layout from y 6 + 0.2: each 6-point block takes its 4.3 cm (header 0.3 + box 4):
  // 6.2 -> 10.5 -> 14.8 -> 19.1. Summer's header at 19.4, its 17 intervals to 24.5; winter's
  // header at 24.8 and its first interval at 25.1, past the foot: on a second page at y 6.
  EXPECT_EQ(CountSchemaLines(counts), 2);
  EXPECT_NEAR(counts.blocks, 6, 1e-5);
  EXPECT_NEAR(counts.lines, 3 * 8 + 18 + 4, 1e-5);
  PrintSchemas(counts);
  const std::vector<CanvasPage> pages = Pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(HasText(pages[1], SchText(886)));  // the second page has its frame
  auto interval = [](const char* from, const char* to, const char* level) {
    return SchText(2254) + " " + from + SchText(305) + to + SchText(2640) + level + " [W/m²]";
  };
  // Averages 7.25 and 0.5 written ".00"; the room, the load type and the season named.
  const std::string header = SchText(886) + " " + SchText(2632) + "2" + SchText(2634) + SchText(2636) + " : S212" +
                             SchText(2630) + "7.25 [W/m²]" + SchText(2631) + ".50 [W/m²]";
  EXPECT_EQ(CountIn(pages[0], header, 1.5, 19.4, 0.5, 0.3), 1) << header;
  EXPECT_EQ(CountIn(pages[0], interval("00:00", "01:00", "12.00"), 7, 19.7, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(pages[0], interval("01:00", "02:00", ".50"), 7, 20.0, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(pages[0], interval("16:00", "24:00", "12.00"), 7, 24.5, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(pages[1], interval("00:00", "01:00", "12.00"), 7, 6, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(pages[1], interval("02:00", "24:00", "12.00"), 7, 6.6, 0.5, 0.3), 1);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(SchedulePrintTest, TooManySchedulesPrintTheFrameWithAMessageAndNoSchedulesOnlyTheFrame) {
  ScheduleCounts counts;
  EXPECT_EQ(SchemaPageCount(), 0);
  EXPECT_EQ(CountSchemaLines(counts), 1);
  PrintSchemas(counts);
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_TRUE(HasText(Pages()[0], SchText(886)));
  EXPECT_TRUE(boxes_.Records().empty());
  printer_->KillDoc();
  // A present fan schedule counts a block even when too short to print here: with six load
  // schedules that is seven.
  PutSchedule(0, 1, 1, 4);
  for (int i = 0; i < 6; ++i) PutSchedule(i / 2 + 1, i % 2 + 1, 1, 2);
  EXPECT_EQ(CountSchemaLines(counts), 1);
  PrintSchemas(counts);
  ASSERT_EQ(boxes_.Prompts(), std::vector<std::string>{SchText(2628)});
  EXPECT_FALSE(HasText(Pages().at(0), SchText(2254) + " 00:00" + SchText(305) + "01:00" + SchText(2640) + "12.00 [W/m²]"));
}

TEST_F(SchedulePrintTest, ALongFanScheduleIsListedWithItsStateNamesAndTheSheetCountsItsPages) {
  InstallPrintingLinks();
  Shema& fan = PutSchedule(0, 1, 1, 18, 1, 0.5f);
  fan.Mat(3, 1) = 0;
  fan.Mat(4, 1) = 0.25f;  // no name of its own: the state before stays
  EXPECT_EQ(SheetPageCount(23, 0), 1);
  SetSheetSelected(23, 1);
  PrintSelectedSheets();
  const CanvasPage page = Pages().at(0);
  auto line = [](const char* from, const char* to, Integer state) {
    return SchText(2364) + from + SchText(305) + to + SchText(2621) + SchText(state);
  };
  EXPECT_EQ(CountIn(page, line("00:00", "01:00", 2228), 7, 6.3, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, line("01:00", "02:00", 2229), 7, 6.6, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, line("03:00", "04:00", 909), 7, 7.2, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, line("04:00", "05:00", 909), 7, 7.5, 0.5, 0.3), 1);
  EXPECT_TRUE(HasText(page, line("18:00", "24:00", 2228)));
  // Sheet 23 with Auto set and no schedules is left out.
  popt().GS().RemoveShema_All();
  EXPECT_EQ(SheetPageCount(23, 1), 0);
  EXPECT_EQ(SheetPageCount(23, 0), 1);
}

}  // namespace
}  // namespace qn7
