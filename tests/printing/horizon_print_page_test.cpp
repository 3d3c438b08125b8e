// The printed horizon page: the title through the program's page frame, the part table
// with one row per part at 6 + 0.5 i cm (never moved to another page), the diagram at 15 cm and
// the ten result pictures with their labels, placed through the program's picture printing.
#include "printing/horizon_print_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "model/shading/horizon_window_fixture.h"
#include "model/shading/shading_factor.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/recording_printer_fixture.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr double kHorizonPageTwipsPerCm = 1440.0 / 2.54;

test::HorizonWindowShape PrintFormShape() {
  test::HorizonWindowShape shape;
  shape.progressPanel = false;
  shape.manualMode = false;
  shape.factorTable = false;
  shape.partEditor = false;
  return shape;
}

std::vector<std::string> TextsOf(const CanvasPage& page) {
  std::vector<std::string> out;
  for (const CanvasOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
  return out;
}

const TextOp* TextAt(const CanvasPage& page, const std::string& text, int occurrence = 0) {
  for (const CanvasOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text && occurrence-- == 0) return t;
  return nullptr;
}

class HorizonPrintPage : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    horizon_.reset();
    horizon_.Name = "Horisont för byggnad";
    horizon_.Part(0)->Name = "Grund";
  }
  void AddPart(const std::string& name, Single from, Single to, Single top) {
    auto part = ShadingFactorData::New();
    part->Name = name;
    part->AngleLow = from;
    part->AngleHigh = to;
    part->TopAngleLow = top;
    part->TopAngleHigh = top + 5;
    part->OpacTopAngleLow = part->OpacTopAngleHigh = 1;
    part->OpacBottomAngleLow = part->OpacBottomAngleHigh = 0.5f;
    const Integer nr = horizon_.NrOfPart() + 1;
    horizon_.SetPart(nr, part);
    horizon_.SetNrOfPart(nr);
  }
  const CanvasPage& PrintedPage() {
    PrintHorizonPage(page_.window, horizon_, 0);
    printer_->EndDoc();
    EXPECT_EQ(printer_->Documents().size(), 1u);
    EXPECT_EQ(printer_->Documents().back().pages.size(), 1u);
    return printer_->Documents().back().pages.front();
  }
  static std::vector<PictureOp> Pictures(const CanvasPage& page) {
    std::vector<PictureOp> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) out.push_back(*p);
    return out;
  }

  ScopedLocaleSigns point_{defaultLocaleSigns()};
  ShadingFactor horizon_;
  test::TestHorizonWindow page_{kHorizontalShadingPrintForm, PrintFormShape()};
  ScriptedMessageBoxes boxes_;
};

TEST_F(HorizonPrintPage, EveryPartIsARowAtItsPlaceUnderTheFramedTitle) {
  AddPart("Träd", -30, 45.5f, 20);
  const CanvasPage& page = PrintedPage();
  // The horizon's name is the frame's title, once.
  const std::vector<std::string> texts = TextsOf(page);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Horisont för byggnad"), 1);
  // Header, rows 0 and 1, the diagram, the small diagram, ten results.
  const std::vector<PictureOp> pictures = Pictures(page);
  ASSERT_EQ(pictures.size(), 1u + 2u + 1u + 1u + 10u);
  struct Place {
    double xCm, yCm;
  };
  // 5 cm the header, 6 + 0.5 i the rows, 15 the diagram, 23 the small diagram, then Result 0,
  // 5, 1, 6, ... at 1.8 + 3.7 i cm, 23.8 and 26.3 cm.
  const Place places[] = {{1.6, 5},    {1.6, 6},    {1.6, 6.5},  {1.6, 15},   {1.6, 23},
                          {1.8, 23.8}, {1.8, 26.3}, {5.5, 23.8}, {5.5, 26.3}, {9.2, 23.8},
                          {9.2, 26.3}, {12.9, 23.8}, {12.9, 26.3}, {16.6, 23.8}, {16.6, 26.3}};
  // At the prepared scale, as the frame's cells.
  const double sx = popt().prints().Scale_X1;
  const double sy = popt().prints().Scale_Y1;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_NEAR(pictures[i].at.x, places[i].xCm * kHorizonPageTwipsPerCm * sx, 0.5) << i;
    EXPECT_NEAR(pictures[i].at.y, places[i].yCm * kHorizonPageTwipsPerCm * sy, 0.5) << i;
  }
  // The header's columns, and the rows' values under them: the stop side's angle and upper
  // angle stand under the stop group's "Vinkel" and "Högvinkel" as the start side's do.
  const CanvasPage& header = *pictures[0].picture->drawing;
  const CanvasPage& base = *pictures[1].picture->drawing;
  const CanvasPage& tree = *pictures[2].picture->drawing;
  EXPECT_EQ(TextsOf(header), (std::vector<std::string>{"Start", "Stopp", "Nr", "Namn", "Vinkel", "Högvinkel",
                                                        "HögTäthet", "LågVinkel", "LågTäthet", "Vinkel", "Högvinkel",
                                                        "HögTäthet", "LågVinkel", "LågTäthet"}));
  EXPECT_EQ(TextsOf(base), (std::vector<std::string>{"0", "Grund", "-180", " 0", " 1", " 0", " 1", " 180", " 0",
                                                      " 1", " 0", " 1"}));
  EXPECT_EQ(TextsOf(tree), (std::vector<std::string>{"1", "Träd", "-30", " 20", " 1", " 0", " 0.5", " 45.5", " 25",
                                                      " 1", " 0", " 0.5"}));
  ASSERT_NE(TextAt(header, "Vinkel", 1), nullptr);
  EXPECT_DOUBLE_EQ(TextAt(tree, " 45.5")->at.x, TextAt(header, "Vinkel", 1)->at.x);
  EXPECT_DOUBLE_EQ(TextAt(tree, " 25")->at.x, TextAt(header, "Högvinkel", 1)->at.x);
  EXPECT_DOUBLE_EQ(TextAt(tree, "-30")->at.x, TextAt(header, "Vinkel")->at.x);
  // The result pictures carry their winter and summer labels as DRAW_ wrote them: an open sky
  // gives 1.00.
  const std::vector<std::string> result0 = TextsOf(*pictures[5].picture->drawing);
  EXPECT_EQ(result0, (std::vector<std::string>{"1.00", "1.00"}));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(HorizonPrintPage, RowsAreNeverMovedToAnotherPage) {
  // The base part and 19 more: the rows of parts 18 and 19 stand at 15 and 15.5 cm, on the
  // diagram's place; nothing is moved to another page.
  for (int i = 1; i <= 19; ++i) AddPart("Del", static_cast<Single>(-170 + 10 * i), static_cast<Single>(-165 + 10 * i), 5);
  const std::vector<PictureOp> pictures = Pictures(PrintedPage());
  ASSERT_EQ(pictures.size(), 1u + 20u + 2u + 10u);
  const double sx = popt().prints().Scale_X1;
  const double sy = popt().prints().Scale_Y1;
  EXPECT_NEAR(pictures[19].at.y, 15.0 * kHorizonPageTwipsPerCm * sy, 0.5);  // row 18: 6 + 0.5 * 18
  EXPECT_NEAR(pictures[20].at.y, 15.5 * kHorizonPageTwipsPerCm * sy, 0.5);
  EXPECT_NEAR(pictures[21].at.y, 15.0 * kHorizonPageTwipsPerCm * sy, 0.5);  // the diagram
  EXPECT_NEAR(pictures[32].at.x, (1.8 + 3.7 * 4) * kHorizonPageTwipsPerCm * sx, 0.5);
  EXPECT_NEAR(pictures[32].at.y, 26.3 * kHorizonPageTwipsPerCm * sy, 0.5);
}

}  // namespace
}  // namespace qn7
