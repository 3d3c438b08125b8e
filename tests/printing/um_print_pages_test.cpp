// The mean U-value dialog's printouts: the summary page by the dialog's rules with the pending
// edits, and the input page whose group tables stack from 5 cm down with the summary at 18 cm
// while they end above it, left out when they reach it; a set without groups asks before its
// empty page.
#include "printing/um_print_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/printout_fixture.h"
#include "printing/recording_printer_fixture.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The prepared page's printable area ends at 19.7 cm and the tables keep 1 mm off its edge, where
// the frame's line runs: from 1.6 cm on, 18.0 cm = 10204.72 twips are left, so a group table
// (10620 twips) shrinks to f = 0.960897, the summary (12375 twips) to 0.824624.
constexpr double kUmPageTwipsPerCm = 1440.0 / 2.54;
constexpr double kTableShrink = 18.0 * kUmPageTwipsPerCm / 10620;
constexpr double kSummaryShrink = 18.0 * kUmPageTwipsPerCm / 12375;

class UmPrintPages : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    Language& texts = popt().Language();
    texts.SetStrings(4393, "Sammanfattning av Um");
    texts.SetStrings(4388, "Köldbryggor, indata");
    texts.SetStrings(4389, "Inga köldbryggor finns. Skriva ut en tom sida?");
    texts.SetStrings(4390, "Skriv ut indata");
    texts.SetStrings(4134, "Punktformiga köldbryggor");
    texts.SetStrings(4135, "Linjära köldbryggor");
    texts.SetStrings(4136, "Köldbryggor med yta");
    // Pending, not stored: the roof 100 m² of U 0.1, the south wall 100 m² of U 0.2 with 10 m²
    // of windows of U 1.0.
    ConstructionWorkSet& w = Work();
    w.Bvtt_Roof[0] = 100;
    w.Bvtt_Roof[2] = 0.1f;
    w.Bvtt_Wall(0, 0) = 100;
    w.Bvtt_Wall(0, 2) = 0.2f;
    w.Bvtt_Window(0, 0) = 10;
    w.Bvtt_Window(0, 2) = 1.0f;
  }
  // The page's texts, the tables' (pictures) at their place on the page.
  std::vector<TextOp> Texts() const {
    if (printer_->Documents().empty()) return {};
    return test::TextsWithPictures(printer_->Documents().back().pages.front());
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const TextOp& t : Texts()) n += t.text == text;
    return n;
  }
  std::optional<TextOp> Find(const std::string& text) const {
    for (const TextOp& t : Texts())
      if (t.text == text) return t;
    return std::nullopt;
  }
  static void AddPoints(UmClass& set, int n) {
    set.SetPoint_Bridge_Nr(static_cast<Integer>(n));
    for (Integer i = 1; i <= n; ++i) {
      set.SetPoint_Bridge_Name(i, "Punkt " + std::to_string(i));
      set.SetPoint_Bridge_Meas(i, kBridgeCountPerPart);
      set.SetPoint_Bridge_Uvalue(i, 0.5f);
    }
  }
  static void AddLine(UmClass& set) {
    set.SetLength_Bridge_Nr(1);
    set.SetLength_Bridge_Name(1, "Bjälklag");
    set.SetLength_Bridge_Uvalue(1, 0.25f);
    set.SetLength_Bridge_Length(1, 12);
    set.SetLength_Bridge_NumberPerDirection(1, 1, 3);
  }

  ScriptedMessageBoxes boxes_;
};

TEST_F(UmPrintPages, TheSummaryPageWeighsTheSumsUValueByTheNetAreas) {
  PrintUmSummaryPage(UmClass());
  ASSERT_EQ(printer_->Documents().size(), 1u);
  EXPECT_EQ(printer_->Documents().back().pages.size(), 1u);
  EXPECT_EQ(Count("Sammanfattning av Um"), 1);  // the frame's title
  // South: H = 10·1 + 90·0.2 = 28.00. The sum's U-value (0.1·100 + 0.2·90) / 190 = 0.1474; by
  // the gross areas it would be 0.1500.
  EXPECT_TRUE(Find("28.00").has_value());
  EXPECT_TRUE(Find("0.1474").has_value());
  EXPECT_FALSE(Find("0.1500").has_value());
  EXPECT_EQ(Work().Bvtt_Window(0, 0), 10.0f);
}

TEST_F(UmPrintPages, TheInputPageStacksTheTablesAndPutsTheSummaryAt18Cm) {
  UmClass set;
  AddPoints(set, 2);
  AddLine(set);
  set.SetArea_Bridge_Nr(1);
  set.SetArea_Bridge_Name(1, "Balkong");
  EXPECT_TRUE(PrintUmInputPage(set));
  ASSERT_EQ(printer_->Documents().size(), 1u);
  EXPECT_EQ(printer_->Documents().back().pages.size(), 1u);
  EXPECT_EQ(Count("Köldbryggor, indata"), 1);  // the frame's title
  // The point table at 5 cm: 2 groups, (975 + 2·240)·f = 1398.10 twips = 2.4661 cm high, so the
  // linear table starts at 5 + 2.4661 + 0.3 = 7.7661 cm; it is (975 + 240)·f = 2.0593 cm high,
  // so the area table starts at 10.1254 cm.
  const std::optional<TextOp> points = Find("Punktformiga köldbryggor");
  const std::optional<TextOp> lines = Find("Linjära köldbryggor");
  const std::optional<TextOp> areas = Find("Köldbryggor med yta");
  ASSERT_TRUE(points.has_value() && lines.has_value() && areas.has_value());
  // The tables' places take the prepared scale, as the frame's cells do.
  const double sy = popt().prints().Scale_Y1;
  EXPECT_NEAR(points->at.y, 5.0 * kUmPageTwipsPerCm * sy, 1.0);
  EXPECT_NEAR(lines->at.y, 7.7661 * kUmPageTwipsPerCm * sy, 1.0);
  EXPECT_NEAR(areas->at.y, 10.1254 * kUmPageTwipsPerCm * sy, 1.0);
  // A group's row: the first row lies 960·f below its table's top; its value and size.
  const std::optional<TextOp> beam = Find("Bjälklag");
  ASSERT_TRUE(beam.has_value());
  EXPECT_NEAR(beam->at.y, 7.7661 * kUmPageTwipsPerCm * sy + 960 * kTableShrink, 1.0);
  EXPECT_TRUE(Find("0.25").has_value());
  EXPECT_TRUE(Find("12").has_value());
  EXPECT_TRUE(Find("Punkt 2").has_value());
  // The summary follows at 18 cm: its row letter A 960 twips (shrunk) below.
  const std::optional<TextOp> a = Find("A");
  ASSERT_TRUE(a.has_value());
  EXPECT_NEAR(a->at.y, 18.0 * kUmPageTwipsPerCm * sy + 960 * kSummaryShrink, 1.0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(UmPrintPages, TablesReaching18CmLeaveTheSummaryOut) {
  // 25 point groups: (975 + 25·240)·f = 11.8220 cm, the next table at 17.1220 cm.
  UmClass points;
  AddPoints(points, 25);
  PrintUmInputPage(points);
  EXPECT_TRUE(Find("A").has_value());
  EXPECT_TRUE(Find("Punkt 25").has_value());
  // With a linear group too, the tables end at 17.1220 + 2.0593 + 0.3 = 19.48 cm: no summary.
  UmClass both;
  AddPoints(both, 25);
  AddLine(both);
  PrintUmInputPage(both);
  ASSERT_EQ(printer_->Documents().size(), 2u);
  EXPECT_NEAR(Find("Linjära köldbryggor")->at.y, 17.1220 * kUmPageTwipsPerCm * popt().prints().Scale_Y1, 1.0);
  EXPECT_FALSE(Find("A").has_value());
  // More than 25 groups list the first 25.
  UmClass many;
  AddPoints(many, 30);
  PrintUmInputPage(many);
  EXPECT_TRUE(Find("Punkt 25").has_value());
  EXPECT_FALSE(Find("Punkt 26").has_value());
}

TEST_F(UmPrintPages, ASetWithoutGroupsAsksBeforeItsEmptyPage) {
  boxes_.QueueAnswer(vbNo);
  EXPECT_FALSE(PrintUmInputPage(UmClass()));
  EXPECT_TRUE(printer_->Documents().empty());
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Inga köldbryggor finns. Skriva ut en tom sida?");
  EXPECT_EQ(boxes_.Records()[0].title, "Skriv ut indata");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbYesNo);

  boxes_.QueueAnswer(vbYes);
  EXPECT_TRUE(PrintUmInputPage(UmClass()));
  ASSERT_EQ(printer_->Documents().size(), 1u);
  EXPECT_EQ(Count("Köldbryggor, indata"), 1);  // the framed page alone
  EXPECT_FALSE(Find("Punktformiga köldbryggor").has_value());
  EXPECT_FALSE(Find("A").has_value());
}

TEST_F(UmPrintPages, WithoutPointGroupsTheLinearTableTakesTheFirstPlace) {
  UmClass set;
  AddLine(set);
  PrintUmInputPage(set);
  // 5 cm down, at the prepared scale.
  EXPECT_NEAR(Find("Linjära köldbryggor")->at.y, 5.0 * kUmPageTwipsPerCm * popt().prints().Scale_Y1, 1.0);
}

}  // namespace
}  // namespace qn7
