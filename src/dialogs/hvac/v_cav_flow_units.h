#pragma once
// The unit lists of V_CAV's flows (full, low-speed, day and night hygienic): a chosen unit is
// kept for the user day shown and the box beside the list shows the internal l/(s m2) of floor
// in it. A user's pick names the list as the field being edited; a change that arrives while
// another field is edited leaves the hygienic rows alone. And the kind of the flow break point
// (0 by cooling need, 1 by outdoor temperature), whose switch puts that kind's default in.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct VCavFormState;
struct VCavHandlers;

// The full flow the program chooses at a supply-air temperature; empty: the box keeps its text.
using CavAutoFlow = std::function<Single(Single supplyTemperature)>;

void CavMaxFlowUnitChange(FormAccess& f, const VCavFormState& s, const VCavHandlers& h, const CavAutoFlow& autoFlow);
void CavMinFlowUnitChange(FormAccess& f, const VCavFormState& s, const VCavHandlers& h);
// The day (SelSortHygDay) or night (SelSortHygNight) list of element index.
void CavHygienicUnitChange(FormAccess& f, const VCavFormState& s, bool day, int index);
// The list named as the field being edited, then its change.
void CavFlowUnitClick(VCavFormState& s, const std::string& list);

// The break-point kinds' captions, as SelSort(8) lists them.
std::string CavBreakPointKindText(int kind);
void CavBreakPointKindChange(FormAccess& f, VCavFormState& s, const VCavHandlers& h);

}  // namespace qn7
