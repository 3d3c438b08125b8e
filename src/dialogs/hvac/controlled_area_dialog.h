#pragma once
// The logic of the window "Controlled area" (ControlledArea), which edits the project's
// controlled area (ControlledArea()) through the area's own SetForm / ReadForm: its envelope in
// seven columns (Area, Uval, GlasPart, ShadeWarm, ShadeCold, Temp 0..6) with Copy / Set / Zero,
// its four periods (0 day winter, 1 night winter, 2 day summer, 3 night summer) in nine rows, of
// which a column 1..3 whose box Visil is clear is disabled and follows the column last typed in,
// and is set equal to column 0 at every activation and Visil click; the two options
// BuildingtempLoc and FlowTempLoc hide the boxes they make unused. Draw reads the boxes into the
// area and draws its chart; OK reads them and runs the calculation once.
#include <memory>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class ExternalBuildingPart;
class FormAccess;

inline constexpr char kControlledAreaName[] = "ControlledArea";
inline constexpr char kControlledAreaOperation[] = "Byggnadsyta";
// A box that holds no number: nothing is stored.
inline constexpr Integer kControlledAreaNoNumberText = 9841;

inline constexpr int kControlledAreaColumns = 7;  // envelope columns 0..6
inline constexpr int kControlledAreaPeriods = 4;  // period columns 0..3
inline constexpr int kControlledAreaRows = 9;
// The period rows, in the order a Visil click runs their change handling.
inline constexpr const char* kControlledAreaPeriodRows[kControlledAreaRows] = {
    "LowTemp", "StartAirtempcooltemp", "StopAirtempcooltemp", "AirCooling", "MaxTemp",
    "Internalload", "InternalloadE", "Flow", "FlowTemp"};
// The envelope rows that Set copies and Zero clears.
inline constexpr const char* kControlledAreaCopiedRows[5] = {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold"};

// The window's own variables over its loads.
struct ControlledAreaDialog {
  ControlledAreaDialog();
  ~ControlledAreaDialog();
  Integer CopiedColumn = -1;
  // The area as the window found it: OK marks the project changed when the area differs from it.
  std::unique_ptr<ExternalBuildingPart> opened;
};

// Whether the edited values of two areas (envelope, options, periods 0..3) are the same.
bool SameControlledAreaInput(const ExternalBuildingPart& a, const ExternalBuildingPart& b);

// Form_Load: the boxes from the area and CopiedColumn -1. A period column 1..3 whose stored
// values differ from column 0's starts with its Visil box ticked, so that the load keeps them;
// one equal to column 0 starts clear and follows it. Column 0's box starts ticked.
void ControlledArea_Form_Load(FormAccess& f, ControlledAreaDialog& d);
// Form_Activate, also run by a click on BuildingtempLoc or FlowTempLoc: the Visil handling of
// columns 1, 2, 3 and the options' visibility.
void ControlledArea_Form_Activate(FormAccess& f);
void ControlledArea_Visil_Click(FormAccess& f, Integer column);
// A change of the period box `row` of column `column`: every column 1..3 whose Visil box is
// clear takes its text.
void ControlledArea_Period_Change(FormAccess& f, std::string_view row, Integer column);
void ControlledArea_Copy_Click(ControlledAreaDialog& d, Integer column);
void ControlledArea_Set_Click(FormAccess& f, const ControlledAreaDialog& d, Integer column);
void ControlledArea_Zero_Click(FormAccess& f, Integer column);

// The boxes into the area, when every box holds a number (a text with the other decimal sign
// counts: the area's reading offers to correct it). Otherwise the boxes without a number turn
// red, a message says so and the area stays as it was: false.
bool ReadControlledAreaForm(FormAccess& f);
// DrawEffekts: the boxes into the area, then its chart and the four energies (MWh) in
// Heatingnight, Coolingnight, HeatingDay, Coolingday. False, with nothing drawn, when a box
// holds no number.
bool ControlledArea_DrawEffekts_Click(FormAccess& f, Canvas& picture);
// OK: the boxes into the area, the project marked changed when they changed it since the
// window opened, one calculation run and the result diagrams; true when the window is to close.
bool ControlledArea_Ok_Click(FormAccess& f, const ControlledAreaDialog& d);

}  // namespace qn7
