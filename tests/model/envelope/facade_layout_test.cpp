// Laying out a facade's elements (and the facade set's facades) and drawing them on the two
// pictures of the wall dialog.
#include "model/envelope/facade_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "platform/canvas.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

struct Box {
  Single left, bottom, width, height;
};

// A facade holding exactly these elements.
std::shared_ptr<W_Facade> FacadeOf(const std::vector<Box>& boxes) {
  auto f = W_Facade::New();
  f->ElementNrOf = static_cast<Integer>(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    auto e = f->Element(static_cast<Integer>(i));
    e->Left = boxes[i].left;
    e->Bottom = boxes[i].bottom;
    e->Width = boxes[i].width;
    e->Height = boxes[i].height;
  }
  return f;
}

std::vector<Single> LeftsOf(W_Facade& f) {
  std::vector<Single> lefts;
  for (Integer i = 0; i < f.ElementNrOf; ++i) lefts.push_back(f.Element(i)->Left);
  return lefts;
}

void ExpectExtent(const W_Facade& f, Single minX, Single maxX, Single minY, Single maxY) {
  EXPECT_EQ(f.MinX, minX);
  EXPECT_EQ(f.MaxX, maxX);
  EXPECT_EQ(f.MinY, minY);
  EXPECT_EQ(f.MaxY, maxY);
}

TEST(FacadeLayout, TheCreationElementsArePlacedSideBySide) {
  auto f = W_Facade::New();
  f->Calc_MaxMin();
  EXPECT_EQ(LeftsOf(*f), (std::vector<Single>{0.0f, 10.0f, 20.0f}));
  ExpectExtent(*f, 0.0f, 30.0f, 0.0f, 10.0f);
}

struct StackCase {
  const char* what;
  std::vector<Box> boxes;
  std::vector<Single> lefts;
  Single minX, maxX, minY, maxY;
};

TEST(FacadeLayout, AnItemClearAboveOrBelowThePreviousJoinsItsColumn) {
  const Box a{0.0f, 0.0f, 4.0f, 2.0f};
  const std::vector<StackCase> cases{
      {"B clear above A", {a, {1.0f, 3.0f, 2.0f, 1.0f}}, {0.0f, 0.0f}, 0.0f, 4.0f, 0.0f, 4.0f},
      {"B touching A's top", {a, {1.0f, 2.0f, 2.0f, 1.0f}}, {0.0f, 0.0f}, 0.0f, 4.0f, 0.0f, 3.0f},
      {"B overlapping A", {a, {1.0f, 1.9f, 2.0f, 1.0f}}, {0.0f, 4.0f}, 0.0f, 6.0f, 0.0f, 1.9f + 1.0f},
      {"B below A", {{0.0f, 3.0f, 4.0f, 2.0f}, {1.0f, 0.0f, 2.0f, 1.0f}}, {0.0f, 0.0f}, 0.0f, 4.0f, 0.0f, 5.0f},
      // C lies clear below B, the item placed just before it, though it overlaps A.
      {"C under B", {a, {1.0f, 3.0f, 2.0f, 1.0f}, {2.0f, 0.5f, 1.0f, 1.0f}}, {0.0f, 0.0f, 0.0f}, 0.0f, 4.0f,
       0.0f, 4.0f},
      {"equal Lefts in index order", {{5.0f, 0.0f, 1.0f, 1.0f}, {5.0f, 0.0f, 2.0f, 1.0f}, {5.0f, 0.0f, 3.0f, 1.0f}},
       {0.0f, 1.0f, 3.0f}, 0.0f, 6.0f, 0.0f, 1.0f},
      {"smaller Left first", {{8.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 0.0f, 2.0f, 1.0f}}, {2.0f, 0.0f}, 0.0f, 3.0f, 0.0f,
       1.0f},
  };
  for (const StackCase& c : cases) {
    auto f = FacadeOf(c.boxes);
    f->Calc_MaxMin();
    EXPECT_EQ(LeftsOf(*f), c.lefts) << c.what;
    ExpectExtent(*f, c.minX, c.maxX, c.minY, c.maxY);
  }
}

TEST(FacadeLayout, TheColumnWidthIsTheWiderOfTheLastTwoItems) {
  // A, B stacked, C stacked under B: the next item D starts at 2 (max of C's and B's widths),
  // over A's right edge at 4.
  auto f = FacadeOf({{0.0f, 0.0f, 4.0f, 2.0f}, {1.0f, 3.0f, 2.0f, 1.0f}, {2.0f, 0.5f, 1.0f, 1.0f},
                     {3.0f, 0.0f, 1.0f, 1.0f}});
  f->Calc_MaxMin();
  // D overlaps C vertically, so it goes to the running position 2.
  EXPECT_EQ(f->Element(3)->Left, 2.0f);
  ExpectExtent(*f, 0.0f, 4.0f, 0.0f, 4.0f);
}

TEST(FacadeLayout, NoItemsOrAMissingItemChangesNothing) {
  auto f = FacadeOf({{3.0f, 0.0f, 1.0f, 1.0f}, {5.0f, 0.0f, 1.0f, 1.0f}});
  f->MinX = 42.0f;
  f->ElementNrOf = 0;
  EXPECT_EQ(ErrorNumberOf([&] { f->Calc_MaxMin(); }), 9);
  f->ElementNrOf = 3;
  f->SetElement(2, nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { f->Calc_MaxMin(); }), 91);
  EXPECT_EQ(f->Element(0)->Left, 3.0f);
  EXPECT_EQ(f->Element(1)->Left, 5.0f);
  EXPECT_EQ(f->MinX, 42.0f);
}

// ---- Drawing ----------------------------------------------------------------------------------

// The canvas is 100 twips per metre once scaled to the facade with its 0.1 m margin.
class FacadeLayoutDrawing : public ::testing::Test {
 protected:
  static CanvasRect Rect(double left, double top, double right, double bottom) {
    return CanvasRect{left, top, right, bottom};
  }

  static void ExpectRect(const CanvasOp& op, const CanvasRect& rect, Long penColour, Long brushColour,
                         Integer brushStyle, const std::string& what) {
    const RectOp* r = std::get_if<RectOp>(&op);
    ASSERT_NE(r, nullptr) << what << ": " << Dump(op);
    EXPECT_NEAR(r->rect.left, rect.left, 1e-6) << what;
    EXPECT_NEAR(r->rect.top, rect.top, 1e-6) << what;
    EXPECT_NEAR(r->rect.right, rect.right, 1e-6) << what;
    EXPECT_NEAR(r->rect.bottom, rect.bottom, 1e-6) << what;
    EXPECT_EQ(r->pen.colour, penColour) << what;
    EXPECT_EQ(r->brush.style, brushStyle) << what;
    if (brushStyle == fill_style::Solid) {
      EXPECT_EQ(r->brush.colour, brushColour) << what;
    }
  }

  // Filled box then black outline.
  static void ExpectItem(const std::vector<CanvasOp>& ops, std::size_t at, const CanvasRect& rect, Long fill,
                         const std::string& what) {
    ASSERT_GT(ops.size(), at + 1) << what;
    ExpectRect(ops[at], rect, fill, fill, fill_style::Solid, what + " fill");
    ExpectRect(ops[at + 1], rect, 0, 0, fill_style::Transparent, what + " outline");
  }
};

TEST_F(FacadeLayoutDrawing, BothPicturesShowTheLaidOutElementsTheChosenOneInRed) {
  auto f = W_Facade::New();
  RecordingCanvas large(3020, 1020);
  RecordingCanvas small(3020, 1020);
  large.Line(0, 0, 100, 100);  // an earlier drawing is cleared
  f->DrawWall(large, small, 1);

  EXPECT_NEAR(large.ScaleLeft(), -0.1, 1e-9);
  EXPECT_NEAR(large.ScaleTop(), 10.1, 1e-9);
  EXPECT_NEAR(large.ScaleLeft() + large.ScaleWidth(), 30.1, 1e-9);
  EXPECT_NEAR(large.ScaleTop() + large.ScaleHeight(), -0.1, 1e-9);
  EXPECT_EQ(large.ScaleMode(), scale_mode::User);

  const auto& ops = large.Ops();
  ASSERT_EQ(ops.size(), 8u) << Dump(large.Page());
  ExpectItem(ops, 0, Rect(10, 10, 1010, 1010), 65535, "element 1");
  ExpectItem(ops, 2, Rect(1010, 10, 2010, 1010), 65535, "element 2");
  ExpectItem(ops, 4, Rect(2010, 10, 3010, 1010), 65535, "element 3");
  ExpectItem(ops, 6, Rect(1010, 10, 2010, 1010), 255, "chosen element 2");
  EXPECT_EQ(large.Page(), small.Page()) << DescribeDifference(large.Page(), small.Page());
  EXPECT_EQ(f->Element(2)->Left, 20.0f);
}

TEST_F(FacadeLayoutDrawing, NoHighlightOutsideTheElements) {
  for (Integer selected : {Integer{-1}, Integer{3}}) {
    auto f = W_Facade::New();
    RecordingCanvas a(3020, 1020);
    RecordingCanvas b(3020, 1020);
    f->DrawWall(a, b, selected);
    EXPECT_EQ(a.Ops().size(), 6u) << selected;
  }
  auto f = W_Facade::New();
  RecordingCanvas a(3020, 1020);
  RecordingCanvas b(3020, 1020);
  f->DrawWall(a, b, 0);
  ASSERT_EQ(a.Ops().size(), 8u);
  ExpectItem(a.Ops(), 6, Rect(10, 10, 1010, 1010), 255, "chosen element 1");
}

TEST_F(FacadeLayoutDrawing, AStackedElementIsDrawnAboveItsColumn) {
  // 4 m by 2 m with a 2 m by 1 m element above it: extent 0..4 by 0..4, canvas 420 by 420 twips.
  auto f = FacadeOf({{0.0f, 0.0f, 4.0f, 2.0f}, {1.0f, 3.0f, 2.0f, 1.0f}});
  RecordingCanvas a(420, 420);
  RecordingCanvas b(420, 420);
  f->DrawWall(a, b, -1);
  ASSERT_EQ(a.Ops().size(), 4u);
  ExpectItem(a.Ops(), 0, Rect(10, 210, 410, 410), 65535, "lower");
  ExpectItem(a.Ops(), 2, Rect(10, 10, 210, 110), 65535, "upper");
}

TEST_F(FacadeLayoutDrawing, AFailedLayoutLeavesThePicturesAlone) {
  auto f = W_Facade::New();
  f->ElementNrOf = 0;
  RecordingCanvas a(100, 100);
  RecordingCanvas b(100, 100);
  a.Line(0, 0, 10, 10);
  EXPECT_EQ(ErrorNumberOf([&] { f->DrawWall(a, b, 0); }), 9);
  EXPECT_EQ(a.Ops().size(), 1u);
  EXPECT_EQ(a.ScaleMode(), scale_mode::Twips);
}

}  // namespace
}  // namespace qn7
