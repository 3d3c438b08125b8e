#pragma once
// The logic of the test-year climate statistics window ClimateData_Sveby ("Data för klimat"):
// the test-year site's identity, the extremes and mean of the whole year, the day hours or the
// night hours, six rows that give the temperature exceeded during a share of the hours or the
// hours above or below a temperature, and degree hours and degree days within a band of outdoor
// temperatures. It only reads the climate; its settings live in the project's
// Kv_ClimateDataSettings (slots as below, a new project brings back their defaults) and are stored
// as the user works.
#include <array>
#include <optional>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kClimateDataSvebyFormName[] = "ClimateData_Sveby";

// Slots of Ps_TestYearStatSettings.
inline constexpr int kStatShareSlot = 0;       // 0..5 the six shares, %
inline constexpr int kStatDegreeKindSlot = 6;  // 0 heating, 1 cooling, 2 both
inline constexpr int kStatBaseSlot = 7;
inline constexpr int kStatUpperSlot = 8;
inline constexpr int kStatLowerSlot = 9;
inline constexpr int kStatTemperatureSlot = 10;  // 10..15 the six temperatures, degC
inline constexpr int kStatModeSlot = 16;         // 0 shares given, 1 temperatures given
inline constexpr int kStatDayPartSlot = 17;      // 0 the year, 1 day time, 2 night time

// The result rows that Proc(0) .. Proc(5) feed.
inline constexpr std::array<int, 6> kStatInputRows = {1, 2, 3, 5, 6, 7};

struct ClimateDataSvebyState {
  bool CalcEnabled = false;
};

// Day hours of the class for part of day 0 or 1, plus its night hours for 0 or 2; 0 for none.
Single TestYearHoursInClass(int partOfDay, int outdoorClass);

// The temperature (degC) below which the share `targetShare` (0..1) of the part's hours lies, as
// the share mode shows it before rounding; empty when the part has no hours.
struct ShareRowResult {
  double value = 0.0;
  bool counted = false;  // some hours lie below the target
};
std::optional<ShareRowResult> TestYearShareTemperature(int partOfDay, double targetShare);

void ClimateData_Sveby_Form_Load(FormAccess& form, ClimateDataSvebyState& state);
void ClimateData_Sveby_GiveTime_Option_Click(FormAccess& form, ClimateDataSvebyState& state);
// The statistics; also run by every change of Proc(i).
void ClimateData_Sveby_ParOfDay_Combo_Click(FormAccess& form, ClimateDataSvebyState& state);
void ClimateData_Sveby_typ_Click(FormAccess& form, int Index);
// The degree values; UppTs1 and UppTs2 run it too.
void ClimateData_Sveby_UppT_Change(FormAccess& form);

}  // namespace qn7
