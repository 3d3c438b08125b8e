// The facade-parts window's work on the parts of a facade: list lines, the part under a point of
// the drawing, moving a part past its neighbour (and how the next drawing lays the parts out
// after it), adding parts up to the limit.
#include "model/envelope/facade_parts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

// A new facade drawn once: the layout puts its three 10 m x 10 m parts side by side at 0, 10
// and 20 m.
std::shared_ptr<W_Facade> LaidOutFacade() {
  auto f = W_Facade::New();
  RecordingCanvas big;
  RecordingCanvas small;
  f->DrawWall(big, small, 0);
  return f;
}

TEST(FacadeParts, ShortTypeNamesAndListLines) {
  const char* names[] = {"CAV", "VAV", "Vattenburen kyla", "Frånluft", "Självdrag", "Kylbafflar", "Luft/Luft"};
  for (Integer i = 0; i <= 6; ++i) EXPECT_EQ(ShortTypeName(i), names[i]) << i;
  EXPECT_EQ(ShortTypeName(-1), "");
  EXPECT_EQ(ShortTypeName(7), "");

  auto f = W_Facade::New();
  W_Element& part = *f->Element(0);
  // A new facade's part: type 1, used.
  EXPECT_EQ(FacadePartLine(part), "Element 1 VAV");
  part.Enabled = 0;
  part.ElemetType = 9;
  // No type name: two blanks stand between the name and the bracket.
  EXPECT_EQ(FacadePartLine(part), "Element 1  (Används ej!)");
}

TEST(FacadeParts, APointSelectsThePartStrictlyAroundIt) {
  auto f = LaidOutFacade();
  ASSERT_FLOAT_EQ(f->Element(1)->Left, 10.0f);
  ASSERT_FLOAT_EQ(f->Element(2)->Left, 20.0f);
  struct Case {
    double x, y;
    Integer part;
  } cases[] = {
      {5, 5, 0},     {15, 5, 1},   {29.9, 9.9, 2},
      {10, 5, -1},   // the edge between parts 0 and 1
      {5, 10, -1},   // the top edge
      {5, 0, -1},    // the bottom edge
      {35, 5, -1},   // right of every part
      {5, -1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FacadePartAt(*f, c.x, c.y), c.part) << c.x << ", " << c.y;
}

TEST(FacadeParts, MovingLeftTradesPlacesWithTheTouchingNeighbourAndTheNextLayoutKeepsTheOrder) {
  auto f = LaidOutFacade();
  // The middle part (10..20) meets the first (0..10): it takes left 0, the first follows at 0 + 10.
  ASSERT_TRUE(MovePartLeft(*f, 1));
  EXPECT_FLOAT_EQ(f->Element(1)->Left, 0.0f);
  EXPECT_FLOAT_EQ(f->Element(0)->Left, 10.0f);
  EXPECT_FLOAT_EQ(f->Element(2)->Left, 20.0f);
  RecordingCanvas big;
  RecordingCanvas small;
  f->DrawWall(big, small, 1);
  EXPECT_EQ(FacadePartAt(*f, 5, 5), 1);
  EXPECT_EQ(FacadePartAt(*f, 15, 5), 0);
  EXPECT_EQ(FacadePartAt(*f, 25, 5), 2);
}

TEST(FacadeParts, MovingRightTradesPlacesWithTheTouchingNeighbour) {
  auto f = LaidOutFacade();
  // The middle part (10..20) meets the last (20..30): the last takes left 10, the middle one
  // follows at 10 + 10.
  ASSERT_TRUE(MovePartRight(*f, 1));
  EXPECT_FLOAT_EQ(f->Element(2)->Left, 10.0f);
  EXPECT_FLOAT_EQ(f->Element(1)->Left, 20.0f);
  EXPECT_FLOAT_EQ(f->Element(0)->Left, 0.0f);
}

TEST(FacadeParts, WithoutATouchingNeighbourNothingMoves) {
  auto f = LaidOutFacade();
  // The leftmost part has nobody on its left, the rightmost nobody on its right.
  EXPECT_FALSE(MovePartLeft(*f, 0));
  EXPECT_FALSE(MovePartRight(*f, 2));
  // A gap of 0.2 m is more than the 0.1 m that counts as touching; 0.05 m still touches.
  f->Element(1)->Left = 10.2f;
  EXPECT_FALSE(MovePartLeft(*f, 1));
  f->Element(1)->Left = 10.05f;
  EXPECT_TRUE(MovePartLeft(*f, 1));
  EXPECT_FLOAT_EQ(f->Element(1)->Left, 0.0f);
  // 0 + 10 m width.
  EXPECT_FLOAT_EQ(f->Element(0)->Left, 10.0f);
  // No such part.
  EXPECT_FALSE(MovePartLeft(*f, 3));
  EXPECT_FALSE(MovePartRight(*f, -1));
}

TEST(FacadeParts, AddingMakesANewPartWithTheModelsDefaultsUpTo256) {
  auto f = W_Facade::New();
  ASSERT_TRUE(AddFacadePart(*f));
  ASSERT_EQ(f->ElementNrOf, 4);
  const W_Element& added = *f->Element(3);
  EXPECT_EQ(added.Name, "Element 4");
  EXPECT_FLOAT_EQ(added.Width, 6.44f);
  EXPECT_FLOAT_EQ(added.Height, 2.85f);
  EXPECT_FLOAT_EQ(added.Bottom, 0.2f);
  EXPECT_FLOAT_EQ(added.Left, 0.0f);
  EXPECT_FLOAT_EQ(added.Area, 18.354f);
  EXPECT_EQ(FacadePartLine(added), "Element 4 VAV");

  while (f->ElementNrOf < kFacadePartsMax) ASSERT_TRUE(AddFacadePart(*f));
  EXPECT_EQ(f->ElementNrOf, 256);
  EXPECT_FALSE(AddFacadePart(*f));
  EXPECT_EQ(f->ElementNrOf, 256);
  // The full facade is still drawn: every slot 0..255 is a part.
  for (Integer i = 0; i < 256; ++i) f->Element(i);
  RecordingCanvas big;
  RecordingCanvas small;
  EXPECT_NO_THROW(f->DrawWall(big, small, 255));
}

}  // namespace
}  // namespace qn7
