#pragma once
// The constant-air-volume dialog's smaller handlers: the help texts of its "?" buttons, the
// choice between cooling machine and district cooling, the two-speed fan and what follows it,
// the fan schedule's removal and hover marks, the special air-change details, the outdoor
// temperature steps of the temperature view and the panel of example flow diagrams.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
struct VCavFormState;
struct VCavHandlers;

// What a help button gives: a text for the information box (with its own title when not
// empty), or, for the air-flow diagram's button, the panel of example diagrams.
struct CavHelp {
  bool examples = false;
  std::string text;
  std::string title;
};
// The help of button index for a user day of system kind; demandCaption is the caption of the
// demand-controlled temperature box, which two of the texts quote.
CavHelp CavHelpFor(int index, Integer kind, const std::string& demandCaption);

// kylmaskin clicked: district cooling has the yearly cooling factor 1 and hides it; the cooling
// machine starts again from 2.5.
void CavCoolingSourceClick(FormAccess& f);

// TwoFS released: the flow rows and options that follow the two-speed fan. Unticking a
// temperature-controlled option runs its handler.
void CavTwoSpeedFanMouseUp(FormAccess& f, VCavFormState& s, const VCavHandlers& h);

// st(index) clicked: the outdoor temperature text half a degree lower (0) or higher (1), "0.0";
// nothing for another index.
std::optional<std::string> CavOutdoorTemperatureStep(const std::string& text, int index);

// A frame clicked: with a constant-air-volume system the day hygienic flow follows the night one.
void CavExplainClick(FormAccess& f, Integer kind);

// The fan schedule of user day ud leaves the dialog's schedule group (not the working set's).
void CavRemoveFanSchedule(Integer ud);

// The pointer over EditSh or DelSh marks that one yellow and the other white; any other name
// (the schedule picture) makes both white.
void CavScheduleHover(FormAccess& f, const std::string& under);
inline constexpr std::int32_t kCavHoverColour = 0x00FFFF;
inline constexpr std::int32_t kCavPlainColour = 0xFFFFFF;

// Details6Set clicked: the special air-change details of user day ud shown in their six boxes.
void CavShowAirChangeDetails(FormAccess& f, Integer ud);

// The six example diagrams of the flow picture (0..5): day and night over 24 hours, the light
// grey daytime in the middle, the full flow as a red line and the low flow as a blue one.
inline constexpr int kCavFlowExamples = 6;
// The example's flow as a share of the full flow at hour 0..24 (the day runs 7..18).
double CavExampleFlow(int example, double hour);
void DrawCavFlowExample(Canvas& canvas, int example);

}  // namespace qn7
