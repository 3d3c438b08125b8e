#pragma once
// The energy supply result sheet ResPrint_Form: a window that is never shown, a printable copy of
// the result window's supply figures in three blocks (produced heat, bought fuel, fuel cost), each
// with one row per production unit, a sum row and the columns radiators, ventilation, tap water
// and total. The sheet lays itself out for the rows the result window shows, takes the window's
// texts and prints its picture box EnergySupplyInSiff on one framed page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr char kResPrintFormName[] = "ResPrint_Form";
inline constexpr char kResPrintPanel[] = "EnergySupplyInSiff";
inline constexpr double kResPrintPanelWidth = 6615;
inline constexpr double kResPrintPanelHeight = 15870;
inline constexpr double kResPrintRowHeight = 240;

// One control of the sheet as designed, twips inside EnergySupplyInSiff.
struct ResPrintElement {
  const char* kind;  // "Label" or "Shape"
  std::string name;
  int index = kNoIndex;
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  std::int32_t fillColor = 0x00FFFFFF;  // shapes
  double fontSize = 8.25;
  bool centred = false;
  bool visible = true;
  std::int32_t foreColor = 0;
};

// Every control inside EnergySupplyInSiff, backgrounds first.
const std::vector<ResPrintElement>& ResPrintFormDesign();
// A map-backed sheet with the design's controls, places and looks (tests, windowless runs).
void AddResPrintFormControls(MapFormLayout& sheet);

// The sheet's layout variables and operations over its controls.
class ResPrint_Form {
 public:
  explicit ResPrint_Form(FormAccess& sheet) : sheet_(sheet) {}

  Integer LastRow = 1;
  std::array<Long, 4> ColLeft = {2040, 3050, 4060, 5070};
  Long ColWidth = 1000;
  std::array<Long, 3> BlockTop = {600, 3720, 6840};

  // Lays the sheet out for the rows 0..7 whose DescriptLab1 the result window shows.
  void SetData(FormAccess& source);
  // Shows label `label` of row `row` of block 1..3 at its place, or hides it beyond LastRow.
  void SetOneData(Integer block, Integer row, const ControlId& label);
  // The page frame "Energitillförsel" and the sheet's picture at 1.6 cm, top + 2 cm; the caller
  // prepares the printer and ends the document.
  void Printme(Single& top);
  // EnergySupplyInSiff as it would print: its visible backgrounds and labels.
  Picture SheetPicture() const;

 private:
  FormAccess& sheet_;
};

// The result window's print button Print_heatusage_Command: prepares the printer, lays the sheet
// out from the window `res`, takes its texts, prints and ends the document. A failure abandons
// the document and is reported.
void PrintHeatUsageSheet(FormAccess& sheet, FormAccess& res);

}  // namespace qn7
