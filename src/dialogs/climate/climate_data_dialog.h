#pragma once
// The logic of the climate data window ClimateData ("Data för klimat"): the climate-file view
// with the statistics of the project's climate and its degree-hour table, the energy reference
// view and the ASHRAE design reference view. The window only reads; it stores nothing, marks
// nothing changed and starts no run. The own-climate window ClimateData2 carries the same top
// panels, statistics area and reference lists and uses the shared procedures below on its
// controls of the same names.
#include <string>

#include "dialogs/climate/climate_statistics.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Variant;

inline constexpr char kClimateDataFormName[] = "ClimateData";

// "-" until a reference site is chosen; text 512 stands for a missing (-999) value.
inline constexpr Integer kMissingReferenceText = 512;

// What the window keeps from its load: the hour sums of the climate in force.
struct ClimateDataState {
  ClassHourSums sums;
};

// Hour sums of column 1 of the climate in force (Kv_TempHours, the hours every run starts from).
ClassHourSums CurrentClimateHourSums();

// Text 512 for -999, else the value formatted "0.0".
std::string SättVärde(const Variant& Value);

// Shared with ClimateData2.
// Fills SelectOrt with the ASHRAE records and EnergyList with the energy records and selects the
// first of each; without ASHRAE records Mode(0) is hidden.
void FillClimateReferenceLists(FormAccess& form);
// The statistics area for the climate file in force.
void ShowClimateFileData(FormAccess& form, const ClimateDataState& state);
void ClimateData_EnergyList_Click(FormAccess& form);
void ClimateData_SelectOrt_Click(FormAccess& form);
// Help texts 531..534 joined by blank lines.
std::string ClimateDataHelpText();

// ClimateData's own handlers.
void ClimateData_Form_Load(FormAccess& form, ClimateDataState& state);
void ClimateData_Form_Activate(FormAccess& form, const ClimateDataState& state);
void ClimateData_Mode_Click(FormAccess& form, const ClimateDataState& state, int Index);
void ClimateData_typ_Click(FormAccess& form, int Index);
void ClimateData_UppT_Change(FormAccess& form);
void ClimateData_hlp_Click(FormAccess& form);

}  // namespace qn7
