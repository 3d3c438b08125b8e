#pragma once
// The calculation object of a constant-air-volume ventilation system (supply air at a constant or
// two-step flow). For one day part (1 day, 10 h; 2 night, 14 h) and one outdoor-temperature class
// (FtempI, class / 2 = degC) its members give the supply-air flows the system runs with, the
// indoor temperature a flow holds, the flow that holds an indoor temperature, the lowest and the
// passive indoor temperatures, and the day and night working values of its Building.
//
// Besides b the object holds nothing: it reads the program-wide input and run tables of the
// current user day U = USERDAY_I (flows in l/(s m²) of floor; the conductance of a flow q is
// q × 1215.6 / 1000 × Bv_Totalyta W/K). Whatever needs the building raises error 91 without one;
// whatever asks whether forced night cooling runs asks b->FNC()->Active (error 91 without an FNC
// object). Every member but indoortemp passes its errors to the caller.
//
// The object also answers the questions of a forced-night-cooling object that has it as its
// owner (MainUnit or Parent): the outdoor temperature of the day part at a class
// (Kv_DayPartTemp), the balance temperature (Lv_BalansTemp of the current user day) and the
// building's average indoor temperature.
#include <memory>

#include "runtime/types.h"
#include "model/hvac/building.h"
#include "model/hvac/forced_night_cool.h"

namespace qn7 {

class CAV_system : public ForcedNightCoolOwner {
 public:
  // The building whose working values the system reads and writes.
  std::shared_ptr<Building> b;
  Single SumUAsheild = 0.0f;  // kept for the caller
  Single SumUAground = 0.0f;  // kept for the caller

  // The upper supply-air flow: GetCavFlow with the same arguments.
  Single GetMAXFlow(Integer PartOfDay, Single Ftemp, bool ShemaFlag);
  // The indoor temperature with the upper flow of the day part (times Bv_DayPartFlowFactor,
  // except at night while forced night cooling runs) and the class's supply-air temperature.
  Single Df_GetRealLowestTemp(Integer PartOfDay, Integer FtempI, Single OutDoorTemp);
  // The steady indoor temperature with Flow at supply-air temperature InairTemp, the leakage air
  // at OutDoorTemp and the envelope at the class temperature; 1 when the conductance sum is
  // below 0.0001 W/K.
  Single DD_IndoorTemp(Integer PartOfDay, Integer FtempI, Single Flow, Single InairTemp, Single OutDoorTemp);
  // The same balance with the heat that the hot-water system gives the building.
  Single DD_IndoorTemp2011(Integer PartOfDay, Integer FtempI, Single Flow, Single InairTemp, Single OutDoorTemp);
  // The share 0..1 of the upper flow that the day part runs with, keeping BörTemp; the flow
  // found is written to Bv_CavFlowClass(DayP, FtempI). Reglering: the flow is regulated to hold
  // the class's indoor temperature. A zero upper or dimensioning flow where the share divides
  // by it is error 11 (0 / 0 error 6).
  Single CalcAirFlowDiffDuringDay(Integer DayP, Integer FtempI, Single BörTemp, bool Reglering, Single OutDoorTemp);
  // The supply-air flow of the day part at the outdoor temperature Ftemp (degC); 0 for a day part
  // other than 1 or 2. ShemaFlag applies Bv_DayPartFlowFactor to the dimensioning flow.
  Single GetCavFlow(Integer PartOfDay, Single Ftemp, bool ShemaFlag);
  // The indoor temperature with the lower flow, not below MinTemp.
  Single Df_GetPassivTemp(Integer PartOfDay, Integer FtempI, Single MinTemp, Single OutDoorTemp);
  // The flow (l/(s m²)) at supply-air temperature InairTemp that holds the indoor temperature
  // IndoorTemp; InitFlow is not used. 0 when the supply air is at the free temperature, and 0
  // for a zero floor area (no flow per m² can be reckoned).
  Single GetFlowOfTemp(Integer PartOfDay, Integer FtempI, Single IndoorTemp, Single InitFlow, Single InairTemp,
                       Single OutDoorTemp);
  // The lower supply-air flow: GetCavFlow without the factor, or the hygiene flow of the day part
  // while forced night cooling runs, AktivNattKyla.Lowtempaction is 0 and the night fan is off.
  Single GetMinFlow(Integer PartOfDay, Single Ftemp);
  // The steady indoor temperature from the building's own values: its leakage, envelope and
  // ground conductances, its ground temperature, and its internal load, the sum of load types
  // 1..6 of LoadCurv. 0 when the conductance sum is below 0.0001 W/K.
  Single GetTempWithThisFlow(Integer PartOfDay, Integer FtempI, Single AirFlow, Single InairTemp);
  // Fills the building's day and night working values of class FtempI (the other arguments are
  // not used) and marks in Lv_CavStepRecord(1, FtempI) whether forced night cooling runs. Any
  // error is shown (texts 449 and 450) and ends the member; the values written before it stay.
  void indoortemp(Integer typem, Integer FtempI, Single BalansTemp_1, Single BalansTemp_2, Single OverTemp,
                  Single Moving, Single Renting);
  // The indoor temperature of warm nights and of warm days with the cooling actions, for class
  // ftempi of the current user day; defined with those calculations.
  void GetIndoorTempWarmNight(Integer ftempi);
  void GetIndoorTempWarnDay(Integer ftempi);
  // Does nothing.
  void BalansTemp(Integer FtempI);

  // Answers to a forced-night-cooling object owned by this system.
  Single OutDoorTemp(Integer column, Integer outdoorClass) override;
  Single BalanceTemp(Integer dayPart, Integer outdoorClass) override;
  Single IndoorTempAverage(Integer dayPart, Integer outdoorClass) override;

 private:
  Building& B();
  // b->FNC()->Active(Ftemp); error 91 without a building or an FNC object.
  bool NightCoolRuns(Single Ftemp);
  // The minimum flow of the current user day as Bv_FlowSort(4) says (0 for another setting).
  static double MinimumFlow();
};

}  // namespace qn7
