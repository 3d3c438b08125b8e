#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/input/bv_input.h"
#include "printing/co_run_file_list_print.h"
#include "printing/form_sheet.h"
#include "printing/print_target.h"
#include "printing/printing_links.h"
#include "printing/printout_fixture.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

class CoRunFileListPrintTest : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    for (const auto& [n, text] : std::vector<std::pair<Integer, std::string>>{
             {2487, "Fillista"}, {2492, "Fillista forts."}, {2488, "Fil"}, {2494, "Hela"}, {255, "dagar"}})
      popt().Language().SetStrings(n, text);
    formSheetCoRunLinks().BatchZoneArea = [](Integer zone) { return static_cast<Single>(1000 + 200 * zone); };
  }
  void TearDown() override {
    formSheetCoRunLinks() = {};
    PrintoutTest::TearDown();
  }
  // time zones x area zones of runs "t<i>a<j>.QN7".
  static void Zones(int times, int areas) {
    BvInput& bv = Bv();
    bv.Bv_ZonAntalTime = static_cast<Single>(times);
    bv.Bv_ZonAntalArea = static_cast<Single>(areas);
    for (int i = 1; i <= times; ++i)
      for (int j = 1; j <= areas; ++j) {
        bv.Bv_BatchFiler.at(i, j).Filname = "t" + std::to_string(i) + "a" + std::to_string(j) + ".QN7";
        bv.Bv_BatchFiler.at(i, j).FileId = "id" + std::to_string(i) + std::to_string(j);
      }
  }
  // Every cell has the same fonts, so a row's texts start about as far below the row's top as
  // the heading's below 6.5 cm (a text shrunk to fit its cell a little less; rows are 0.5 apart).
  // Row r (from 1) has its top at 7 + 0.5 r.
  std::vector<std::string> RowTexts(int r, double x1, double x2, std::size_t page = 0) const {
    const std::optional<CanvasPoint> heading = WhereIs("Fil", page);
    if (!heading) return {};
    const double y = heading->y + (7 + 0.5 * r) - 6.5;
    std::vector<std::string> out;
    for (const CanvasOp& op : PageOps(page))
      if (const auto* t = std::get_if<TextOp>(&op)) {
        const double tx = t->at.x / test::kPrintoutTwipsPerCm, ty = t->at.y / test::kPrintoutTwipsPerCm;
        if (tx >= x1 && tx < x2 && std::abs(ty - y) < 0.2) out.push_back(t->text);
      }
    return out;
  }
  // The run labels of a page, top down.
  std::vector<std::string> Runs(std::size_t page) const {
    std::vector<std::string> runs;
    for (int r = 1; r <= 41; ++r)
      for (const std::string& t : RowTexts(r, 1.5, 11, page)) runs.push_back(t.substr(0, t.find(' ')));
    return runs;
  }
};

TEST_F(CoRunFileListPrintTest, RunsGoTimeZoneByTimeZoneAndShowTheirZonesAreaAndShares) {
  Zones(2, 4);
  BvInput& bv = Bv();
  const struct {
    Single area;
    Integer sort;
  } areas[] = {{250, 1}, {37.6f, 0}, {100, 0}, {5, 7}};  // the last of neither kind: no area cells
  for (int j = 1; j <= 4; ++j) {
    bv.Bv_BatchFiler.at(0, j).Area = areas[j - 1].area;
    bv.Bv_BatchFiler.at(0, j).AreaSort = areas[j - 1].sort;
  }
  bv.Bv_BatchFiler.at(1, 0).Time = 5;  // days a week
  bv.Bv_BatchFiler.at(2, 0).Time = 2.5f;
  PrintBatch();
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_EQ(PageCount(), 1u);
  EXPECT_EQ(printState().BatchPagePart, 0);
  const std::vector<std::string> order = {"t1a1.QN7", "t1a2.QN7", "t1a3.QN7", "t1a4.QN7",
                                          "t2a1.QN7", "t2a2.QN7", "t2a3.QN7", "t2a4.QN7"};
  EXPECT_EQ(Runs(0), order);
  // Area zone 2 of 1000 + 200 x 2 m²: the label ends " (1400m²)"; the first row's top at 7.5 cm.
  EXPECT_EQ(RowTexts(2, 1.5, 11), std::vector<std::string>{"t1a2.QN7 (1400m²)"});
  EXPECT_EQ(RowTexts(1, 14, 15), std::vector<std::string>{"250"});
  EXPECT_EQ(RowTexts(1, 15, 16), std::vector<std::string>{"m²"});
  EXPECT_EQ(RowTexts(2, 14, 15), std::vector<std::string>{"38"});  // 37.6 as a whole number
  EXPECT_EQ(RowTexts(2, 15, 16), std::vector<std::string>{"%"});
  EXPECT_EQ(RowTexts(3, 14, 16), std::vector<std::string>{"Hela"});
  EXPECT_TRUE(RowTexts(4, 14, 16).empty());
  EXPECT_EQ(RowTexts(1, 16, 17), std::vector<std::string>{" 5"});
  EXPECT_EQ(RowTexts(6, 16, 17), std::vector<std::string>{" 2.5"});
  EXPECT_EQ(RowTexts(6, 17, 19), std::vector<std::string>{"dagar"});
  EXPECT_EQ(RowTexts(6, 11, 14), std::vector<std::string>{"id22"});
}

TEST_F(CoRunFileListPrintTest, OneZoneOfEachKindTakesAllAndKeepsItsShares) {
  Zones(1, 1);
  PrintBatch();
  EXPECT_EQ(Runs(0), std::vector<std::string>{"t1a1.QN7"});
  EXPECT_EQ(RowTexts(1, 14, 16), std::vector<std::string>{"Hela"});
  EXPECT_EQ(RowTexts(1, 16, 17), std::vector<std::string>{" 100"});
  EXPECT_EQ(RowTexts(1, 17, 19), std::vector<std::string>{"%"});
  EXPECT_EQ(Bv().Bv_BatchFiler.at(1, 0).Time, 100);
  EXPECT_EQ(Bv().Bv_BatchFiler.at(1, 0).TimeSort, 1);
  EXPECT_EQ(Bv().Bv_BatchFiler.at(0, 1).Area, 100);
  EXPECT_EQ(Bv().Bv_BatchFiler.at(0, 1).AreaSort, 0);
}

TEST_F(CoRunFileListPrintTest, FortyRowsAPageAndTheRestUnderTheSecondTitle) {
  Zones(5, 9);  // 45 runs
  PrintBatch();
  ASSERT_EQ(PageCount(), 2u);
  EXPECT_EQ(printState().BatchPagePart, 2);
  const std::vector<std::string> first = Runs(0), second = Runs(1);
  ASSERT_EQ(first.size(), 40u);
  EXPECT_EQ(first.back(), "t5a4.QN7");  // 4 x 9 + 4
  EXPECT_EQ(second, (std::vector<std::string>{"t5a5.QN7", "t5a6.QN7", "t5a7.QN7", "t5a8.QN7", "t5a9.QN7"}));
  EXPECT_EQ(CountOf("Fillista", 0), 1);
  EXPECT_EQ(CountOf("Fillista forts.", 1), 1);
  EXPECT_EQ(CountOf("Fil", 1), 1);  // the heading again
  // The 40th row's top at 7 + 40 x 0.5 = 27 cm; the second page starts again at 7.5.
  EXPECT_EQ(RowTexts(40, 1.5, 11, 0), std::vector<std::string>{"t5a4.QN7 (1800m²)"});
  EXPECT_EQ(RowTexts(1, 1.5, 11, 1), std::vector<std::string>{"t5a5.QN7 (2000m²)"});
}

TEST_F(CoRunFileListPrintTest, NoZonesLeaveTheHeadingAloneAndTooManyAreTold) {
  Zones(0, 3);
  PrintBatch();
  EXPECT_EQ(CountOf("Fil"), 1);
  EXPECT_TRUE(Runs(0).empty());
  printer_->KillDoc();
  Zones(7, 1);
  Bv().Bv_ZonAntalTime = 8;  // one time zone more than the table holds
  PrintBatch();
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "PRINTOUT BATCH");
  EXPECT_EQ(boxes_.Records()[0].prompt.rfind("Error:", 0), 0u);
  EXPECT_EQ(Runs(0).size(), 7u);  // what was drawn stays
}

TEST_F(CoRunFileListPrintTest, TheResultWindowsFileListButtonPrintsTheList) {
  InstallPrintingLinks();
  ASSERT_TRUE(static_cast<bool>(resultOutputLinks().PrintBatch));
  Zones(1, 2);
  resultOutputLinks().PrintBatch();
  EXPECT_EQ(Runs(0).size(), 2u);
}

}  // namespace
}  // namespace qn7
