// The preset measure lists. Decimal parameter texts are written with the system's decimal sign,
// as a user would type them; the measures read either sign.
#include "economy/measures/presets.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/input/bv_input.h"
#include "model/loads/qvv_class.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

using Measure = TotalAnalysÅtgärdClass;

// "0.00" with the system's decimal sign.
std::string Two(double x) { return Format(x, "0.00"); }
// The shortest decimal text, with the system's decimal sign.
std::string Short(double x) { return CStr(x); }

// The fields a package gives a measure, in the order they are set.
struct Row {
  const char* name;
  Integer typ;
  Integer underTyp;
  std::vector<std::string> data;
  Integer kostnadSort;
  Single kostnad;
  Integer brukstid;
  Integer kombinationsIndex;
  Integer ejKombinationsIndex;  // -1: the new measure's own
  const char* source;
  const char* description;
};

// Releases slots 1..AntalÅtgärder and puts n new measures in slots 1..n.
void NewList(TotalAnalysClass& a, int n) {
  while (a.AntalÅtgärder > 0) a.Deldata(a.AntalÅtgärder);
  for (int m = 1; m <= n; ++m) {
    Measure& measure = a.Åtgärd(m);
    measure.Parent = &a;
    measure.nr = static_cast<Integer>(m);
  }
  a.AntalÅtgärder = static_cast<Integer>(n);
}

void LifeTimeClasses(TotalAnalysClass& a) {
  a.AntalBrukstider = 3;
  a.BrukstidsTid(1) = 15.0f;
  a.BrukstidsTid(2) = 20.0f;
  a.BrukstidsTid(3) = 40.0f;
  a.BrukstidsFärg(1) = 16711680;  // blue
  a.BrukstidsFärg(2) = 65280;     // green
  a.BrukstidsFärg(3) = 255;       // red
}

// The packages' measure names in English, for an analysis made while the program speaks English.
// The Swedish names stay as they are: a mended older file is known by one of them.
constexpr std::pair<const char*, const char*> kEnglishNames[] = {
    {"Behovsstyrd ventilation", "Demand-controlled ventilation"},
    {"Byte till fjärrkyla", "Change to district cooling"},
    {"Bättre fasadisolering", "Better facade insulation"},
    {"Bättre fönster", "Better windows"},
    {"Bättre grundisolering", "Better foundation insulation"},
    {"Bättre styrning värme", "Better heating control"},
    {"Bättre takisolering", "Better roof insulation"},
    {"FTX 70%", "Heat recovery 70%"},
    {"FTX 90%", "Heat recovery 90%"},
    {"Fastighetselåtgärder Ventilation", "Building services: ventilation"},
    {"Fastighetselåtgärder belysningsenergi", "Building services: lighting energy"},
    {"Fönsterbyte", "Window replacement"},
    {"Individuell mätning tvv", "Individual metering of hot water"},
    {"Solceller", "Solar cells"},
    {"Solvärme", "Solar heating"},
    {"Tilläggsisolering av fasad med 200 mm isolering", "Facade insulated with 200 mm more"},
    {"Tilläggsisolering tak", "Added roof insulation"},
    {"Tätare klimatskal", "Tighter building envelope"},
};

std::string MeasureNameShown(const char* swedish) {
  if (!IsEnglishLanguage()) return swedish;
  for (const auto& [sv, en] : kEnglishNames)
    if (std::string_view(sv) == swedish) return en;
  return swedish;
}

void Put(TotalAnalysClass& a, int slot, const Row& r) {
  Measure& m = a.Åtgärd(slot);
  m.Help(1, MeasureNameShown(r.name));
  m.Namn = m.Help(1);
  m.typ = r.typ;
  for (std::size_t k = 0; k < r.data.size(); ++k) m.Data(static_cast<Integer>(k + 1), r.data[k]);
  m.UnderTyp = r.underTyp;
  m.KombinationsIndex = r.kombinationsIndex;
  m.KostnadSort = r.kostnadSort;
  m.kostnad = r.kostnad;
  m.Brukstid = r.brukstid;
  m.Help(2, r.source);
  m.Help(3, r.description);
  if (r.ejKombinationsIndex >= 0) m.EjKombinationsIndex = r.ejKombinationsIndex;
}

void Group(TotalAnalysClass& a, int t, int g, const char* name, Single cost, Integer sort) {
  a.Gruppnamn(t, g) = name;
  a.GruppKostnad(t, g) = cost;
  a.GruppKostnadsSort(t, g) = sort;
}

void SolarArea(TotalAnalysClass& a) {
  a.SolarAreaRoof = 1;
  a.SolarArea = Bv().Bv_Roof[0];
}

const char* const kFtx90Text =
    "Ändring av ventilationssystem typ FT till FTX med 90 % verkningsgrad, SFP höjs från 2,0 till 2,5.";
const char* const kOfficeWindowText =
    "Ändring av fönster från U-värde från tvåglas U-värde 1,5 (g-värde 0,6) till treglas U-värde 1.0 W/m2 °C "
    "(g-värde 0,3).";
const char* const kLightingText =
    "Fastighetsrelaterad belysning förbättras: belysningsenergi halveras (fastighetsbelysning).";
const char* const kSolarCellText =
    "Elbehovet försvinner genom att täcka tillräcklig takyta med solceller, panelerna producerar 100 kWh/m2år";
// The catalogue's solar cells over the whole roof with a solar-cell measure's standard details:
// facing south at 45 degrees, 14 % of the sun's radiation turned into electricity. On a Swedish
// climate that is about the 100 kWh a year per m² the measure's text promises. The file is named
// by its area, so setting a package up on another building never changes one in use.
std::string SolarCellUnitFile() {
  constexpr Integer kSolarCellHeater = 14;
  const Single area = Bv().Bv_Roof[0];
  PrimärEnergiUnits unit;
  unit.Heater_Nr = kSolarCellHeater;
  unit.SetStandardValues(HeatCatalogue(), kSolarCellHeater);
  unit.Name = "Solceller";
  unit.SolarArea = area;
  unit.SolarDirection = 0;
  unit.SolarInClin = 45;
  unit.SolarEfficiencyDiffuse = unit.SolarEfficiencyDirect = 0.14f;
  const std::filesystem::path folder = UserDataFolder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / ("Solceller " + CStr(area) + " m2.huu");
  // A file that cannot be written the measure reports as missing when it is applied.
  SaveUnitFile(file, unit);
  return file.string();
}

// Solar cells added as a unit of the heat supply, first in its order; priced by the roof they cover.
Row SolarCellRow() {
  return {"Solceller", 8, 4, {SolarCellUnitFile(), "", "", "", "1", "0"}, 5, 4500.0f, 2, 0, 0, "Leverantörer, SSE",
          kSolarCellText};
}

// Collectors that take 70 % of the hot water's heat at 400 kWh a year per m², 4000 kr per m²:
// 4000 x 0.70 / 400 = 7 kr per kWh of the building's yearly hot water.
Single SolarCollectorCost() {
  const double hotWater = static_cast<double>(QVV().Ene(0)) * Bv().Bv_Totalyta;  // kWh a year
  return CSng(4000.0 * 0.70 / 400.0 * hotWater);
}

const char* const kTightText =
    "Noggrannare konstruktion och utförande ger ökad täthet motsvarande från 0,13 till 0,08 oms/h (vid drift).";
// A tightness measure, as its text says, from 0.13 to 0.08 air changes: the leakage times
// 0.08 / 0.13. Fixed new values would make a building already tighter than 0.08 leak more.
Row TightRow() {
  return {"Tätare klimatskal", 16, 1, {CStr(CSng(0.08 / 0.13))}, 1, 0.0f, 3, 0, 0, "Leverantörer, SSE", kTightText};
}

const char* const kFacadeText =
    "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 W/m2K.";

// Slots 1..11 of the office package; slots 5..10 are also the school-renovation package's.
std::vector<Row> OfficeRows() {
  return {
      {"Bättre fasadisolering", 2, 3, {Two(0.13), "10"}, 4, 260.0f, 3, 0, -1, "", kFacadeText},
      {"Bättre takisolering", 4, 3, {Two(0.09), "10"}, 5, 366.0f, 3, 0, -1, "",
       "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,2 till U=0,09 W/m2 °C."},
      {"Bättre grundisolering", 5, 3, {Two(0.1), "0"}, 6, 330.0f, 3, 0, -1, "",
       "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,25 till U=0,1 W/m2 °C."},
      {"FTX 70%", 6, 2, {"70", Two(-20)}, 3, 111.0f, 2, 0, 1, "", kFtx90Text},
      {"FTX 90%", 6, 2, {"90", Two(-20)}, 3, 48.0f, 2, 0, 1, "Leverantörer", kFtx90Text},
      {"Bättre fönster", 3, 1, {Two(0.3), Short(1), "100"}, 7, 500.0f, 3, 0, 0, "", kOfficeWindowText},
      {"Behovsstyrd ventilation", 6, 3, {Short(1), "2"}, 3, 216.0f, 1, 0, 0, "Leverantörer",
       "Behovsstyrd ventilationEnergi i bebyggelsen - resultat från projektet BETSI    15  Sänkning av minflöde i "
       "VAV-system från dag: 1,5 till 1,0 l/s m2 och natt och helg: 0,5 till 0,1 l/s m2."},
      {"Fastighetselåtgärder belysningsenergi", 7, 4, {"1", "50"}, 3, 17.0f, 1, 0, 0, "Byggherrar", kLightingText},
      {"Fastighetselåtgärder Ventilation", 6, 5, {Short(1.5)}, 3, CSng(Two(4.5)), 1, 0, 0, "Byggherrar",
       "Eleffektivitet i ventilationssystem förbättras SFP-värde från 2,3 till 1,5 kW/m3/s."},
      SolarCellRow(),
      TightRow(),
  };
}

void OfficePackage(TotalAnalysClass& a) {
  const std::vector<Row> rows = OfficeRows();
  NewList(a, 11);
  LifeTimeClasses(a);
  for (int slot = 1; slot <= 11; ++slot) {
    if (slot == 10) SolarArea(a);
    Put(a, slot, rows[static_cast<std::size_t>(slot - 1)]);
    if (slot == 4) Group(a, 3, 1, "Värmeåtervinning", 0.0f, 3);
  }
}

void FlatsPackage(TotalAnalysClass& a) {
  const std::vector<Row> rows = {
      {"Bättre fasadisolering", 2, 3, {Two(0.13), "10"}, 5, 260.0f, 3, 0, -1, "", kFacadeText},
      {"Bättre takisolering", 4, 3, {Two(0.1), "10"}, 6, 366.0f, 3, 0, -1, "",
       "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,23 till U=0,10 W/m2 °C."},
      {"Bättre grundisolering", 5, 3, {Two(0.13), "0"}, 7, 330.0f, 3, 0, -1, "",
       "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,26 till U=0,13 W/m2 °C."},
      {"FTX 70%", 6, 2, {"70", Two(-20)}, 4, 6.0f, 2, 0, 1, "",
       "Ändring av ventilationssystem typ FT till FTX med 70 % verkningsgrad, SFP höjs från 2,0 till 2,5."},
      {"FTX 90%", 6, 2, {"90", Two(-20)}, 4, 15.0f, 2, 0, 1, "Leverantörer", kFtx90Text},
      {"Bättre fönster", 3, 1, {Two(0.6), Two(1), "100"}, 8, 500.0f, 3, 0, 0, "",
       "Ändring av fönster från U-värde från tvåglas U-värde 1,3 (g-värde 0,6) till treglas U-värde 1.0 W/m2 °C."},
      {"Behovsstyrd ventilation", 6, 3, {Short(0.25), "0"}, 9, 3150.0f, 1, 0, 0, "Leverantörer",
       "Ventilationsluftflödet minskas från 0,35 till 0,25 l/s,m2."},
      {"Bättre styrning värme", 10, 1, {"0", "0", "0", "0", "-2", "-2"}, 4, 3.0f, 1, 0, 0,
       "Energibesiktning av byggnader, SIS Förlag", "Bättre styrning efter behov och prognos."},
      {"Fastighetselåtgärder Ventilation", 6, 3, {"-1"}, 4, CSng(Two(4.5)), 1, 1, 0, "Byggherrar",
       "Eleffektivitet i ventilationssystem förbättras SFP sänks med 1 kW/(m3/s). "},
      {"Fastighetselåtgärder belysningsenergi", 7, 4, {"50"}, 4, 0.0f, 1, 1, 0, "Byggherrar", kLightingText},
      {"Individuell mätning tvv", 11, 4, {"20"}, 9, 2400.0f, 1, 0, 0, "", "Tappvattenvärmebehovet minskas med 20 %."},
      // The hot water's heat 70 % lower, as the text says, at the collectors' price.
      {"Solvärme", 11, 4, {"70"}, 0, SolarCollectorCost(), 2, 0, 0, "Leverantörer, SSE",
       "Tappvattenvärmebehovet minskas med 70 %. Solfångarna producerar 400 kWh/m2år."},
      SolarCellRow(),
      TightRow(),
      {"Byte till fjärrkyla", 6, 4, {}, 1, 0.0f, 3, 0, 0, "", ""},
  };
  NewList(a, 15);
  LifeTimeClasses(a);
  for (int slot = 1; slot <= 15; ++slot) {
    if (slot == 12) SolarArea(a);
    Put(a, slot, rows[static_cast<std::size_t>(slot - 1)]);
    if (slot == 4) Group(a, 3, 1, "Värmeåtervinning", 0.0f, 3);
    if (slot == 8) Group(a, 2, 1, "Fastighetselåtgärder", CSng(Two(4.5)), 3);
  }
}

}  // namespace

void Set_Kontor_Nybyggnation(TotalAnalysClass& analys) { OfficePackage(analys); }
void Set_Kontor_Ombyggnad(TotalAnalysClass& analys) { OfficePackage(analys); }
void Set_Skola_Nybyggnation(TotalAnalysClass& analys) { OfficePackage(analys); }

void Set_Skola_Ombyggnad(TotalAnalysClass& analys) {
  const std::vector<Row> office = OfficeRows();
  // The facade's extra insulation is a facade measure (a window measure has no subtype 2): 200 mm
  // of mineral wool is a layer of U 0.185 in series with the wall, as its text says.
  const std::vector<Row> first = {
      {"Tilläggsisolering av fasad med 200 mm isolering", 2, 2, {Two(0.185), "10"}, 4, 2000.0f, 3, 0, -1,
       "Energi i bebyggelsen - resultat från projektet BETSI",
       "Tilläggsisolering av fasad med 200 mm isolering. U-värdet minskas med U=0,185 W/m2 °C."},
      {"Tilläggsisolering tak", 4, 2, {Two(0.123), "10"}, 5, 114.0f, 3, 0, -1, "",
       "Förstärkning av isolering i tak med 300 mm isolering. U-värdet minskas med U=0,123 W/m2 °C."},
      {"Fönsterbyte", 3, 1, {Two(0.3), Short(1), "100"}, 7, 7000.0f, 3, 1, 0, "", kOfficeWindowText},
      // A leakage 0.06 air changes lower, as its text says.
      {"Tätare klimatskal", 16, 2, {Short(0.06)}, 1, 0.0f, 3, 1, 0, "Leverantörer, SSE",
       "Åtgärden förväntas också ge ökad täthet motsvarande en sänkning med 0,06 oms/h."},
  };
  NewList(analys, 10);
  LifeTimeClasses(analys);
  for (int slot = 1; slot <= 10; ++slot) {
    if (slot == 3) Group(analys, 2, 1, "Fönsterbyten", 0.0f, 0);
    if (slot == 10) SolarArea(analys);
    Put(analys, slot, slot <= 4 ? first[static_cast<std::size_t>(slot - 1)] : office[static_cast<std::size_t>(slot - 1)]);
    if (slot == 4) Group(analys, 3, 1, "Värmeåtervinning", 0.0f, 3);
  }
}

void Set_Flerbostadshus_Nybyggnation(TotalAnalysClass& analys) { FlatsPackage(analys); }
void Set_Flerbostadshus_Ombyggnad(TotalAnalysClass& analys) { FlatsPackage(analys); }

}  // namespace qn7
