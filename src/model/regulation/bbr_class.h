#pragma once
// The project's building-regulation check: the chosen regulation version, building category and
// climate zone, the user's choices the requirements need, the actual values of the last run and
// the limits and verdicts the version writes back. This file holds its data, its copy and its
// record in the project file; the calculation and the version objects live above the model.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/types.h"
#include "model/regulation/ben_class.h"
#include "model/regulation/bbr_version_data.h"
#include "model/supply/copied_on_write_table.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

class PrimEnergyDataFuel;

// The regulation versions the program knows, 15 to 33: those a check can be set to, a stored
// check may name and a version's text is searched for.
inline constexpr Integer kFirstRegulationVersion = 15;
inline constexpr Integer kLastRegulationVersion = 33;

// The version objects a check owns, one per class slot, created on first choice. A copy of the
// check gets copies of them, so that a copied project shares nothing with the original.
class BBRVersionSlots {
 public:
  // 16 (15..18), 19 (19..21), 22 (22..24), 25, 26, 27, 28, 29, 30, 31 (31..33).
  static constexpr int kSlots = 10;
  BBRVersionSlots() = default;
  BBRVersionSlots(const BBRVersionSlots& other);
  BBRVersionSlots& operator=(const BBRVersionSlots& other);
  BBRVersionSlots(BBRVersionSlots&&) noexcept = default;
  BBRVersionSlots& operator=(BBRVersionSlots&&) noexcept = default;
  ~BBRVersionSlots() = default;

  std::array<std::unique_ptr<BBRVersionData>, kSlots> objects;
  // The slot of the active object; -1 until one is chosen.
  int active = -1;
};

class BBR_Class {
 public:
  // ---- Held between calculations, copied by neither CopyOf nor the record ------------------
  Single KylUppräkning = 0.0f;
  Integer StartVersion = 28;
  Single Primärenergifaktor_OrtKvot = 0.0f;
  Single Viktningsfaktor_OrtKvot = 0.0f;
  Single FileVersion = -2.0f;
  Single BenVersion = 0.0f;
  Single Kylmultiplikator_Eluppvärmd = 0.0f;
  Single Kylmultiplikator_EjEluppvärmd = 0.0f;
  Single Kylmultiplikator = 0.0f;

  // ---- Inputs, actual values, limits and verdicts ------------------------------------------
  Single A_Temp = 0.0f;
  Single A_Temp_ÖverGräns = 0.0f;
  // 0 one-family house, 1 multi-dwelling building, 2 premises.
  Integer Byggnads_Index = 1;
  Integer Byggnads_Kod = 0;
  Single Effekt_ÄrVärde = 0.0f;  // kW
  Single Effekt_MaxInstallerad = 0.0f;
  Integer Effekt_MaxInstallerad_Auto = 1;
  Single Effekt_MaxInstallerad_Eget = 0.0f;
  Single Effekt_MaxInstallerad_Godkänd = 0.0f;
  Single Effekt_MaxInstallerad_UtanTillägg = 0.0f;
  bool Effekt_Ok = false;
  Integer ElUppvärmt = 0;
  Integer ElUppvärmt_Auto = 1;
  Single ElUppvärmt_Effekt = 0.0f;
  Single Energi = 0.0f;
  bool Energi_Ok = false;
  // 1.0001: the calculation takes the geographic factor from the project's place.
  Single Primärenergifaktor_Ort = 1.0001f;
  Single Viktningsfaktor_Ort = 0.0f;
  Single Primärenergifaktor_Kyla = 1.6f;
  Single Viktningsfaktor_Kyla = 0.0f;
  Single Primärenergifaktor_Kyla_Disp = 1.6f;
  Single Viktningsfaktor_Kyla_Disp = 0.0f;
  Single Primärenergifaktor_FastEl = 1.6f;
  Single Viktningsfaktor_FastEl = 0.0f;
  Single Byggnadens_primärenergital = 0.0f;
  Single Fastighetsel_Maskiner = 0.0f;
  Single Fastighetsel_Maskiner_Andel = 0.0f;  // per cent
  Single Fastighetsel_Maskiner_ÄrVärde = 0.0f;
  Single Fastighetsel_Belysning = 0.0f;
  Single Fastighetsel_Belysning_Andel = 0.0f;
  Single Fastighetsel_Belysning_ÄrVärde = 0.0f;
  Single Fastighetsel_Extra = 0.0f;
  Single Fastighetsel_Extra_Andel = 0.0f;
  Single Fastighetsel_Extra_ÄrVärde = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Tot = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Bel = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Aux = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Ext = 0.0f;
  Single Fastighetsel_Solceller_ÄrVärde_Fan = 0.0f;
  Single Fastighetsel_Fläktar_ÄrVärde = 0.0f;
  Single Kyla_Kylmask_Air_ÄrVärde = 0.0f;
  Single Kyla_Kylmask_Air_ÄrVärde_Komp = 0.0f;
  Single Kyla_Kylmask_Water_ÄrVärde = 0.0f;
  Single Kyla_Kylmask_Water_ÄrVärde_Komp = 0.0f;
  Single Fastighetsel_ÄrVärde = 0.0f;
  Single Fastighetsel_ÄrVärde_Korr = 0.0f;
  Single Brukarel_Maskiner_ÄrVärde = 0.0f;
  Single Brukarel_Belysning_ÄrVärde = 0.0f;
  Single Brukarel_Extra_ÄrVärde = 0.0f;
  Single Brukarel_ÄrVärde = 0.0f;
  Single Brukarel_Solceller_ÄrVärde_Tot = 0.0f;
  Single Brukarel_Solceller_ÄrVärde_Bel = 0.0f;
  Single Brukarel_Solceller_ÄrVärde_Aux = 0.0f;
  Single Brukarel_Solceller_ÄrVärde_Ext = 0.0f;
  // 1: property electricity as shares of the run's electricity; 0: entered values.
  Integer Fastighetsel_Sort = 0;
  Single Fjärrkyla_ÄrVärde = 0.0f;
  Single Frikyla_ÄrVärde = 0.0f;
  Integer Help = 0;
  Single Kylenergi_ÄrVärde = 0.0f;
  // The cooling the number counts, net of the solar-cell electricity the check takes off it.
  Single Kylenergi_Köpt_ÄrVärde = 0.0f;
  Single Kylenergi_ÄrVärde_Korr = 0.0f;
  Single Kylenergi_ÄrVärde_SubKorr = 0.0f;
  Single Kyla_Solceller_ÄrVärde = 0.0f;
  Single Kyla_Solceller_ÄrVärde_Komp = 0.0f;
  Single Kyla_Solceller_ÄrVärde_SubKomp = 0.0f;
  Single Luftflöde_ÄrVärde = 0.0f;  // l/s per m²
  Single Luftflöde_Övergräns = 0.0f;
  Integer Luftflöde_Auto = 1;
  Single Luftflöde_DVUT_ÄrVärde = 0.0f;
  Single Luftflöde_DVUT_Övergräns = 0.0f;
  Integer Luftflöde_DVUT_Auto = 1;
  Single Luftflöde_DVUT_Eget = 0.0f;
  Single Luftflöde_DVUT_tillskott = 0.0f;
  Single Luftflöde_Eget = 0.0f;
  Single Luftflöde_Tillskott = 0.0f;
  Integer Luftflöde_Typ = 0;
  Single Luftläckage_Max = 0.0f;
  Integer NormalStorlek = 0;
  Integer NormalStorlek_Auto = 1;
  Single Solceller_ÄrVärde = 0.0f;
  Single Solceller_Tot_ÄrVärde = 0.0f;
  Single Solceller_Export_ÄrVärde = 0.0f;
  Single Solfångare_ÄrVärde = 0.0f;
  Single SpecifikEnergi_ÄrVärde = 0.0f;
  Single SpecifikEnergi_Max = 0.0f;
  Single SpecifikEnergi_Max_UtanTillägg = 0.0f;
  Single UM_Ärvärde = 0.0f;  // W/m² K
  bool UM_Godkänd = false;
  Single UM_Max = 0.0f;
  Single Värme_ÄrVärde = 0.0f;
  Single Värme_ÄrVärde_Korr = 0.0f;
  Single Värme_FrånSolceller_ÄrVärde = 0.0f;
  Single Värme_Köpt_ÄrVärde = 0.0f;
  Single Värme_Radiator_ÄrVärde = 0.0f;
  Single Värme_Varmvatten_ÄrVärde = 0.0f;
  Single Värme_Ventilation_ÄrVärde = 0.0f;
  // The bought heat of the radiators, the ventilation and the hot water net of the solar-cell
  // electricity that heats, as the check counts it (the three above are before it).
  Single Värme_Radiator_Köpt_ÄrVärde = 0.0f;
  Single Värme_Ventilation_Köpt_ÄrVärde = 0.0f;
  Single Värme_Varmvatten_Köpt_ÄrVärde = 0.0f;
  Integer Version = 26;
  Integer Version_Index = 0;
  Integer Version_Nr = 0;
  Integer zon = 1;
  Integer Zon_Auto = 1;
  Single Kyla_Kylmask_Water_Solceller_ÄrVärde = 0.0f;
  Single Kyla_Kylmask_Air_Solceller_ÄrVärde = 0.0f;
  Single Värmeel_Solceller_ÄrVärde = 0.0f;
  Single Atemp_LägenhetMax = 30.0f;
  Single TillLägg_Flöde_Energi = 0.0f;
  Single TillLägg_Area_Energi = 0.0f;
  Single TillLägg_Flöde_Effekt = 0.0f;
  Single TillLägg_Area_Effekt = 0.0f;

  // Per heat use 0..4 (all, radiators, ventilation, hot water, radiators and ventilation).
  Single& Primärenergifaktor_Värme_PE(int use) { return primärenergifaktorVärmePE_.at(Use(use)); }
  Single Primärenergifaktor_Värme_PE(int use) const { return primärenergifaktorVärmePE_.at(Use(use)); }
  Single& Viktningsfaktor_Värme_PE(int use) { return viktningsfaktorVärmePE_.at(Use(use)); }
  Single Viktningsfaktor_Värme_PE(int use) const { return viktningsfaktorVärmePE_.at(Use(use)); }
  Single& Primärenergifaktor_Värme_TOT(int use) { return primärenergifaktorVärmeTOT_.at(Use(use)); }
  Single Primärenergifaktor_Värme_TOT(int use) const { return primärenergifaktorVärmeTOT_.at(Use(use)); }
  Single& Viktningsfaktor_Värme_TOT(int use) { return viktningsfaktorVärmeTOT_.at(Use(use)); }
  Single Viktningsfaktor_Värme_TOT(int use) const { return viktningsfaktorVärmeTOT_.at(Use(use)); }

  // Takes the source's copied fields and selects the copied version; every other field stays.
  void CopyOf(const BBR_Class& source);
  // The record of the project file: 306 bytes from version 201611 on, 244 before.
  void StoreBin(int fileNumber, Single version) const;
  // Reads the record of file version `version` (0 for the layout up to 201610). A record from
  // program version 2016-12-2 (readFileAsVersion 2, or the restore window's choice 2 in
  // Pl_OldFileCompat) carries the tail without the leading version. A record cut short raises
  // error 62 and leaves this object as it was.
  void LoadBin(int fileNumber, Single version, Integer readFileAsVersion = 0);

  // The project's old-format regulation record (BBRMinne, BBR_Text): filled from this object
  // after each regulation calculation, and read into it from files older than its own record.
  // Both leave object and record as they were when a value overflows.
  void PutToLegacy() const;
  // The check of the last run against the chosen version with the current settings (defined with
  // the version objects, regulation/regulation_calc.cpp).
  void Calc();
  void SetFromLegacy();

  // The active version object (the version-28 object until another is chosen), its `Mother`
  // pointed at this check; nullptr while no version classes are linked in.
  BBRVersionData* VERSIONSDATA();
  // Makes the object of version `VersionsNummer` active, creating it when missing; `Version`
  // stays as it is. Above 33 it says so and keeps the active object.
  void SetVersion(Integer VersionsNummer);
  // The object of version `version` (created when missing), or nullptr above 33.
  BBRVersionData* VersionObject(Integer version);

  // Names through the active version object.
  Integer ZonNr(const std::string& name);
  std::string ZonNamn(Integer zone);
  std::string ZonNamnet();
  Integer BuildNr();
  std::string BuildNamn(Integer type);
  std::string ByggnadsNamnet();
  std::string VersionsNamn() const;
  static std::string ByggnadsNamn(Integer code);

  // The floor area above 130 m², and the flow above 0.35 l/s per m² (at most 0.65 when `cap`).
  static Single Get_A_Temp_ÖverGräns(Single area);
  static Single Get_ÖverLuftflöde(Single flow, Integer cap);

  // The requirement texts of the sheets, built from the last check (regulation/requirement_texts.cpp).
  static std::string Siff_3(double value);
  static std::string KodText(Single limit, Single value);
  std::string GrundVärdeText_Energi();
  std::string TilläggsText_Energi_Area();
  std::string TilläggsText_Energi_Flöde();
  std::string GrundVärdeText_Effekt();
  // The geographic factor in force: the entered one, else the project's place's; 0 when no place
  // is known (the check then divides nothing, and says that the factor is not set).
  Single Fgeo() const;
  // The factor in force as the frames show it, or that it is not set.
  std::string GeographicFactorText() const;
  std::string TilläggsText_Effekt_Area();
  std::string TilläggsText_Effekt_Flöde();
  std::string TilläggsText_Energi_1();
  std::string TilläggsText_Energi_2();
  std::string TilläggsText_Effekt_1();
  std::string TilläggsText_Effekt_2();

  // ==== Version by text, fuel groups, shares, air flows, solar-cell distribution ===========

  // The object of the version the check started with, and the objects by version (created on
  // first use; BBR30 serves version 30, BBR31 the versions 31 to 33).
  BBRVersionData* StartVersionObject() { return VersionObject(StartVersion); }
  BBRVersionData* BBR25() { return VersionObject(25); }
  BBRVersionData* BBR26() { return VersionObject(26); }
  BBRVersionData* BBR27() { return VersionObject(27); }
  BBRVersionData* BBR28() { return VersionObject(28); }
  BBRVersionData* BBR29() { return VersionObject(29); }
  BBRVersionData* BBR30() { return VersionObject(30); }
  BBRVersionData* BBR31() { return VersionObject(31); }

  // The first of " 15 ", " 16 ", ... " 33 " the text holds, as a number; 24 when none.
  static Integer Get_BBR_VersionfromText(const std::string& text);
  // `Version` from the text, and its object made active.
  void SET_BBR_VersionfromText(const std::string& text);
  Integer Byggnad() const { return 0; }

  // The regulation's fuel n (0..22); for any other n the invalid-fuel text, and n becomes 0.
  static std::string Get_FuelName(Integer& n);
  // The name of fuel n's group (the fuels 0..6 name the groups); the invalid-fuel text otherwise.
  static std::string Get_Fuel_BBR(Integer n);
  // The energy carrier the version objects know a heat-supply fuel by: its own name when that is
  // a carrier's (any case), else the carrier of its regulation group (BBR_I), so that catalogue
  // names such as "El, nordisk elmix" count as electricity. Raises BBR_I's error 5 for a fuel
  // number outside the catalogue's regulation table.
  static std::string RegulationCarrier(const PrimEnergyDataFuel& fuel);

  // Share 0..1 of the run's appliance, lighting and extra electricity that is property
  // electricity: the per-cent input (`Fastighetsel_Sort` 1) or the entered kWh per m² over the
  // run's energy, at most 1.
  Single Fastighetsel_Maskiner_Andelskvot() const;
  Single Fastighetsel_Belysning_Andelskvot() const;
  Single Fastighetsel_Extra_Andelskvot() const;

  // Bought energy per heat use `Sinker` 0..4 and fuel group `Fuel` 0..6 of the last check, kWh
  // per m², and its share of the heat use's total (error 9 outside).
  Single Andelar(Integer Sinker, Integer Fuel) const { return andelar_.at(Sinker, Fuel); }
  Single AndelarPart(Integer Sinker, Integer Fuel) const { return andelarPart_.at(Sinker, Fuel); }

  // The run's mean outdoor-air flow of set `kind` 0..2 (3 the entered flow, other kinds 0) and
  // the flow at the design outdoor temperature, l/s per m².
  Single GetLuftflöde(Integer kind) const;
  Single GetLuftflöde_DVUT() const;

  // The solar-cell distribution over consumers 1..12 (regulation/regulation_solar.cpp). Energies
  // in kWh per m²; day part 0..2, class -100..100, solar or heating unit 0..25 (error 9 outside).
  static constexpr int kSolarConsumers = 12;
  // Shares the free electricity of the cell among the consumers the unit gives `PriorSC`, in
  // proportion to their uncovered demand.
  void CheckPrior(Integer SolarUnit, Integer PriorSC, Integer HeatUnit, Integer DayPeriod, Integer TempIndex);
  // Whether solar unit `SolarUnit` gives consumer `Usage` the priority `Priority`.
  bool GETPRI(Integer SolarUnit, Integer Priority, Integer Usage, Integer HeatUnit) const;
  // Property and user share 0..1 of lighting (1), appliances (2) and extra electricity (3).
  Single GETFASTPART(Integer Usage) const;
  Single GETBRUKPART(Integer Usage) const;

  using SolarCellTable = FixedTable<Single, Bounds<0, 2>, Bounds<kClassMin, kClassMax>>;
  using SolarConsumerTable = FixedTable<Single, Bounds<1, kSolarConsumers>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>>;
  // The solar-cell check's working tables below (but the marks) are filled by Calc before it
  // reads them, and nothing else reads them: a copy of the check does not take them.
  // Free electricity of the unit being distributed, and each consumer's uncovered demand.
  WorkTable<SolarCellTable> Solceller_Tillgång;
  WorkTable<SolarConsumerTable> Solceller_Behov;
  // Delivered per consumer, day part and solar unit (row 0 the sum of the units, -1 unused).
  WorkTable<FixedTable<Single, Bounds<1, kSolarConsumers>, Bounds<0, 2>, Bounds<-1, 25>>> Solceller_Levererat;
  // Consumers 1..12 marked by the last CheckPrior.
  FixedTable<bool, Bounds<0, 25>> Solceller_PrioTräff{};
  // Each consumer's demand of the last check per day part (0 both), before solar cells.
  WorkTable<FixedTable<Single, Bounds<1, kSolarConsumers>, Bounds<0, 2>>> Solceller_BehovSumma;
  // Solar-cell production of the last check per day part (0 both) and unit (0 all units).
  WorkTable<FixedTable<Single, Bounds<0, 2>, Bounds<0, 25>>> Solceller_Produktion;
  // ---- Standard use data and the standard-values file ------------------------------------
  // The regulations' standard use of the building; copied by CopyOf, stored in no file.
  BEN_Class BEN;
  // The standard values as tagged lines ("<A_Temp>12,5</>"), one field a line, into a text file
  // the caller opened for output (model/regulation/bbr_text_file.h names the user's file).
  void SaveTextFile(int fileNumber) const;
  // Reads tagged lines to the end of a text file the caller opened for input: known tags set
  // their fields (numbers with a comma or a point), others are skipped; no version is selected.
  // A number beyond its field's range raises error 6 and leaves this object as it was.
  void LoadTextFile(int fileNumber);

 private:
  BBRVersionSlots versions_;
  // Per heat use 0..4 and fuel group 0..6.
  FixedTable<Single, Bounds<0, 4>, Bounds<0, 6>> andelar_{};
  FixedTable<Single, Bounds<0, 4>, Bounds<0, 6>> andelarPart_{};
  // Calc's steps, in the order it takes them (regulation/regulation_calc.cpp).
  struct BoughtHeat;
  // The geographic factor: the entered one within its range, or the project's place's; 1 (no
  // correction) when neither is known.
  Single SettleGeographicFactor();
  // The version's automatic rules, the zone, the building's category code and the run's air flows.
  void SettleCategoryAndAirFlows(BBRVersionData& V);
  // The run's bought heat per heat use and fuel group, kWh per m², and its factor-weighted sums;
  // fills the shares per fuel group.
  BoughtHeat SumBoughtHeat(BBRVersionData& V, bool weighted, Single area);
  // The factors per heat use, the site correction and the bought-heat actual values.
  void WeighBoughtHeat(const BoughtHeat& bought, bool weighted, Single fgeo);
  // The run's cooling, property and user electricity.
  void TakeRunElectricityAndCooling();
  // The building's own solar-cell electricity, shared out over the uses it covers, and its export.
  void TakeSolarCellElectricity(bool primaryEnergy);
  // The versions before primary energy: the specific energy use.
  void SumSpecificEnergyUse();
  // The versions from primary energy on: the weighted number, the cells' heat taken off.
  void SumPrimaryEnergyNumber(BBRVersionData& V, bool weighted, Single fgeo, Single area);
  // The cells' electricity for heating off the bought heat per use; with `judged`, off the heat
  // the number counts too.
  void TakeCellsOffBoughtHeat(BBRVersionData& V, bool weighted, Single fgeo, Single area, bool judged);
  // The cooling factor the sheets show.
  void SetShownCoolingFactor(BBRVersionData& V, bool weighted);
  // The solar-cell demand of consumers 1..12 in day part p (Calc's distribution step).
  void FillSolarDemand(Integer p);
  void DistributeSolarCells();
  static int Use(int use);
  std::array<Single, 5> primärenergifaktorVärmePE_{};
  std::array<Single, 5> viktningsfaktorVärmePE_{};
  std::array<Single, 5> primärenergifaktorVärmeTOT_{};
  std::array<Single, 5> viktningsfaktorVärmeTOT_{};
};

// What the regulation versions above the model give the record: the primary-energy factor of
// electricity of a version, and the selection of a version's object after a copy or a read.
struct RegulationVersionLinks {
  Single (*ElFactor)(Integer version) = nullptr;
  void (*SetVersion)(BBR_Class& check, Integer version) = nullptr;
  // A new object of the class that serves `version` (16, 19, 22, 25..29, 30, 31).
  std::unique_ptr<BBRVersionData> (*Create)(Integer version) = nullptr;
};
RegulationVersionLinks& regulationVersionLinks();

// The factor of electricity while no version object answers: the object's own start value.
inline constexpr Single kDefaultElFactor = 1.6f;

class PE_Faktorer_Class;

// The first regulation version that weighs the bought energy per carrier.
inline constexpr Integer kFirstWeighingVersion = 29;

// Own factors of which no weighting factor was ever given hold 0 for every carrier, and would
// weigh the heating and cooling away. Fills them with the standard weights of regulation version
// `version`, or of the first version that weighs when `version` does not; weights that were given
// (any carrier's not 0) stay. Returns whether it filled them.
bool SeedOwnWeights(PE_Faktorer_Class& own, Integer version);

// The project's regulation check.
BBR_Class& RegulationCheck();

// The geographic adjustment factor of standard climate site `site` (site table of MyClimate()),
// or, for a site without one of its own, that of the nearest site that has one; 1.0 when no such
// site is named.
Single SiteGeographicFactor(int site);
// The geographic adjustment factor of the project's own place: that of its test-year site, else
// that of the standard site nearest the climate file's position (each, when it has none of its
// own, the nearest site's with one); none when the program knows no such place.
std::optional<Single> PlaceGeographicFactor();
// Makes `check.Version` the version in force, keeping the user's own factor of electricity.
void SelectVersion(BBR_Class& check);

}  // namespace qn7
