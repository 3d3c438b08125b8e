// The printed U-value summary: the page frame through the program's form-sheet links or the
// title alone without them, the table of the pending set as it stands (edits not yet stored
// included, and left in the pending set), within the page's width.
#include "printing/u_value_summary_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/envelope/construction_work_set.h"
#include "model/envelope/u_value_summary.h"
#include "model/envelope/um_class.h"
#include "model/project_input.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/recording_printer_fixture.h"
#include "results/output/result_output_links.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class UValueSummaryPage : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    // The stored envelope: a south wall of 100 m² with 10 m² of windows.
    Bv().Bv_Wall(0, 0) = 100;
    Bv().Bv_Wall(0, 2) = 0.2f;
    Bv().Bv_Window(0, 0) = 10;
    Bv().Bv_Window(0, 2) = 1.0f;
    LoadConstructionWorkSet();
  }
  bool Printed(const std::string& text) const {
    for (const TextOp& t : Texts())
      if (t.text == text) return true;
    return false;
  }

  ScriptedMessageBoxes boxes_;
};

TEST_F(UValueSummaryPage, ThePendingEditsArePrintedAndStayPending) {
  // Edited, not stored: 25 m² of windows of U 1.5 in the south wall. The south column then
  // shows C 25, D 1.500 and H = 25·1.5 + 75·0.2 = 52.50.
  Work().Bvtt_Window(0, 0) = 25;
  Work().Bvtt_Window(0, 2) = 1.5f;
  PrintUval1(*Work().LocalCooldbrige);
  ASSERT_EQ(printer_->Documents().size(), 1u);
  EXPECT_EQ(printer_->Documents().back().pages.size(), 1u);
  EXPECT_TRUE(Printed("25"));
  EXPECT_TRUE(Printed("1.500"));
  EXPECT_TRUE(Printed("52.50"));
  EXPECT_FALSE(Printed("10"));
  // The pending set keeps the edits; the project keeps its values.
  EXPECT_EQ(Work().Bvtt_Window(0, 0), 25.0f);
  EXPECT_EQ(Bv().Bv_Window(0, 0), 10.0f);
}

TEST_F(UValueSummaryPage, WithoutTheProgramsPageFrameThePageHasItsTitleAlone) {
  PrintUval1(*Work().LocalCooldbrige);
  const std::vector<TextOp> texts = Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "Sammanställning av Uvärden");
  // 2 cm from the drawing area's corner: 2 · 1440 / 2.54 = 1133.9 twips.
  EXPECT_NEAR(texts.front().at.x, 1133.9, 1.0);
  EXPECT_NEAR(texts.front().at.y, 1133.9, 1.0);
  // The table starts 5 cm down (2834.6 twips) and keeps within the page.
  for (std::size_t i = 1; i < texts.size(); ++i) {
    EXPECT_GE(texts[i].at.y, 2834.6 - 1.0) << texts[i].text;
    EXPECT_GE(texts[i].at.x, 0.0) << texts[i].text;
    EXPECT_LE(texts[i].at.x + printer_->TextWidth(texts[i].text), printer_->WidthTwips() + 400) << texts[i].text;
  }
}

TEST_F(UValueSummaryPage, TheProgramsPageFrameTakesTheTitle) {
  std::vector<std::string> calls;
  resultOutputLinks().PreparePrinter = [&](Integer, Long frame, Integer, Long page) {
    calls.push_back("prepare " + std::to_string(frame) + " " + std::to_string(page));
  };
  resultOutputLinks().PrintBlankett = [&](const std::string& title, Integer kind, const std::string& subtitle,
                                          Integer style) {
    calls.push_back(title + "|" + std::to_string(kind) + "|" + subtitle + "|" + std::to_string(style));
  };
  PrintUval1(*Work().LocalCooldbrige, "Sammanfattning");
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare 14737632 16777215", "Sammanfattning|1||0"}));
  EXPECT_FALSE(Printed("Sammanfattning"));
  EXPECT_TRUE(Printed("10"));
}

}  // namespace
}  // namespace qn7
