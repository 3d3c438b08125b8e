#pragma once
// The constant-air-volume dialog laid out for the user day's kind of system: what each kind
// shows, hides, moves and captions, and the few fields only one kind has. Kinds outside 1..5
// keep the designed layout.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// The dialog's own handlers that its load and layout run so that the dependent controls follow
// the values just loaded. An entry not installed does nothing.
struct VCavHandlers {
  std::function<void()> CalcSort_Click;
  std::function<void()> SelSortMaxFlow_Change;
  std::function<void()> AC_Click;
  std::function<void()> FreeCooling_Click;
  std::function<void(int button, int shift, double x, double y)> TwoFS_MouseUp;
  std::function<void()> rita_inair;
  std::function<void(int index)> nightfan_Click;
  std::function<void(int index)> DiffrentInAirTemp_Click;
  std::function<void()> HygienExist_Click;
  std::function<void()> STemp_Click;
  std::function<void()> FanPic_Click;
  std::function<void()> outdtcaf_Click;
  std::function<void()> indtcaf_Click;
  // The flow diagram drawn once more after the window has been painted.
  std::function<void()> RedrawFanPicLater;
  // The leakage diagram of the two leakage boxes.
  std::function<void()> DrawLeaking;
  // The fan schedule of the day shown drawn into its picture.
  std::function<void()> DrawSchedule;
  // The window's own steps: its size and place over the main window, its translation, the
  // main window's pointer back to the default.
  std::function<void()> SizeAndCentre;
  std::function<void()> TranslateForm;
  std::function<void()> DefaultPointer;
  // The fan concerns: the supply-air temperature input handler (cooling recovery runs it with
  // 1), the advanced panel's fan data, the air-chain temperatures of "Se temp" and the curve of
  // the detailed SFP panel.
  std::function<void(int index)> invalue_Change;
  std::function<void(int index)> UpdateFanDetails;
  std::function<void()> ShowChainTemperatures;
  std::function<void()> DrawFanel;
};

// The language text of the headline for a kind (0 outside 1..5).
Integer CavHeadlineText(Integer kind);
// The headline: the kind's text (896 in capitals), three blanks and the day name; empty for a
// kind outside 1..5.
std::string CavHeadline(Integer kind, const std::string& dayName);

// Lays the form out for the kind of user day ud in the working set; each action that fails is
// skipped.
void LayOutCavByKind(FormAccess& form, Integer ud, const std::string& dayName, const VCavHandlers& handlers);

}  // namespace qn7
