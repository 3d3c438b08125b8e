#pragma once
// The fans' electric power against the air flow as the constant-air-volume dialog's detailed SFP
// panel shows it: P(x) = S Q0 (V1 + (1 - V1) x^V2) W/m² at the flow fraction x of the full flow,
// with S the SFP at the full flow (kW/(m³/s), the same as W per l/s), V1 the share the fans draw
// near zero flow and V2 the exponent of the flow term; and the SFP at 50, 25, 10 and 0 % flow.
#include <array>
#include <string>

#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

// The panel's boxes as they stand, read through NumValue (an empty box is 0).
struct FanPowerPanelInputs {
  std::string sfpText;       // SFP_FlowData_M(0): S
  std::string zeroFlowText;  // SFP_ZeroFlow_M: V1
  std::string exponentText;  // SFP_Exponent_M: V2
  // SFP_FlowData_M(1), (2): the SFP typed at the day and night hygienic flows (index 0 unused).
  std::array<std::string, 3> hygienicSfpText;
  // SFP_FlowData_MCH(1), (2): 0 while the hygienic SFP is the user's own, which gets a marker.
  std::array<int, 3> followsEquation{1, 1, 1};
  // SfpPanelFlow(0..2): full flow, day and night hygienic flow, l/(s m²).
  std::array<Single, 3> flows{};
  // selflowfrcap(1): the needed air flow with its unit, written under the curve.
  std::string flowCaption;
};

// What the drawing leaves for the panel's labels SFPSpechelp_M(0..3): filled only when the
// drawing came to its end; otherwise the labels keep what they show.
struct FanPowerPanelDrawing {
  bool drawn = false;
  bool labelsFilled = false;
  std::array<std::string, 4> labels;  // "0.0"
};

// Draws the curve into the canvas (a picture box of any size; the drawing sets its own scale).
// A range that rounds to nothing (S or Q0 zero) leaves the picture cleared; a value no Single
// holds ends the drawing where it stands, without a message.
FanPowerPanelDrawing DrawFanPowerPanel(Canvas& canvas, const FanPowerPanelInputs& in);

}  // namespace qn7
