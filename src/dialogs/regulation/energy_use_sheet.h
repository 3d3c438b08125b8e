#pragma once
// The logic of the window BBRText13, the result sheet of the regulation versions before 25, whose
// requirement is on specific energy use (bought energy per m², unweighted): heating, cooling and
// property electricity with their sums, the specific energy use, the mean U-value and the
// installed electric heating power against their requirements, then the user electricity and the
// solar electricity. It always reads the project's own check. The window itself (gui/regulation)
// builds the controls of the design below and calls these handlers; printing and scrolling are
// those of the requirement sheet of versions 25 to 28.
#include <vector>

#include "results/window/result_window_controls.h"

namespace qn7 {

class BBR_Class;
class FormAccess;
class MapFormLayout;

inline constexpr char kSpecificEnergySheetFormName[] = "BBRText13";
// The window's inner size, twips.
inline constexpr double kSpecificEnergySheetWidth = 11100;
inline constexpr double kSpecificEnergySheetHeight = 11200;

const std::vector<res::ControlDesign>& SpecificEnergySheetDesign();
// Adds the design's controls to a map-backed window (tests, windowless runs).
void AddSpecificEnergySheetControls(MapFormLayout& sheet);

// Fills every label from the check as it stands (no calculation of its own). Each requirement is
// judged by the program's one verdict rule: a value equal to its limit meets it; a limit of 9999
// is shown "-" with "Inget krav", a negative limit "-" with no verdict.
void FillSpecificEnergySheet(FormAccess& sheet, BBR_Class& check);

// ---- Events ----------------------------------------------------------------------------------
// Load after the window has made its controls: the scroll range and the bold captions.
void BBRText13_PrepareLoad(FormAccess& sheet);
// After the window has translated itself: the version object made sure of (version 28's when
// none), "BBR Krav" shown where the version has a requirement table, the check run and the sheet
// filled.
void BBRText13_Form_Activate(FormAccess& sheet, BBR_Class& check);
// The commands enabled or disabled, with their tool tips, by what is linked.
void UpdateSpecificEnergySheetCommands(FormAccess& sheet);

inline constexpr char kNoRequirementVerdict[] = "Inget krav";

}  // namespace qn7
