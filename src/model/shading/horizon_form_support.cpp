// The members through which the horizon windows show and edit a horizon: the part list, the table
// of typed-in factors, the preparation of the sky grid for the diagram and the object's own reader
// of typed numbers.
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/shading/horizon_form_table.h"
#include "model/shading/horizon_shading.h"
#include "model/shading/horizon_window.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

bool IsNumber(const std::string& text, double& value) { return TryParseLocaleNumber(text, value); }

}  // namespace

void WriteFactorTable(FormAccess& form, const HorizonShading& horizon) {
  for (int i = 0; i <= 4; ++i) {
    for (const FactorBox& box : kFactorBoxes) {
      form.SetText(ControlId(box.array, i),
                   Format(horizon.ShadingFactors(box.radiationType, i, box.yearPeriod), "0.0000"));
    }
  }
}

// The list is emptied first and filled from part 0 up, so the position of an entry is the number
// of its part. An empty entry within the count makes PartAt raise.
void HorizonShading::WriteParts(FormAccess& window, const ControlId& ListBox_) const {
  window.Clear(ListBox_);
  const int last = NrOfPart();
  for (int p = 0; p <= last; ++p) {
    const ShadingFactorData& part = PartAt(p);
    window.AddItem(ListBox_,
                   part.Name + " " + CStr(part.AngleLow) + " grader till " + CStr(part.AngleHigh) + " grader ");
  }
  WriteFactorTable(window, *this);
}

void HorizonShading::Zero_(HorizonWindow& window, Integer /*Coarse*/) {
  FormAccess& form = window.Form();
  const bool notPrint = window.Name() != kHorizontalShadingPrintForm;
  if (notPrint) window.RunV = 0;
  // Typed-in factors need no sky grid, so grid and counters stay as they are in manual mode.
  if (form.Value("Manual") == 1) {
    if (notPrint) form.SetVisible("ManualMode", true);
    return;
  }
  if (notPrint) {
    form.SetVisible("ManualMode", false);
    SetAct(window, -13);
  }
  // The grid must be back at 1 before the parts work on it, or the shading of an earlier run would
  // remain. Parts are applied in list order, the base part 0 first.
  SkyViewGrid.Fill(1);
  if (notPrint) SetAct(window, 1);
  const int last = NrOfPart();
  for (int p = 0; p <= last; ++p) PartAt(p).SetSky(SkyViewGrid);
  if (notPrint) {
    SetAct(window, 2);
    SetAct(window, 3);
  }
  TotalCounter.fill(0);
  ShadeCounter.fill(0);
}

// Stores periods 1 and 2 of radiation types 1 and 2 for directions 0..4; the whole-year values
// (period 0) and direction 5 keep what they had.
void HorizonShading::SetFactor(FormAccess& window) {
  for (int i = 0; i <= 4; ++i) {
    for (const FactorBox& box : kFactorBoxes) {
      const Variant value = NumValue(window.Text(ControlId(box.array, i)));
      ShadingFactorsTable[FactorIndex(box.radiationType, i, box.yearPeriod)] = CSng(value);
    }
  }
}

Variant HorizonShading::NumValue(const std::string& Datas) {
  double value = 0;
  // An empty or unreadable text counts as 0 and raises nothing, so a box left blank in the factor
  // table is stored by SetFactor as factor 0.
  if (Datas.empty() || !IsNumber(Datas, value)) return Variant(Integer{0});
  return Variant(value);
}

}  // namespace qn7
