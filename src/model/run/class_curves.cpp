#include "model/run/class_curves.h"

#include <cmath>

#include "common/value_functions.h"
#include "runtime/convert.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

Single InterpolateBetweenLimits(Single x, Single yLow, Single yHigh) {
  const RunTables& st = runTables();
  const Single xLow = st.Kv_Temp20Percent[1];
  const Single xHigh = st.Kv_Temp80Percent[1];
  if (x > xHigh || static_cast<double>(std::abs(xLow - xHigh)) < 0.1) return yHigh;
  if (x < xLow) return yLow;
  return (x - xLow) * (yHigh - yLow) / (xHigh - xLow) + yLow;
}

Single ResultCurveTrend(int entry, int outdoorClass) {
  const RunTables& st = runTables();
  const int u = st.USERDAY_I;
  const Single c1 = st.Lv_ClassIndoorTemp.at(u, entry, outdoorClass - 1);
  const Single c2 = st.Lv_ClassIndoorTemp.at(u, entry, outdoorClass - 2);
  const Single c3 = st.Lv_ClassIndoorTemp.at(u, entry, outdoorClass - 3);
  const Single trend = c1 + ((c1 - c2) + (c2 - c3)) / 2.0f;
  return MaxSingle(trend, st.Lv_InDoorTemp_Min.at(u, outdoorClass, entry));
}

void SetClassCurve(int outdoorClass, int column, Integer textNumber, double value) {
  ClassCurveWriter(outdoorClass).Set(column, textNumber, value);
}

ClassCurveWriter::ClassCurveWriter(int outdoorClass)
    : outdoorClass_(outdoorClass), rt_(runTables()), texts_(popt().Language()) {}

void ClassCurveWriter::Set(int column, Integer textNumber, double value) {
  rt_.ClassCurveTable.at(outdoorClass_, column) = CSng(value);
  std::string& caption = rt_.ClassCurveCaptions.at(column);
  if (caption != texts_.StoredText(textNumber)) caption = texts_.Strings(textNumber);
}

}  // namespace qn7
