#pragma once
// The roof dialog Kon_roof and the doors dialog Kon_Port of the construction summary, free of
// widgets: what their boxes show at load and what their OKs check and store. Both edit the
// pending set (Work()) only; the summary's own OK takes it into the project and runs.
//
// An OK reads and checks every box before it writes any value: a refusal leaves the pending set,
// Ps_InputTouched and Ps_EditedParts as they were, and the dialog stays open.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct ConstructionWorkSet;

// ---- roof ----

// True from the start of the roof dialog's load until its unload: window values chosen elsewhere
// (the window-data chooser) go into its boxes then.
bool& Bl_RoofDialogOpen();

// The heaviness factor each option writes: light, medium, heavy.
inline constexpr std::array<double, 3> kRoofHeavinessPresets{0.05, 0.02, 0.0075};
// The option a stored factor selects: 0 light above 0.035, 2 heavy below 0.01375 (the midpoints
// of the presets), else 1 medium.
Integer RoofHeavinessOption(Single factor);

// Language texts of the roof OK's messages.
inline constexpr Integer kRoofAreaFailedText = 436;
inline constexpr Integer kRoofHeavinessFailedText = 426;
inline constexpr Integer kRoofValuesFailedText = 427;
inline constexpr Integer kRoofFailedHintText = 424;
inline constexpr Integer kRoofFailedTitle = 425;
inline constexpr Integer kRoofUnexpectedTitle = 437;

// The roof dialog's boxes as texts: rvarde(0..6) (area, heaviness, U-value, roof-window area,
// glass share, solar factor, roof-window U-value), the external-shading box (0/1), the curtains'
// solar factor and the three hidden pass-through values.
struct RoofDialogTexts {
  std::array<std::string, 7> rvarde;
  Integer skugg_af = 0;
  std::string intshade;
  std::string Bvtt_Roofalfa;
  std::string Bvtt_Roofdeep;
  std::string Bvtt_Roofsunheat;
};
// The boxes as the load fills them from the pending set.
RoofDialogTexts RoofDialogTextsOf(const ConstructionWorkSet& w);

struct RoofOkResult {
  bool stored = false;       // false: refused with a message, nothing written, the dialog stays
  bool roofChanged = false;  // a value changed or a box was left: the summary's Defval_tak clears
};
// Kon_roof's OK on Work(). `boxLeft` is the dialog's flag of a left roof box. Every box of the
// nine roof values and the three pass-through values counts in the change test (a difference of
// more than 0.001); a change or a left box sets Ps_InputTouched. "Tak" (or " - Tak") is added to
// Ps_EditedParts on every stored OK. The boxes of rvarde and intshade must hold numbers in the
// system's notation; the first that does not is reported with the message of its stage.
RoofOkResult Kon_roof_ok_Click(const RoofDialogTexts& t, bool boxLeft);

// ---- doors ----

// The doors dialog's boxes: Area(0..3) and Uval(0..3) (south, east, west, north) and the two
// equal-flags (0 areas, 1 U-values; 1 when one value goes for all facades).
struct DoorDialogTexts {
  std::array<std::string, 4> Area;
  std::array<std::string, 4> Uval;
  std::array<Integer, 2> equal{};
};
DoorDialogTexts DoorDialogTextsOf(const ConstructionWorkSet& w);

// Kon_Port's OK on Work(): boxes read as typed numbers (empty 0, comma or point); with a flag set
// box 0 goes for all four facades. Sets Ps_InputTouched always and adds "Portar" (or " - Port")
// to Ps_EditedParts. A number beyond a Single is refused with a message and nothing is written;
// false then.
bool Kon_Port_ok_Click(const DoorDialogTexts& t);

}  // namespace qn7
