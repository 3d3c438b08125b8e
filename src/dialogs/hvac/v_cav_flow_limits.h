#pragma once
// The full-flow and low-speed-flow boxes of V_CAV (MaxFlowExc, MinFlowExc) keep their internal
// boxes (invalueMaxFlow, invalueMinFlow, l/(s m2) of floor) in step, but only while the user edits
// that very box: a text set by code leaves the internal box alone.
#include <string>

namespace qn7 {

class FormAccess;
struct VCavFormState;

// The box that took the focus is the one being edited.
void CavFlowLimitGotFocus(VCavFormState& state, const std::string& box);
// The change of MaxFlowExc or MinFlowExc; true when the internal box was brought up to date (the
// flow picture then wants a redraw).
bool CavFlowLimitChange(FormAccess& form, const VCavFormState& state, const std::string& box);

}  // namespace qn7
