#pragma once
// The air flows the constant-air-volume dialog V_CAV works out or converts for the user day
// USERDAY_I: the flow the system needs (Flödes_Visning(0) in l/(s m2), (1) in the unit of CalcSort,
// repeated in the caption selflowfrcap(1)), the full flow the program chooses itself, the
// free-cooling row, and the hygienic and support-ventilation flows typed in a unit of the user's
// choice and kept beside them in l/(s m2) of floor.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class VCavHost;
struct VCavFormState;

// CalcSort chosen (and the load): the needed flow of the kind of system, in both units. The
// design flow reads the opener's upper day temperature through the host. Kinds outside 1..5
// change nothing; natural draught shows 0 and keeps no unit choice.
void CavCalcSortClick(FormAccess& f, VCavHost& host);

// The full flow the program chooses for the supply-air temperature t, l/(s m2); the calculation
// may replace a t not above 0 by 16 in the caller's variable.
Single CavAutoFlowValue(FormAccess& f, Single& t);

// An element of Flödes_Visning changed: element 1 is repeated with its unit in selflowfrcap(1).
void CavNeededFlowChange(FormAccess& f, int index);

// FreeCooling clicked: its temperature row shows only while it is ticked.
void CavFreeCoolingClick(FormAccess& f);

// The pointer over the form's own background: the supply-air diagram goes and the schedule
// buttons lose their highlight.
void CavFormMouseMove(FormAccess& f);

// HygDayExc(i) or HygNightExc(i) (box "HygDayExc" or "HygNightExc") changed: while the user edits
// that box its text, in the unit of its flow slot, goes to the internal box beside it. True when
// the internal box was brought up to date (the flow diagram then wants a redraw).
bool CavHygienicFlowChange(FormAccess& f, const VCavFormState& state, const std::string& box, int index);

// HygienExist clicked: the support-ventilation frame shows only while it is ticked.
void CavHygienExistClick(FormAccess& f);

// The largest of the internal day and night hygienic flows of the main panel and value, as text
// with two decimals (".00").
std::string CavMaxHygienicFlowText(const FormAccess& f, Single value);

}  // namespace qn7
