/*
 * Finds where two plan lines cross or overlap and cuts them there, with one function for each pair
 * of orientations. Crossing lines are split at the coordinates of their meeting point, while
 * overlapping ones are mostly cut at end points that already exist. A split alters the line in
 * place, so coordinates needed after the first cut are copied beforehand.
 */
#include "model/geometry/plan_line_functions.h"

#include <cmath>

#include "common/value_functions.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

// Within this distance of an end a crossing counts as that end, so no sliver is cut off.
constexpr double kNear = 0.05;

// A crossing computed from slopes is rounded to a step of 0.1 the way the program rounds to a step:
// formatted with one decimal and read back.
Single RoundToTenth(Single v) { return RoundToStep(v, 0.1f); }

bool Within(Single v, Single lower, Single upper) { return v >= lower && v <= upper; }
bool Strictly(Single lower, Single v, Single upper) { return lower < v && v < upper; }
bool Near(Single a, Single b) { return std::abs(static_cast<double>(a) - static_cast<double>(b)) <= kNear; }

// The lines a line has been cut into during one call: the line itself and the lines its splits
// created. A later split at a point of the original line must cut the one that now holds it,
// whichever way the line runs.
class CutLines {
 public:
  explicit CutLines(PlanLineAccess& line) { lines_[count_++] = &line; }

  // Splits the line whose extent holds (x, y) strictly (x only for a horizontal line) at an
  // existing point. True when a line was split.
  bool SplitAt(ShapeEditorAccess& editor, Integer point, Single x, Single y, bool testY) {
    // The pieces share the original extent, so the one that now holds the point is looked up. B
    // between 0 and 10 cut at 7 leaves 3 in the piece 0 to 7, which is the new line when B runs
    // downwards.
    for (int i = 0; i < count_; ++i) {
      PlanLineAccess& cut = *lines_[i];
      if (!Strictly(cut.Xmin(), x, cut.Xmax())) continue;
      if (testY && !Strictly(cut.Ymin(), y, cut.Ymax())) continue;
      const Integer created = cut.SplitMeInTwoLineP(point);
      if (created == 0) return false;
      if (count_ < kMax) lines_[count_++] = &editor.Streck(created);
      return true;
    }
    return false;
  }

 private:
  static constexpr int kMax = 4;
  PlanLineAccess* lines_[kMax] = {};
  int count_ = 0;
};

struct EndPoint {
  Integer number;
  Single x, y;
};

EndPoint First(const PlanLineAccess& l) { return {l.P1(), l.P1_X(), l.P1_Y()}; }
EndPoint Second(const PlanLineAccess& l) { return {l.P2(), l.P2_X(), l.P2_Y()}; }

// x change per unit of y of a sloped line.
Single XPerY(const PlanLineAccess& l) { return (l.P2_X() - l.P1_X()) / (l.P2_Y() - l.P1_Y()); }

}  // namespace

Integer LineSherPoints_SlopedSloped(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B) {
  if (A.Ymin() > B.Ymax() || !(A.Ymax() >= B.Ymin())) return 0;
  if (A.Xmin() > B.Xmax() || !(A.Xmax() >= B.Xmin())) return 0;
  const Single sA = XPerY(A);
  const Single sB = XPerY(B);

  // Near-equal slopes are dealt with here, before the division by sA - sB further down.
  if (static_cast<double>(std::abs(sA - sB)) < 0.01) {
    // Parallel: on one line when the offsets (both taken with B's slope) agree.
    const Single eA = A.P2_X() - sB * A.P2_Y();
    const Single eB = B.P2_X() - sB * B.P2_Y();
    if (static_cast<double>(std::abs(eA - eB)) >= 0.01) return 0;
    // All four ends are copied first: cutting B changes its second end, yet A must still be tested
    // against the original one.
    const EndPoint a2 = Second(A), a1 = First(A), b2 = Second(B), b1 = First(B);
    bool split = false;
    CutLines cutB(B);
    split |= cutB.SplitAt(editor, a2.number, a2.x, a2.y, true);
    split |= cutB.SplitAt(editor, a1.number, a1.x, a1.y, true);
    CutLines cutA(A);
    split |= cutA.SplitAt(editor, b2.number, b2.x, b2.y, true);
    split |= cutA.SplitAt(editor, b1.number, b1.x, b1.y, true);
    return split ? 1 : 0;
  }

  // Setting xA + sA * (y - yA) equal to xB + sB * (y - yB) gives y. For (0, 0)-(4, 4) and (0,
  // 4)-(4, 0) the slopes are 1 and -1, so y = (4 - 4 + 4 + 0) / 2 = 2 and then x = 1 * (2 - 4) + 4
  // = 2.
  const Single y = RoundToTenth((B.P2_X() - A.P2_X() + sA * A.P2_Y() - sB * B.P2_Y()) / (sA - sB));
  const Single x = RoundToTenth(sA * (y - A.P2_Y()) + A.P2_X());
  if (!Within(x, A.Xmin(), A.Xmax()) || !Within(x, B.Xmin(), B.Xmax())) return 0;
  const Integer newA = A.SplitMeInTwoLineXY(x, y);
  const Integer newB = B.SplitMeInTwoLineXY(x, y);
  // Once a split has failed and set Katastrof, the answer is 0 even if one line was cut.
  return editor.Katastrof() == 0 && (newA != 0 || newB != 0) ? 1 : 0;
}

Integer LineSherPoints_VerticalSloped(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B) {
  if (A.Ymin() > B.Ymax() || !(A.Ymax() >= B.Ymin())) return 0;
  const Single x = A.P1_X();
  if (!Within(x, B.Xmin(), B.Xmax())) return 0;
  // B must not be vertical, or this divides by zero. With B (0, 0)-(4, 2) and x = 3 the crossing
  // is at y = 1.5.
  const Single y = RoundToTenth(B.P1_Y() + (x - B.P1_X()) * (B.P2_Y() - B.P1_Y()) / (B.P2_X() - B.P1_X()));
  if (!Within(y, A.Ymin(), A.Ymax())) return 0;
  // Each line is judged by itself: where A ends on the middle of B, only B is cut.
  const bool splitA = !(Near(y, A.P1_Y()) || Near(y, A.P2_Y()));
  const bool splitB = !(Near(x, B.P1_X()) || Near(x, B.P2_X()));
  bool split = false;
  if (splitA) split |= A.SplitMeInTwoLineXY(x, y) != 0;
  if (splitB) split |= B.SplitMeInTwoLineXY(x, y) != 0;
  return split ? 1 : 0;
}

Integer LineSherPoints_HorizontalSloped(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B) {
  // A horizontal and a sloped line that share an end point meet nowhere else.
  if (A.P1() == B.P1() || A.P1() == B.P2() || A.P2() == B.P1() || A.P2() == B.P2()) return 0;
  if (static_cast<double>(std::abs(B.P2_Y() - B.P1_Y())) <= 0.00001) return 0;
  if (A.Xmin() > B.Xmax() || !(A.Xmax() >= B.Xmin())) return 0;
  const Single y = A.P1_Y();
  if (!Within(y, B.Ymin(), B.Ymax())) return 0;
  const Single x = RoundToTenth(B.P1_X() + (y - B.P1_Y()) * (B.P2_X() - B.P1_X()) / (B.P2_Y() - B.P1_Y()));
  if (!Within(x, A.Xmin(), A.Xmax())) return 0;
  const bool splitA = !(Near(x, A.P1_X()) || Near(x, A.P2_X()));
  const bool splitB = !(Near(y, B.P1_Y()) || Near(y, B.P2_Y()));
  bool split = false;
  if (splitA) split |= A.SplitMeInTwoLineXY(x, y) != 0;
  if (splitB) split |= B.SplitMeInTwoLineXY(x, y) != 0;
  return split ? 1 : 0;
}

Integer LineSherPoints_HorizontalVertical(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B) {
  const Single x = B.P1_X();
  const Single y = A.P1_Y();
  if (!Within(y, B.Ymin(), B.Ymax()) || !Within(x, A.Xmin(), A.Xmax())) return 0;
  const auto nearOwnEnd = [x, y](const PlanLineAccess& l) {
    const auto close = [](Single a, Single b) { return std::abs(static_cast<double>(a) - static_cast<double>(b)) < kNear; };
    return (close(x, l.P1_X()) && close(y, l.P1_Y())) || (close(x, l.P2_X()) && close(y, l.P2_Y()));
  };
  const bool splitA = !nearOwnEnd(A);
  const bool splitB = !nearOwnEnd(B);
  bool split = false;
  if (splitA) split |= A.SplitMeInTwoLineXY(x, y) != 0;
  if (splitB) split |= B.SplitMeInTwoLineXY(x, y) != 0;
  return split ? 1 : 0;
}

Integer LineSherPoints_HorizontalHorizontal(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B) {
  if (std::abs(static_cast<double>(A.P1_Y()) - static_cast<double>(B.P1_Y())) >= kNear) return 0;
  // L reaches further right; S is the other.
  const bool bFurther = B.Xmax() > A.Xmax();
  PlanLineAccess& L = bFurther ? B : A;
  PlanLineAccess& S = bFurther ? A : B;
  if (!(S.Xmax() > L.Xmin())) return 0;
  // Read before any cut, because L and S refer to lines that the splits change.
  const Integer sRight = S.XmaxP(), sLeft = S.XminP(), lLeft = L.XminP();
  const Single sRightX = S.Xmax(), sLeftX = S.Xmin(), lLeftX = L.Xmin();
  const Single y = S.P1_Y();
  bool split = false;
  CutLines cutL(L);
  // The y is not tested, since the two lines may differ slightly in height. L 0 to 10 with S 3 to
  // 7 is cut at 7 and then at 3; with L 4 to 10 and S 0 to 7, L is cut at 7 and S at 4.
  split |= cutL.SplitAt(editor, sRight, sRightX, y, false);
  if (sLeftX > lLeftX) {
    split |= cutL.SplitAt(editor, sLeft, sLeftX, y, false);
  } else if (sLeftX < lLeftX) {
    CutLines cutS(S);
    split |= cutS.SplitAt(editor, lLeft, lLeftX, y, false);
  }
  return split ? 1 : 0;
}

Integer LineSherPoints_VerticalVertical(ShapeEditorAccess& editor, PlanLineAccess& A, PlanLineAccess& B) {
  const auto close = [](Single a, Single b) { return std::abs(static_cast<double>(a) - static_cast<double>(b)) < kNear; };
  if (!close(A.P1_X(), B.P1_X())) return 0;
  if (close(A.Ymax(), B.Ymin()) || close(B.Ymax(), A.Ymin())) return 0;  // end to end
  if (close(A.P1_Y(), B.P1_Y()) || close(A.P2_Y(), B.P2_Y())) return 0;
  if (A.Ymax() < B.Ymin() || B.Ymax() < A.Ymin()) return 0;
  const Single x = A.P1_X();
  // Makes one cut per call, at the higher of the two lower ends and in the line that reaches below
  // it: A 0 to 6 with B 4 to 10 cuts A at 4.
  const Integer created = A.Ymin() > B.Ymin() ? B.SplitMeInTwoLineXY(x, A.Ymin()) : A.SplitMeInTwoLineXY(x, B.Ymin());
  return created != 0 ? 1 : 0;
}

}  // namespace qn7
