#pragma once
// The logic of the own-climate window ClimateData2: the climate views of the climate data window
// over a set of large panels that its menu places one at a time: the mean shift (Create), the
// monthly table (MontInput) and the yearly description (SimpleData) beside the duration picture
// Kurva, the two degree-hour panels and the reference panel Info.
//
// The monthly and the yearly panel generate into the window's own tables; only the monthly
// panel's "Skapa" and the mean shift's button write the program's climate tables (Kv_TempHours,
// which every run starts from, and Kv_TempRows; Kv_TempHoursFile stays as the file gave it for a
// later restore), mark the project changed, run the calculation once and close the window.
// Closing without them leaves the climate whole.
#include <functional>
#include <string>

#include "dialogs/climate/climate_data_dialog.h"
#include "dialogs/climate/own_climate_generation.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;

inline constexpr char kOwnClimateFormName[] = "ClimateData2";

// Refusal of a yearly hour count beyond 16-bit counts (own text).
inline constexpr Integer kOwnClimateTooManyHoursText = 9811;

// What the logic needs of the window beyond its controls; an empty entry does nothing.
struct OwnClimateLinks {
  Canvas* Kurva = nullptr;
  Canvas* VarakKurvs = nullptr;
  std::function<void()> UnloadWindow;
  // The building-construction window Bygg_kon, closed before the committing run.
  std::function<void()> UnloadConstructionWindow;
};

struct OwnClimateState {
  ClimateDataState view;
  OwnClimateGenerator generator;
  std::string InputMarker = "Notset!";
  Integer NewMeanEdited = 0;
  Integer MonthInputReady = 0;
};

void ClimateData2_Form_Load(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links);
void ClimateData2_HideAll(FormAccess& form, OwnClimateState& state);
void ClimateData2_Mode_Click(FormAccess& form, OwnClimateState& state, int Index);
void ClimateData2_hlp_Click(FormAccess& form);
void ClimateData2_MNUDegreeHour_Click(FormAccess& form, OwnClimateState& state);
void ClimateData2_MNUInfo_Click(FormAccess& form, OwnClimateState& state);

// The mean shift.
void ClimateData2_MNUCreate_Click(FormAccess& form, OwnClimateState& state);
void ClimateData2_AverageTemp_Change(FormAccess& form, const OwnClimateState& state);
void ClimateData2_AverageTempDiff_Change(FormAccess& form, const OwnClimateState& state);
// False when the difference was refused (after its message): nothing changed then.
bool ClimateData2_CreateOK_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links);

// The monthly and the yearly panel.
void ClimateData2_MNUMonth_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links);
void ClimateData2_MNUSimmple_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links);
void ClimateData2_Mode1_Click(FormAccess& form, int Index);
void ClimateData2_asDay_Click(FormAccess& form, int Index);
// The change of any of the four monthly boxes of row `month`.
void ClimateData2_MonthBox_Change(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links, int month);
void ClimateData2_GrOption_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links);
void ClimateData2_MontInputGenerate_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links);
void ClimateData2_DOO(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links, int month);
// False when an hour count was refused: the tables stay as they were.
bool ClimateData2_DOOSimple(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links);
void ClimateData2_SData_GotFocus(OwnClimateState& state);
void ClimateData2_SData_Change(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links, int Index);
void ClimateData2_SetYear_Click(FormAccess& form, int Index);
void ClimateData2_Standard_Click(FormAccess& form);

// The method of the first selected Mode1 option.
MonthMethod SelectedMonthMethod(FormAccess& form);

}  // namespace qn7
