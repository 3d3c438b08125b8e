// A plan line's neighbours within its own body, and the classification of a line of one body that
// coincides with a line of another: a wall between two bodies that only touch (hidden from the
// outside), a place where the bodies overlap, or outlines that run together further on.
#include <memory>

#include "model/geometry/cube_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

namespace {

// The shared reference of line n of the plan (created when the entry is empty; entry -1 stands
// for "no line").
std::shared_ptr<LineClass> LineRefOf(PlanModel& plan, Integer n) {
  plan.Streck(n);
  return plan.StreckSlot(n);
}

bool EndsAt(const LineClass& line, Integer point) { return line.P1 == point || line.P2 == point; }

// The highest-numbered line of `line`'s body, other than `line`, that ends in `point`; -1 when
// there is none.
Integer NextInBody(PlanModel& plan, const LineClass& line, Integer point) {
  const Integer body = line.MyBodyNr();
  const Integer count = plan.StreckNr;
  Integer result = -1;
  for (Integer n = 1; n <= count; ++n) {
    if (n == line.MyNr) continue;
    const LineClass& candidate = plan.Streck(n);
    if (candidate.MyBodyNr() == body && EndsAt(candidate, point)) result = n;
  }
  return result;
}

}  // namespace

Integer LineClass::HaveAPoint(Integer point) const {
  if (point == P1) return P2;
  if (point == P2) return P1;
  return 0;
}

bool LineClass::ConnectionLineP(Integer Pa, Integer Pb) const {
  return Pa == P1 || Pa == P2 || Pb == P1 || Pb == P2;
}

bool LineClass::ConnectionLine(Integer TestLineNr) const {
  const LineClass& other = Plan().Streck(TestLineNr);
  return ConnectionLineP(other.P1, other.P2);
}

Integer LineClass::ConnectLine(Integer NotThisLine) const {
  PlanModel& plan = Plan();
  Integer result = -1;
  const Integer body = MyBodyNr();
  const Integer count = plan.StreckNr;
  for (Integer n = 1; n <= count; ++n) {
    if (n == NotThisLine || n == MyNr) continue;
    if (plan.Streck(n).MyBodyNr() == body && ConnectionLine(n)) result = n;
  }
  return result;
}

void LineClass::SetAllConnections(LineClass& TheOtherLine, std::shared_ptr<LineClass>& MyConP1,
                                  std::shared_ptr<LineClass>& MyConP2, std::shared_ptr<LineClass>& OtConP1,
                                  std::shared_ptr<LineClass>& OtConP2) {
  PlanModel& plan = Plan();
  // Line 0 is the editor's scratch line: passing it excludes nothing else.
  std::shared_ptr<LineClass> A = LineRefOf(plan, ConnectLine(0));
  std::shared_ptr<LineClass> B = LineRefOf(plan, ConnectLine(A->MyNr));
  if (A->HaveAPoint(P1) < 1) {
    MyConP2 = A;
    MyConP1 = B;
  } else {
    MyConP1 = A;
    MyConP2 = B;
  }

  PlanModel& otherPlan = TheOtherLine.Plan();
  std::shared_ptr<LineClass> A2 = LineRefOf(otherPlan, TheOtherLine.ConnectLine(0));
  std::shared_ptr<LineClass> B2 = LineRefOf(otherPlan, TheOtherLine.ConnectLine(A2->MyNr));
  // Tested against this line's first end, so that OtConP1 is the other body's neighbour at the
  // same point as MyConP1.
  if (A2->HaveAPoint(P1) == 0) {
    OtConP2 = A2;
    OtConP1 = B2;
  } else {
    OtConP1 = A2;
    OtConP2 = B2;
  }
}

Integer LineClass::SetAllConnectionsOnaLine(ConnectionArray& MyConlineP1, ConnectionArray&, ConnectionArray& OtherConlineP1,
                                            ConnectionArray&, Integer point) {
  PlanModel& plan = Plan();
  // Walk along both outlines from `point` while their lines coincide; the result is the step at
  // which they part (slot n of the arrays holds the lines of step n). The walk also ends when it
  // comes back to `point`, when an outline has no further line, or when the slots run out.
  Integer n = 1;
  Integer p = point;
  for (;;) {
    const std::shared_ptr<LineClass>& mine = MyConlineP1[static_cast<std::size_t>(n)];
    const std::shared_ptr<LineClass>& theirs = OtherConlineP1[static_cast<std::size_t>(n)];
    if (!mine || !theirs || !mine->SameAs(*theirs)) return n;
    const Integer q = mine->HaveAPoint(p);
    if (q == 0 || q == point) return n;
    if (static_cast<std::size_t>(n) + 1 >= kConnectionSlots) return n;
    const Integer nextMine = NextInBody(plan, *mine, q);
    const Integer nextTheirs = NextInBody(plan, *theirs, q);
    if (nextMine < 1 || nextTheirs < 1) return n;
    ++n;
    MyConlineP1[static_cast<std::size_t>(n)] = LineRefOf(plan, nextMine);
    OtherConlineP1[static_cast<std::size_t>(n)] = LineRefOf(plan, nextTheirs);
    p = q;
  }
}

Integer LineClass::TypeOfSameLines(LineClass& TheOtherLine) {
  PlanModel& plan = Plan();
  const CubeClass& body = plan.Document().Cube(MyBodyNr());

  ConnectionArray MyConlineP1{}, MyConlineP2{}, OtherConlineP1{}, OtherConlineP2{};
  SetAllConnections(TheOtherLine, MyConlineP1[1], MyConlineP2[1], OtherConlineP1[1], OtherConlineP2[1]);

  const Integer first = SetAllConnectionsOnaLine(MyConlineP1, MyConlineP2, OtherConlineP1, OtherConlineP2, P1);
  const Integer second = SetAllConnectionsOnaLine(MyConlineP2, MyConlineP1, OtherConlineP2, OtherConlineP1, P2);
  if (first + second > 2) return 2;

  const LineClass& atFirst = *OtherConlineP1[static_cast<std::size_t>(first)];
  const LineClass& atSecond = *OtherConlineP2[static_cast<std::size_t>(second)];
  if (body.InSideMe(atFirst.Xcenter, atFirst.Ycenter) || body.InSideMe(atSecond.Xcenter, atSecond.Ycenter)) {
    return 0;
  }
  return 1;
}

}  // namespace qn7
