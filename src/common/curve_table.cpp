/*
 * Maps pane, curve and class to one flat index, shared by the plot-position and value arrays.
 */
#include "common/curve_table.h"

#include "common/app_state.h"
#include "runtime/runtime_error.h"

namespace qn7 {

int CurveTable::At(int pane, int curve, int cls) {
  // Checked one by one because flattening hides a bad subscript: curve 26 of pane 0 would land on
  // curve 0 of pane 1.
  CheckSubscript(pane, 0, kLastPane);
  CheckSubscript(curve, 0, kLastCurve);
  CheckSubscript(cls, kFirstClass, kLastClass);
  // Class varies fastest: pane 1, curve 2, class 0 gives (26 + 2) * 201 + 100 = 5728.
  return (pane * (kLastCurve + 1) + curve) * kClasses + (cls - kFirstClass);
}

Single& CurveTable::CurvePlotY(int pane, int curve, int cls) { return plotY_[static_cast<std::size_t>(At(pane, curve, cls))]; }
Single CurveTable::CurvePlotY(int pane, int curve, int cls) const {
  return plotY_[static_cast<std::size_t>(At(pane, curve, cls))];
}
Single& CurveTable::CurveValue(int pane, int curve, int cls) { return value_[static_cast<std::size_t>(At(pane, curve, cls))]; }
Single CurveTable::CurveValue(int pane, int curve, int cls) const {
  return value_[static_cast<std::size_t>(At(pane, curve, cls))];
}

CurveTable& Curves() { return appState().curveTable.get(); }

}  // namespace qn7
