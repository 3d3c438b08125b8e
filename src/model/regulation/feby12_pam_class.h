#pragma once
// The passive-house and mini-energy-house criteria of one house style: the check's inputs, each
// entered or taken automatically (flag 1), and the stored record. The requirements and the
// automatic values that come from a run belong to the criteria check above the model; the
// locality, climate zone and design temperature of the project's climate site are resolved here.
#include <string>

#include "common/runtime/types.h"

namespace qn7 {

class FEBY12_PAM_Class {
 public:
  FEBY12_PAM_Class() { Clear(); }

  // "Passivhus" or "MiniEnergihus"; set by the owner, not stored.
  std::string Style;
  Integer DataChecked = 0;
  // 0: heat-loss requirement by climate zone; otherwise by the locality's design temperature.
  Integer CalcMethod_I = 0;
  Integer Ort_ = 0;
  Integer Ort_Auto = 1;
  Integer Klimatzon_ = 0;
  Integer Klimatzon_Auto = 1;
  Single DVUT_12_ = 0.0f;  // °C
  Integer DVUT_12_Auto = 1;
  Single Verksamhetstid = 40.0f;  // hours per week
  Integer El_värmd = 0;
  Integer Blandade = 0;
  Single UM_ = 0.0f;  // W/m²K
  Integer UM_Auto = 1;
  Single AOMSLUT_ = 0.0f;  // m²
  Integer AOMSLUT_Auto = 1;
  Single VentilationsFlöde_ = 0.0f;  // l/s
  Integer VentilationsFlöde_Auto = 1;
  Single VentilationsEfficiency_ = 0.0f;
  Integer VentilationsEfficiency_Auto = 1;
  Single LäckageFlöde_ = 0.0f;  // l/s
  Integer LäckageFlöde_Auto = 1;
  Single OBalans_LäckageFlöde = 0.0f;
  Single Koefficient_E = 0.07f;
  Single Koefficient_F = 20.0f;
  Single E_sum_ = 0.0f;  // kWh/m²
  Single E_el_ = 0.0f;
  Single E_ö_ = 0.0f;
  Single E_fjv_ = 0.0f;
  Single E_kyla_ = 0.0f;
  Integer E_el_Auto = 1;
  Integer E_ö_Auto = 1;
  Integer E_fjv_Auto = 1;
  Integer E_kyla_Auto = 1;

  // While automatic: the value of the project's climate site, stored; a write stores the value
  // and ends the automatic value.
  Integer Ort();
  void Ort(Integer value);
  Integer Klimatzon();
  void Klimatzon(Integer value);
  Single DVUT_12();
  void DVUT_12(Single value);

  void Clear();
  // The locality, zone and design temperature as the source resolves them, entered; every other
  // stored variable as stored.
  void CopyOf(FEBY12_PAM_Class& source);
  // 96 bytes; Style is not stored.
  void Save(int FN) const;
  // A record cut short raises error 62 and leaves this object as it was.
  void load(int FN);
};

// The project climate site's entry in the climate-link list of the regulation rules: its FEBY12
// locality (1..26) and climate zone; false when the site is not in the list. Installed by the
// regulation rules; while none is, no site is found.
struct Feby12SiteLink {
  bool (*Find)(Integer& locality, Integer& zone) = nullptr;
};
Feby12SiteLink& feby12SiteLink();

}  // namespace qn7
