#pragma once
// Which cooling the climate-control settings give a result set (air-side cooling at all, district
// cooling, chillers on electricity, water-borne cooling), the run's one cooling factor, and the
// cooling, electricity and cooling totals built under them. The month sets and the year result
// follow the same rules, so both use these.
#include <cstdint>

#include "runtime/types.h"

namespace qn7 {

class FysikalClass;
class ResultatClass;
enum class ResultPart : std::uint8_t;

struct CoolFlags {
  bool noAirUnit;       // no user day has an air heating coil (systems 4 and 5)
  bool coolingOff;      // no air unit, or no upper supply-air temperature (-999)
  bool skipDistrict;    // no user day's cooling factor is exactly 1 (district cooling)
  bool skipChillerEl;   // every counted user day buys its cooling as district cooling
  bool noWaterCooling;  // no user day has system 3
};

// From Bv_Systemval, Bv_SupplyAirTemp_high and Bv_CoolFactor of user day 1, and of user day 2 too
// when it has a climate-control system of its own (Bl().HVACDAY 1). Exact comparisons of the
// stored Singles.
CoolFlags CoolingFlags();

// Powers and energies of day parts 1 and 2, as the set-from writes take them.
struct DayPartValues {
  double p1 = 0, p2 = 0, e1 = 0, e2 = 0;
};
DayPartValues OwnValues(const FysikalClass& c);
// Each product is stored as the component would store it before it joins the sum.
void AddScaled(DayPartValues& sum, const FysikalClass& c, double factor);
void SetFrom(FysikalClass& c, const DayPartValues& v);
void ClearPart(FysikalClass& c);

// The cooling factor that turns chiller electricity back into chiller cooling, into
// runTables().Bv_CoolFactorCombined: user day 1's factor, or with the weekday/holiday split the
// one that is not district cooling, or both weighted by their chiller electricity
// (Lv_ChillerElUserDay), five weekdays to two holidays when there is none. Both factors district
// cooling: left as it was.
void SetCombinedCoolFactor();

// The flags and the combined factor worked out anew; the heating coil cleared without an air
// unit, else completed; the air-side and water-borne cooling machines from chiller electricity
// times the combined factor and district cooling; then the cooling, district-cooling,
// chiller-electricity and water-borne parts completed where the flags keep them and cleared
// where they do not. Returns the flags for the totals.
CoolFlags ClassifyCoilAndCooling(ResultatClass& r);

// A chiller part's (CoolMachEl, CoolMachWaterEl) maximum power in the day part where the flags
// keep it in ElTotal, else 0.
double KeptChillerPower(ResultatClass& r, const CoolFlags& flags, ResultPart chiller, int dayPart);
// The maximum powers of lighting, fans, appliances and extra electricity in the day part: one
// power through each day part, so also their largest hour's.
double BuildingElectricityPower(ResultatClass& r, int dayPart);
// The chillers' electric power that ElTotal holds in the day part: its power less the building's.
double ChillerElectricityOfTotal(ResultatClass& r, int dayPart);

// The chillers' electric power of each day part 1..2 at the hour that draws most of both.
struct ChillerPowers {
  double power[3] = {};
};

// ElTotal: the maximum powers (not the powers) and the energies of lighting, fans, appliances,
// extra electricity and the chiller electricity the flags keep; with lessSolarCells the energies
// of SolCellPart come off (the total may then be negative). The chillers' power is `chillers`'
// where given, else the sum of their parts' maximum powers.
void SetElectricityTotal(ResultatClass& r, const CoolFlags& flags, bool lessSolarCells,
                         const ChillerPowers* chillers = nullptr);

// CoolTotal: the water-borne cooling machines and the cooling coil.
void SetCoolingTotal(ResultatClass& r);

// The heating powers locked in the power-dimensioning window (Bv().EffDim with Fixed set), W/m2,
// of day part 1 or 2.
struct LockedHeatingPowers {
  Single radiator;
  Single heatingCoil;
  Single heatRecovery;
};
LockedHeatingPowers LockedHeatingPowersOf(int dayPart);

}  // namespace qn7
