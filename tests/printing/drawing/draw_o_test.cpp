// The measures analysis' drawing surface: the same calls on a picture box and on paper, where y
// is mirrored between the bounds of the last ScaleIt and lines are four times as wide.
#include "printing/draw_o.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/printer.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

template <class Op>
std::vector<Op> OpsOf(const std::vector<CanvasOp>& ops) {
  std::vector<Op> found;
  for (const CanvasOp& op : ops)
    if (const auto* o = std::get_if<Op>(&op)) found.push_back(*o);
  return found;
}

class DrawSurfaceTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    paper.SetPrinter(&printer);
    screen.DrawArea = &box;
    screen.Draw = 1;
  }
  void TearDown() override {
    SetCurrentPrinter(nullptr);
    test::StateTest::TearDown();
  }
  RecordingPrinter printer;
  RecordingCanvas box{9000, 6000};
  DrawO paper;
  DrawO screen;
};

TEST_F(DrawSurfaceTest, PaperMirrorsYBetweenTheScaleBoundsWhicheverWayTheyAreGiven) {
  for (const auto& [y1, y2] : {std::pair{40.0, -5.0}, std::pair{-5.0, 40.0}}) {
    paper.ScaleIt(-10, y1, 60, y2);
    EXPECT_EQ(paper.MaxY, -5.0f);
    EXPECT_EQ(paper.MinY, 40.0f);
    // Corners (-11, 39) and (61, -4): one unit of margin inside the larger and smaller y.
    EXPECT_DOUBLE_EQ(printer.ScaleLeft(), -11);
    EXPECT_DOUBLE_EQ(printer.ScaleTop(), 39);
    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 72);
    EXPECT_DOUBLE_EQ(printer.ScaleHeight(), -43);
  }
  paper.SetCurrentY(40);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), -5);  // -5 + 40 - 40
  // Before any ScaleIt both bounds are 0, so y becomes -y.
  DrawO fresh;
  EXPECT_EQ(fresh.Invers(7), -7.0f);

  // A line from y 0 to 40 lands where a line from 35 to -5 would on the same scale.
  RecordingPrinter reference;
  reference.Scale(-11, 39, 61, -4);
  reference.Line(0, 35, 10, -5, kColourBlack);
  paper.LineIt(0, 0, 10, 40);
  const auto lines = OpsOf<LineOp>(printer.CurrentPage().ops);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], OpsOf<LineOp>(reference.CurrentPage().ops).at(0));
}

TEST_F(DrawSurfaceTest, PositionsAndWidthsFollowTheKindOfSurface) {
  screen.SetCurrentX(250);
  screen.SetCurrentX(-10000);  // ignored on screen
  EXPECT_DOUBLE_EQ(box.CurrentX(), 250);
  screen.SetCurrentX(-9999);
  EXPECT_DOUBLE_EQ(box.CurrentX(), -9999);
  paper.SetCurrentX(-10000);  // set on paper
  EXPECT_DOUBLE_EQ(printer.CurrentX(), -10000);

  screen.SetDrawWidth(3);
  EXPECT_EQ(box.DrawWidth(), 3);
  paper.SetDrawWidth(3);
  EXPECT_EQ(printer.DrawWidth(), 12);
  EXPECT_EQ(test::ErrorNumberOf([&] { paper.SetDrawWidth(8192); }), 6);  // 32768 leaves 16 bits
  EXPECT_EQ(printer.DrawWidth(), 12);

  DrawO bare;
  EXPECT_EQ(test::ErrorNumberOf([&] { (void)bare.Font(); }), 91);
  paper.DrawArea = &box;
  EXPECT_EQ(&paper.Font(), &box.Font());  // the picture box's font on paper too
}

TEST_F(DrawSurfaceTest, LineAndCircleFormsAreExactAndCaseSensitive) {
  screen.ScaleIt(0, 100, 100, 0);
  for (const char* form : {"", "b", "X"}) screen.LineIt(10, 10, 20, 20, 0xFF, form);
  screen.LineIt(10, 10, 20, 20, 0xFF, "B");
  screen.LineIt(10, 10, 20, 20, 0xFF, "BF");
  for (const char* form : {"b", "X"}) screen.CircleIt(50, 50, 5, 0xFF00, form);
  screen.CircleIt(50, 50, 5, 0xFF00, "");
  screen.CircleIt(50, 50, 5, 0xFF00, "B");
  screen.CircleIt(50, 50, 5, 0x123456, "BF");
  const auto& ops = box.Ops();
  EXPECT_EQ(OpsOf<LineOp>(ops).size(), 3u);
  const auto boxes = OpsOf<RectOp>(ops);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].brush.style, fill_style::Transparent);
  EXPECT_EQ(boxes[1].brush.style, fill_style::Solid);
  EXPECT_EQ(boxes[1].brush.colour, 0xFF);
  const auto circles = OpsOf<EllipseOp>(ops);
  ASSERT_EQ(circles.size(), 3u);  // "b" and "X" draw nothing
  EXPECT_EQ(circles[0].brush.style, fill_style::Transparent);
  EXPECT_EQ(circles[2].brush.style, fill_style::Solid);
  EXPECT_EQ(circles[2].brush.colour, 0x123456);
  EXPECT_EQ(box.FillStyle(), fill_style::Transparent);
  EXPECT_EQ(box.FillColor(), 0x123456);
}

TEST_F(DrawSurfaceTest, TextsMeasureWholeAndPositiveAndStandOnABox) {
  screen.ScaleIt(0, 100, 100, 0);  // y grows upwards: the canvas measures heights negative
  ASSERT_LT(box.TextHeight("Kr"), 0);
  EXPECT_GT(screen.TextHeight("Kr"), 0);
  EXPECT_EQ(screen.TextHeight("Kr"), static_cast<Long>(std::lround(-box.TextHeight("Kr"))));

  screen.myBackColor = 0x123456;
  screen.SetCurrentX(10);
  screen.SetCurrentY(80);
  screen.PrintItW("Besparing");
  EXPECT_EQ(screen.myBackColor, kColourWhite);
  const auto boxes = OpsOf<RectOp>(box.Ops());
  const auto texts = OpsOf<TextOp>(box.Ops());
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(boxes[0].brush.colour, kColourWhite);
  // The box begins where the text does.
  EXPECT_DOUBLE_EQ(boxes[0].rect.left, texts[0].at.x);
  EXPECT_DOUBLE_EQ(boxes[0].rect.top, texts[0].at.y);

  screen.PrintIt("röd", 0xFF);
  EXPECT_EQ(box.ForeColor(), 0xFF);
}

}  // namespace
}  // namespace qn7
