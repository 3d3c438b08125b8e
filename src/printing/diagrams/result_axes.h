#pragma once
// The frames of the result diagrams: headings, pane title, grid, axes, scale marks, labels and
// unit texts, drawn through the diagram primitives so that the screen, the preview and paper
// get the same frame. The curve routines draw into it in the same diagram values.
#include "runtime/types.h"

namespace qn7 {

// The frame of DiagramType for the pane (1 day, 2 night, 0 and 3 undivided): the indoor-
// temperature layout (-2), the temperature layout (below 1), the flow layout (4) or the power
// layout (above 0). DiagramScale 0 becomes 40. An error ends the drawing with a message.
void DrawResultAxes(Integer& pane, Long secondColour, Long axisColour, Long gridColour);

// The flow layout's scale, for its curve routine: F at the top of the left axis (l/(s m²)) and
// the diagram units per l/(s m²).
struct FlowDiagramScaleState {
  Single FlowDiagramScale = 1;
  Single FlowDiagramFactor = 1000;
};
FlowDiagramScaleState& flowDiagramScale();

// The flow scale for the largest flow m: F one of 1, 2 or 5 times a power of ten above m and
// the step between its marks.
struct FlowScaleChoice {
  double top = 1;
  double step = 0.1;
};
FlowScaleChoice ChooseFlowScale(double largestFlow);

}  // namespace qn7
