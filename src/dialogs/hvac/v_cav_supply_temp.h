#pragma once
// The supply-air temperature of the constant-air-volume dialog V_CAV: its two rows (invalue 1..4),
// the demand-controlled pair (invalue 0 and 6), the heat recovery (5), the flow break point (8);
// the pop-up diagram `pic` that sketches the curve the rows describe; the switch between a
// constant and a controlled supply temperature with the cooling options (AC_Click); and the
// special inlet-air panel, whose value boxes the temperature-controlled flows share.
#include <array>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
class VCavHost;
struct VCavFormState;
struct VCavHandlers;

// ---- The pop-up diagram ----------------------------------------------------------------------

// Which elements of the diagram show, and the captions a drawing gives its labels (none: the label
// keeps its caption). Lin 0..11, Lm 0..5 and Vv 0..3 are line segments; T_g 0..2 the outdoor
// break-point labels, T_n 0..3 the supply-temperature labels.
struct CavSupplyAirPicture {
  std::array<bool, 12> Lin{};
  std::array<bool, 6> Lm{};
  std::array<bool, 4> Vv{};
  std::array<bool, 3> T_g{};
  std::array<bool, 4> T_n{};
  std::array<std::optional<std::string>, 3> T_gCaption{};
  std::array<std::optional<std::string>, 4> T_nCaption{};
};

// What a drawing reads: the texts of invalue(0..7), whether the demand-controlled frame shows,
// and whether machine cooling (the working copy) or temperature control is on.
struct CavSupplyAirInputs {
  std::array<std::string, 8> text{};
  bool demandControlled = false;
  bool coolingOrControl = false;
};

// The diagram for the inputs; none for the exhaust-air and natural-draught kinds (above 3),
// whose diagram stays as it is.
std::optional<CavSupplyAirPicture> CavSupplyAirPictureFor(Integer kind, const CavSupplyAirInputs& inputs);
// The inputs as the form of user day ud holds them.
CavSupplyAirInputs CavSupplyAirInputsOf(const FormAccess& form, Integer ud);
// The labels T_g and T_n shown, hidden and captioned as the picture says.
void ApplyCavSupplyAirLabels(FormAccess& form, const CavSupplyAirPicture& picture);
// The shown segments, in twips from the box's upper-left corner (4890 x 1605, pale yellow).
void DrawCavSupplyAirSegments(Canvas& canvas, const CavSupplyAirPicture& picture);
inline constexpr int kCavPicWidth = 4890, kCavPicHeight = 1605;
inline constexpr Long kCavPicBackColour = 0xC0FFFF;
// Where a label lies in the box, twips (each 1215 x 255).
struct CavPicLabelPlace {
  int left, top;
};
inline constexpr CavPicLabelPlace kCavT_gPlace[3] = {{1200, 120}, {2775, 120}, {2040, 120}};
inline constexpr CavPicLabelPlace kCavT_nPlace[4] = {{120, 135}, {150, 780}, {3450, 840}, {150, 450}};

// ---- The demand-controlled supply temperature --------------------------------------------------

// The pointer went down on DiffrentInAirTemp(index) before its click: the break points as they
// stand are kept for when the option is switched off again.
void CavDiffrentInAirTempMouseDown(const FormAccess& form, VCavFormState& state, int index);
// A click on, or the activation's run of, DiffrentInAirTemp(index). Only "Behovstyrd
// temperatur" (index 0) touches the rows: "Kyl ej tilluft" leaves the break points as typed.
void CavDiffrentInAirTempClick(FormAccess& form, VCavFormState& state, int index);

// ---- Constant or controlled supply temperature, cooling options ---------------------------------

// AC_Click, also STemp's: shows both rows with machine cooling or temperature control, else one
// constant supply temperature with "-999" in invalue(3). savedUpperOutTemp is the upper outdoor
// limit kept while the program runs.
void CavSupplyTempControlClick(FormAccess& form, Integer kind, Single& savedUpperOutTemp);

// ---- Editing the boxes invalue(0..8) ------------------------------------------------------------

// invalue_GotFocus: the box becomes the focused one (index 7 also ends the automatic flow).
void CavInvalueGotFocus(FormAccess& form, VCavFormState& state, int index);
// invalue_LostFocus: the outdoor limits keep their order; no box has the focus any more.
void CavInvalueLostFocus(FormAccess& form, VCavFormState& state, int index);
// invalue_Change: the mirrored pairs 0/3 and 1/6 follow each other; the focused box (or box 0
// while none has the focus) brings the needed flow, the cooling power, the captions and the
// drawings up to date. A failure is reported in a message box; the box keeps its text.
void CavInvalueChange(FormAccess& form, VCavHost* host, VCavFormState& state, const VCavHandlers& handlers,
                      int index);
// The heat the cooler must take from the needed flow, W: volumetric heat 1215.6 J/(m3 K) times
// the temperature drop 1.3 ((highest outdoor - supply) - recovered), the recovered part being
// efficiency % of (highest outdoor - highest indoor) when cooling recovery is on.
Single CavNeededCoolingPower(Single highestOutdoor, Single highestIndoor, Single supplyTemp, Single efficiency,
                             bool coolRecovery, Single flowLitresPerSecond);

// ---- The special inlet-air panel -----------------------------------------------------------------

// SpecialInair_Click: its "set" button shows while the box is ticked.
void CavSpecialInairClick(FormAccess& form);
// SpecialInairSet_Click: the panel opens on the special inlet-air temperature (mode 0, slots 0..3).
void CavSpecialInairSetClick(FormAccess& form, VCavFormState& state);
void CavSpecialInairValueGotFocus(VCavFormState& state);
void CavSpecialInairValueLostFocus(VCavFormState& state);
// SpecialInairValue_Change: a typed value goes to its slot of the day shown; with "Högre flöde
// vintertid" ticked boxes 0 and 1 swap slots. In mode 3 only box 3 acts, copied into invalue(5).
void CavSpecialInairValueChange(FormAccess& form, VCavFormState& state, int index);
// SpecialInairOK_Click: the panel closes; its values stay in the form until the dialog's OK.
void CavSpecialInairOKClick(FormAccess& form);
// TempRef_Check_Click: whether the special inlet-air temperature is the system's reference.
void CavTempRefCheckClick(const FormAccess& form, VCavFormState& state);

}  // namespace qn7
