#pragma once
// The passive-house and mini-energy-house criteria of one house style: the check's inputs, each
// entered or taken automatically (flag 1), and the stored record. The locality, climate zone and
// design temperature of the project's climate site and the building's envelope values are
// resolved here; the members that read the last run, the heat supply or the mean U-value, and the
// requirements, are computed by the criteria check above the model (regulation/feby12_criteria.cpp).
//
// Marker values: -9999 a value that cannot be given, -999 the heat-loss base of a climate zone
// outside 1..3. A marker stays the marker through the later steps of a formula.
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

inline constexpr Single kFeby12NoValue = -9999.0f;
inline constexpr Single kFeby12NoZoneBase = -999.0f;
inline bool IsFeby12Marker(Single v) { return v == kFeby12NoValue || v == kFeby12NoZoneBase; }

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

  // Automatic: the weekly mean ventilation flow (l/s) and heat-recovery efficiency of the last
  // run, stored. A write stores the value and ends the automatic value.
  Single VentilationsFlöde();
  void VentilationsFlöde(Single value);
  Single VentilationsEfficiency();
  void VentilationsEfficiency(Single value);
  // Automatic (not stored): the building's mean U-value, W/m²K.
  Single UM();
  void UM(Single value);
  // Automatic (not stored): walls of the four facades, roof and ground slab, m².
  Single Aomslut();
  void Aomslut(Single value);
  // Automatic (not stored): volume x leakage figure / 3.6, l/s.
  Single LäckageFlöde();
  void LäckageFlöde(Single value);

  // Bought energy of the last run, kWh/m², stored while automatic (flag non-zero). A write
  // leaves the flag alone. District cooling has no automatic value.
  Single E_el();
  void E_el(Single value) { E_el_ = value; }
  Single E_ö();
  void E_ö(Single value) { E_ö_ = value; }
  Single E_fjv();
  void E_fjv(Single value) { E_fjv_ = value; }
  Single E_kyla() const { return E_kyla_; }
  void E_kyla(Single value) { E_kyla_ = value; }

  // Leakage air flow, l/s. Automatic, the leakage the heat balance itself uses at the design
  // outdoor temperature (its air changes of the volume, already a flow of the whole building, so
  // neither the envelope area nor the shielding coefficients scale it again). Typed, the
  // building's 50 Pa flow (l/s, not per m² of envelope) through the coefficients: q50 x e over
  // ((d / q50) x (f / e) + 1)² with an unbalanced flow d; -9999 without coefficient e, without
  // leakage flow beside an unbalanced flow, or with a zero denominator.
  Single QLäck();
  // Heat-loss coefficient of the leakage air, W/K.
  Single QLäck_Energy();
  // Heat-loss coefficient of the ventilation after heat recovery, W/K (weekly mean), at the
  // coldest class the run worked out (0 before a run).
  Single Qvent();
  // Total heat-loss coefficient, W/K; -9999 when the leakage flow cannot be given.
  Single HT();
  // Heat-loss factor at the design outdoor temperature, W/m²; -9999 without floor area, design
  // temperature or heat-loss coefficient.
  Single VFTdvut();
  // Required maximum heat-loss factor, W/m², and weighted bought energy, kWh/m²; a marker for a
  // zone, locality or style the criteria do not know.
  Single Krav_Värmeförlusttal();
  Single Krav_MaxElFörbrukning();
  // E_sum_ from the energies as the kind of heating weights them.
  void SetSumEnergy();

  // Heat-recovery efficiency of user day WeekPeriod and day part DayPeriod (1, 2) at the day
  // part's lowest outdoor temperature, and the ventilation heat-loss coefficient there, W/K.
  Single EPart(Integer WeekPeriod, Integer DayPeriod);
  Single PCDQ(Integer WeekPeriod, Integer DayPeriod);
  // The Integer 1 at the 21 °C reference; otherwise a Single 0..1 from the exhaust-air
  // temperature after heat recovery of the last run at class Ftempi.
  Variant Efficiency(Integer WeekPeriod, Integer DayPeriod, Single Outdoor_Temp, Integer Ftempi);

  void Clear();
  // Every variable of the source, flags included: automatic values stay automatic in the copy,
  // whose stored locality, zone and design temperature are the source's brought up to date.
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
