#pragma once
// The air flow of the constant-air-volume dialog V_CAV controlled by the outdoor (outdtcaf) or
// the indoor temperature (indtcaf): linear between the low-speed flow B and the full flow A over
// a temperature band C..D, edited in the curve panel SpecialInairPanel. Each option excludes the
// other, the two-speed fan, the night-only low flow and the demand-controlled supply
// temperature. For the outdoor option the order of the stored pair SpecialVal(day, 4..5) is the
// only record of "Högre flöde vintertid": C before D normally, D before C mirrored.
#include <functional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
struct VCavFormState;
struct VCavHandlers;

// Handlers of the dialog's other concerns that run when these options clear their boxes; an
// entry not installed does nothing.
struct VCavTempFlowLinks {
  std::function<void()> FFnatt_Click;
};

// outdtcaf or indtcaf clicked (and the activation): the options and rows that follow it.
// Clearing another box from here runs that box's handler, as a click on it would.
void CavOutdoorFlowClick(FormAccess& f, const VCavHandlers& h, const VCavTempFlowLinks& links);
void CavIndoorFlowClick(FormAccess& f, const VCavHandlers& h, const VCavTempFlowLinks& links);

// outdtcafSET or indtcafSET: the curve panel opened on that option's band. The indoor panel
// hides "Högre flöde vintertid" and shows its pair in the order stored.
void CavOutdoorFlowPanel(FormAccess& f, VCavFormState& state);
void CavIndoorFlowPanel(FormAccess& f, VCavFormState& state);

// MoreFlowWinter clicked: the panel's C and D go back into the pair at SpecialIndex, swapped
// while it is ticked.
void CavMoreFlowWinterClick(FormAccess& f, VCavFormState& state);

// The right button on MaxFlowExc: the full flow in l/(s m2) in a message box.
std::string CavFullFlowInfoText(const FormAccess& f, const VCavFormState& state);
void CavMaxFlowExcMouseDown(const FormAccess& f, const VCavFormState& state, int button);

// The panel's axes, guides and function lines in the panel's twips; set 0 the normal function,
// set 1 the mirrored one, -1 lines that always show.
struct VCavCurveLine {
  const char* name;
  int index;
  int x1, y1, x2, y2;
  int width;
  bool dashed;
  int set;
};
const std::vector<VCavCurveLine>& CavCurveLines();
// The panel's lines with the normal or the mirrored function, in twips on c.
void DrawCavCurveLines(Canvas& c, bool mirrored);

}  // namespace qn7
