// Splitting the plan lines at every crossing and marking, for each question of the area and wall
// calculation, the lines that bound the region asked for (Used = 1).
#include <array>

#include "model/geometry/cube_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_calculation_steps.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

namespace {

// A stretch of coinciding lines cannot hold more lines than the plan has.
constexpr int kChainMax = PlanModel::kTableHigh + 1;
using LineChain = std::array<Integer, kChainMax + 1>;  // entries 1..count

bool SameEndPoints(PlanModel& plan, Integer a, Integer b) {
  return a >= 1 && b >= 1 && plan.Streck(a).SameAsLineNr(b);
}

bool LineInsideBody(PlanModel& plan, Integer line, Integer body) {
  return line >= 1 && plan.Streck(line).InsideCubeNr(body);
}

// Which side of the line (x, y) lies on: the sign of the cross product.
double SideOf(const LineClass& line, Single x, Single y) {
  return (line.Xp2 - line.Xp1) * (y - line.Yp1) - (line.Yp2 - line.Yp1) * (x - line.Xp1);
}

// Whether line i of a body before position Pos lies within the union of those bodies: inside
// another of them, or back to back with a side of another, so that it bounds nothing there.
bool InsideEarlierUnion(PlanModel& plan, Integer h, Integer Pos, Integer i) {
  QN7ArchFile& document = plan.Document();
  const LineClass& line = plan.Streck(i);
  const Integer own = PlanLineBody(plan, i);
  for (Integer g = 1; g <= Pos - 1; ++g) {
    const Integer other = plan.CubeOrder.at(g);
    if (other == own || !BodySpansLevel(plan, other, h)) continue;
    if (line.InsideCube(document.Cube(other))) return true;
  }
  const CubeClass& mine = document.Cube(own);
  for (Integer o = 1; o <= plan.StreckNr; ++o) {
    const Integer other = PlanLineBody(plan, o);
    if (other == own || !TheCubeIsOne(plan, Pos - 1, other) || !BodySpansLevel(plan, other, h) ||
        !line.SameAsLineNr(o))
      continue;
    const CubeClass& theirs = document.Cube(other);
    if (SideOf(line, mine.Xo, mine.Yo) * SideOf(line, theirs.Xo, theirs.Yo) < 0) return true;
  }
  return false;
}

void MarkChain(PlanModel& plan, const LineChain& chain, Integer count, Integer value) {
  for (Integer e = 1; e <= count; ++e) plan.Streck(chain[static_cast<std::size_t>(e)]).Used = value;
}

}  // namespace

bool SplitAllLines(PlanModel& plan, const std::function<void()>& pass) {
  // Every split appends a line, so the scan ends at the latest when the table is full (error 9).
  for (;;) {
    if (pass) pass();
    bool split = false;
    for (Integer j = 1; j <= plan.StreckNr - 1 && !split; ++j) {
      for (Integer k = j + 1; k <= plan.StreckNr; ++k) {
        const Integer r = plan.Streck(j).LineSherPoints(plan.Streck(k));
        if (plan.Katastrof != 0) return false;
        if (r > 0) {
          split = true;
          break;
        }
      }
    }
    if (!split) return true;
  }
}

bool TheCubeIsOne(const PlanModel& plan, Integer Nr, Integer BodyNr) {
  for (Integer k = 1; k <= Nr; ++k)
    if (plan.CubeOrder.at(k) == BodyNr) return true;
  return false;
}

void SetInOrOutOnAllLinesSurr(PlanModel& plan, Integer h, Integer FromBody, Integer ToBody, Integer Nr) {
  QN7ArchFile& document = plan.Document();
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    LineClass& line = plan.Streck(i);
    line.Used = 1;
    line.UsedSec = 0;
    const Integer b = PlanLineBody(plan, i);
    if (!BodySpansLevel(plan, b, h)) {
      line.Used = 0;
      continue;
    }
    for (Integer c = FromBody; c <= ToBody; ++c) {
      if (c == b || !BodySpansLevel(plan, c, h)) continue;
      if (line.InsideCube(document.Cube(c))) {
        line.Used = 0;
        break;
      }
    }
  }
  CheckSameIfLine(plan, h, 1, Nr);
}

void SetInOrOutOnAllLines(PlanModel& plan, Integer h, Integer Pos1, Integer Pos2, Integer Nr) {
  QN7ArchFile& document = plan.Document();
  const Integer B1 = plan.CubeOrder.at(Pos1);
  const Integer B2 = plan.CubeOrder.at(Pos2);
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    LineClass& line = plan.Streck(i);
    line.Used = 0;
    line.UsedSec = 0;
  }
  if (BodySpansLevel(plan, B1, h) && BodySpansLevel(plan, B2, h)) {
    for (Integer i = 1; i <= plan.StreckNr; ++i) {
      LineClass& line = plan.Streck(i);
      const Integer b = PlanLineBody(plan, i);
      if (b == B1) {
        if (line.InsideCube(document.Cube(B2))) {
          line.Used = 1;
          continue;
        }
        for (Integer o = i; o <= plan.StreckNr; ++o) {
          if (PlanLineBody(plan, o) == B2 && line.SameAsLineNr(o) && line.TypeOfSameLines(plan.Streck(o)) == 1) {
            line.Used = 1;
            break;
          }
        }
      } else if (b == B2) {
        if (line.InsideCube(document.Cube(B1))) {
          line.Used = 1;
          continue;
        }
        for (Integer t = i; t <= plan.StreckNr; ++t) {
          LineClass& other = plan.Streck(t);
          if (PlanLineBody(plan, t) == B1 && other.SameAsLineNr(i) && other.TypeOfSameLines(line) == 1) {
            line.Used = 1;
            break;
          }
        }
      }
    }
  }
  CheckSameIfLine(plan, h, 0, Nr);
}

void SetInOrOutOnAllLinesNext(PlanModel& plan, Integer h, Integer Pos) {
  QN7ArchFile& document = plan.Document();
  const Integer BK = plan.CubeOrder.at(Pos);
  const bool bkSpans = BodySpansLevel(plan, BK, h);
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    LineClass& line = plan.Streck(i);
    line.Used = 0;
    const Integer b = PlanLineBody(plan, i);
    if (!BodySpansLevel(plan, b, h) || !TheCubeIsOne(plan, Pos, b)) continue;
    if (b != BK) {
      // b is one of the bodies before BK.
      if (bkSpans && line.UsedSec == 0 && line.InsideCube(document.Cube(BK)) && !InsideEarlierUnion(plan, h, Pos, i))
        line.Used = 1;
      continue;
    }
    for (Integer g = 1; g <= Pos - 1; ++g) {
      const Integer before = plan.CubeOrder.at(g);
      if (!BodySpansLevel(plan, before, h)) continue;
      if (line.UsedSec == 0 && line.InsideCube(document.Cube(before))) {
        line.Used = 1;
        break;
      }
    }
  }
  // A side of BK lying on a side of an earlier body bounds the overlap once when both bodies stand
  // on the same side of it; back to back it bounds nothing.
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    LineClass& line = plan.Streck(i);
    if (line.Used != 0 || PlanLineBody(plan, i) != BK || !bkSpans) continue;
    const CubeClass& own = document.Cube(BK);
    for (Integer o = 1; o <= plan.StreckNr; ++o) {
      const Integer b = PlanLineBody(plan, o);
      if (b == BK || !TheCubeIsOne(plan, Pos - 1, b) || !BodySpansLevel(plan, b, h) || !line.SameAsLineNr(o)) continue;
      const CubeClass& other = document.Cube(b);
      if (SideOf(line, own.Xo, own.Yo) * SideOf(line, other.Xo, other.Yo) > 0) {
        line.Used = 1;
        break;
      }
    }
  }
}

void CheckSameIfLine(PlanModel& plan, Integer h, Integer UsedVal, Integer Nr) {
  const Integer New = UsedVal == 0 ? 1 : 0;
  LineChain chainA{}, chainB{};
  // The lines' bodies and whether they take part, looked up once: the pairs are many.
  LineChain body{};
  std::array<bool, kChainMax + 1> takesPart{};
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    const auto at = static_cast<std::size_t>(i);
    body[at] = PlanLineBody(plan, i);
    takesPart[at] = BodySpansLevel(plan, body[at], h) && TheCubeIsOne(plan, Nr, body[at]);
  }
  const auto qualifies = [&](Integer i) {
    return takesPart[static_cast<std::size_t>(i)] && plan.Streck(i).Used == UsedVal;
  };
  bool restart = true;
  while (restart) {
    restart = false;
    for (Integer j = 1; j <= plan.StreckNr && !restart; ++j) {
      if (!qualifies(j)) continue;
      for (Integer k = j + 1; k <= plan.StreckNr; ++k) {
        if (!qualifies(k) || !plan.Streck(j).SameAsLineNr(k)) continue;
        const Integer A = body[static_cast<std::size_t>(j)];
        const Integer B = body[static_cast<std::size_t>(k)];
        if (A == B) continue;
        chainA[1] = j;
        chainB[1] = k;
        Integer c = 1;
        Integer a1 = plan.Streck(j).ConnectLine(0);
        Integer a2 = plan.Streck(j).ConnectLine(a1);
        Integer b1 = plan.Streck(k).ConnectLine(0);
        Integer b2 = plan.Streck(k).ConnectLine(b1);
        bool ring = false;
        // Follow the stretch the two outlines share, from j and k outwards.
        while (c < kChainMax) {
          Integer* front = nullptr;
          if (SameEndPoints(plan, a1, b1) || SameEndPoints(plan, a1, b2)) {
            front = &a1;
          } else if (SameEndPoints(plan, a2, b1) || SameEndPoints(plan, a2, b2)) {
            front = &a2;
          } else {
            break;
          }
          Integer* match = SameEndPoints(plan, *front, b1) ? &b1 : &b2;
          ++c;
          chainA[static_cast<std::size_t>(c)] = *front;
          chainB[static_cast<std::size_t>(c)] = *match;
          *front = plan.Streck(*front).ConnectLine(chainA[static_cast<std::size_t>(c - 1)]);
          *match = plan.Streck(*match).ConnectLine(chainB[static_cast<std::size_t>(c - 1)]);
          if (a1 == a2 || b1 == b2) {
            ring = true;
            break;
          }
        }
        if (ring) {
          // The whole outline of one body lies on the other's: the ring is the chain and the line
          // where its two fronts met, however many pieces the splitting made of the four sides.
          if (A > B) {
            MarkChain(plan, chainB, c, New);
            if (b1 == b2 && b1 >= 1) plan.Streck(b1).Used = New;
          } else {
            MarkChain(plan, chainA, c, New);
            if (a1 == a2 && a1 >= 1) plan.Streck(a1).Used = New;
          }
          restart = true;
          break;
        }
        if (LineInsideBody(plan, a1, B) || LineInsideBody(plan, a2, B)) {
          if (c > 1) {
            MarkChain(plan, chainA, c, New);
          } else {
            plan.Streck(j).Used = New;
          }
        } else if (LineInsideBody(plan, b1, A) || LineInsideBody(plan, b2, A)) {
          if (c > 1) {
            MarkChain(plan, chainB, c, New);
          } else {
            plan.Streck(k).Used = New;
          }
        } else if (c > 1) {
          MarkChain(plan, chainA, c, New);
          MarkChain(plan, chainB, c, New);
        } else {
          plan.Streck(j).Used = New;
          plan.Streck(k).Used = New;
        }
      }
    }
  }
}

}  // namespace qn7
