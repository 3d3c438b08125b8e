#include "invariants/project_corpus.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>


#include "app/file_commands.h"
#include "app/init_program.h"
#include "app/program.h"
#include "calc/class_hours.h"
#include "calc/run_driver.h"
#include "economy/measures/measure_apply.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/temp_statistics_file.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/project_start_defaults.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/run_tables.h"
#include "model/shading/horizon_window.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "runtime/codepage.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/new_project.h"
#include "model/shading/horizon_window_fixture.h"
#include "storage/project_defaults.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "storage/vent_system_file.h"
#include "support/envelope_heaviness.h"
#include "support/envelope_of_no_mean_u.h"
#include "support/solar_cell_unit.h"
#include "support/start_panel_project.h"
#include "support/supply_units.h"
#include "support/two_zone_project.h"

namespace qn7::test {

namespace {

namespace fs = std::filesystem;

// The older site whose statistics file the corpus holds in the older kind; no other project
// uses it.
constexpr Long kOlderStatisticsSite = 37449;
constexpr const char* kOlderStatisticsSiteFile = "37449 Eskilstuna.sta";

// The data folder of the test program, removed when it ends.
class CorpusFolder {
 public:
  CorpusFolder() {
    root_ = fs::temp_directory_path() /
            ("qn7_corpus_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(root_ / "Climate");
    const fs::path data = QN7_BUILD_DATA_DIR;
    for (const char* entry : {"Window_Descript", "People_Descript", "Authority_Descript", "Material_Descript",
                              "HeatPlants"})
      fs::copy(data / entry, root_ / entry, fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(data / "Climate"))
      if (e.path().filename() != "Sveby16")
        fs::copy(e.path(), root_ / "Climate" / e.path().filename(), fs::copy_options::recursive);
    fs::create_directory_symlink(data / "Climate" / "Sveby16", root_ / "Climate" / "Sveby16");
    // One older site's statistics file of the older kind, without the smoothed temperatures'
    // months, as an earlier version of the program wrote it.
    const fs::path older = root_ / "Climate" / kOlderStatisticsSiteFile;
    std::string text;
    {
      std::ifstream in(older, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(older, std::ios::binary | std::ios::trunc) << text.substr(0, text.find(kSmoothedMonthsMarker));
  }
  // Only by the program that made it: a child a test forks ends with the parent's statics too.
  ~CorpusFolder() {
    if (::getpid() != maker_) return;
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
  pid_t maker_ = ::getpid();
};

const fs::path& CorpusRoot() {
  static const CorpusFolder folder;
  return folder.root();
}

fs::path Shipped(const char* file) { return fs::path(QN7_SOURCE_DIR) / "data" / file; }

bool Open(const fs::path& file) {
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(file.string(), 0);
  return storageState().Pl_LoadAborted == 0;
}

// The three type buildings: the start file's, the catalogue's and the regulation category.
struct TypeBuilding {
  const char* tag;
  const char* start;
  const char* catalogue;
  Integer category;
};
constexpr TypeBuilding kTypes[] = {{"Office", "Kontor.QN7", "TypicalBuildings/Kontor/Typkontor.qn7", kPremisesBuilding},
                                   {"School", "Skola.QN7", "TypicalBuildings/Skola/Typskola.qn7", kPremisesBuilding},
                                   {"Flats", "Hyresfast.QN7", "TypicalBuildings/Bostad/Hyresfastighet.qn7",
                                    kDwellingBuilding}};

// ---- Heat supplies -------------------------------------------------------------------------------

constexpr Integer kGroundHeatPump = 1;
constexpr Integer kDistrictHeating = 2;
constexpr Integer kElectricBoiler = 3;
constexpr Integer kOilBoiler = 4;
constexpr Integer kPelletBoiler = 6;
constexpr Integer kSolarCollector = 10;

// The supply emptied and given catalogue units in this order of priority.
void SupplyOf(std::initializer_list<Integer> heaters) {
  Primärenergi& supply = *MyPrimEnergy();
  for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
  supply.UnitNr = 0;
  for (const Integer h : heaters) {
    PrimärEnergiUnits& unit = AddSupplyUnit(supply, h);
    unit.SetStandardValues(HeatCatalogue(), h);
  }
  supply.NrOfUnits = supply.UnitNr;
}

}  // namespace

PrimärEnergiUnits& AddUnitAsTheSupplyWindowDoes(Integer heater, Integer place) {
  Primärenergi& supply = *MyPrimEnergy();
  PrimEnergyData& catalogue = HeatCatalogue();
  // The window's new unit: a unit of its own defaults given the heater's standard values and fuel.
  PrimärEnergiUnits added;
  added.Heater_Nr = heater;
  added.SetStandardValues(catalogue, heater);
  added.FuelNr = catalogue.Heaters.Unit(heater).HeatersFuelNr();
  added.FuelCO2 = catalogue.Fuels.Unit(added.FuelNr).FuelsCO2();
  // Its OK hands the project a fresh copy of each unit.
  auto unit = std::make_shared<PrimärEnergiUnits>();
  unit->CopyRecordOf(added);
  const Integer n = static_cast<Integer>(supply.UnitNr + 1);
  for (Integer i = n; i > place; --i) supply.Units(i) = supply.Units(i - 1);
  supply.SetUnit(place, unit);
  supply.UnitNr = n;
  supply.NrOfUnits = n;
  return *unit;
}

namespace {

enum class Supply {
  DistrictFixedPrice,
  DistrictTariff,
  Boiler085,
  HeatPumpThenDistrict,
  CollectorThenDistrict,
  CollectorThenDistrictHeatingAllUses,
  SolarCells
};

void GiveSupply(Supply s) {
  switch (s) {
    case Supply::DistrictFixedPrice: SupplyOf({kDistrictHeating}); break;
    case Supply::DistrictTariff:
      SupplyOf({kDistrictHeating});
      MyPrimEnergy()->Unit(1).Price.SetTaxesystem();
      MyPrimEnergy()->Unit(1).Price.TaxeSystem = 1;
      break;
    case Supply::Boiler085:
      SupplyOf({kElectricBoiler});
      MyPrimEnergy()->Unit(1).Efficiency = 0.85f;
      break;
    case Supply::HeatPumpThenDistrict:
      SupplyOf({kGroundHeatPump, kDistrictHeating});
      MyPrimEnergy()->Unit(1).LimitedPower = 10.0f;
      break;
    case Supply::CollectorThenDistrict: SupplyOf({kSolarCollector, kDistrictHeating}); break;
    case Supply::CollectorThenDistrictHeatingAllUses:
      SupplyOf({kSolarCollector, kDistrictHeating});
      MyPrimEnergy()->Unit(1).DoRad = 1;
      MyPrimEnergy()->Unit(1).DoVent = 1;
      break;
    case Supply::SolarCells:
      SupplyOf({kDistrictHeating});
      AddSouthFacingSolarCells(*MyPrimEnergy());
      MyPrimEnergy()->NrOfUnits = MyPrimEnergy()->UnitNr;
      break;
  }
}

// The heat supply split over two heating zones, every unit serving every use in both: the
// radiators 40 and 60 %, the supply air and the hot water half each.
void GiveTwoHeatingZones() {
  Primärenergi& supply = *MyPrimEnergy();
  supply.UseZone = 1;
  supply.ZoneNrOf = 2;
  constexpr Single kFirstZoneShare[3] = {0.4f, 0.5f, 0.5f};
  for (Integer c = 1; c <= 3; ++c) {
    supply.ZoneSize(1, c) = kFirstZoneShare[c - 1];
    supply.ZoneSize(2, c) = 1.0f - kFirstZoneShare[c - 1];
    for (Integer z = 1; z <= 2; ++z)
      for (Integer u = 1; u <= supply.UnitNr; ++u) supply.ZoneCrossValue(z, c, u) = 1;
  }
}

// ---- Ventilation --------------------------------------------------------------------------------

constexpr Single kNoLimit = 999.0f;

// The climate system of both user days as its option in the climate-control window sets it: the
// system's standard losses, and no cooling limit for the systems without an air unit's cooling.
void GiveSystem(Integer system) {
  BvInput& bv = Bv();
  const ProjectStartDefaults& defaults = StartDefaults();
  for (int u = 1; u <= 2; ++u) {
    bv.Bv_Systemval.at(u) = system;
    const Integer losses = system == 5 ? 0 : system;
    for (int v = 0; v <= 6; ++v)
      for (int j = 1; j <= 6; ++j) bv.Bv_Details(u, j, v) = defaults.Bv_DetailsDefault(losses, j, v);
    if (system == 0 || system >= 4) {
      for (int p = 1; p <= 2; ++p) {
        Lv().Lv_MaxTillatenTemp.at(u, p) = kNoLimit;
        Lv().Lv_BörTemp.at(u, p) = kNoLimit;
      }
      Bl().Bl_AC.at(u) = 0;
      bv.Bv_CoolRegen.at(u) = 0;
      bv.Bv_Verkningsgrad.at(u) = 0.0f;
      // The window's OK that switches the highest temperature off gives the day its lowest
      // supply-air temperature as the highest, as the project reader does for user day 1.
      SupplyAirHighFromLowWithoutAHighestTemperature(u);
    }
    if (system == 5) {
      for (int row = 3; row <= 4; ++row) {
        bv.Bv_Details(u, row, 1) = 90.0f;
        bv.Bv_Details(u, row, 2) = 90.0f;
        bv.Bv_Details(u, row, 3) = 1.0f;
      }
      bv.Bv_InAirProtected.at(u) = -99.0f;
      bv.Bv_HygExist.at(u) = 0;
      bv.Bv_HygienFlow.at(u, 1) = 0.0f;
      bv.Bv_HygienFlow.at(u, 2) = 0.0f;
    }
  }
}

// A constant-flow system of the user's own: heat recovery, supply temperature and fans typed.
void GiveOwnSystem() {
  GiveSystem(1);
  BvInput& bv = Bv();
  for (int u = 1; u <= 2; ++u) {
    bv.Bv_Verkningsgrad.at(u) = 65.0f;
    bv.Bv_SupplyAirTemp_low.at(u) = 17.0f;
    bv.Bv_SupplyAirTemp_high.at(u) = 19.0f;
    for (int fan = 3; fan <= 4; ++fan) bv.Bv_Details(u, fan, 1) = 70.0f;
    // As the window's OK leaves it: without a highest room temperature the supply air has one
    // temperature.
    SupplyAirHighFromLowWithoutAHighestTemperature(u);
  }
}

// ---- Climates -----------------------------------------------------------------------------------

// The standard site with an hourly year: the start panel's (Göteborg's test year).
// The climate system's typed losses: spread by the hours (0) or the degree-hours (1), the day and
// the night apart, the weekday and the holiday apart; each input's place and value (kWh/m2 a
// year).
void TypeLosses(Integer spreading, Integer dayApart, Integer weekApart,
                std::initializer_list<std::pair<int, Single>> inputs) {
  BvInput& bv = Bv();
  bv.Bv_LossisSet = 1;
  bv.Bv_LossisChoice1 = spreading;
  bv.Bv_LossisChoice2 = dayApart;
  bv.Bv_LossisChoice3 = weekApart;
  for (const auto& [place, value] : inputs) bv.Bv_LossisFactor[static_cast<std::size_t>(place)] = value;
}

bool OnStandardSite(const TypeBuilding& t) { return OpenFromStartPanel(t.start); }

// A hill across the south, 20 degrees high and opaque, laid into `horizon` through the part
// editor, and the factors calculated as the horizon window's calculation leaves them.
void ShadeByAHill(ShadingFactor& horizon) {
  horizon.reset();
  TestHorizonWindow editor;
  editor.form.SetText("names", "Kulle");
  const double values[12] = {-60, 60, 20, 20, 0, 0, 1, 1, 0, 0, 1, 1};
  for (int e : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) editor.form.SetText(ControlId("PunktEditor_Value", e), std::to_string(values[e]));
  horizon.AddPart(editor.form);
  TestHorizonWindow calculation(kShowShadinCalculationForm);
  horizon.Draw(calculation.window, 0);
  horizon.Actual = 1;
}

// The site's climate file as the site window commits it: the project's site and its climate.
bool OnSite(Long site) {
  projectInput().SVEBY16 = 0;
  projectInput().Kv_ProjectSiteNr = site;
  LoadClimateFile(site);
  return MyClimate().SiteNr == site;
}

// One of the six built-in sites.
bool OnBuiltInSite(const TypeBuilding& t) { return Open(Shipped(t.start)) && OnSite(3); }

// Malmö among the test-year sites: a test year of its own, far from the start panel's.
constexpr Integer kMalmoTestYearSite = 147;
// Kiruna: a test year made 1.25 degrees north of its reference station, Jokkmokk.
constexpr Integer kKirunaTestYearSite = 111;


// The open project on the test-year site of that name.
bool OnTestYearSiteNamed(const std::string& place) {
  Integer site = 0;
  for (Integer n = 1; n <= 400 && site == 0; ++n)
    if (MyClimate().D().SiteName(n, 0) == place) site = n;
  return site != 0 && OnTestYearSite(site);
}

void Add(std::vector<CorpusProject>& corpus, std::string name, std::function<bool()> make, bool hourly) {
  corpus.push_back({std::move(name), std::move(make), hourly});
}

// The uses (radiators, supply air, hot water) a unit serves, as the supply window's priority
// table and use boxes leave them: each use it serves first, the others at no level.
void ServeOnly(PrimärEnergiUnits& unit, std::array<bool, 3> uses) {
  unit.Connect = 1;
  Integer* const flags[] = {&unit.DoRad, &unit.DoVent, &unit.DoWater};
  for (Integer k = 1; k <= 3; ++k) {
    *flags[k - 1] = uses[static_cast<std::size_t>(k - 1)] ? 1 : 0;
    for (Integer level = 1; level <= 3; ++level) unit.Prior.at(level, k) = level == 1 && uses[static_cast<std::size_t>(k - 1)] ? 1 : 0;
  }
}

std::vector<CorpusProject> MakeCorpus() {
  std::vector<CorpusProject> c;
  for (const TypeBuilding& t : kTypes) {
    const std::string tag = t.tag;
    // The shipped files as a user opens them.
    Add(c, tag + "StartFileOpened", [t] { return Open(Shipped(t.start)); }, false);
    Add(c, tag + "CatalogueFileOpened", [t] { return Open(Shipped(t.catalogue)); }, false);
    Add(c, tag + "FromStartPanel", [t] { return OnStandardSite(t); }, true);
    Add(c, tag + "FromCatalogueOnStandardSite",
        [t] {
          if (!Open(Shipped(t.catalogue))) return false;
          SetTypeBuildingRegulationDefaults(t.category);
          return projectInput().SVEBY16 > 0;
        },
        true);
    // Heating units alone and in pairs.
    const std::pair<const char*, Supply> supplies[] = {{"DistrictHeating", Supply::DistrictFixedPrice},
                                                       {"DistrictHeatingTariff", Supply::DistrictTariff},
                                                       {"Boiler085", Supply::Boiler085},
                                                       {"HeatPumpThenDistrictHeating", Supply::HeatPumpThenDistrict},
                                                       {"CollectorThenDistrictHeating", Supply::CollectorThenDistrict},
                                                       {"SolarCells", Supply::SolarCells}};
    for (const auto& [name, supply] : supplies)
      Add(c, tag + name,
          [t, s = supply] {
            if (!OnStandardSite(t)) return false;
            GiveSupply(s);
            return true;
          },
          true);
    // The ventilation systems, on the older site.
    for (Integer system = 0; system <= 5; ++system)
      Add(c, tag + "System" + std::to_string(system),
          [t, system] {
            if (!Open(Shipped(t.start))) return false;
            GiveSystem(system);
            return true;
          },
          false);
    Add(c, tag + "OwnSystem",
        [t] {
          if (!Open(Shipped(t.start))) return false;
          GiveOwnSystem();
          return true;
        },
        false);
    Add(c, tag + "BuiltInSite", [t] { return OnBuiltInSite(t); }, false);
    Add(c, tag + "OnAnotherTestYearSite", [t] { return OnStandardSite(t) && OnTestYearSite(kMalmoTestYearSite); },
        true);
    // The solar units on the climates without an hourly year of their own.
    Add(c, tag + "SolarCellsOnOlderSite",
        [t] {
          if (!Open(Shipped(t.start))) return false;
          GiveSupply(Supply::SolarCells);
          return true;
        },
        false);
    Add(c, tag + "SolarCellsOnBuiltInSite",
        [t] {
          if (!OnBuiltInSite(t)) return false;
          GiveSupply(Supply::SolarCells);
          return true;
        },
        false);
    Add(c, tag + "CollectorOnOlderSite",
        [t] {
          if (!Open(Shipped(t.start))) return false;
          GiveSupply(Supply::CollectorThenDistrict);
          return true;
        },
        false);
    Add(c, tag + "CollectorOnBuiltInSite",
        [t] {
          if (!OnBuiltInSite(t)) return false;
          GiveSupply(Supply::CollectorThenDistrict);
          return true;
        },
        false);
    Add(c, tag + "Heavy",
        [t] {
          if (!OnStandardSite(t)) return false;
          MakeEnvelope(true);
          return true;
        },
        true);
    Add(c, tag + "HeavyOnAnOlderStatisticsFile",
        [t] {
          if (!Open(Shipped(t.start)) || !OnSite(kOlderStatisticsSite)) return false;
          MakeEnvelope(true);
          return true;
        },
        false);
    Add(c, tag + "HeavyOnOlderSite",
        [t] {
          if (!Open(Shipped(t.start))) return false;
          MakeEnvelope(true);
          return true;
        },
        false);
    Add(c, tag + "TwoZones",
        [t] {
          if (!OnStandardSite(t)) return false;
          SwitchToTwoZones();
          return true;
        },
        true);
  }
  // The school's own unit after a 10 m² solar collector and a ground heat pump of 6 kW (given at
  // a COP of 3.5), added as the supply window adds them.
  Add(c, "SchoolCollectorAndHeatPumpFromTheSupplyWindow",
      [] {
        if (!Open(Shipped(kTypes[1].start))) return false;
        AddUnitAsTheSupplyWindowDoes(kSolarCollector, 1);
        PrimärEnergiUnits& pump = AddUnitAsTheSupplyWindowDoes(kGroundHeatPump, 2);
        pump.Limited = 1;
        pump.LimitedPower = 6.0f;
        pump.LimitedPowerTypeData = 3.5f;
        return true;
      },
      false);
  // The school's units after solar cells that export and a collector with a pump of its own,
  // added as the supply window adds them, kept in a unit-set file and brought back from it into
  // the school opened afresh: what the units hold beside their records comes with them.
  Add(c, "SchoolUnitsBroughtBackFromTheirSetFile",
      [] {
        constexpr Integer kSolarCells = 14;
        if (!Open(Shipped(kTypes[1].start))) return false;
        AddUnitAsTheSupplyWindowDoes(kSolarCells, 1).NoLimitSolarCell = 1;
        PrimärEnergiUnits& collector = AddUnitAsTheSupplyWindowDoes(kSolarCollector, 2);
        collector.SolarArea = 10.0f;
        collector.SolarCirkPumpCap = 0.07f;
        const fs::path set = CorpusRoot() / "SchoolUnits.hsu";
        if (!SaveUnitListFile(set, *MyPrimEnergy())) return false;
        if (!Open(Shipped(kTypes[1].start))) return false;
        return LoadUnitListFile(set, *MyPrimEnergy());
      },
      false);
  // Exporting solar cells that the measures analysis adds to the school from a unit file: the
  // export choice comes with the unit, as it does from a saved project.
  Add(c, "SchoolWithExportingCellsOfAMeasure",
      [] {
        constexpr Integer kSolarCells = 14;
        if (!Open(Shipped(kTypes[1].start))) return false;
        PrimärEnergiUnits cells;
        cells.Heater_Nr = kSolarCells;
        cells.SetStandardValues(HeatCatalogue(), kSolarCells);
        cells.SolarArea = 60.0f;
        cells.SolarInClin = 45;
        cells.Solceller_Export = 1;
        const fs::path file = CorpusRoot() / "ExportingCells.huu";
        if (!SaveUnitFile(file, cells)) return false;
        TotalAnalysClass analysis;
        TotalAnalysÅtgärdClass& measure = analysis.Åtgärd(1);
        measure.typ = 8;
        measure.UnderTyp = 4;
        measure.Data(1, file.string());
        measure.Data(5, "1");
        measure.Data(6, "0");
        return SetTotalAnalysFaktorer(analysis, 1);
      },
      false);
  // A collector, and a heat pump limited to 10 kW, before district heating, both units serving
  // two heating zones.
  for (const auto& zoned : {std::pair{"FlatsCollectorInTwoHeatingZones", Supply::CollectorThenDistrict},
                            std::pair{"FlatsHeatPumpInTwoHeatingZones", Supply::HeatPumpThenDistrict}})
    Add(c, zoned.first,
        [supply = zoned.second] {
          if (!OnStandardSite(kTypes[2])) return false;
          GiveSupply(supply);
          GiveTwoHeatingZones();
          return true;
        },
        true);
  // Solar cells beside a heat pump over two heating zones: the cells weigh against what the pump
  // buys for both zones.
  Add(c, "FlatsHeatPumpAndSolarCellsInTwoHeatingZones",
      [] {
        if (!OnStandardSite(kTypes[2])) return false;
        GiveSupply(Supply::HeatPumpThenDistrict);
        AddSouthFacingSolarCells(*MyPrimEnergy());
        MyPrimEnergy()->NrOfUnits = MyPrimEnergy()->UnitNr;
        GiveTwoHeatingZones();
        return true;
      },
      true);
  // The office's windows, a collector and solar cells on a test year made far from its reference
  // station: the sun of all three stands where the year's hours were made.
  Add(c, "OfficeFarFromItsStationWithACollectorAndSolarCells",
      [] {
        if (!OnStandardSite(kTypes[0]) || !OnTestYearSite(kKirunaTestYearSite)) return false;
        GiveSupply(Supply::CollectorThenDistrict);
        AddSouthFacingSolarCells(*MyPrimEnergy());
        MyPrimEnergy()->NrOfUnits = MyPrimEnergy()->UnitNr;
        return MyClimate().D().SiteName(kKirunaTestYearSite, 0) == "Kiruna";
      },
      true);
  // A collector on a heavy building: its classes hold hours of other temperatures than their own.
  Add(c, "FlatsHeavyWithACollector",
      [] {
        if (!OnStandardSite(kTypes[2])) return false;
        GiveSupply(Supply::CollectorThenDistrict);
        MakeEnvelope(true);
        return true;
      },
      true);
  // A collector on a heavy building at Kiruna: in February and March many of its classes have
  // nights below the field's lowest outdoor temperature, -20 degC, and sunny days above it.
  Add(c, "FlatsHeavyWithACollectorAtKiruna",
      [] {
        if (!OnStandardSite(kTypes[2]) || !OnTestYearSite(kKirunaTestYearSite)) return false;
        GiveSupply(Supply::CollectorThenDistrict);
        MakeEnvelope(true);
        return MyClimate().D().SiteName(kKirunaTestYearSite, 0) == "Kiruna" &&
               MyPrimEnergy()->Unit(1).OutdoorTempMin == -20.0f && MyPrimEnergy()->Unit(1).SolarOptimation == 1.0f;
      },
      true);
  // A collector on a light building at the test years of Haparanda and Luleå: the run's classes
  // are the air's own, and in February and March a cold class's sunny hours and a mild class's
  // dull ones each make their own heat.
  for (const auto& at : {std::pair{"FlatsWithACollectorAtHaparanda", "Haparanda"},
                         std::pair{"FlatsWithACollectorAtLulea", "Luleå"}}) {
    Add(c, at.first,
        [place = std::string(at.second)] {
          if (!OnStandardSite(kTypes[2]) || !OnTestYearSiteNamed(place)) return false;
          GiveSupply(Supply::CollectorThenDistrict);
          MakeEnvelope(false);
          return true;
        },
        true);
  }
  // The office with south-facing solar cells at Luleå's test year: the cells' yield is netted out
  // of the electricity total, and each list of the uses shows it.
  Add(c, "OfficeSolarCellsAtLulea",
      [] {
        if (!OnStandardSite(kTypes[0])) return false;
        Integer site = 0;
        for (Integer n = 1; n <= 400 && site == 0; ++n)
          if (MyClimate().D().SiteName(n, 0) == "Luleå") site = n;
        if (site == 0 || !OnTestYearSite(site)) return false;
        GiveSupply(Supply::SolarCells);
        return true;
      },
      true);
  // A collector on the flats' envelope as they ship it, heavy, at the test years of Kiruna, Luleå
  // and Haparanda: in February and March a smoothed class holds nights below the field's lowest
  // outdoor temperature and sunny days well above it.
  for (const auto& at : {std::pair{"FlatsAsShippedWithACollectorAtKiruna", "Kiruna"},
                         std::pair{"FlatsAsShippedWithACollectorAtLulea", "Luleå"},
                         std::pair{"FlatsAsShippedWithACollectorAtHaparanda", "Haparanda"}}) {
    Add(c, at.first,
        [place = std::string(at.second)] {
          if (!OnStandardSite(kTypes[2]) || !OnTestYearSiteNamed(place)) return false;
          GiveSupply(Supply::CollectorThenDistrict);
          return true;
        },
        true);
  }
  // A collector behind a hill on both horizons: the shares of the sky a calculation leaves (the
  // factors, their spread over the classes, the sky-view grid) read back as they were stored.
  Add(c, "FlatsCollectorBehindAHill",
      [] {
        if (!OnStandardSite(kTypes[2])) return false;
        GiveSupply(Supply::CollectorThenDistrict);
        ShadeByAHill(BuildingHorizon());
        ShadeByAHill(CollectorHorizon());
        CollectorHorizon().TempDistrube_SFT();
        // The hill takes direct sun from the south facade.
        return BuildingHorizon().ShadingFactors(1, 1, 0) < 1.0f;
      },
      true);
  // The catalogue office as a consultant adds 1 m2 of collector to it: first in its list, before
  // its own units, its pump buying electricity.
  Add(c, "OfficeCatalogueWithACollectorFirst",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        Primärenergi& supply = *MyPrimEnergy();
        PrimärEnergiUnits& collector = AddSupplyUnit(supply, kSolarCollector);
        collector.SetStandardValues(HeatCatalogue(), kSolarCollector);
        collector.SolarArea = 1.0f;
        supply.NrOfUnits = supply.UnitNr;
        for (Integer u = supply.UnitNr; u > 1; --u) supply.SwitchUnit(u - 1, u);
        return supply.Unit(1).Heater_TypeNr == 3 && supply.Unit(1).FuelNr == 3;
      },
      false);
  // A collector without a store, serving every use by its priorities.
  Add(c, "FlatsCollectorWithoutAStore",
      [] {
        if (!OnStandardSite(kTypes[2])) return false;
        GiveSupply(Supply::CollectorThenDistrictHeatingAllUses);
        MyPrimEnergy()->Unit(1).SolarOptimation = 0.0f;
        return true;
      },
      true);
  // Heat pumps whose source gives at most a given power at -10 degC and another at +10 degC, to
  // every use, with the catalogue's accumulation (the hot water's): the flats' 0.5 and 1 kW, the
  // office's 1 and 2 kW.
  const struct {
    const char* name;
    std::size_t type;
    Single atMinusTen, atPlusTen;
  } sourceLimited[] = {{"FlatsHeatPumpWithASourceLimit", 2, 0.5f, 1.0f},
                       {"OfficeHeatPumpWithASourceLimit", 0, 1.0f, 2.0f}};
  for (const auto& limited : sourceLimited)
    Add(c, limited.name,
        [limited] {
          if (!OnStandardSite(kTypes[limited.type])) return false;
          GiveSupply(Supply::HeatPumpThenDistrict);
          PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(1);
          pump.LimetedSourcePower = 1;
          pump.LimetedSourcePowerValue_v = limited.atMinusTen;
          pump.LimetedSourcePowerValue_s = limited.atPlusTen;
          return true;
        },
        true);
  // A heat pump accumulating the radiators' heat over the day besides the catalogue's hot water,
  // ahead of district heating, on each type building: the accumulated need is shared by each
  // class's own day and night hours, so the units together deliver the need.
  for (std::size_t type = 0; type < std::size(kTypes); ++type)
    Add(c, std::string(kTypes[type].tag) + "HeatPumpAccumulatingTheRadiators",
        [type] {
          if (!OnStandardSite(kTypes[type])) return false;
          GiveSupply(Supply::HeatPumpThenDistrict);
          PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(1);
          pump.DayAcc(1) = 1;
          return pump.DoRad == 1;
        },
        true);
  // The catalogue's ground-source heat pump in "COP follows the load" as the supply window's box
  // sets it, its heating-circuit values still the catalogue's temperatures.
  Add(c, "OfficeCatalogueHeatPumpCopFollowingTheLoad",
      [] {
        if (!OnStandardSite(kTypes[0])) return false;
        GiveSupply(Supply::HeatPumpThenDistrict);
        MyPrimEnergy()->Unit(1).EfficencyMode = 1;
        return true;
      },
      true);
  // The same pump with one heating-circuit value of the user's, the upper row 5 K below the
  // catalogue's (55 -> 50): still a temperature, read as kW by the load's COP.
  Add(c, "OfficeHeatPumpCopFollowingTheLoadWithATypedCircuitValue",
      [] {
        if (!OnStandardSite(kTypes[0])) return false;
        GiveSupply(Supply::HeatPumpThenDistrict);
        PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(1);
        pump.EfficencyMode = 1;
        pump.HeatCircHigh -= 5.0f;
        return true;
      },
      true);
  // District heating limited to 6 kW in every hour, below the office's largest hour (about 8 kW),
  // an electric boiler after it.
  Add(c, "OfficeDistrictHeatingLimitedThenBoiler",
      [] {
        if (!OnStandardSite(kTypes[0])) return false;
        SupplyOf({kDistrictHeating, kElectricBoiler});
        PrimärEnergiUnits& district = MyPrimEnergy()->Unit(1);
        district.Limited = 1;
        district.LimitedPower = 6.0f;
        return true;
      },
      true);
  // The heating powers locked at values of the user's (W/m2: radiators, heating coil, heat
  // recovery; day and night).
  Add(c, "OfficeLockedPowers",
      [] {
        if (!OnStandardSite(kTypes[0])) return false;
        EffDimRecord& dim = Bv().EffDim;
        dim.Fixed = 1;
        for (int p = 0; p <= 1; ++p) {
          dim.DUTEffA.at(p, 0) = p == 0 ? 18.0f : 15.0f;
          dim.EUTEff.at(p, 0) = 6.0f;
          dim.EUTEffA.at(p, 0) = 9.0f;
        }
        return true;
      },
      true);
  // Losses of the climate system added to the radiators' and the air's heat and to the hot
  // water, spread by degree-hours (kWh/m2 a year).
  Add(c, "SchoolClimateSystemLosses",
      [] {
        if (!OnStandardSite(kTypes[1])) return false;
        TypeLosses(1, 0, 0, {{0, 3.0f} /* radiators */, {16, 2.0f} /* supply air */, {20, 1.0f} /* hot water */});
        return true;
      },
      true);
  // Typed losses by the hours, the day and the night given apart (kWh/m2 a year): the flats,
  // whose exhaust-air system has no heating coil, on one user day.
  Add(c, "FlatsTypedLossesByHoursDayAndNight",
      [] {
        if (!OnStandardSite(kTypes[2])) return false;
        // Radiators, supply air and hot water, each by day and by night.
        TypeLosses(0, 1, 0, {{0, 1.0f}, {2, 0.5f}, {16, 2.0f}, {18, 1.0f}, {20, 1.0f}, {22, 0.5f}});
        return true;
      },
      true);
  // The office's two user days, weekday and holiday given apart and spread by degree-hours, a
  // week of four working days: its unit heats the supply air with a coil.
  Add(c, "OfficeTypedLossesWeekdayAndHoliday",
      [] {
        if (!OnStandardSite(kTypes[0])) return false;
        Lv().Lv_DaysPerWeek[1] = 4.0f;
        Lv().Lv_DaysPerWeek[2] = 3.0f;
        // Radiators, supply air and hot water, each on the weekday and on the holiday.
        TypeLosses(1, 0, 1, {{0, 2.0f}, {1, 1.0f}, {16, 2.0f}, {17, 0.5f}, {20, 1.0f}, {21, 2.0f}});
        return true;
      },
      true);
  // The catalogue office on one user day, its coil buying the supply air's loss by degree-hours.
  Add(c, "CatalogueOfficeTypedLosses",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        TypeLosses(1, 0, 0, {{16, 2.0f} /* supply air */, {20, 2.0f} /* hot water */});
        return true;
      },
      false);
  // The office with the supply-air system of a system file whose typed flows differ from its
  // flow texts, as a run leaves them: read, the flows follow the texts.
  Add(c, "OfficeSystemFromItsFile",
      [] {
        if (!Open(Shipped(kTypes[0].start))) return false;
        GiveSystem(2);
        for (int u = 1; u <= 2; ++u) Bv().Bv_SupplyAirFlow_Max.at(u) = 1.48753f;
        const std::string file = (CorpusRoot() / "Kontor.qns").string();
        if (!WriteVentSystemFile(file) || !Open(Shipped(kTypes[0].start))) return false;
        return ReadVentSystemFile(file);
      },
      false);
  // The office with the school's exhaust-air system from its file: the school's weekdays have no
  // highest temperature, and the office's supply air takes the reader's rule at the load.
  Add(c, "OfficeWithTheSchoolsExhaustAirSystemFile",
      [] {
        if (!Open(Shipped(kTypes[1].start))) return false;
        GiveSystem(4);
        const std::string file = (CorpusRoot() / "Skola.qns").string();
        if (!WriteVentSystemFile(file) || !Open(Shipped(kTypes[0].start))) return false;
        return ReadVentSystemFile(file) && Bv().Bv_SupplyAirTemp_high.at(1) == Bv().Bv_SupplyAirTemp_low.at(1);
      },
      false);
  Add(c, "NewProjectBeforeASiteWithSolarCells",
      [] {
        FormAccess* window = nullptr;
        if (!NewProject(window, 0)) return false;
        GiveSupply(Supply::SolarCells);
        return true;
      },
      false);
  // File > New after a project on Malmö's test year, calculated and checked, whose check stored
  // Malmö's geographic factor: the new office is the start's, on its site 37405.
  Add(c, "NewOfficeAfterAProjectOnAnotherTestYearSite",
      [] {
        if (!OnStandardSite(kTypes[0]) || !OnTestYearSite(kMalmoTestYearSite)) return false;
        D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
        RegulationCheck().Calc();
        FormAccess* window = nullptr;
        return NewProject(window, 1) && MyClimate().SiteNr == 37405;
      },
      false);
  // A template of the office on Lycksele's own climate file, opened after the office with solar
  // cells on Göteborg's test year: the template's climate and none of the cells.
  Add(c, "TemplateOnItsOwnSiteAfterAProjectWithSolarCells",
      [] {
        if (!Open(Shipped(kTypes[0].start))) return false;
        projectInput().SVEBY16 = 0;
        projectInput().Kv_ProjectSiteNr = 37409;
        LoadClimateFile(37409);
        const std::string path = (CorpusRoot() / "Lycksele.mal").string();
        appState().Ps_AktuelProjectFile = path;
        if (MyClimate().SiteNr != 37409 || !SaveTemplateFile() || !OnStandardSite(kTypes[0])) return false;
        GiveSupply(Supply::SolarCells);
        D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
        storageState().Ps_QuietLoad = 1;
        OpenFileByPath(path, 0, 1);
        return storageState().Pl_LoadAborted == 0 && MyClimate().SiteNr == 37409 && MyClimate().TestYearSite == 0;
      },
      false);
  // The flats saved as a template and opened after the school: the template's own regulation,
  // version 29 and a multi-dwelling building, not the start's version 26.
  Add(c, "FlatsAsATemplateOpenedAfterTheSchool",
      [] {
        if (!Open(Shipped(kTypes[2].start))) return false;
        const std::string path = (CorpusRoot() / "Hyresfast.mal").string();
        appState().Ps_AktuelProjectFile = path;
        if (!SaveTemplateFile() || !Open(Shipped(kTypes[1].start))) return false;
        storageState().Ps_QuietLoad = 1;
        OpenFileByPath(path, 0, 1);
        return storageState().Pl_LoadAborted == 0 && RegulationCheck().Version == 29 &&
               RegulationCheck().Byggnads_Index == kDwellingBuilding;
      },
      false);
  // The school saved as a template and opened after File > New, which leaves the new project's
  // second user day the current one: the template's values in its own first user day, which the
  // run calculates, not in the day the new project left current.
  Add(c, "SchoolAsATemplateOpenedAfterANewProject",
      [] {
        if (!Open(Shipped(kTypes[1].start))) return false;
        const std::string path = (CorpusRoot() / "Skola.mal").string();
        appState().Ps_AktuelProjectFile = path;
        FormAccess* window = nullptr;
        if (!SaveTemplateFile() || !NewProject(window, 1) || runTables().USERDAY_I != 2) return false;
        storageState().Ps_QuietLoad = 1;
        OpenFileByPath(path, 0, 1);
        return storageState().Pl_LoadAborted == 0 && Lv().Lv_MinTillatenTemp(1, 1) == 21.0f;
      },
      false);
  // That template with its lowest allowed temperature 20 °C by day and night, saved as a
  // template again and opened after the office ran.
  Add(c, "SchoolTemplateAtTwentyDegreesOpenedAfterTheOfficeRan",
      [] {
        if (!Open(Shipped(kTypes[1].start))) return false;
        const std::string path = (CorpusRoot() / "Skola 20.mal").string();
        appState().Ps_AktuelProjectFile = path;
        if (!SaveTemplateFile()) return false;
        storageState().Ps_QuietLoad = 1;
        OpenFileByPath(path, 0, 1);
        Lv().Lv_MinTillatenTemp(1, 1) = Lv().Lv_MinTillatenTemp(1, 2) = 20.0f;
        if (!SaveTemplateFile() || !Open(Shipped(kTypes[0].start))) return false;
        D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
        OpenFileByPath(path, 0, 1);
        return storageState().Pl_LoadAborted == 0 && Lv().Lv_MinTillatenTemp(1, 2) == 20.0f;
      },
      false);
  // The flats as a template of an older writer, without the record of its regulation, opened
  // after the school: checked as the multi-dwelling building it holds, on the shipped files'
  // version 29, not as premises on 28.
  Add(c, "OlderFlatsTemplateWithoutItsRegulationOpenedAfterTheSchool",
      [] {
        if (!Open(Shipped(kTypes[2].start))) return false;
        const fs::path path = CorpusRoot() / "Hyresfast utan BBR.mal";
        appState().Ps_AktuelProjectFile = path.string();
        if (!SaveTemplateFile()) return false;
        // The section after the closing marker: the cooling limit's record (36 bytes with the
        // section's head of 8) and the regulation's (32).
        const std::uintmax_t size = fs::file_size(path);
        std::string bytes(size, '\0');
        {
          std::ifstream in(path, std::ios::binary);
          in.read(bytes.data(), static_cast<std::streamsize>(size));
        }
        bytes.resize(size - 76);
        {
          std::ofstream out(path, std::ios::binary | std::ios::trunc);
          out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        if (!Open(Shipped(kTypes[1].start))) return false;
        storageState().Ps_QuietLoad = 1;
        OpenFileByPath(path.string(), 0, 1);
        return storageState().Pl_LoadAborted == 0 && RegulationCheck().Version == 29 &&
               RegulationCheck().Byggnads_Index == kDwellingBuilding;
      },
      false);
  // The flats with an envelope of finite figures whose mean U no Single holds (2 W/K of bridges
  // over 1.4e-45 m²): the mean U is no figure and the project saves and opens again.
  Add(c, "FlatsWithAnEnvelopeOfNoMeanU",
      [] {
        if (!Open(Shipped(kTypes[2].start))) return false;
        test::GiveAnEnvelopeOfNoMeanU(Bv(), Um());
        return true;
      },
      false);
  // The school with a maximum cooling power typed in the climate-control window, 5 in both user
  // days: the record beside the field list holds it.
  Add(c, "SchoolWithATypedMaximumCoolingPower",
      [] {
        if (!Open(Shipped(kTypes[1].start))) return false;
        Bv().Bv_KomcoolMax.at(1) = Bv().Bv_KomcoolMax.at(2) = 5.0f;
        return true;
      },
      false);
  // The catalogue office as a consultant changes its heating: an electric heater of the supply air
  // after the district heating, which then heats the radiators and the hot water; the catalogue's
  // ground-source heat pump before the district heating; an electric boiler that heats it all.
  constexpr Integer kDirectElectric = 9;
  Add(c, "OfficeCatalogueWithAnElectricAirHeater",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        PrimärEnergiUnits& district = MyPrimEnergy()->Unit(1);
        PrimärEnergiUnits& heater = AddUnitAsTheSupplyWindowDoes(kDirectElectric, 2);
        ServeOnly(district, {true, false, true});
        ServeOnly(heater, {false, true, false});
        return district.Heater_Nr == kDistrictHeating;
      },
      false);
  Add(c, "OfficeCatalogueWithTheGroundHeatPump",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        AddUnitAsTheSupplyWindowDoes(kGroundHeatPump, 1);
        return MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
      },
      false);
  Add(c, "OfficeCatalogueOnAnElectricBoiler",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        AddUnitAsTheSupplyWindowDoes(kElectricBoiler, 1);
        return true;
      },
      false);
  // The catalogue office's electric heaters together, as a consultant sizes them (600 m2 Atemp, so
  // 6 kW is 10 W/m2): the catalogue's ground-source heat pump (8 kW of heat at a heating factor
  // of 3, a compressor of 2.67 kW) before an electric boiler, both before the district heating;
  // an electric boiler and direct electricity (radiators and supply air, as its use boxes are)
  // each limited to 3.6 kW of heat (6 W/m2); direct electricity that heats the supply air alone,
  // limited to 12 kW (20 W/m2); the catalogue's air-to-water heat pump limited to a 12 kW
  // compressor; direct electricity limited to 6 kW and to 6.006 kW (10.0 and 10.01 W/m2) before
  // the district heating.
  constexpr Integer kAirToWaterHeatPump = 11;
  const auto limitTo = [](PrimärEnergiUnits& unit, Single kw) {
    // As the power page's "Max effekt" leaves it.
    unit.TypeNr = 2;
    unit.Limited = 1;
    unit.LimitedPower = kw;
  };
  Add(c, "OfficeCatalogueGroundHeatPumpThenElectricBoiler",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        AddUnitAsTheSupplyWindowDoes(kGroundHeatPump, 1);
        AddUnitAsTheSupplyWindowDoes(kElectricBoiler, 2);
        return MyPrimEnergy()->Unit(3).Heater_Nr == kDistrictHeating;
      },
      false);
  Add(c, "OfficeCatalogueElectricBoilerAndDirectElectricAt6WattsEach",
      [limitTo] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        limitTo(AddUnitAsTheSupplyWindowDoes(kElectricBoiler, 1), 3.6f);
        PrimärEnergiUnits& direct = AddUnitAsTheSupplyWindowDoes(kDirectElectric, 2);
        ServeOnly(direct, {true, true, false});
        limitTo(direct, 3.6f);
        return MyPrimEnergy()->Unit(3).Heater_Nr == kDistrictHeating;
      },
      false);
  Add(c, "OfficeCatalogueElectricAirHeaterLimitedTo20Watts",
      [limitTo] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        PrimärEnergiUnits& district = MyPrimEnergy()->Unit(1);
        PrimärEnergiUnits& heater = AddUnitAsTheSupplyWindowDoes(kDirectElectric, 2);
        ServeOnly(district, {true, false, true});
        ServeOnly(heater, {false, true, false});
        limitTo(heater, 12.0f);
        return district.Heater_Nr == kDistrictHeating;
      },
      false);
  Add(c, "OfficeCatalogueAirToWaterHeatPumpWithA12kWCompressor",
      [limitTo] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        PrimärEnergiUnits& pump = AddUnitAsTheSupplyWindowDoes(kAirToWaterHeatPump, 1);
        limitTo(pump, 12.0f);
        pump.LimitedPowerType = 0;
        return MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
      },
      false);
  // Direct electricity before the district heating as the supply window adds it, every use first
  // in its priorities and its hot-water box off: of all the power it wants, and limited to 3 kW.
  Add(c, "OfficeCatalogueDirectElectricAsTheSupplyWindowAddsIt",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        const PrimärEnergiUnits& direct = AddUnitAsTheSupplyWindowDoes(kDirectElectric, 1);
        return direct.DoWater == 0 && direct.Prior.at(1, 3) == 1 && MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
      },
      false);
  Add(c, "OfficeCatalogueDirectElectricAsTheSupplyWindowAddsItLimitedTo3kW",
      [limitTo] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        PrimärEnergiUnits& direct = AddUnitAsTheSupplyWindowDoes(kDirectElectric, 1);
        limitTo(direct, 3.0f);
        return direct.DoWater == 0 && direct.Prior.at(1, 3) == 1 && MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
      },
      false);
  // The catalogue's air-to-air heat pump as the supply window adds it before the district
  // heating: its radiators' box on, its supply air's and hot water's off, every use first.
  Add(c, "OfficeCatalogueAirToAirHeatPumpAsTheSupplyWindowAddsIt",
      [] {
        constexpr Integer kAirToAirHeatPump = 15;
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        const PrimärEnergiUnits& pump = AddUnitAsTheSupplyWindowDoes(kAirToAirHeatPump, 1);
        return pump.Heater_TypeNr == 2 && pump.DoVent == 0 && pump.DoWater == 0 && pump.Prior.at(1, 2) == 1 &&
               MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
      },
      false);
  for (const auto& at : {std::pair{"OfficeCatalogueDirectElectricAt10Watts", 6.0f},
                         std::pair{"OfficeCatalogueDirectElectricJustAbove10Watts", 6.006f}})
    Add(c, at.first,
        [limitTo, kw = at.second] {
          if (!Open(Shipped(kTypes[0].catalogue))) return false;
          PrimärEnergiUnits& direct = AddUnitAsTheSupplyWindowDoes(kDirectElectric, 1);
          ServeOnly(direct, {true, true, false});
          limitTo(direct, kw);
          return MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
        },
        false);
  // The catalogue flats heated all by a pellet or an oil boiler before their district heating.
  for (const auto& boiler : {std::pair{"FlatsCataloguePelletBoiler", kPelletBoiler},
                             std::pair{"FlatsCatalogueOilBoiler", kOilBoiler}})
    Add(c, boiler.first,
        [heater = boiler.second] {
          if (!Open(Shipped(kTypes[2].catalogue))) return false;
          AddUnitAsTheSupplyWindowDoes(heater, 1);
          return MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
        },
        false);
  // The same pellets bought by the kilogram, as the supply window's fuel boxes take them: 4.8 kWh
  // a kilogram at 4.08 a kilogram (the catalogue's 0.85 a kWh).
  Add(c, "FlatsCataloguePelletBoilerByTheKilogram",
      [] {
        if (!Open(Shipped(kTypes[2].catalogue))) return false;
        PrimärEnergiUnits& boiler = AddUnitAsTheSupplyWindowDoes(kPelletBoiler, 1);
        boiler.Sort = "kg";
        boiler.Energy = 4.8f;
        boiler.Price.SetValue(0, 4.08f);
        return MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
      },
      false);
  // The catalogue office as the standard-building window makes it for a place without a test year:
  // the catalogue's building on the place's climate file, Luleå's (geographic factor 1.5), and
  // Kiruna's (1.9) with 100 m² of solar cells; and on its own climate judged by version 19 with an
  // installed power of 12 kW typed, 20 W/m² Atemp, far above what its district heating draws.
  Add(c, "OfficeCatalogueAtLuleaOnItsClimateFile", [] { return Open(Shipped(kTypes[0].catalogue)) && OnSite(37411); },
      false);
  Add(c, "OfficeCatalogueWithSolarCellsAtKirunaOnItsClimateFile",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue)) || !OnSite(37417)) return false;
        Primärenergi& supply = *MyPrimEnergy();
        supply.Unit(AddSouthFacingSolarCells(supply)).SolarArea = 100.0f;
        return true;
      },
      false);
  Add(c, "OfficeCatalogueByVersion19WithTwelveKilowattsTyped",
      [] {
        if (!Open(Shipped(kTypes[0].catalogue))) return false;
        BBR_Class& check = RegulationCheck();
        check.Version = 19;
        check.ElUppvärmt_Auto = 1;
        check.Effekt_MaxInstallerad_Auto = 0;
        check.Effekt_MaxInstallerad_Eget = 12.0f;
        return true;
      },
      false);
  // The catalogue flats' radiators and supply air heated by direct electricity, the hot water by
  // the district heating: two carriers, one for the space heat and one for the hot water.
  for (const bool cells : {false, true})
    Add(c, cells ? "FlatsCatalogueElectricSpaceHeatDistrictHotWaterWithSolarCells"
                 : "FlatsCatalogueElectricSpaceHeatDistrictHotWater",
        [cells] {
          if (!Open(Shipped(kTypes[2].catalogue))) return false;
          ServeOnly(AddUnitAsTheSupplyWindowDoes(kDirectElectric, 1), {true, true, false});
          // A geographic factor a user types, unlike the catalogue's place's.
          RegulationCheck().Primärenergifaktor_Ort = 1.5f;
          if (cells) MyPrimEnergy()->Unit(AddSouthFacingSolarCells(*MyPrimEnergy())).SolarArea = 100.0f;
          return MyPrimEnergy()->Unit(2).Heater_Nr == kDistrictHeating;
        },
        false);
  // The catalogue's district heating limited to a share of the largest power it gives in a class
  // with hours of the unlimited run (the office at half and at 0.99 of it, the flats at it).
  const struct {
    const char* name;
    std::size_t type;
    Single share;
  } peakLimited[] = {{"OfficeCatalogueDistrictHeatingAtHalfItsPeak", 0, 0.5f},
                     {"OfficeCatalogueDistrictHeatingAt099OfItsPeak", 0, 0.99f},
                     {"FlatsCatalogueDistrictHeatingAtItsPeak", 2, 1.0f}};
  for (const auto& limited : peakLimited)
    Add(c, limited.name,
        [limited] {
          if (!Open(Shipped(kTypes[limited.type].catalogue))) return false;
          Primärenergi* supply = MyPrimEnergy();
          D____M_A_I_N(Variant(), Variant(), true, supply, 0, 0);
          // One user day, whose class powers the unit keeps.
          if (runTables().Bl_TwoUserDays || supply->UnitNr != 1) return false;
          PrimärEnergiUnits& district = supply->Unit(1);
          Single peak = 0.0f;
          for (Integer p = 1; p <= 2; ++p)
            for (Integer t = kClassMin; t <= kClassMax; ++t) {
              if (!(runTables().Kv_UserDayHours.at(p, t) > 0.0f)) continue;
              peak = std::max(peak, district.DayPower.at(2, p, 1, t) + district.DayPower.at(2, p, 2, t) +
                                        district.DayPower.at(2, p, 3, t));
            }
          district.Limited = 1;
          district.LimitedPower = limited.share * peak;
          return peak > 0.0f;
        },
        false);
  // File > New before a site is chosen: the general project and the three templates.
  for (Integer type = 0; type <= 3; ++type)
    Add(c, "NewProjectBeforeASite" + std::to_string(type),
        [type] {
          FormAccess* window = nullptr;
          return NewProject(window, type);
        },
        false);
  return c;
}

}  // namespace

const std::vector<CorpusProject>& ProjectCorpus() {
  static const std::vector<CorpusProject> corpus = MakeCorpus();
  return corpus;
}

bool OnTestYearSite(Integer site) {
  ProjectInput& in = projectInput();
  in.SVEBY16_Generation = 0;
  in.SVEBY16_GenerationPlace = "\\Sveby16\\";
  in.SVEBY16 = site;
  in.SVEBY16_SiteName = MyClimate().D().SiteName(site, 0);
  const ClimateClass* before = &MyClimate();
  LoadClimateFile(0);
  return &MyClimate() != before;
}

std::map<int, std::string> ShippedHeaterNames(const char* language) {
  std::ifstream in(fs::path(QN7_SOURCE_DIR) / "data" / "HeatPlants" / (std::string("Data [") + language + "].QN7HPData"),
                   std::ios::binary);
  std::map<int, std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("HEATER*,", 0) != 0) continue;
    const std::string text = Cp1252ToUtf8(line);
    std::size_t at = text.find(',') + 1;
    const std::size_t comma = text.find(',', at);
    const int row = std::stoi(text.substr(at, comma - at));
    at = comma + 2;
    // A name in quotes may hold a comma.
    names[row] = text[at] == '"' ? text.substr(at + 1, text.find('"', at + 1) - at - 1)
                                 : text.substr(at, text.find(',', at) - at);
  }
  return names;
}

std::string UnitNameInLanguage(const PrimärEnergiUnits& unit, bool english) {
  static const std::map<int, std::string> swedish = ShippedHeaterNames("Svenska"), inEnglish = ShippedHeaterNames("English");
  const auto sv = swedish.find(unit.Heater_Nr);
  const auto en = inEnglish.find(unit.Heater_Nr);
  if (sv == swedish.end() || en == inEnglish.end()) return unit.Name;
  if (unit.Name != sv->second && unit.Name != en->second) return unit.Name;
  return english ? en->second : sv->second;
}

void StartCorpusProgram() {
  const fs::path& root = CorpusRoot();
  ResetAllState();
  popt().Adress().reset(root.string());
  popt().SROOTDIR = root.string();
  popt().Language().DefinedLanguage = "English";
  popt().DontUseReg = -1;
  InitProgram();
  popt().NewStart = 0;
  settingsStartupState().Ps_TempFolder = root.string();
}

bool CorpusProjectTest::Make() {
  StartCorpusProgram();
  ScriptedMessageBoxes boxes;
  const bool made = Project().make();
  EXPECT_TRUE(made) << Project().name << " could not be made: " << testing::PrintToString(boxes.Prompts());
  return made;
}

void CorpusProjectTest::TearDown() { ResetAllState(); }

void MakeEnvelope(bool heavy) {
  SetMeanHeaviness(heavy ? 0.02 : 0.3);
  // Below the storage classes' lower limit (300000) a light building, above the upper
  // (1250000) a heavy one.
  Lv().Lv_MaxStoreEffekt = heavy ? 2000000.0f : 100000.0f;
}

}  // namespace qn7::test
