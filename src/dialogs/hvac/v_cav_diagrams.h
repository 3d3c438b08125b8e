#pragma once
// The constant-air-volume dialog's flow diagram and leakage frame read from its boxes: the
// diagram follows what is typed, never the working set, and "Endast minflöde nattid" switches
// the night options around it.
#include <string>

#include "model/hvac/cav_flow_diagram.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
struct VCavCopies;
struct VCavFormState;
struct VCavHandlers;

// The flow diagram's inputs for a user day of that kind, from the boxes and check boxes.
CavFlowDiagramInputs CavFlowDiagramFrom(const FormAccess& f, const VCavFormState& state, Integer kind);

// FFnatt clicked: the break point kind of the day and the night controls by its value (2 changes
// nothing), then the flow diagram.
void CavFFnattClick(FormAccess& f, VCavCopies& copies, const VCavHandlers& h);

// leaking_Change / leakfakt_Change: the box's rate as a flow per m2 of floor in its label.
void CavLeakingExplain(FormAccess& f, const char* box, const char* label);
// DrawLeaking: the diagram of the two boxes.
void CavDrawLeaking(const FormAccess& f, Canvas& picture);

}  // namespace qn7
