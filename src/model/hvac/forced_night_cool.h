#pragma once
// Forced night cooling of one building: cooling it at night with outdoor air. The object holds the
// switch, the outdoor-temperature window in which the cooling may run, the rule that starts it,
// the supply-air limits and Starttemp, the lowest outdoor temperature at which the start rule has
// held so far. Active and PreActive test one outdoor temperature and move Starttemp down when the
// rule holds; the constant-air-volume system asks Active whether the cooling runs at night.
//
// The object reaches the climate, the balance temperatures and the average indoor temperatures
// through two owners it is given (Parent, MainUnit). They are not owned: whoever wires them keeps
// them alive while the object is asked.
#include "runtime/types.h"

namespace qn7 {

class Building;

// What the tests of a forced-night-cooling object ask of its owner. Classes are outdoor-
// temperature classes (class / 2 = degC); day part 1 is the day, 2 the night.
class ForcedNightCoolOwner {
 public:
  virtual ~ForcedNightCoolOwner() = default;
  // An outdoor temperature of the climate at a class, degC; the tests ask column 1.
  virtual Single OutDoorTemp(Integer column, Integer outdoorClass) = 0;
  // The balance temperature of a day part at a class, degC.
  virtual Single BalanceTemp(Integer dayPart, Integer outdoorClass) = 0;
  // The average indoor temperature of a day part at a class, degC.
  virtual Single IndoorTempAverage(Integer dayPart, Integer outdoorClass) = 0;
};

class ForcedNightCool {
 public:
  Integer Enabled = 0;  // 0 off, any other value on
  Integer Alive = 0;    // kept for the caller
  ForcedNightCoolOwner* Parent = nullptr;    // asked by PreActive
  ForcedNightCoolOwner* MainUnit = nullptr;  // asked by Active; Parent on creation
  Integer IndoorTempStartSet = 0;            // start rule 0..5 (see Active)
  Single IndoorTempStart = 0.0f;             // indoor temperature of start rule 5, degC
  Integer IndoorTempMinSet = 0;              // kept for the caller
  Single IndoorTempMin = 0.0f;               // lowest indoor temperature while it runs, degC
  Single MinInAirTemp = 0.0f;                // lowest supply-air temperature, degC
  Integer MinInAirTempSet = 0;               // kept for the caller
  Single MaxInAirTemp = 0.0f;                // highest supply-air temperature, degC
  Integer MaxInAirTempSet = 0;               // kept for the caller
  Single OutdoorTempLimitMin = 0.0f;         // the outdoor-temperature window, degC, both ends
  Single OutdoorTempLimitMax = 0.0f;         // excluded
  Single UseCoolingset = 0.0f;               // kept for the caller
  Integer Lowtempaction = 0;                 // kept for the caller
  // Lowest outdoor temperature at which the start rule has held, degC. Only ever lowered by the
  // tests; a caller starting a new pass sets it above every class temperature (e.g. 9999).
  Single Starttemp = 0.0f;

  ForcedNightCool() { MainUnit = Parent; }

  // Tests the outdoor temperature Ftemp (degC), asking MainUnit. With Enabled 0 nothing is
  // evaluated and the answer is false. Otherwise, at class k = CInt(2 × Ftemp) (error 6 beyond
  // an Integer): the window holds when OutdoorTempLimitMin < OutDoorTemp(1, k) <
  // OutdoorTempLimitMax; outside it the answer is false. Inside it the start rule is evaluated on
  // the class below (k − 1), with Bd and Bn its day and night balance temperatures and A the
  // larger of its day and night average indoor temperatures (the night one on a tie):
  //   1 Ftemp > Bd   2 Ftemp > Bn   3 A > LimitTemp_Min(1) of the building
  //   4 A >= LimitTemp_Set(1) of the building   5 A > IndoorTempStart   0 / other: no rule;
  // when Starttemp > Ftemp and the rule holds, Starttemp becomes Ftemp.
  // The answer inside the window: true for rule 0 (the window alone decides); for the other
  // rules true once a rule has held at an outdoor temperature at or below Ftemp (Starttemp <=
  // Ftemp after a rule has held at least once).
  // Errors reach the caller, Starttemp unchanged: 91 without MainUnit, or without the building
  // for rules 3 and 4; 9 from the owner for a class outside its tables.
  bool Active(Single Ftemp);
  // The same test, asking Parent.
  bool PreActive(Single Ftemp);

  // The building whose limit temperatures rules 3 and 4 read (not owned). A building that takes
  // the object as its FNC sets itself here.
  void SetBuilding(Building* building) { building_ = building; }
  Building* GetBuilding() const { return building_; }

 private:
  bool Test(ForcedNightCoolOwner* owner, Single Ftemp);

  Building* building_ = nullptr;
  // Whether a start rule has held since the object was made.
  bool ruleHeld_ = false;
};

}  // namespace qn7
