/*
 * Handles a line of the plan drawing, held as two point numbers into the plan's point table.
 * Set_myPrimValues copies the end coordinates and derives extents, centre and length from them;
 * the interpolation, projection and inside tests read these copies, so it has to run again after
 * an end or its point changes. Points in turn list the lines that use them, and adding or
 * splitting a line keeps both directions in step. LineSherPoints classifies two lines by LineStyle
 * and hands them to the routine for that pair of styles.
 */
#include "model/geometry/line_class.h"

#include <cmath>
#include <string>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/plan_access.h"
#include "model/geometry/plan_line_functions.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

constexpr Single kTiny = 0.00001f;
constexpr Single kHuge = 1e35f;

void CheckFasad(Long f) {
  if (f < 1 || f > 4) Raise(Err::SubscriptOutOfRange);
}
void CheckHeight(Long h) {
  if (h < 1 || h > LineClass::kMaxHeight) Raise(Err::SubscriptOutOfRange);
}
std::size_t ExposedIndex(Long f, Long h) {
  CheckFasad(f);
  CheckHeight(h);
  // Four facades lie side by side for one height: facade 3 at height 2 gives 2 + 4 = 6.
  return static_cast<std::size_t>(f - 1) + static_cast<std::size_t>(h - 1) * 4;
}

}  // namespace

LineClass::LineClass(PlanModel* plan) : plan_(plan) {}

PlanModel& LineClass::Plan() const { return plan_ != nullptr ? *plan_ : Graph_Menu(); }

Single LineClass::ExposedArea(Long Fasad, Long HeightLevel) const {
  const std::size_t k = ExposedIndex(Fasad, HeightLevel);
  // The table stays empty until the first write, and until then an area reads as 0.
  return k < exposedArea_.size() ? exposedArea_[k] : 0.0f;
}

void LineClass::ExposedArea(Long Fasad, Long HeightLevel, Single value) {
  const std::size_t k = ExposedIndex(Fasad, HeightLevel);
  if (exposedArea_.empty()) exposedArea_.assign(4 * static_cast<std::size_t>(kMaxHeight), 0.0f);
  exposedArea_[k] = value;
}

Single LineClass::P1_X() const { return Plan().Punkt(P1).x; }
Single LineClass::P1_Y() const { return Plan().Punkt(P1).Y; }
Single LineClass::P2_X() const { return Plan().Punkt(P2).x; }
Single LineClass::P2_Y() const { return Plan().Punkt(P2).Y; }

Single LineClass::Xv(Single Yin) const {
  if (Yin >= Ymax) return Xmax;
  if (Yin <= Ymin) return Xmin;
  if (std::fabs(Ymax - Ymin) < 0.01f) return Xmax;
  // The ends are picked by their Y, not by their X, so falling lines come out right too. From (0,
  // 4) to (8, 0) with Yin 1: x0 is 8, x1 is 0, and the result is 8 - 8 * 1 / 4 = 6.
  const Single x0 = Plan().Punkt(YminP).x;
  const Single x1 = Plan().Punkt(YmaxP).x;
  return x0 + (x1 - x0) * (Yin - Ymin) / (Ymax - Ymin);
}

Single LineClass::Yv(Single X) const {
  if (X >= Xmax) return Ymax;
  if (X <= Xmin) return Ymin;
  if (std::fabs(Xmax - Xmin) < 0.01f) return Ymax;
  const Single y0 = Plan().Punkt(XminP).Y;
  const Single y1 = Plan().Punkt(XmaxP).Y;
  return y0 + (y1 - y0) * (X - Xmin) / (Xmax - Xmin);
}

std::optional<Single> LineClass::Vinkelfak(Integer Direction, Integer /*HeightLevel*/) const {
  Single projection = 0;
  switch (Direction) {
    case 1:
    case 3:
      projection = static_cast<Single>(std::fabs(Xp1 - Xp2));
      break;
    case 2:
    case 4:
      projection = static_cast<Single>(std::fabs(Yp1 - Yp2));
      break;
    default:
      return std::nullopt;
  }
  // A line seen end-on has no projection, and 1 avoids dividing by zero. A line from (0, 0) to (4,
  // 3) has length 5 and gives 5 / 4 = 1.25 for directions 1 and 3, and 5 / 3 for 2 and 4.
  if (projection == 0) return 1.0f;
  return Length / projection;
}

bool LineClass::SameAsLineNr(Integer TestLineNr) const {
  const LineClass& other = Plan().Streck(TestLineNr);
  return SameAsP(other.P1, other.P2);
}

Integer LineClass::MyBodyNr() const { return Plan().Fasade(owner_).Owner; }

bool LineClass::InsideCubeNr(Integer body) const { return InsideCube(Plan().Document().Cube(body)); }

bool LineClass::InsideCube(const CubeClass& body) const {
  if (body.MyNr == MyBodyNr()) return false;
  // Only the midpoint is tested, so the answer holds for the whole line only if it does not cross
  // the body's outline.
  return body.InSideMe(Xcenter, Ycenter);
}

Integer LineClass::AddNewLine(Integer owner, Integer p1, Integer p2) {
  if (p1 == p2) return 0;
  PlanModel& plan = Plan();
  if (plan.StreckNr >= PlanModel::kTableHigh) Raise(Err::SubscriptOutOfRange);
  // The new line is built in the plan's table; this object only supplies the plan and is not
  // changed itself.
  ++plan.StreckNr;
  const Integer n = plan.StreckNr;
  LineClass& line = plan.Streck(n);
  line.Owner(owner);
  line.P1 = p1;
  plan.Punkt(p1).AddLineOwner(n);
  line.P2 = p2;
  plan.Punkt(p2).AddLineOwner(n);
  // Comes last, as it reads both point numbers set above.
  line.Set_myPrimValues();
  return n;
}

Integer LineClass::SplitMeInTwoLineXY(Single X, Single Yv) {
  PlanModel& plan = Plan();
  const Integer p = plan.Punkt(0).AddNewLinePunkt(MyNr, X, Yv);
  // No split is made when the plan's Katastrof is set after the point was requested.
  if (plan.Katastrof == 0) SplitMeInTwoLinePost(p);
  return 0;
}

Integer LineClass::SplitMeInTwoLineP(Integer point) {
  // The point must list this line as a user before the split, because SplitMeInTwoLinePost
  // registers only the other changes.
  Plan().Punkt(point).AddLineOwner(MyNr);
  SplitMeInTwoLinePost(point);
  return 0;
}

Integer LineClass::SplitMeInTwoLinePost(Integer point) {
  if (point == P1 || point == P2) return 0;
  PlanModel& plan = Plan();
  // The old end is kept because P2 is overwritten below. A line from point 2 to 7 split at 9
  // becomes 2 to 9, and the added line runs from 9 to 7 with the same owner. Point 7 then drops
  // this line from its list.
  const Integer oldP2 = P2;
  plan.AddStreck(owner_, point, oldP2);
  plan.Punkt(oldP2).RemoveLineOwner(MyNr);
  P2 = point;
  Set_myPrimValues();
  return 0;
}

Integer LineClass::LineSherPoints(LineClass& TheOtherLine) {
  // Lines that already share an end point need no further work here.
  if (P1 == TheOtherLine.P1 || P1 == TheOtherLine.P2 || P2 == TheOtherLine.P1 || P2 == TheOtherLine.P2) return 0;
  const Integer s = LineStyle();
  const Integer t = TheOtherLine.LineStyle();
  PlanEditorAdapter editor(Plan());
  PlanLineAdapter me(*this);
  PlanLineAdapter other(TheOtherLine);
  if (s == 0 || s == 1) {
    switch (t) {
      // The mixed routines exist for one order of styles only, vertical before sloped and
      // horizontal before both, so the two lines change places where needed. A sloped line against
      // a vertical one passes the other line first.
      case 0:
        return s == 0 ? LineSherPoints_SlopedSloped(editor, me, other) : LineSherPoints_VerticalSloped(editor, me, other);
      case 1:
        return s == 0 ? LineSherPoints_VerticalSloped(editor, other, me)
                      : LineSherPoints_VerticalVertical(editor, other, me);
      case 2:
        return s == 0 ? LineSherPoints_HorizontalSloped(editor, other, me)
                      : LineSherPoints_HorizontalVertical(editor, other, me);
      default:
        MsgBox("Unhandebly error in LineSherPoints TheOtherLine.Linestyle=" + std::to_string(t), vbOKOnly);
        return 0;
    }
  }
  if (s == 2) {
    switch (t) {
      case 0: return LineSherPoints_HorizontalSloped(editor, me, other);
      case 1: return LineSherPoints_HorizontalVertical(editor, me, other);
      case 2: return LineSherPoints_HorizontalHorizontal(editor, other, me);
      default:
        MsgBox("Unhandebly error in LineSherPoints " + std::to_string(TheOtherLine.MyNr) +
                   ".Linestyle=" + std::to_string(t),
               vbOKOnly);
        return 0;
    }
  }
  MsgBox("Unhandebly error in LineSherPoints Me.Linestyle=" + std::to_string(s), vbOKOnly);
  return 0;
}


Integer LineClass::LineStyle() const {
  const Single dx = std::fabs(P1_X() - P2_X());
  const Single dy = std::fabs(P1_Y() - P2_Y());
  const bool zeroX = dx < kTiny;
  const bool zeroY = dy < kTiny;
  // Uses the points' current coordinates, not the copies in this line, so two different points at
  // the same place are caught here as well.
  if (zeroX && zeroY) {
    MsgBox("It seems that Line(" + std::to_string(MyNr) + ") is a point (Warning)", vbOKOnly);
    return -99;
  }
  // Plain results are 0 sloped, 1 vertical and 2 horizontal; a line from (0, 0) to (0, 5) gives 1.
  // The other numbers mark a huge extent or a point, and LineSherPoints answers those with a
  // message and 0.
  if (zeroX) return dy > kHuge ? 3 : 1;
  if (zeroY) return dx > kHuge ? 4 : 2;
  // Must precede the two single tests, or a line huge both ways would end as 10.
  if (dx > kHuge && dy > kHuge) return 12;
  if (dx > kHuge) return 10;
  if (dy > kHuge) return 11;
  return 0;
}

void LineClass::Set_myPrimValues() {
  PlanModel& plan = Plan();
  // Compares point numbers, not coordinates. The degenerate line still gets a full set of values,
  // with length 0 and the same point as all four extremes.
  if (P1 == P2) {
    MsgBox("This line is a point! (Light Error)", vbOKOnly);
    const PointClass& p = plan.Punkt(P1);
    Xp1 = Xp2 = p.x;
    Yp1 = Yp2 = p.Y;
    Length = 0;
    Xmax = Xmin = Xcenter = p.x;
    Ymax = Ymin = Ycenter = p.Y;
    XmaxP = YmaxP = XminP = YminP = P1;
    return;
  }
  const PointClass& a = plan.Punkt(P1);
  const PointClass& b = plan.Punkt(P2);
  Xp1 = a.x;
  Yp1 = a.Y;
  Xp2 = b.x;
  Yp2 = b.Y;
  // On a tie P1 counts as the maximum and P2 as the minimum, so the two extremes never name the
  // same point. A vertical line from (3, 0) to (3, 5) gets XmaxP = P1 and XminP = P2, but YmaxP =
  // P2 and YminP = P1.
  if (Xp1 >= Xp2) {
    Xmax = static_cast<Single>(Xp1);
    XmaxP = P1;
    Xmin = static_cast<Single>(Xp2);
    XminP = P2;
  } else {
    Xmax = static_cast<Single>(Xp2);
    XmaxP = P2;
    Xmin = static_cast<Single>(Xp1);
    XminP = P1;
  }
  if (Yp1 >= Yp2) {
    Ymax = static_cast<Single>(Yp1);
    YmaxP = P1;
    Ymin = static_cast<Single>(Yp2);
    YminP = P2;
  } else {
    Ymax = static_cast<Single>(Yp2);
    YmaxP = P2;
    Ymin = static_cast<Single>(Yp1);
    YminP = P1;
  }
  Xcenter = static_cast<Single>((Xp2 + Xp1) / 2);
  Ycenter = static_cast<Single>((Yp2 + Yp1) / 2);
  Length = static_cast<Single>(std::sqrt((Yp2 - Yp1) * (Yp2 - Yp1) + (Xp2 - Xp1) * (Xp2 - Xp1)));
}

}  // namespace qn7
