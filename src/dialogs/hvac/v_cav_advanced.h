#pragma once
// The advanced fan and loss panel of V_CAV (AdvancedPic, opened by "Avancerade indata för
// förlustberäkning"): the two fans' efficiencies, positions and motor places, the shares of the
// fans' air work lost along the ducts, the supply-air sensor's place and the lowest air temperature
// before heat recovery. The panel edits scratch fields; only its OK writes the user day's
// Bvt_Details, Bvt_InAirProtected and the dialog's SFP box. Its figures are the one fan-heat model
// (model/hvac/fan_heat_distribution.h) and its picture the air-handling schematic of
// model/hvac/ventilation_losses.h.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/hvac/ventilation_losses.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct VCavControl;
struct VCavFormState;

// The panel's controls, inside AdvancedPic; the schematic's labels and boxes lie in the picture
// box AdvancedDiagram, in the schematic's own twips.
void AppendCavAdvancedControls(std::vector<VCavControl>& out);
// Whether a control of the panel shows at design; none for a control of another part.
std::optional<bool> CavAdvancedShownAtDesign(const VCavControl& control);

// The language text that translation puts in place of a control's design caption.
struct VCavTextNumber {
  const char* name;
  int index;
  Integer text;
};
const std::vector<VCavTextNumber>& CavAdvancedTextNumbers();

// The caption of the fan frames' position row without a heat exchanger.
inline constexpr Integer kCavNoExchangerText = 9598;

// "Avancerade indata för förlustberäkning": fills the panel from the working set of user day ud,
// lays it out by the day's system kind, recalculates, runs showChainTemperatures and shows the
// panel. The schematic to draw.
FanSchematic CavAdvancedOpen(FormAccess& form, VCavFormState& state, Integer ud,
                             const std::function<void()>& showChainTemperatures);
// "Sätt standardvärden" (lossless false: the kind's defaults) and "Sätt värden för system utan
// förluster" (lossless true: kind 0's); only the fields change.
FanSchematic CavAdvancedDefaults(FormAccess& form, const VCavFormState& state, Integer ud, bool lossless);
// The panel's OK: the fields by system kind into the working set of ud, the SFP into the
// dialog's box; hides the panel.
void CavAdvancedOk(FormAccess& form, Integer ud);
// Cancel: hides the panel; nothing is stored.
void CavAdvancedCancel(FormAccess& form);

// Recalculates the panel from its fields: keeps the shares at 100 %, places the fans and motor
// labels and shows the temperature rises. Index 6 runs only while the user edits Lees(6); none
// when it did not run.
std::optional<FanSchematic> CavUpdateFanDetails(FormAccess& form, const VCavFormState& state, Integer ud, int index);

// Lees(index) took or lost the focus.
void CavLeesGotFocus(VCavFormState& state, int index);
void CavLeesLostFocus(VCavFormState& state, int index);
// Lees(index) changed: recalculates only while the user edits that very box.
std::optional<FanSchematic> CavLeesChange(FormAccess& form, const VCavFormState& state, Integer ud, int index);

}  // namespace qn7
