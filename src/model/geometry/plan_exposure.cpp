// Exposed lengths of the plan lines per facade direction and level: each line is projected on the
// facade's axis and the stretches that lines standing in front of it hide are taken away.
#include <array>

#include "model/geometry/line_class.h"
#include "model/geometry/plan_calculation_steps.h"
#include "model/geometry/plan_model.h"

namespace qn7 {

namespace {

constexpr Single kShortStretch = 0.001f;

// Exposed stretches [MinValue(k), MaxValue(k)], k 1..count, disjoint and ascending.
struct ExposedStretches {
  std::array<Single, 1000> MinValue{};
  std::array<Single, 1000> MaxValue{};
  Integer count = 0;
};

// The axis u and depth v of a direction; directions 3 and 4 mirror the plan in the bounding box.
struct FacadeAxes {
  Integer direction;
  Single mirrorX;  // HouseCorner(2, 1)
  Single mirrorY;  // HouseCorner(2, 2)

  Single UMax(const LineClass& l) const { return direction == 1 || direction == 3 ? l.Xmax : l.Ymax; }
  Single UMin(const LineClass& l) const { return direction == 1 || direction == 3 ? l.Xmin : l.Ymin; }
  Single VMax(const LineClass& l) const {
    switch (direction) {
      case 1: return l.Ymax;
      case 2: return l.Xmax;
      case 3: return mirrorY - l.Ymin;
      default: return mirrorX - l.Xmin;
    }
  }
  Single VMin(const LineClass& l) const {
    switch (direction) {
      case 1: return l.Ymin;
      case 2: return l.Xmin;
      case 3: return mirrorY - l.Ymax;
      default: return mirrorX - l.Xmax;
    }
  }
  Single VAt(const LineClass& l, Single u) const {
    switch (direction) {
      case 1: return l.Yv(u);
      case 2: return l.Xv(u);
      case 3: return mirrorY - l.Yv(u);
      default: return mirrorX - l.Xv(u);
    }
  }
};

FacadeAxes AxesOf(const PlanModel& plan, Integer direction) {
  return FacadeAxes{direction, plan.HouseCorner(2, 1), plan.HouseCorner(2, 2)};
}

}  // namespace

Integer GetShading(PlanModel& plan, const LineClass& MyLine, const LineClass& TestLine, Integer Direction,
                   Single& MinValueShade, Single& MaxValueShade) {
  const FacadeAxes axes = AxesOf(plan, Direction);
  const LineClass& M = MyLine;
  const LineClass& T = TestLine;
  MinValueShade = 0;
  MaxValueShade = 0;
  const Single A = axes.UMax(T), B = axes.UMin(T), C = axes.UMax(M), D = axes.UMin(M);
  const Single E = axes.VMax(T), F = axes.VMax(M), G = axes.VMin(M);
  if (E < G || B >= C || A <= D) return 0;
  const Single H = axes.VAt(T, C), I = axes.VAt(T, D);
  if (H <= F && I <= G) return 0;
  MaxValueShade = A >= C ? C : A;
  MinValueShade = B > D ? B : D;
  return A >= C && B <= D ? -1 : 1;
}

namespace {

// Takes [s1, s2] away from the stretches; -1 when nothing remains.
Integer HideStretch(ExposedStretches& st, Single s1, Single s2) {
  Integer k = 1;
  while (k <= st.count) {
    if (s1 <= st.MinValue[k] && s2 >= st.MaxValue[k]) {
      for (Integer m = k; m < st.count; ++m) {
        st.MinValue[m] = st.MinValue[m + 1];
        st.MaxValue[m] = st.MaxValue[m + 1];
      }
      --st.count;
      if (st.count == 0) return -1;
    } else {
      ++k;
    }
  }
  for (k = 1; k <= st.count; ++k) {
    const bool holdsS1 = st.MinValue[k] < s1 && s1 < st.MaxValue[k];
    const bool holdsS2 = st.MinValue[k] < s2 && s2 < st.MaxValue[k];
    if (holdsS1 && holdsS2) {
      // At most 999 stretches: a split that would need more is left out.
      if (st.count >= 999) return 0;
      for (Integer m = st.count; m > k; --m) {
        st.MinValue[m + 1] = st.MinValue[m];
        st.MaxValue[m + 1] = st.MaxValue[m];
      }
      st.MinValue[k + 1] = s2;
      st.MaxValue[k + 1] = st.MaxValue[k];
      st.MaxValue[k] = s1;
      ++st.count;
      return 0;
    }
    if (holdsS1) st.MaxValue[k] = s1;
    if (holdsS2) st.MinValue[k] = s2;
  }
  return 0;
}

Integer TestProj(PlanModel& plan, Integer Direction, LineClass& MyLine, LineClass& TestLine, ExposedStretches& st) {
  if (MyLine.Used == 1) {
    st.count = 0;
    return -1;
  }
  if (MyLine.SameAs(TestLine)) TestLine.Used = 1;
  Single s1 = 0, s2 = 0;
  const Integer code = GetShading(plan, MyLine, TestLine, Direction, s1, s2);
  if (code == -1) {
    st.count = 0;
    return -1;
  }
  if (code == 0 || s2 - s1 <= kShortStretch) return 0;
  return HideStretch(st, s1, s2);
}

}  // namespace

void CalcProjcting(PlanModel& plan, Integer Direction, Integer Height) {
  const FacadeAxes axes = AxesOf(plan, Direction);
  ExposedStretches st;
  // Whether each line's body reaches the level, looked up once for the pairs.
  std::array<bool, 1000> reaches{};
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    plan.Streck(i).Used = 0;
    reaches[static_cast<std::size_t>(i)] = BodySpansLevel(plan, PlanLineBody(plan, i), Height);
  }
  for (Integer j = 1; j <= plan.StreckNr; ++j) {
    LineClass& line = plan.Streck(j);
    st.count = 0;
    if (reaches[static_cast<std::size_t>(j)]) {
      st.count = 1;
      st.MinValue[1] = axes.UMin(line);
      st.MaxValue[1] = axes.UMax(line);
      if (st.MaxValue[1] - st.MinValue[1] >= kShortStretch) {
        for (Integer f = 1; f <= plan.StreckNr; ++f) {
          if (f == j || !reaches[static_cast<std::size_t>(f)]) continue;
          if (TestProj(plan, Direction, line, plan.Streck(f), st) == -1) break;
        }
      }
    }
    Single exposed = 0;
    for (Integer k = 1; k <= st.count; ++k) exposed += st.MaxValue[k] - st.MinValue[k];
    line.ExposedArea(Direction, Height, exposed);
  }
}

}  // namespace qn7
