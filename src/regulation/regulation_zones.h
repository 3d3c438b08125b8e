#pragma once
// The regulation result of a co-run, which calculates one building as several projects: the
// floor area split into area zones and the year into time zones. After each zone's calculation
// its regulation result is captured in a zone object (BBR_Zon_Class); the grid (BBR_Zoner_Class)
// then combines them: within a time zone the mean over its area zones weighted by floor area,
// across time zones the sum weighted by each time zone's share. The requirement sheets read the
// combined zone in place of the project's regulation check while the co-run window is open, so a
// zone answers the members they read under the check's names: results are stored values, the
// version data come from the project's check, the texts are empty and Calc does nothing.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class BBR_Class;
class BBRVersionData;

class BBR_Zon_Class {
 public:
  // ---- Captured by SetZone and combined (tid, Area, TotalTid: combined, never written) ----
  Single tid = 0.0f;
  Single Area = 0.0f;
  Single TotalTid = 0.0f;
  // The floor area the zone was captured with (m²): its weight; not combined.
  Single TotalArea = 0.0f;
  Single Primärenergifaktor_Ort = 0.0f;
  Single Primärenergifaktor_Värme_PE_ = 0.0f;
  Single Primärenergifaktor_Värme_TOT_ = 0.0f;
  Single Värme_Radiator_ÄrVärde = 0.0f;
  Single Värme_Ventilation_ÄrVärde = 0.0f;
  Single Värme_Varmvatten_ÄrVärde = 0.0f;
  Single Solfångare_ÄrVärde = 0.0f;
  Single Värme_FrånSolceller_ÄrVärde = 0.0f;
  Single Värme_ÄrVärde = 0.0f;
  Single Värme_ÄrVärde_Korr = 0.0f;
  Single Fjärrkyla_ÄrVärde = 0.0f;
  Single Frikyla_ÄrVärde = 0.0f;
  Single Kyla_Kylmask_Water_ÄrVärde_Komp = 0.0f;
  Single Kyla_Kylmask_Air_ÄrVärde_Komp = 0.0f;
  Single Kyla_Kylmask_Water_ÄrVärde = 0.0f;
  Single Kyla_Kylmask_Air_ÄrVärde = 0.0f;
  Single ElUppvärmt = 0.0f;
  Single Kyla_Solceller_ÄrVärde = 0.0f;
  Single Kylenergi_ÄrVärde_Korr = 0.0f;
  Single Kylenergi_ÄrVärde_SubKorr = 0.0f;
  Single Primärenergifaktor_Kyla = 0.0f;
  Single Fastighetsel_Belysning_ÄrVärde = 0.0f;
  Single Fastighetsel_Maskiner_ÄrVärde = 0.0f;
  Single Fastighetsel_Fläktar_ÄrVärde = 0.0f;
  Single Fastighetsel_Extra_ÄrVärde = 0.0f;
  Single Fastighetsel_ÄrVärde = 0.0f;
  Single Fastighetsel_ÄrVärde_Korr = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde = 0.0f;
  Single Byggnadens_primärenergital = 0.0f;
  Single SpecifikEnergi_Max = 0.0f;
  Single UM_Ärvärde = 0.0f;
  Single UM_Max = 0.0f;
  Single Effekt_ÄrVärde = 0.0f;
  Single Effekt_MaxInstallerad = 0.0f;
  Single Brukarel_Maskiner_ÄrVärde = 0.0f;
  Single Brukarel_Belysning_ÄrVärde = 0.0f;
  Single Brukarel_Extra_ÄrVärde = 0.0f;
  Single Brukarel_Solceller_ÄrVärde = 0.0f;
  Single Brukarel_ÄrVärde = 0.0f;
  Single Solceller_Tot_ÄrVärde = 0.0f;
  Single Solceller_Export_ÄrVärde = 0.0f;
  // ---- Captured per zone, not combined: the combined zone reads 0 for them ----
  Single Brukarel_Solceller_ÄrVärde_Tot = 0.0f;
  Single Brukarel_Solceller_ÄrVärde_Bel = 0.0f;
  Single Brukarel_Solceller_ÄrVärde_Aux = 0.0f;
  Single Brukarel_Solceller_ÄrVärde_Ext = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Tot = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Bel = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Aux = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Ext = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Fan = 0.0f;
  // ---- Mirrors of the check that nothing writes: they read 0 (false) ----
  Integer Fastighetsel_Sort = 0;
  Integer Help = 0;
  Single Kylenergi_ÄrVärde = 0.0f;
  Single Kyla_Solceller_ÄrVärde_Komp = 0.0f;
  Single Kyla_Solceller_ÄrVärde_SubKomp = 0.0f;
  Single Luftflöde_ÄrVärde = 0.0f;
  Single Luftflöde_Övergräns = 0.0f;
  Integer Luftflöde_Auto = 0;
  Single Luftflöde_DVUT_ÄrVärde = 0.0f;
  Single Luftflöde_DVUT_Övergräns = 0.0f;
  Integer Luftflöde_DVUT_Auto = 0;
  Single Luftflöde_DVUT_Eget = 0.0f;
  Single Luftflöde_DVUT_tillskott = 0.0f;
  Single Luftflöde_Eget = 0.0f;
  Single Luftflöde_Tillskott = 0.0f;
  Integer Luftflöde_Typ = 0;
  Single Luftläckage_Max = 0.0f;
  Integer NormalStorlek = 0;
  Integer NormalStorlek_Auto = 0;
  Single Solceller_ÄrVärde = 0.0f;
  Single SpecifikEnergi_ÄrVärde = 0.0f;
  Single SpecifikEnergi_Max_UtanTillägg = 0.0f;
  bool UM_Godkänd = false;
  Single Värme_Köpt_ÄrVärde = 0.0f;
  Integer Version = 0;
  Integer Version_Index = 0;
  Integer Version_Nr = 0;
  Integer zon = 0;
  Integer Zon_Auto = 0;
  Single Kyla_Kylmask_Water_Solceller_ÄrVärde = 0.0f;
  Single Kyla_Kylmask_Air_Solceller_ÄrVärde = 0.0f;
  Single Värmeel_Solceller_ÄrVärde = 0.0f;
  Single Atemp_LägenhetMax = 0.0f;
  Single TillLägg_Flöde_Energi = 0.0f;
  Single TillLägg_Area_Energi = 0.0f;
  Single TillLägg_Flöde_Effekt = 0.0f;
  Single TillLägg_Area_Effekt = 0.0f;
  // Combined, captured last.
  Single Primärenergifaktor_Kyla_Disp = 0.0f;

  // The project check's BenVersion now (not when captured), halves to even.
  Integer BenVersion() const;
  // The project check's active version object now.
  BBRVersionData* VERSIONSDATA() const;
  // The index is not looked at: a zone holds the factors of all heat users only.
  Single Primärenergifaktor_Värme_PE(Integer /*index*/) const { return Primärenergifaktor_Värme_PE_; }
  Single Primärenergifaktor_Värme_TOT(Integer /*index*/) const { return Primärenergifaktor_Värme_TOT_; }
  // A zone holds results only; there is nothing to calculate.
  void Calc() {}
  std::string VersionsNamn() const { return {}; }
  std::string ByggnadsNamnet() const { return {}; }
  std::string MyClimate_Name() const { return {}; }
  std::string GrundVärdeText_Energi() const { return {}; }
  std::string TilläggsText_Energi_Flöde() const { return {}; }
  std::string GrundVärdeText_Effekt() const { return {}; }
  std::string TilläggsText_Effekt_Area() const { return {}; }
  std::string TilläggsText_Effekt_Flöde() const { return {}; }

  // Sets the captured fields (the first table, tid to Primärenergifaktor_Kyla_Disp) to 0; the
  // mirrors stay.
  void ReSetZone();
  // Captures a calculated check, with the program-wide floor area as TotalArea.
  void SetZone(const BBR_Class& BBRDATA);
  // Adds Data's combined fields times the share into this zone (Single arithmetic). One
  // operation under the two names the combination uses.
  void TimePartOfData(Single TimePart, const BBR_Zon_Class& Data);
  void AreaPartOfData(Single AreaPart, const BBR_Zon_Class& Data);
};

class BBR_Zoner_Class {
 public:
  static constexpr Integer kLast = 25;

  // Numbers of area and time zones of the co-run.
  Single AREAS = 0.0f;
  Single TimeS = 0.0f;

  // The grid: first index the time zone, second the area zone, both 0..25 (0 the combination);
  // empty until created. Error 9 outside.
  std::shared_ptr<BBR_Zon_Class> zone(Integer time, Integer area) const;
  void zone(Integer time, Integer area, std::shared_ptr<BBR_Zon_Class> z);
  // Share of time zone 0..25 in the combined result.
  Single TimePart(Integer TimeS) const;
  void SetTimes(Integer Timezoner, Single Fördelning);
  // Combines the grid into zone (0, 0). A time zone whose area zones have no floor area cannot
  // be averaged: it is reported and counts with zeros.
  void Distrubute();

 private:
  using Slot = std::size_t;
  static Slot Checked(Integer i);
  BBR_Zon_Class& Made(Integer time, Integer area);

  std::array<std::array<std::shared_ptr<BBR_Zon_Class>, kLast + 1>, kLast + 1> grid_{};
  std::array<Single, kLast + 1> timePart_{};
};

// The program's zone grid: made on first use, kept until the program ends.
BBR_Zoner_Class& RegulationZones();

// "Tidszon n har ingen golvarea ...": reported by Distrubute, the zone's number appended.
inline constexpr Integer kTimeZoneWithoutAreaText = 9581;

}  // namespace qn7
