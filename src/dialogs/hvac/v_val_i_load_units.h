#pragma once
// The power texts of the climate-control system dialogs: the design powers of the last run shown
// rounded up to a tenth, the switch of a power between kW and W/m² of floor area, and the cooling
// limit a cooling requirement without a system needs.
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kPowerPerArea = 0;  // W/m²
inline constexpr Integer kPowerKilowatt = 1;  // kW

// The design powers of the last run in kW: the cooling total, the part of it the supply air's
// cooling coil gives, and the radiators' heat, from the records the result window shows per m²
// of floor. Not a number without a floor area.
struct RunDesignPowers {
  double cooling = 0.0, coolingByAir = 0.0, heating = 0.0;
};
RunDesignPowers LastRunDesignPowers();

// Int(10 x + 1) / 10 in single precision, so that 2.34 and 2.3 both show 2.4; "-" for a value
// that is no finite number or leaves the single range on the way.
std::string DesignPowerText(double x);

// A converted power: the nearest tenth; "-" as above.
std::string PowerTenthText(double x);

// x in unit `from` expressed in unit `to` for a floor area of `area` m² (> 0).
double ConvertPower(double x, Integer from, Integer to, double area);

// A cooling requirement of the user day with no system and no cooling power limit in the working
// set: says so (Ok_Form, texts 3134 and 3135) and sets the limit to 100; true when it did.
bool EnsureCoolingLimitWithoutSystem(int userDay);

class VValIDialog;

// The maximum cooling power komcool(0) of V_VAL_I stands for, in kW: the exact value behind its
// text while it shows what the dialog put there, else the number typed, in the unit shown
// (HUGE_VAL for one beyond a Double).
double CoolingLimitKilowatt(VValIDialog& dialog);

// The solar-load switch. The calculation reads the climate's switch, the project file keeps the
// project's; the check box sets both and shows the one the calculation reads.
bool SolarLoadOn();
void SetSolarLoad(bool on);
// What the check box does when its state changes: the switch set; switched on, the solar gains
// of every class computed under the hourglass; off, the solar gains of the current user day
// cleared in both parts of day.
void SwitchSolarLoad(bool on);

}  // namespace qn7
