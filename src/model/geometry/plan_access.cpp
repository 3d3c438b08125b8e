/*
 * Passes the calls of the plan-line functions on to the real plan and its lines, copying no
 * geometry. Both wrappers hold plain references, so the plan and its lines must outlive them.
 */
#include "model/geometry/plan_access.h"

#include "model/geometry/cube_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

Integer PlanLineAdapter::P1() const { return line_.P1; }
Integer PlanLineAdapter::P2() const { return line_.P2; }
Single PlanLineAdapter::P1_X() const { return line_.P1_X(); }
Single PlanLineAdapter::P1_Y() const { return line_.P1_Y(); }
Single PlanLineAdapter::P2_X() const { return line_.P2_X(); }
Single PlanLineAdapter::P2_Y() const { return line_.P2_Y(); }
Single PlanLineAdapter::Xmin() const { return line_.Xmin; }
Single PlanLineAdapter::Xmax() const { return line_.Xmax; }
Single PlanLineAdapter::Ymin() const { return line_.Ymin; }
Single PlanLineAdapter::Ymax() const { return line_.Ymax; }
Integer PlanLineAdapter::XminP() const { return line_.XminP; }
Integer PlanLineAdapter::XmaxP() const { return line_.XmaxP; }

// The line's own split returns 0 in any case, so the outcome is read from the line count: a change
// from 8 to 9 returns 9, an unchanged count 0.
Integer PlanLineAdapter::SplitMeInTwoLineXY(Single x, Single y) {
  PlanModel& plan = line_.Plan();
  const Integer before = plan.StreckNr;
  line_.SplitMeInTwoLineXY(x, y);
  return plan.StreckNr != before ? plan.StreckNr : Integer{0};
}

Integer PlanLineAdapter::SplitMeInTwoLineP(Integer point) {
  PlanModel& plan = line_.Plan();
  const Integer before = plan.StreckNr;
  line_.SplitMeInTwoLineP(point);
  return plan.StreckNr != before ? plan.StreckNr : Integer{0};
}

Integer PlanEditorAdapter::PunktNr() const { return plan_.PunktNr; }
Single PlanEditorAdapter::PunktX(Integer i) const { return plan_.Punkt(i).x; }
Single PlanEditorAdapter::PunktY(Integer i) const { return plan_.Punkt(i).Y; }

// Each request adds a wrapper, even for the same line. A deque does not move its elements when it
// grows at the end, so references returned earlier stay valid.
PlanLineAccess& PlanEditorAdapter::Streck(Integer i) {
  lines_.emplace_back(plan_.Streck(i));
  return lines_.back();
}

Integer PlanEditorAdapter::Katastrof() const { return plan_.Katastrof; }

}  // namespace qn7
