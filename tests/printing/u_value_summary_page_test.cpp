// The printed U-value summary: the page frame with its title, the table of the pending set as it
// stands (edits not yet stored included, and left in the pending set), within the page's width.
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
#include "printing/printout_fixture.h"
#include "printing/recording_printer_fixture.h"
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
  // The page's texts, the table's (a picture) at their place on the page.
  std::vector<TextOp> Texts() const {
    if (printer_->Documents().empty()) return {};
    return test::TextsWithPictures(printer_->Documents().back().pages.front());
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

// The sum's Um is printed larger than the other figures (12 points): its line, as the canvas
// measures it, ends above the area sum printed below it in the same column. The wall gives
// Um = (90 · 0.2 + 10 · 1.0) / 100 = 0.28, shown 0.2800, over an area sum of 100.
TEST_F(UValueSummaryPage, TheLargerUmEndsAboveTheAreaSumBelowIt) {
  PrintUval1(*Work().LocalCooldbrige);
  const std::vector<TextOp> texts = Texts();
  const TextOp* um = nullptr;
  for (const TextOp& t : texts)
    if (t.text == "0.2800" && (um == nullptr || t.font.size > um->font.size)) um = &t;
  ASSERT_NE(um, nullptr);
  RecordingCanvas measure(1000, 1000);
  measure.SetFont(um->font);
  const double umRight = um->at.x + measure.TextWidthTwips(um->text);
  const double umFoot = um->at.y + measure.TextHeightTwips(um->text);
  int below = 0;
  for (const TextOp& t : texts) {
    if (&t == um || t.at.y < um->at.y) continue;
    measure.SetFont(t.font);
    if (t.at.x > umRight || t.at.x + measure.TextWidthTwips(t.text) < um->at.x) continue;
    ++below;
    EXPECT_GE(t.at.y, umFoot) << t.text;
  }
  EXPECT_GE(below, 1) << "the area sum stands below Um";
}

TEST_F(UValueSummaryPage, TheFramedTitleStandsOnceAndTheTableBelowWithinThePage) {
  PrintUval1(*Work().LocalCooldbrige, "Sammanfattning");
  const std::vector<TextOp> texts = Texts();
  int titles = 0;
  for (const TextOp& t : texts) titles += t.text == "Sammanfattning";
  EXPECT_EQ(titles, 1);
  EXPECT_TRUE(Printed("10"));
  // The table starts 5 cm down (2834.6 twips at the prepared scale) and keeps within the page.
  const CanvasPage& page = printer_->Documents().back().pages.front();
  for (const CanvasOp& op : page.ops) {
    const auto* p = std::get_if<PictureOp>(&op);
    if (p == nullptr) continue;
    EXPECT_NEAR(p->at.y, 2834.6 * popt().prints().Scale_Y1, 1.0);
    for (const CanvasOp& inner : p->picture->drawing->ops)
      if (const auto* t = std::get_if<TextOp>(&inner)) {
        EXPECT_GE(t->at.x, 0.0) << t->text;
        EXPECT_LE(p->at.x + t->at.x + printer_->TextWidth(t->text), printer_->WidthTwips() + 400) << t->text;
      }
  }
}

}  // namespace
}  // namespace qn7
