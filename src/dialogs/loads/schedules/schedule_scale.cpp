// The scale tool, which maps the schedule's levels onto a new range or gives a constant schedule
// a new level, and the fan-state columns of the point table.
#include <array>
#include <string>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "model/loads/shema.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

double ScaleNumber(const std::string& text) { return NumValue(std::string_view(text)).ToDouble(); }

}  // namespace

void PowerScheEditor::MNU_tools_scal_Click() {
  const Shema& s = *EditShema;
  // The end of the day takes part in neither search.
  Single top = 0;
  Single bottom = s.Mat(0, 1);
  for (int i = 0; i <= s.Ntal; ++i) {
    if (s.Mat(i, 1) > top) top = s.Mat(i, 1);
    if (s.Mat(i, 1) < bottom) bottom = s.Mat(i, 1);
  }
  ScheduleScalePanel& p = ScalePanel;
  p.scalMaxAkt0 = p.scalMaxAkt1 = p.scalMaxNew0 = p.scalMaxNew1 = Format(top, "0.000");
  p.scalMinAkt = p.scalMinNew = Format(bottom, "0.000");
  p.Frame = p.scalMinAkt != p.scalMaxAkt0 ? 0 : 1;
  p.Visible = true;
}

int PowerScheEditor::scal_ok_Click() {
  namespace ev = schedule_error_view;
  const ScheduleScalePanel& p = ScalePanel;
  Shema& s = *EditShema;
  const int end = s.Ntal + 1;
  // Every level is worked out before any is written, so a result beyond a Single changes nothing.
  std::array<Single, Shema::kLastRow + 1> levels{};
  try {
    if (p.scalMinAkt != p.scalMaxAkt0) {
      // The current extremes as the panel shows them, to three decimals.
      const double curMax = ScaleNumber(p.scalMaxAkt0);
      const double curMin = ScaleNumber(p.scalMinAkt);
      const double newMax = ScaleNumber(p.scalMaxNew0);
      if (newMax < 0) return ev::kNegativeMaximum;
      const double newMin = ScaleNumber(p.scalMinNew);
      if (newMin < 0) return ev::kNegativeMinimum;
      if (newMax == 0 && newMin == 0) return ev::kBothZero;
      for (int i = 0; i <= end; ++i)
        levels[i] = CSng(newMin + (s.Mat(i, 1) - curMin) * (newMax - newMin) / (curMax - curMin));
    } else {
      const double level = ScaleNumber(p.scalMaxNew1);
      if (level < 0) return ev::kNegativeMaximum;
      if (level == 0) return ev::kZeroLevel;
      for (int i = 0; i <= end; ++i) levels[i] = CSng(level);
    }
  } catch (const RuntimeError&) {
    return ev::kNegativeMaximum;
  }
  for (int i = 0; i <= end; ++i) s.Mat(i, 1) = levels[i];
  ScalePanel.Visible = false;
  return kNoErrorView;
}

bool PowerScheEditor::FanState_MouseUp(int column, int row, bool ticked) {
  static constexpr Single kColumnLevels[3] = {0, 0.5f, 1};
  if (column < 0 || column > 2 || !ticked) return false;
  const int p = row + VScrol_l;
  if (p < 0 || p > EditShema->Ntal + 1) return false;
  EditShema->Mat(p, 1) = kColumnLevels[column];
  return true;
}

}  // namespace qn7
