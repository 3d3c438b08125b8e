#pragma once
// A separately controlled area attached to the building (the window "Controlled area"): its own
// small envelope of seven parts, an accepted temperature band with air cooling for four periods
// (day and night in winter and summer), internal loads and an air flow from the building. For one
// outdoor-temperature class and day part it works out the temperature the area settles at and
// the heating or cooling power that keeps it inside its band.
//
// Envelope parts 0..6: 0..4 sun-exposed (the solar direction of the same number), 5 towards the
// ground, 6 towards the building. Periods -2..3: 0 day winter, 1 night winter, 2 day summer,
// 3 night summer; -1 (day) and -2 (night) are mixed from them before each calculation. Classes
// -100..100 (class / 2 = outdoor temperature in degC). Any index outside is error 9.
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct ControlId;

class ExternalBuildingPart {
 public:
  static constexpr int kRecordBytes = 2108;

  // The defaults of a new project's area.
  ExternalBuildingPart();

  Single BuildingTemp = 20.0f;  // stored and copied; the calculation does not use it
  // 1: the building-side temperature is the caller's indoor temperature and the ground the
  // building's temperature below the slab; otherwise Temp(6) and Temp(5).
  Integer BuildingTempLogic = 1;
  // 1: the air from the building has the run's return-air temperature; otherwise FlowTemp.
  Integer FlowTempLogic = 0;

  Single Area(Integer i) const { return area_.at(i); }
  Single Uval(Integer i) const { return uval_.at(i); }
  Single GlasPart(Integer i) const { return glasPart_.at(i); }
  Single ShadeWarm(Integer i) const { return shadeWarm_.at(i); }
  Single ShadeCold(Integer i) const { return shadeCold_.at(i); }
  Single Temp(Integer i) const { return temp_.at(i); }
  // The shading in effect for part i and day part index d (0 day, 1 night), as CalcEff mixed it.
  Single ShadeMix(Integer i, Integer d) const { return shadeMix_.at(i, d); }

  Single LowTemp(Integer p) const { return lowTemp_.at(p); }
  Single StartAirtempcooltemp(Integer p) const { return startAirCool_.at(p); }
  Single StopAirtempcooltemp(Integer p) const { return stopAirCool_.at(p); }
  Single MaxTemp(Integer p) const { return maxTemp_.at(p); }
  Single AirCooling(Integer p) const { return airCooling_.at(p); }
  Single Internalload(Integer p) const { return internalload_.at(p); }
  Single InternalloadE(Integer p) const { return internalloadE_.at(p); }
  Single FlowTemp(Integer p) const { return flowTemp_.at(p); }
  Single Flow(Integer p) const { return flow_.at(p); }
  Single SpareValue(Integer p) const { return spareValue_.at(p); }

  // Heating and cooling power of the last calculation at a class.
  Single Heat(Integer j) const { return heat_.at(j); }
  Single Cool(Integer j) const { return cool_.at(j); }

  // The area temperature for day part Index at an outdoor temperature (degC): the class is
  // 2 × OutDoorTemp rounded half to even (error 6 beyond an Integer). Fills Heat and Cool there.
  Single MaxCalcTemp(Integer Index, Single InBuildinTemp, Single GuessTemp, Single OutDoorTemp);
  // The area temperature for day part DagIndex (0..2; 1 day, 2 night) at class FTindex, with the
  // building at TempInbuilding; GuessIndoorTemp is not used. Sets Heat and Cool at the class.
  Single GetATemp(Single TempInbuilding, Single GuessIndoorTemp, Integer DagIndex, Integer FTindex);
  // The net heat flow into the area at area temperature Temp (positive: a surplus to remove).
  double GetEff(double FlowHeat, double UAWall, double UAbuild, double UAGround, double Insolation, double POwer,
                double FlowHeatTemp, double OutTemp, double BuildTemp, double GroundTemp, double Temp) const;
  // Mixes period -1 (day part 1) and/or -2 (day part 2) and the shading in effect for a class, by
  // the cumulative share of the day part's hours up to the class. DagIndex 0 does both.
  void CalcEff(Integer Ftempi, Integer DagIndex);
  // Period target := w × winter + (1 - w) × summer; the mixed Internalload carries both loads.
  void Fix1(Integer target, Integer winter, Integer summer, double w);

  static double Mf_InterpolS(double w, double A, double B) { return w * A + (1.0 - w) * B; }
  // 1 at or below a, 0 at or above b, linear between.
  static double Mf_InterpolDel(double x, double a, double b);

  // The 2108-byte record at the current position of a file open for Binary. File errors reach
  // the caller; load raises 62 for a record cut short by the end of the file and then leaves the
  // area as it was.
  void Save(int Filnr) const;
  void load(int Filnr);

  // Transfer with the window's controls: text boxes Area, Uval, GlasPart, ShadeWarm, ShadeCold,
  // Temp (index 0..6) and Flow, FlowTemp, LowTemp, StartAirtempcooltemp, StopAirtempcooltemp,
  // MaxTemp, AirCooling, Internalload, InternalloadE (index 0..3); check boxes BuildingtempLoc and
  // FlowTempLoc. ReadForm takes the values only when every control could be read.
  void SetForm(FormAccess& Form) const;
  void ReadForm(FormAccess& Form);

 private:
  // The number typed in a text box, read with the system's decimal sign; a text written with
  // the other sign is offered for correction. An empty or unreadable box turns red and gives 0.
  static double NumValue_A(FormAccess& Form, const ControlId& box);

  FixedArray<Single, 0, 6> area_{};
  FixedArray<Single, 0, 6> uval_{};
  FixedArray<Single, 0, 6> glasPart_{};
  FixedArray<Single, 0, 6> shadeWarm_{};
  FixedArray<Single, 0, 6> shadeCold_{};
  FixedArray<Single, 0, 6> temp_{};
  FixedArray2<Single, 0, 6, 0, 1> shadeMix_{};

  FixedArray<Single, -2, 3> spareValue_{};
  FixedArray<Single, -2, 3> flowTemp_{};
  FixedArray<Single, -2, 3> flow_{};
  FixedArray<Single, -2, 3> lowTemp_{};
  FixedArray<Single, -2, 3> startAirCool_{};
  FixedArray<Single, -2, 3> stopAirCool_{};
  FixedArray<Single, -2, 3> maxTemp_{};
  FixedArray<Single, -2, 3> airCooling_{};
  FixedArray<Single, -2, 3> internalload_{};
  FixedArray<Single, -2, 3> internalloadE_{};

  FixedArray<Single, -100, 100> heat_{};
  FixedArray<Single, -100, 100> cool_{};
};

// The project's controlled area (made with the defaults on first use), and a fresh one in its
// place (a new project).
ExternalBuildingPart& ControlledArea();
void resetControlledArea();

}  // namespace qn7
