#pragma once
// The hot-water use record of a project: the choices of the simple hot-water dialogs, the power
// and energy of hot-water use per part of day (0 whole day, 1 day 10 h, 2 night 14 h), the
// cold- and hot-water temperatures and three monthly profiles (1..12 January..December; 0
// repeats December and 13 January, so that a month's neighbours can always be read).
//
// One program-wide instance, QVV(), created on first use. The project file stores it
// (PutToFile / GetFromFile); the detailed hot-water record builds itself from it for files older
// than the detailed record.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The monthly cold-water temperature of Calc_TempProfile, 0..13, without touching any record:
// the minimum in January, the maximum in July.
std::array<Single, 14> ColdWaterTempProfile(Single maxTemp, Single minTemp);

class QVV_Class {
 public:
  // Creation sets the defaults and the cold-water profile 4..16 degC, which is also copied into
  // the program-wide monthly hot-water profile.
  QVV_Class();

  Integer sorv = 0;  // 0: power and energy typed per floor area; else for the whole building
  Integer QVV_Type = 0;
  Integer DimMode = 0;
  Integer DimType = 0;
  Integer AreaC = 0;
  Single Area = 0;
  Integer Lägenhc = 0;
  Single Lägenh = 0;
  Integer NormflperC = 0;
  Single Normflper = 0;
  Integer Normflc = 0;
  Single Normfl = 0;
  Integer sannoflc = 0;
  Single sannofl = 0;
  Integer QtvvPowc = 0;
  Integer QtvvPowTotc = 0;
  Integer Utnytjc = 0;
  Single Utnytj = 0;
  Integer Tvvenergic = 0;
  Single SecV3 = 0;
  Single YtaPerlagenh = 0;
  Single TempKallvatten = 0;
  Single TempKallvatten_s = 0;
  Single TempKallvatten_v = 0;
  Single TempVarmvatten = 0;
  Single gm = 0, Qm = 0, Fi = 0, a = 0;
  Single racp = 0;
  Single ford = 0;  // share of the energy used in the day part, %
  Single POwer = 0;
  Single PowerTot = 0;
  Single Temp1 = 0, Temp2 = 0;
  Single Volume = 0;
  std::string Name;
  double SeasongDistrub = 0;

  // Power W/m2 and energy kWh/m2 a year by part of day 0..2 (error 9 outside).
  Single Eff(int part) const;
  void SetEff(int part, Single value);
  Single Ene(int part) const;
  void SetEne(int part, Single value);
  // Monthly profiles 0..13.
  Single Profile_Flow(int month) const;
  Single Profile_Energy_UnCalc(int month) const;

  // The cold-water temperature through the year, the minimum in January, the maximum in July,
  // into the program-wide monthly hot-water profile.
  void Calc_TempProfile(Single maxTemp, Single minTemp);

  // The record of the project file; older versions lack the day share (before 200201) and the
  // dialog values and the name (before 200999). A record cut short raises 62 and leaves this
  // record as it was.
  void GetFromFile(int fileNr, Single fileVersion);
  void PutToFile(int fileNr) const;

 private:
  std::array<Single, 3> eff_{};
  std::array<Single, 3> ene_{};
  std::array<Single, 14> profileFlow_{};
  std::array<Single, 14> profileEnergy_{};
};

// The program-wide hot-water use record, created on first use.
QVV_Class& QVV();
void resetQVV();

}  // namespace qn7
