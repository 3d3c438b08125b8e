#pragma once
// The logic of the window BBRText29, the result sheet of the regulation versions from 29 on: the
// primary-energy number's terms per energy use with their weighting factors, the number, the mean
// U-value and the installed electric heating power against their requirements, the user and the
// solar electricity; and the panel that breaks the weighted heating energy of the first
// production unit down per use. It shares the energy text, the verdict lines, printing and the
// window's commands with the sheet of versions 25 to 28 (requirement_sheet.h).
#include <string>
#include <vector>

#include "runtime/types.h"
#include "dialogs/regulation/requirement_sheet.h"

namespace qn7 {

class FormAccess;
class MapFormLayout;

inline constexpr char kPrimaryEnergySheetFormName[] = "BBRText29";

// The controls as designed, containers first; places in twips within their container. The sheet
// `PicBox` holds the figures, the panel `Detalij_1` (hidden) the heating detail.
const std::vector<res::ControlDesign>& PrimaryEnergySheetDesign();
inline constexpr double kPrimaryEnergySheetWidth = 10560;
inline constexpr double kPrimaryEnergySheetHeight = 12120;
void AddPrimaryEnergySheetControls(MapFormLayout& sheet);

// Runs the data object's calculation and fills every figure of the sheet from it.
void FillPrimaryEnergySheet(FormAccess& sheet, RequirementSheetSource& source);

// ---- The heating detail ----------------------------------------------------------------------
// The first block's figures: per use r = 1 radiators, 2 supply air, 3 hot water, 4 their sum.
struct HeatingDetail {
  std::string fuelName;
  Integer fuels = 0;  // fuels of the heat supply's units, 1..4
  Single area = 0;
  Single geoFactor = 0;      // the factor the check used
  Single weighting = 0;      // the version's weighting factor of the fuel; 999 none
  Single energy[5] = {};     // per m² and the fuel's energy content, r = 1..4
  Single corrected[5] = {};  // space heating divided by the geographic factor
  Single weighted[5] = {};
  bool computable = false;   // a floor area and a positive geographic factor
};
// Computes the detail from the heat supply of the last run, the fuel catalogue, the floor area
// and the project's check.
HeatingDetail ComputeHeatingDetail();
// Shows the panel with the detail's figures.
void BBRText29_Show_Detalij_1(FormAccess& sheet);
void BBRText29_ShowOrHide(FormAccess& sheet, int block, bool visible);
void BBRText29_Hide_Detalij_1(FormAccess& sheet);

// ---- Events ----------------------------------------------------------------------------------
void BBRText29_PrepareLoad(FormAccess& sheet);
void BBRText29_Form_Activate(FormAccess& sheet, RequirementSheetSource& source);
void BBRText29_VScroll1_Change(FormAccess& sheet);
void BBRText29_CmdPrint_Click(FormAccess& sheet);
// The commands enabled or disabled, with their tool tips, by what is linked.
void UpdatePrimaryEnergySheetCommands(FormAccess& sheet, bool calculationBasisLinked);

}  // namespace qn7
