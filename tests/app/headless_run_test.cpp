// The run without windows in the test process: its command line, and projects run one after the
// other and side by side. (tests/app/qn7_run_cli_test.py runs the program itself.)
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/headless_run.h"
#include "app/side_run.h"
#include "calc/mean_u_value.h"
#include "model/climate/climate_class.h"
#include "model/economy/tariff_cost.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/production_unit.h"
#include "settings/formatting.h"
#include "app/program.h"
#include "calc/run_driver.h"
#include "model/supply/heat_supply.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "platform/dialogs.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_regulation.h"
#include "results/window/result_window_rows.h"
#include "support/start_panel_project.h"
#include "economy/batch/multirun_input_sheet.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/xlsx_workbook.h"
#include "runtime/file_io.h"
#include "storage/batch_list_file.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "invariants/project_corpus.h"
#include "common/app_state.h"
#include "storage/project_save.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunArguments, OptionsAndProjectsKeepTheirOrder) {
  HeadlessUsageError error;
  const HeadlessRunOptions o = ParseHeadlessRunArguments(
      {"a.qn7", "--list", "-", "--csv", "--jobs", "12", "--lang", "en", "--data", "/d", "b.qn7", "--start-panel", "--list",
       "l.txt"},
      error);
  EXPECT_EQ(error.what, "");
  ASSERT_EQ(o.sources.size(), 4u);
  EXPECT_EQ(o.sources[0].path, "a.qn7");
  EXPECT_FALSE(o.sources[0].list);
  EXPECT_EQ(o.sources[1].path, "-");
  EXPECT_TRUE(o.sources[1].list);
  EXPECT_EQ(o.sources[2].path, "b.qn7");
  EXPECT_EQ(o.sources[3].path, "l.txt");
  EXPECT_TRUE(o.csv);
  EXPECT_EQ(o.jobs, 12u);
  EXPECT_TRUE(o.english);
  EXPECT_EQ(o.dataFolder, fs::path("/d"));
  EXPECT_TRUE(o.startPanel);
  // The defaults: one job, Swedish, each file as Öppna opens it.
  const HeadlessRunOptions d = ParseHeadlessRunArguments({"a.qn7"}, error);
  EXPECT_EQ(d.jobs, 1u);
  EXPECT_FALSE(d.english);
  EXPECT_FALSE(d.csv);
  EXPECT_FALSE(d.startPanel);
}

TEST(HeadlessRunArguments, UsageErrorsNameWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* what;
  } cases[] = {
      {{"--bogus", "a.qn7"}, "--bogus"},    {{"a.qn7", "--jobs"}, "--jobs"},  {{"--jobs", "0", "a.qn7"}, "--jobs 0"},
      {{"--jobs", "1025", "a"}, "--jobs 1025"}, {{"--jobs", "2x", "a"}, "--jobs 2x"}, {{"--lang", "de", "a"}, "--lang de"},
      {{"--csv"}, "-"},                      {{}, "-"},
  };
  for (const auto& c : cases) {
    HeadlessUsageError error;
    ParseHeadlessRunArguments(c.args, error);
    EXPECT_EQ(error.what, c.what) << (c.args.empty() ? std::string("(nothing)") : c.args[0]);
  }
  // The edges of --jobs, and --help alone, are no error.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--jobs", "1", "a"},
                                               std::vector<std::string>{"--jobs", "1024", "a"},
                                               std::vector<std::string>{"--help"}}) {
    HeadlessUsageError error;
    ParseHeadlessRunArguments(args, error);
    EXPECT_EQ(error.what, "") << args[0] << " " << args.back();
  }
}

// The figures of the README's table (tests/fixtures/qn7_run/type_buildings.csv): file, road
// ("open" or "start-panel"), specific energy, primary-energy number, its limit, verdict.
std::vector<std::vector<std::string>> TypeBuildingTable() {
  std::ifstream in(std::string(QN7_FIXTURES_DIR) + "/qn7_run/type_buildings.csv");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::stringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The command line that opens a table row's building by its road.
std::vector<std::string> RoadArguments(const std::vector<std::string>& row) {
  std::vector<std::string> args;
  if (row[1] == "start-panel") args.push_back("--start-panel");
  args.push_back((fs::path(QN7_BUILD_DATA_DIR) / row[0]).string());
  return args;
}

std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

class HeadlessRunProjects : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }

  int Run(const std::vector<std::string>& args, std::vector<nlohmann::json>& records, const std::string& in = "") {
    std::istringstream input(in);
    std::ostringstream out, err;
    const int status = RunHeadless(args, QN7_BUILD_DATA_DIR, input, out, err);
    output_ = out.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
    return status;
  }
  // The record of corpus project `made`, changed as `change` changes it and saved as a user saves
  // it, of the saved file run as qn7-run runs it; null when it gave no record of its own.
  nlohmann::json RecordOfSaved(const std::string& made, const std::function<void()>& change = {}) {
    test::StartCorpusProgram();
    ScriptedMessageBoxes boxes;
    bool madeIt = false;
    for (const test::CorpusProject& p : test::ProjectCorpus())
      if (p.name == made) madeIt = p.make();
    EXPECT_TRUE(madeIt) << made;
    if (change) change();
    const std::string path = (scratch_.path() / (made + ".qn7")).string();
    appState().Ps_AktuelProjectFile = path;
    EXPECT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes.Prompts());
    ResetAllState();
    std::vector<nlohmann::json> records;
    EXPECT_EQ(Run({path}, records), 0);
    return records.size() == 1 ? records[0] : nlohmann::json();
  }

  test::ScratchFolder scratch_;
  std::string output_;  // the last run's records as written
};

TEST_F(HeadlessRunProjects, TypeBuildingsGiveTheTableFiguresAndADamagedOneItsMessage) {
  const fs::path damaged = scratch_.path() / "damaged.QN7";
  {
    std::ofstream out(damaged, std::ios::binary);
    out << "no project file";
  }
  const auto table = TypeBuildingTable();
  ASSERT_EQ(table.size(), 6u);
  for (const char* road : {"open", "start-panel"}) {
    SCOPED_TRACE(road);
    ResetAllState();
    std::vector<std::string> args = {"--lang", "en", damaged.string()};
    if (std::string(road) == "start-panel") args.push_back("--start-panel");
    std::vector<const std::vector<std::string>*> rows;
    for (const auto& row : table) {
      if (row[1] != road) continue;
      rows.push_back(&row);
      args.push_back((fs::path(QN7_BUILD_DATA_DIR) / row[0]).string());
    }
    ASSERT_EQ(rows.size(), 3u);
    std::vector<nlohmann::json> records;
    EXPECT_EQ(Run(args, records), 1);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["file"], damaged.string());
    EXPECT_FALSE(records[0]["ok"].get<bool>());
    EXPECT_NE(records[0]["error"].get<std::string>().find("The project file could not be read."), std::string::npos)
        << records[0]["error"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const nlohmann::json& r = records[i + 1];
      const std::vector<std::string>& row = *rows[i];
      SCOPED_TRACE(row[0]);
      ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
      EXPECT_EQ(OneDecimal(r["specific_energy"].get<double>()), row[2]);
      EXPECT_EQ(OneDecimal(r["primary_energy_number"].get<double>()), row[3]);
      EXPECT_EQ(OneDecimal(r["primary_energy_limit"].get<double>()), row[4]);
      EXPECT_EQ(r["verdict"], row[5]);
      // The start panel's road alone puts the building on the start's test year.
      EXPECT_EQ(r["type_building"].get<bool>(), row[1] == "start-panel");
      EXPECT_EQ(r["site"]["test_year_site_name"], row[1] == "start-panel" ? "Göteborg" : "");
    }
  }
}

// What a record says of a project file that is not there, of a folder and of a file cut short
// (the office's first 3000 bytes, where a wall's record breaks off), in each language: the box's
// one message with its line break written "\n", no word of an earlier project kept (a record
// stands alone) and none of the reader's notes on the way to the refusal.
TEST_F(HeadlessRunProjects, AMissingFileAFolderAndACutFileEachGetOneCleanMessage) {
  const std::string missing = (scratch_.path() / "saknas.QN7").string();
  const std::string folder = (scratch_.path() / "mapp.QN7").string();
  const std::string cut = (scratch_.path() / "kort.QN7").string();
  fs::create_directories(folder);
  {
    std::ifstream in(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7", std::ios::binary);
    std::string bytes(3000, '\0');
    in.read(bytes.data(), 3000);
    std::ofstream(cut, std::ios::binary) << bytes;
  }
  struct Case {
    const char* lang;
    std::string missing, folder, cut;
  };
  const Case cases[] = {
      {"sv", "Filen finns inte\n" + missing + " !", "Det är en mapp, ingen projektfil: " + folder,
       "Projektfilen kunde inte läsas."},
      {"en", "The file does not exist\n" + missing + " !", "This is a folder, not a project file: " + folder,
       "The project file could not be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    ResetAllState();
    std::vector<nlohmann::json> records;
    EXPECT_EQ(Run({"--lang", c.lang, missing, folder, cut}, records), 1);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["error"], c.missing);
    EXPECT_EQ(records[1]["error"], c.folder);
    EXPECT_EQ(records[2]["error"], c.cut);
    EXPECT_EQ(output_.find('\r'), std::string::npos);
  }
}

// Every number of a record that is a Single's value is written as that Single's shortest text,
// which reads back as the program's float: the office's geographic factor (Göteborg, 0.9) and its
// climate's latitude (57.672) as typed, not 0.8999999761581421 and 57.672000885009766, and a
// Single that is the nearest double to its shortest text no longer than that text: the flats'
// peak heat of 30.296068 W/m² not as 30.296068000000002, the type office's coil's 0.05318786 not
// as 0.053187860000000003. A number that is no Single's value is a double, written in full.
TEST_F(HeadlessRunProjects, TheNumbersReadBackAsTheProgramsFloats) {
  const std::string office = (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string();
  {
    // From the start panel, on the start's test year, whose geographic factor is 0.9.
    std::vector<nlohmann::json> records;
    ASSERT_EQ(Run({"--start-panel", office}, records), 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(output_.find("\"geographic_factor\":0.9,"), std::string::npos);
    EXPECT_NE(output_.find("\"latitude\":57.672}"), std::string::npos);
    EXPECT_EQ(records[0]["regulation"]["geographic_factor"].get<float>(), 0.9f);
  }
  for (const char* file : {"Kontor.QN7", "Hyresfast.QN7", "TypicalBuildings/Kontor/Typkontor.qn7"}) {
    SCOPED_TRACE(file);
    const std::string project = (fs::path(QN7_BUILD_DATA_DIR) / file).string();
    std::istringstream none;
    std::ostringstream csvOut, err;
    ResetAllState();
    ASSERT_EQ(RunHeadless({"--csv", project}, QN7_BUILD_DATA_DIR, none, csvOut, err), 0);
    const std::string csv = csvOut.str();
    ResetAllState();
    std::vector<nlohmann::json> records;
    ASSERT_EQ(Run({project}, records), 0);
    std::size_t singles = 0;
    for (const std::string& text : {output_, csv}) {
      for (std::size_t at = 0; (at = text.find_first_of("-0123456789", at)) != std::string::npos;) {
        const char before = at == 0 ? ',' : text[at - 1];
        const std::size_t end = text.find_first_not_of("-+.0123456789eE", at);
        const std::string number = text.substr(at, end - at);
        at = end;
        // Numbers only: after a colon, a bracket or a comma (a CSV cell), not inside a name or text.
        if (before != ':' && before != '[' && before != ',') continue;
        const double value = std::strtod(number.c_str(), nullptr);
        if (value == std::floor(value)) continue;
        const auto digitsOf = [](const std::string& t) {
          std::size_t digits = 0;
          for (char ch : t.substr(0, t.find_first_of("eE"))) digits += ch >= '0' && ch <= '9';
          return digits;
        };
        // The Single nearest the value and its shortest text: when that text names the same
        // double, the value is the Single's and is written no longer.
        const float single = static_cast<float>(value);
        char shortest[32];
        const std::string own(shortest, std::to_chars(shortest, shortest + sizeof shortest, single).ptr);
        const bool singlesText = std::strtod(own.c_str(), nullptr) == value;
        const bool widenedSingle = static_cast<double>(single) == value;
        EXPECT_FALSE(widenedSingle && digitsOf(number) > 10) << number;
        EXPECT_FALSE(singlesText && digitsOf(number) > digitsOf(own)) << number << " for " << own;
        singles += singlesText ? 1 : 0;
      }
    }
    // A record and its row hold some 300 figures with decimals, nearly all of them Singles.
    EXPECT_GT(singles, 200u);
  }
}

// The program's own value of each number with a fraction that a record of the project in the
// current context holds, by the record's path: read from the run's results, the regulation
// check, the climate and the heat supply as the result window shows them, a Single as a Single.
struct ProgramValue {
  bool single = true;
  float f = 0.0f;
  double d = 0.0;
};
using ProgramValues = std::map<std::string, ProgramValue>;

ProgramValues ProgramValuesOfTheRun() {
  ProgramValues v;
  const auto single = [&](const std::string& path, Single x) { v[path] = {true, x, 0.0}; };
  const auto periods = [&](const std::string& path, Single day, Single night, Single total) {
    single(path + "/day", day), single(path + "/night", night), single(path + "/total", total);
  };
  const Single area = Bv().Bv_Totalyta;
  const auto kwh = [&](double whPerM2) { return ToEnergyUnit(whPerM2, 1, area); };
  BBR_Class& c = RegulationCheck();
  c.Calc();
  v["/change_stamp"] = {false, 0.0f, Pv().Pv_ChangeTime};
  single("/site/latitude", MyClimate().Latitude);
  single("/regulation/geographic_factor", c.Fgeo());
  single("/regulation/electric_heating_power_kw", c.Effekt_ÄrVärde);
  single("/regulation/electric_heating_power_w_per_m2", c.Effekt_ÄrVärde / Bv().Bv_Totalyta * 1000.0f);
  const Single requirements[][2] = {{c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max},
                                    {c.Effekt_ÄrVärde, c.Effekt_MaxInstallerad},
                                    {CalcMeanUValue(), c.UM_Max}};
  for (int r = 0; r < 3; ++r) {
    single("/regulation/requirements/" + std::to_string(r) + "/value", requirements[r][0]);
    single("/regulation/requirements/" + std::to_string(r) + "/limit", requirements[r][1]);
  }
  const std::pair<const char*, Single> account[] = {
      {"heat", c.Värme_ÄrVärde},
      {"heat_radiators", c.Värme_Radiator_Köpt_ÄrVärde},
      {"heat_ventilation", c.Värme_Ventilation_Köpt_ÄrVärde},
      {"heat_hot_water", c.Värme_Varmvatten_Köpt_ÄrVärde},
      {"property_electricity", c.Fastighetsel_ÄrVärde},
      {"property_electricity_fans", c.Fastighetsel_Fläktar_ÄrVärde},
      {"cooling", c.Kylenergi_Köpt_ÄrVärde},
      {"district_cooling", c.Fjärrkyla_ÄrVärde},
      {"user_electricity", c.Brukarel_ÄrVärde},
      {"solar_cells", c.Solceller_ÄrVärde}};
  for (const auto& [key, x] : account) single(std::string("/regulation/account_kwh_per_m2/") + key, x);
  single("/atemp", area);
  single("/specific_energy", YearResult().BBR().Ene(0));
  single("/primary_energy_number", c.SpecifikEnergi_ÄrVärde);
  single("/primary_energy_limit", c.SpecifikEnergi_Max);
  // The result window's energy rows; the primary energies' peaks are the heat supply's by use.
  const struct {
    const char* key;
    ResultPart part;
    int supplyUse;  // -1: the record's own peak
  } uses[] = {{"radiator_heat", ResultPart::HeatRad, -1},
              {"heating_coil", ResultPart::HeatBatt, -1},
              {"hot_water", ResultPart::HotWater, -1},
              {"heat_total", ResultPart::TotalHeat, -1},
              {"heat_recovery", ResultPart::HeatHX, -1},
              {"chiller_water_circuit_electricity", ResultPart::CoolMachWaterEl, -1},
              {"chiller_air_cooling_electricity", ResultPart::CoolMachEl, -1},
              {"lighting", ResultPart::LightPart, -1},
              {"equipment", ResultPart::AuxPart, -1},
              {"fans", ResultPart::FanPart, -1},
              {"extra_electricity", ResultPart::ExtraEl, -1},
              {"electricity_total", ResultPart::ElTotal, -1},
              {"cooling_water_circuit", ResultPart::CoolMachWater, -1},
              {"cooling_coil", ResultPart::CoolBatt, -1},
              {"cooling_total", ResultPart::CoolTotal, -1},
              {"cooling_recovery", ResultPart::CoolHX, -1},
              {"solar_cells", ResultPart::SolCellPart, -1},
              {"persons", ResultPart::PersonPart, -1},
              {"solar_radiation", ResultPart::SolarPart, -1},
              {"district_cooling", ResultPart::CoolDistrict, -1},
              {"primary_energy_radiator_heat", ResultPart::PrimEnergy_Radiator, 1},
              {"primary_energy_ventilation_heat", ResultPart::PrimEnergy_Ventilation, 2},
              {"primary_energy_hot_water", ResultPart::PrimEnergy_Hotwater, 3},
              {"primary_energy_heat_total", ResultPart::PrimEnergy_Total, 0},
              {"primary_energy_solar_collector", ResultPart::PrimEnergy_SolarCollector, -1}};
  const Primärenergi& supply = *MyPrimEnergy();
  for (const auto& u : uses) {
    const FysikalClass& f = YearResult().Part(u.part);
    const std::string path = std::string("/energy_by_use/") + u.key;
    periods(path + "/energy_kwh_per_m2", kwh(f.Ene(1)), kwh(f.Ene(2)), kwh(f.Ene(0)));
    if (u.supplyUse >= 0) {
      periods(path + "/peak_w_per_m2", supply.MaxPower_Tot.at(1, u.supplyUse), supply.MaxPower_Tot.at(2, u.supplyUse),
              supply.MaxPower_Tot.at(0, u.supplyUse));
    } else {
      periods(path + "/peak_w_per_m2", f.MaxEff(1), f.MaxEff(2), f.MaxEff(0));
    }
  }
  // The electricity total is less the cells' yield, which it names.
  const FysikalClass& cells = YearResult().SolCellPart();
  periods("/energy_by_use/electricity_total/solar_cells_deducted_kwh_per_m2", kwh(cells.Ene(1)), kwh(cells.Ene(2)),
          kwh(cells.Ene(0)));
  const std::pair<const char*, ResultPart> monthly[] = {
      {"heat_total", ResultPart::TotalHeat}, {"radiator_heat", ResultPart::HeatRad},
      {"heating_coil", ResultPart::HeatBatt}, {"hot_water", ResultPart::HotWater},
      {"electricity_total", ResultPart::ElTotal}, {"cooling_total", ResultPart::CoolTotal}};
  for (int m = 1; m <= 12; ++m) {
    for (const auto& [key, part] : monthly) {
      double sum = 0.0;
      Single highest = 0.0f;
      for (int u = 1; u <= (runTables().Bl_TwoUserDays ? 2 : 1); ++u) {
        sum += MonthResults(u, m).Part(part).Ene(0);
        highest = std::max(highest, MonthResults(u, m).Part(part).MaxEff(0));
      }
      const std::string at = "/months/" + std::to_string(m - 1);
      single(at + "/energy_kwh_per_m2/" + key, kwh(sum));
      single(at + "/peak_w_per_m2/" + key, highest);
    }
  }
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    const std::string at = "/energy_by_carrier/" + std::to_string(u - 1);
    const Single bought = supply.Energy(0, 0, 3, u);
    single(at + "/heat_delivered_kwh", supply.Energy(0, 0, 2, u));
    single(at + "/bought", bought);
    single(at + "/bought_radiators", supply.Energy(0, 1, 3, u));
    single(at + "/bought_ventilation", supply.Energy(0, 2, 3, u));
    single(at + "/bought_hot_water", supply.Energy(0, 3, 3, u));
    single(at + "/cost_kr", PricedByTariff(unit.Price) ? TariffTotalCost(unit.Price) : bought * unit.Price.Value());
    if (unit.Heater_TypeNr == 2 && unit.Limited == 1) {
      single(at + "/power_limit/kw", unit.LimitedPower);
      if (unit.LimitedPowerType == 1) {
        single(at + "/power_limit/heating_factor", unit.LimitedPowerTypeData);
        single(at + "/power_limit/compressor_kw",
               unit.LimitedPowerTypeData > 0.0f ? unit.LimitedPower / unit.LimitedPowerTypeData : 0.0f);
      }
    }
  }
  single("/uncovered_heat/energy_kwh", supply.UncoveredHeatEnergy.at(0, 0));
  single("/uncovered_heat/peak_kw", supply.UncoveredHeatPower.at(0));
  double uncoveredCost = 0.0;
  for (Integer k = 1; k <= 3; ++k)
    uncoveredCost += static_cast<double>(supply.UncoveredHeatEnergy.at(0, k)) * popt().EnergyCostElectr;
  v["/uncovered_heat/cost_kr"] = {false, 0.0f, uncoveredCost};
  for (const auto& [key, row] : {std::pair{"heat", Integer{3}}, std::pair{"electricity", Integer{11}},
                                 std::pair{"cooling", Integer{14}}}) {
    const ResultRowCost cost = ResultRowCostOf(row);
    single(std::string("/costs/") + key + "/energy_kr", cost.energy);
    single(std::string("/costs/") + key + "/power_kr", cost.power);
  }
  return v;
}

// Each number with a fraction of a record, at its path.
void NumbersOf(const nlohmann::json& j, const std::string& path, std::map<std::string, double>& numbers) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) NumbersOf(it.value(), path + "/" + it.key(), numbers);
  } else if (j.is_array()) {
    for (std::size_t k = 0; k < j.size(); ++k) NumbersOf(j[k], path + "/" + std::to_string(k), numbers);
  } else if (j.is_number_float()) {
    numbers[path] = j.get<double>();
  }
}

// Every number with a fraction that the records of the start files hold reads back as the
// program's own value to the bit, a Single as that Single, in the record and in the CSV row: a
// record written with fewer digits (54.27898 as 54.279) or with a Single widened in full is
// caught here. The program's values are those of the project run again the way qn7-run runs it,
// in a side case of the project it left open.
TEST_F(HeadlessRunProjects, EveryNumberReadsBackAsTheProgramsOwnValue) {
  for (const char* file : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(file);
    ResetAllState();
    const std::string project = (fs::path(QN7_BUILD_DATA_DIR) / file).string();
    std::istringstream none;
    std::ostringstream csvOut, err;
    ASSERT_EQ(RunHeadless({"--csv", project}, QN7_BUILD_DATA_DIR, none, csvOut, err), 0);
    ResetAllState();
    std::vector<nlohmann::json> records;
    ASSERT_EQ(Run({project}, records), 0);
    ASSERT_EQ(records.size(), 1u);
    SideCase again;
    SideCase* cases[] = {&again};
    RunSideCases(cases, 1);
    const ContextScope scope(again.Context());
    const ProgramValues program = ProgramValuesOfTheRun();
    std::map<std::string, double> numbers;
    NumbersOf(records[0], "", numbers);
    ASSERT_GT(numbers.size(), 300u);
    for (const auto& [path, value] : numbers) {
      const auto found = program.find(path);
      if (found == program.end()) {
        ADD_FAILURE() << path << " has no value of the program's here";
        continue;
      }
      const ProgramValue& p = found->second;
      if (p.single) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(value)), std::bit_cast<std::uint32_t>(p.f))
            << path << ": " << value << " written, " << p.f << " the program's";
        // A Single is written as the Single's own shortest text, not as its widened double.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, p.f).ptr;
        EXPECT_EQ(value, std::strtod(std::string(text, end).c_str(), nullptr)) << path;
      } else {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(p.d)) << path;
      }
    }
    // The CSV row's cells of those numbers are the record's.
    std::istringstream lines(csvOut.str());
    std::string header, row;
    ASSERT_TRUE(std::getline(lines, header) && std::getline(lines, row));
    const auto cells = [](const std::string& line) {
      std::vector<std::string> out(1);
      bool quoted = false;
      for (std::size_t k = 0; k < line.size(); ++k) {
        const char ch = line[k];
        if (ch == '"') {
          if (quoted && k + 1 < line.size() && line[k + 1] == '"') out.back() += line[++k];
          else quoted = !quoted;
        } else if (ch == ',' && !quoted) {
          out.emplace_back();
        } else {
          out.back() += ch;
        }
      }
      return out;
    };
    const std::vector<std::string> names = cells(header), values = cells(row);
    ASSERT_EQ(names.size(), values.size());
    std::size_t compared = 0;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const auto number = numbers.find("/" + names[k]);
      if (number == numbers.end()) continue;
      EXPECT_EQ(std::strtod(values[k].c_str(), nullptr), number->second) << names[k];
      ++compared;
    }
    EXPECT_GT(compared, 60u);
  }
}

// What the result window prints for a type building opened by a table row's road, from the start
// panel or chosen with Öppna (File > Open): the regulation frame's primary-energy number, its limit
// and colour, and the energy table's regulation row; and the program's own values of the figures.
struct PrintedFigures {
  std::string primaryEnergy, limit, specificEnergy;
  bool green = false;
  ProgramValues values;
};

// `chosen`, when given, is the file Öppna chooses after the row's building was open.
PrintedFigures PrintedByResultWindow(const std::vector<std::string>& row, const fs::path& chosen = {}) {
  const std::string& building = row[0];
  const fs::path file = chosen.empty() ? fs::path(QN7_BUILD_DATA_DIR) / building : chosen;
  test::StartedProgram program(building.c_str(), true);
  PrintedFigures printed;
  if (!program.loaded()) return printed;
  ScriptedMessageBoxes boxes;
  if (row[1] == "start-panel") {
    if (!test::OpenFromStartPanel(building)) return printed;
  } else {
    ScriptedDialogs dialogs;
    const ScopedCommonDialogs scope(dialogs);
    // Not saving the project open before, should the program ask.
    boxes.QueueAnswer(vbNo);
    dialogs.QueueOpen(file);
    MNUFile_load_Click();
    if (appState().Ps_AktuelProjectFile != file.string()) return printed;
  }
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  printed.values = ProgramValuesOfTheRun();
  MapFormLayout res{"Res"};
  res::AddResultWindowControls(res);
  res::BBR_Calc(res);
  Dataval_Click(res, 0);
  const auto point = [](std::string text) {
    for (char& c : text)
      if (c == ',') c = '.';
    return text;
  };
  printed.primaryEnergy = point(res.Caption(ControlId("BBR_Simulated", 0)));
  printed.limit = point(res.Caption(ControlId("BBR_Demand", 0)));
  printed.specificEnergy = point(res.Caption(ControlId("Restot_E", kRegulationRow)));
  printed.green = res.BackColor("BBR_Frame") == 0x80FF80;
  return printed;
}

// qn7-run FILE gives what the program shows for the file chosen with Öppna, and qn7-run
// --start-panel what it shows for the building chosen in the start panel: the printed figures,
// and the site, the geographic factor and the regulation's figures as the program holds them.
// (Before, qn7-run FILE gave the start panel's figures for the data folder's files: the school
// 54.3 where Öppna shows 52.1.)
TEST_F(HeadlessRunProjects, TheRecordsHoldWhatTheResultWindowPrintsByEitherRoad) {
  for (const auto& row : TypeBuildingTable()) {
    SCOPED_TRACE(row[0] + " " + row[1]);
    const PrintedFigures printed = PrintedByResultWindow(row);
    ResetAllState();
    ASSERT_FALSE(printed.values.empty());
    std::vector<nlohmann::json> records;
    ASSERT_EQ(Run(RoadArguments(row), records), 0);
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json& r = records[0];
    EXPECT_EQ(OneDecimal(r["primary_energy_number"].get<double>()), printed.primaryEnergy);
    EXPECT_EQ(OneDecimal(r["primary_energy_limit"].get<double>()), printed.limit);
    EXPECT_EQ(OneDecimal(r["specific_energy"].get<double>()), printed.specificEnergy);
    EXPECT_EQ(r["verdict"] == "pass", printed.green);
    EXPECT_EQ(r["verdict"], row[5]);
    for (const char* path : {"/site/latitude", "/regulation/geographic_factor", "/atemp", "/specific_energy",
                             "/primary_energy_number", "/primary_energy_limit"}) {
      const auto value = printed.values.find(path);
      ASSERT_NE(value, printed.values.end()) << path;
      EXPECT_EQ(static_cast<float>(r.at(nlohmann::json::json_pointer(path)).get<double>()), value->second.f) << path;
    }
    ResetAllState();
  }
}

// Each start file saved as a template (Save as with a name not ending in QN7): qn7-run on it gives
// what the program shows for it chosen with Öppna, the template opened as a template on the
// regulation it was saved with. The start files are checked by version 29, the office and the
// school as premises (2), the flats as a multi-dwelling building (1). (Before, qn7-run read a
// template as a project file and refused it.)
TEST_F(HeadlessRunProjects, ATemplateGivesWhatOppnaShowsForIt) {
  struct Start {
    const char* file;
    double category;
  };
  for (const Start start : {Start{"Kontor.QN7", 2}, Start{"Skola.QN7", 2}, Start{"Hyresfast.QN7", 1}}) {
    SCOPED_TRACE(start.file);
    const fs::path tmpl = scratch_.path() / (fs::path(start.file).stem().string() + ".mal");
    {
      test::StartedProgram program(start.file);
      ASSERT_TRUE(program.loaded());
      appState().Ps_AktuelProjectFile = tmpl.string();
      ASSERT_TRUE(SaveTemplateFile());
    }
    const PrintedFigures printed = PrintedByResultWindow({start.file, "open"}, tmpl);
    ResetAllState();
    ASSERT_FALSE(printed.values.empty());
    std::vector<nlohmann::json> records;
    ASSERT_EQ(Run({tmpl.string()}, records), 0) << output_;
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json& r = records[0];
    ASSERT_EQ(r["ok"], true) << r.dump();
    EXPECT_EQ(r["regulation"]["version"].get<double>(), 29.0);
    EXPECT_EQ(r["regulation"]["building_category"].get<double>(), start.category);
    EXPECT_EQ(OneDecimal(r["primary_energy_number"].get<double>()), printed.primaryEnergy);
    EXPECT_EQ(OneDecimal(r["primary_energy_limit"].get<double>()), printed.limit);
    EXPECT_EQ(OneDecimal(r["specific_energy"].get<double>()), printed.specificEnergy);
    EXPECT_EQ(r["verdict"] == "pass", printed.green);
    std::map<std::string, double> numbers;
    NumbersOf(r, "", numbers);
    std::size_t compared = 0;
    for (const auto& [path, value] : numbers) {
      const auto found = printed.values.find(path);
      if (found == printed.values.end() || path == "/change_stamp") continue;
      const ProgramValue& p = found->second;
      if (p.single) {
        EXPECT_EQ(static_cast<float>(value), p.f) << path;
      } else {
        EXPECT_EQ(value, p.d) << path;
      }
      ++compared;
    }
    EXPECT_GT(compared, 200u);
    ResetAllState();
  }
}

// The school saved as a template and a copy of it a kelvin cooler (its lowest allowed indoor
// temperature 20 °C by day and night instead of 21), each also saved as a project file from the
// program that opened it: qn7-run gives each template the figures of its project file, alone, after
// the office in one list, and side by side, and the two differ. (Before, qn7-run read a template
// into the second user day the start left current and calculated the first: both 37.6, where the
// project files give 47.0 and 40.4.) How much a kelvin saves, by hand: TemplateRoads.
TEST_F(HeadlessRunProjects, ATemplateGivesTheFiguresOfItsProjectFileAloneAfterAnotherAndSideBySide) {
  const fs::path tmpl = scratch_.path() / "Skola.mal", cooler = scratch_.path() / "Skola 20.mal";
  const fs::path tmplFile = scratch_.path() / "Skola från mall.QN7", coolerFile = scratch_.path() / "Skola 20.QN7";
  {
    test::StartedProgram program("Skola.QN7");
    ASSERT_TRUE(program.loaded());
    appState().Ps_AktuelProjectFile = tmpl.string();
    ASSERT_TRUE(SaveTemplateFile());
    const auto open = [](const fs::path& file) {
      storageState().Ps_QuietLoad = 1;
      OpenFileByPath(file.string(), 0, 0);
      return storageState().Pl_LoadAborted == 0;
    };
    ASSERT_TRUE(open(tmpl));
    appState().Ps_AktuelProjectFile = tmplFile.string();
    ASSERT_TRUE(Lp_Save_exp());
    ASSERT_TRUE(open(tmpl));
    ASSERT_EQ(Lv().Lv_MinTillatenTemp(1, 1), 21.0f);
    Lv().Lv_MinTillatenTemp(1, 1) = Lv().Lv_MinTillatenTemp(1, 2) = 20.0f;
    appState().Ps_AktuelProjectFile = cooler.string();
    ASSERT_TRUE(SaveTemplateFile());
    ASSERT_TRUE(open(cooler));
    appState().Ps_AktuelProjectFile = coolerFile.string();
    ASSERT_TRUE(Lp_Save_exp());
  }
  ResetAllState();
  const auto figures = [](const nlohmann::json& r) {
    EXPECT_EQ(r["ok"], true) << r.dump();
    return std::vector<double>{r["primary_energy_number"].get<double>(), r["primary_energy_limit"].get<double>(),
                               r["specific_energy"].get<double>(),
                               r["regulation"]["account_kwh_per_m2"]["heat"].get<double>(),
                               r["regulation"]["version"].get<double>(),
                               r["regulation"]["building_category"].get<double>()};
  };
  std::vector<nlohmann::json> files;
  ASSERT_EQ(Run({tmplFile.string(), coolerFile.string()}, files), 0) << output_;
  ASSERT_EQ(files.size(), 2u);
  const std::vector<double> warm = figures(files[0]), cool = figures(files[1]);
  EXPECT_LT(cool[3], warm[3]);
  EXPECT_LT(cool[0], warm[0]);

  const std::string office = (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string();
  const std::string list = office + "\n" + tmpl.string() + "\n" + office + "\n" + cooler.string() + "\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{tmpl.string()}, std::vector<std::string>{cooler.string()},
        std::vector<std::string>{"--list", "-"}, std::vector<std::string>{"--jobs", "3", "--list", "-"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    ResetAllState();
    std::vector<nlohmann::json> records;
    ASSERT_EQ(Run(args, records, list), 0) << output_;
    for (const nlohmann::json& r : records) {
      const std::string file = r["file"].get<std::string>();
      if (file == office) continue;
      EXPECT_EQ(figures(r), file == tmpl.string() ? warm : cool) << file;
    }
  }
}

TEST_F(HeadlessRunProjects, SideBySideTheRecordsAreTheSameAndInOrder) {
  const std::string office = (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string();
  const std::string flats = (fs::path(QN7_BUILD_DATA_DIR) / "Hyresfast.QN7").string();
  const std::string missing = (scratch_.path() / "missing.QN7").string();
  const std::string list = flats + "\n" + missing + "\r\n\n" + office + "\n";
  std::vector<nlohmann::json> one, three;
  EXPECT_EQ(Run({office, "--list", "-"}, one, list), 1);
  ResetAllState();
  EXPECT_EQ(Run({"--jobs", "3", office, "--list", "-"}, three, list), 1);
  ASSERT_EQ(one.size(), 4u);
  ASSERT_EQ(three.size(), 4u);
  for (std::size_t i = 0; i < one.size(); ++i) EXPECT_EQ(one[i], three[i]) << i;
  EXPECT_EQ(one[1]["file"], flats);
  EXPECT_EQ(one[2]["file"], missing);
  EXPECT_FALSE(one[2]["ok"].get<bool>());
  // The office read again after another project gives its own figures again.
  EXPECT_EQ(one[0], one[3]);
}

// Each catalogue building after the start file of its kind, which runs on a test year of the
// same site: the record it has alone, to the bit, whatever the jobs. (The catalogue buildings
// stand on the site's climate file.)
TEST_F(HeadlessRunProjects, AProjectAfterAnotherGivesTheRecordItHasAlone) {
  const fs::path data = QN7_BUILD_DATA_DIR;
  const struct {
    const char* before;
    const char* project;
  } cases[] = {{"Kontor.QN7", "TypicalBuildings/Kontor/Typkontor.qn7"},
               {"Skola.QN7", "TypicalBuildings/Skola/Typskola.qn7"},
               {"Hyresfast.QN7", "TypicalBuildings/Bostad/Hyresfastighet.qn7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.project);
    const std::string before = (data / c.before).string();
    const std::string project = (data / c.project).string();
    std::vector<nlohmann::json> alone;
    ASSERT_EQ(Run({project}, alone), 0);
    ResetAllState();
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0]["site"]["test_year_site"], 0);
    std::string list;
    for (int k = 0; k < 3; ++k) list += before + "\n" + project + "\n";
    for (const char* jobs : {"1", "2", "3"}) {
      SCOPED_TRACE(jobs);
      std::vector<nlohmann::json> after;
      // The start files from the start panel, on the start's test year.
      ASSERT_EQ(Run({"--start-panel", "--jobs", jobs, "--list", "-"}, after, list), 0);
      ResetAllState();
      ASSERT_EQ(after.size(), 6u);
      for (std::size_t i = 0; i < after.size(); i += 2) {
        EXPECT_NE(after[i]["site"]["test_year_site"], 0) << i;
        EXPECT_EQ(after[i + 1], alone[0]) << i + 1;
      }
    }
  }
}

// The multi-run workbook as the multi-run window makes it from the office, column B copied into C
// and D, and D's walls given twice their U-value: one record a column, read over the office
// given, C the same building as B, D losing more heat through its walls.
TEST_F(HeadlessRunProjects, AMultiRunWorkbookGivesARecordForEachColumn) {
  const fs::path book = scratch_.path() / "multi.xlsx";
  {
    test::StartedProgram office("Kontor.QN7");
    ASSERT_TRUE(office.loaded());
    Workbook empty;
    empty.AddSheet(kMultirunInputSheet);
    SaveWorkbookAsXlsx(empty, book);
    WriteMultirunTemplate(book);
  }
  ResetAllState();
  Workbook filled = ReadWorkbookFromXlsx(book);
  MemoryWorksheet* input = filled.FindSheet(kMultirunInputSheet);
  ASSERT_NE(input, nullptr);
  for (Long row = kMultirunFirstRow; row <= kMultirunEndRow; ++row) {
    const Variant b = input->Value(row, 2);
    if (b.IsEmpty()) continue;
    input->SetFormula(row, 3, b);
    // Rows 8 to 11: the four walls' U-values.
    input->SetFormula(row, 4, row >= 8 && row <= 11 ? Variant(2.0 * b.ToDouble()) : b);
  }
  SaveWorkbookAsXlsx(filled, book);

  const std::string officeFile = (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string();
  std::vector<nlohmann::json> records;
  EXPECT_EQ(Run({"--batch", book.string(), officeFile}, records), 0);
  ASSERT_EQ(records.size(), 3u);
  const char* columns[] = {"B", "C", "D"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(records[i]["file"], book.string());
    EXPECT_EQ(records[i]["case"], columns[i]);
    EXPECT_EQ(records[i]["project"], officeFile);
    ASSERT_TRUE(records[i]["ok"].get<bool>()) << records[i].dump();
  }
  const auto heat = [](const nlohmann::json& r) {
    return r["energy_by_use"]["radiator_heat"]["energy_kwh_per_m2"]["total"].get<double>();
  };
  EXPECT_EQ(records[0]["energy_by_use"], records[1]["energy_by_use"]);
  EXPECT_GT(heat(records[2]), heat(records[0]) + 1.0) << heat(records[0]);
}

// A multi-run names its columns A to ZZ: a workbook with a case in column AAA (703 = 26 x 26 + 26
// + 1) gets one record saying so and status 1, the workbook as it was. Before, the run aborted
// with no record.
TEST_F(HeadlessRunProjects, AMultiRunWorkbookWithACasePastColumnZZGetsARecordOfWhy) {
  const fs::path book = scratch_.path() / "aaa.xlsx";
  Workbook workbook;
  workbook.AddSheet(kMultirunInputSheet).SetFormula(kMultirunFirstRow, 703, Variant(1.0));
  SaveWorkbookAsXlsx(workbook, book);
  const std::string bytes = test::ReadFile(book);
  std::vector<nlohmann::json> records;
  EXPECT_EQ(Run({"--lang", "en", "--batch", book.string(), (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string()},
                records),
            1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["file"], book.string());
  EXPECT_FALSE(records[0]["ok"].get<bool>());
  const std::string error = records[0]["error"].get<std::string>();
  EXPECT_NE(error.find("past column ZZ"), std::string::npos) << error;
  EXPECT_NE(error.find(kMultirunInputSheet), std::string::npos) << error;
  EXPECT_TRUE(test::ReadFile(book) == bytes);
}

// A workbook the reader refuses gets one record saying why in the language of the run: Swedish,
// qn7-run's own, or English. The names the refusal gives (the file) stay as they are.
TEST_F(HeadlessRunProjects, AWorkbookRefusalIsInTheLanguageOfTheRun) {
  const fs::path book = scratch_.path() / "inte.xlsx";
  test::WriteFile(book, "inget arkiv");
  const fs::path noSheet = scratch_.path() / "utan.xlsx";
  Workbook other;
  other.AddSheet("Annat").SetFormula(1, 1, Variant(1.0));
  SaveWorkbookAsXlsx(other, noSheet);
  const struct {
    const char* lang;
    fs::path file;
    std::string said;
  } cases[] = {
      {nullptr, book, "Filen är ingen läsbar Excel-arbetsbok (.xlsx): " + book.string() + " (inget zip-arkiv)"},
      {"en", book, "The file is no readable Excel workbook (.xlsx): " + book.string() + " (not a zip archive)"},
      {nullptr, noSheet, std::string("Arbetsboken har inget blad \"") + kMultirunInputSheet + "\""},
      {"en", noSheet, std::string("The workbook has no sheet \"") + kMultirunInputSheet + "\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang == nullptr ? "sv" : c.lang) + ", " + c.file.filename().string());
    std::vector<std::string> args;
    if (c.lang != nullptr) args = {"--lang", c.lang};
    args.insert(args.end(), {"--batch", c.file.string(), (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string()});
    std::vector<nlohmann::json> records;
    EXPECT_EQ(Run(args, records), 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0]["ok"].get<bool>());
    EXPECT_EQ(records[0]["error"].get<std::string>(), c.said);
  }
}

// A co-run's batch list as its window saves it: each cell's project file a case, calculated as
// the file runs on its own; a cell without a file gets the window's message and the rest run.
TEST_F(HeadlessRunProjects, ACoRunBatchListGivesARecordForEachCell) {
  const std::string office = (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string();
  const std::string flats = (fs::path(QN7_BUILD_DATA_DIR) / "Hyresfast.QN7").string();
  const fs::path list = scratch_.path() / "corun.qns";
  Bv().Bv_ZonAntalArea = 3;
  Bv().Bv_ZonAntalTime = 1;
  Bv().Bv_BatchFiler(1, 1).Filname = office;
  Bv().Bv_BatchFiler(1, 2).Filname = flats;
  WriteSystemFile(list.string(), [](int fileNumber) { BatchListFileIO(fileNumber, 1); }, OpenMode::Output);
  ResetAllState();

  std::vector<nlohmann::json> cells, alone;
  EXPECT_EQ(Run({"--lang", "en", "--batch", list.string()}, cells), 1);
  ResetAllState();
  EXPECT_EQ(Run({office, flats}, alone), 0);
  ASSERT_EQ(cells.size(), 3u);
  ASSERT_EQ(alone.size(), 2u);
  const char* names[] = {"t1a1", "t1a2", "t1a3"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cells[i]["file"], list.string());
    EXPECT_EQ(cells[i]["case"], names[i]);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(cells[i]["ok"].get<bool>()) << cells[i].dump();
    EXPECT_EQ(cells[i]["project"], alone[i]["file"]);
    EXPECT_EQ(cells[i]["primary_energy_number"], alone[i]["primary_energy_number"]);
    EXPECT_EQ(cells[i]["months"], alone[i]["months"]);
  }
  EXPECT_FALSE(cells[2]["ok"].get<bool>());
  EXPECT_FALSE(cells[2]["error"].get<std::string>().empty());
}

// A power-limited heat pump's record names the power its limit limits. The catalogue's pumps give
// their limit as heat at heating factor 3: the office's 10 kW hold the compressor to 10 / 3 =
// 3.333 kW, so at a better factor the pump gives more heat than the 10 typed. Typed as the
// compressor's power, the record says so and gives no factor. A pump without a limit and the
// district heating have no limit in the record.
TEST_F(HeadlessRunProjects, APowerLimitedHeatPumpsRecordNamesThePowerItsLimitLimits) {
  const auto recordOf = [this](bool compressor) {
    test::StartCorpusProgram();
    ScriptedMessageBoxes boxes;
    for (const test::CorpusProject& p : test::ProjectCorpus())
      if (p.name == "OfficeHeatPumpThenDistrictHeating") {
        EXPECT_TRUE(p.make());
      }
    PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(1);
    EXPECT_EQ(pump.Heater_TypeNr, 2);
    pump.Limited = 1;
    if (compressor) pump.LimitedPowerType = 0;
    const std::string path = (scratch_.path() / "limited.qn7").string();
    appState().Ps_AktuelProjectFile = path;
    EXPECT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes.Prompts());
    ResetAllState();
    std::vector<nlohmann::json> records;
    EXPECT_EQ(Run({path}, records), 0);
    return records.empty() ? nlohmann::json() : records[0];
  };
  const nlohmann::json heat = recordOf(false);
  ASSERT_TRUE(heat["ok"].get<bool>()) << heat.dump();
  const nlohmann::json& limit = heat["energy_by_carrier"][0]["power_limit"];
  EXPECT_EQ(limit["limits"], "heat_at_heating_factor");
  EXPECT_DOUBLE_EQ(limit["kw"].get<double>(), 10.0);
  EXPECT_DOUBLE_EQ(limit["heating_factor"].get<double>(), 3.0);
  EXPECT_NEAR(limit["compressor_kw"].get<double>(), 10.0 / 3.0, 1e-6);
  EXPECT_FALSE(heat["energy_by_carrier"][1].contains("power_limit")) << "the district heating";

  const nlohmann::json compressor = recordOf(true);
  const nlohmann::json& typed = compressor["energy_by_carrier"][0]["power_limit"];
  EXPECT_EQ(typed["limits"], "compressor");
  EXPECT_DOUBLE_EQ(typed["kw"].get<double>(), 10.0);
  EXPECT_FALSE(typed.contains("heating_factor"));
  EXPECT_FALSE(typed.contains("compressor_kw"));
}

// A project is judged at its own place's geographic factor, a typed one winning: the start file
// opened with Öppna at Göteborg's (the climate file it names, no test year), the catalogue office
// made on Luleå's and Kiruna's climate files at theirs, the flats at the factor typed (the
// regulation's table: Göteborg 0.9, Luleå 1.5, Kiruna 1.9). The record's account, net of the
// solar cells on every line, sums carrier by carrier to the number, by version 29's weights:
// district heat 0.7, electricity 1.8, district cooling 0.6, compressor cooling's electricity 1.875
// times in a building not heated by electricity; space heat over the factor, hot water not.
TEST_F(HeadlessRunProjects, EachProjectIsJudgedAtItsPlacesFactorAndItsAccountSumsToTheNumber) {
  struct Case {
    const char* made;
    double fgeo;
  };
  for (const Case& c : {Case{"OfficeStartFileOpened", 0.9}, Case{"OfficeCatalogueAtLuleaOnItsClimateFile", 1.5},
                        Case{"OfficeCatalogueWithSolarCellsAtKirunaOnItsClimateFile", 1.9},
                        Case{"FlatsCatalogueElectricSpaceHeatDistrictHotWater", 1.5}}) {
    SCOPED_TRACE(c.made);
    const nlohmann::json r = RecordOfSaved(c.made);
    ASSERT_TRUE(r.contains("ok") && r["ok"].get<bool>()) << r.dump();
    const nlohmann::json& g = r["regulation"];
    EXPECT_EQ(g["version"], 29);
    EXPECT_NEAR(g["geographic_factor"].get<double>(), c.fgeo, 1e-6);
    // Carrier by carrier from the record alone.
    const std::map<std::string, double> weight = {{"Fjärrvärme", 0.7}, {"Direct electric heating", 1.8}, {"", 0.0}};
    const double area = r["atemp"].get<double>();
    double heat = 0.0;
    for (const nlohmann::json& unit : r["energy_by_carrier"]) {
      const auto w = weight.find(unit["unit"].get<std::string>());
      ASSERT_NE(w, weight.end()) << unit.dump();
      heat += w->second *
              ((unit["bought_radiators"].get<double>() + unit["bought_ventilation"].get<double>()) / c.fgeo +
               unit["bought_hot_water"].get<double>()) /
              area;
    }
    EXPECT_EQ(r["uncovered_heat"]["energy_kwh"].get<double>(), 0.0);
    const nlohmann::json& a = g["account_kwh_per_m2"];
    const double compressor = a["cooling"].get<double>() - a["district_cooling"].get<double>();
    const double coolingWeight = g["electrically_heated"].get<bool>() ? 1.0 : 1.875;
    const double number = heat + 1.8 * a["property_electricity"].get<double>() + 1.8 * coolingWeight * compressor +
                          0.6 * a["district_cooling"].get<double>();
    EXPECT_NEAR(r["primary_energy_number"].get<double>(), number, 1e-4 * number);
  }
  // The flats' direct electricity partly from their own cells, here and in version 24, where the
  // cells' heat comes off the specific energy use: the heat lines are net as the heat is, 100.34
  // bought before the cells, every kWh of the cells' electricity for heating off the radiators.
  for (const Integer version : {29, 24}) {
    SCOPED_TRACE(version);
    const nlohmann::json r = RecordOfSaved("FlatsCatalogueElectricSpaceHeatDistrictHotWaterWithSolarCells",
                                           [&] { RegulationCheck().Version = version; });
    ASSERT_TRUE(r.contains("ok") && r["ok"].get<bool>()) << r.dump();
    const nlohmann::json& a = r["regulation"]["account_kwh_per_m2"];
    const double heat = a["heat"].get<double>();
    EXPECT_NEAR(a["heat_radiators"].get<double>() + a["heat_ventilation"].get<double>() +
                    a["heat_hot_water"].get<double>(),
                heat, 1e-4 * heat);
    EXPECT_LT(heat, 100.34 - 0.5);
    EXPECT_NEAR(a["heat_hot_water"].get<double>(), 30.0, 1e-3) << "the district heat's hot water keeps its whole";
  }
}

// Every version judges the installed power the user typed: 12 kW over the catalogue office's
// 600 m² is 20 W/m² Atemp, above the 10 that makes a building electrically heated, whatever its
// district heating draws (nothing electric); 5 kW typed, 8.3 W/m², is not.
TEST_F(HeadlessRunProjects, EveryVersionJudgesTheInstalledPowerTyped) {
  for (const Integer version : {15, 16, 19, 20, 21, 22, 24, 26, 28, 29}) {
    for (const Single typed : {12.0f, 5.0f}) {
      SCOPED_TRACE(std::to_string(version) + ", " + std::to_string(typed) + " kW");
      const nlohmann::json r = RecordOfSaved("OfficeCatalogueByVersion19WithTwelveKilowattsTyped", [&] {
        RegulationCheck().Version = version;
        RegulationCheck().Effekt_MaxInstallerad_Eget = typed;
      });
      ASSERT_TRUE(r.contains("regulation")) << r.dump();
      const nlohmann::json& g = r["regulation"];
      EXPECT_EQ(g["version"], version);
      EXPECT_EQ(r["atemp"].get<double>(), 600.0);
      EXPECT_EQ(g["electric_heating_power_kw"].get<double>(), typed);
      EXPECT_EQ(g["electrically_heated"].get<bool>(), typed == 12.0f);
    }
  }
}

// A list that mixes the kinds of project which leave state of their own behind: the start files
// (on Gothenburg's test year), the catalogue buildings (on the plain Gothenburg site), a project
// on Malmö's test year, one with solar cells, a solar collector and one of two zones, each
// after another kind.
std::vector<std::string> MixedProjects(const fs::path& folder) {
  std::vector<std::string> files;
  const fs::path data = QN7_BUILD_DATA_DIR;
  for (const char* made : {"OfficeOnAnotherTestYearSite", "OfficeSolarCells", "FlatsCollectorThenDistrictHeating",
                           "FlatsTwoZones"}) {
    test::StartCorpusProgram();
    ScriptedMessageBoxes boxes;
    for (const test::CorpusProject& p : test::ProjectCorpus()) {
      if (p.name == made) {
        EXPECT_TRUE(p.make()) << made;
      }
    }
    const std::string path = (folder / (std::string(made) + ".qn7")).string();
    appState().Ps_AktuelProjectFile = path;
    EXPECT_TRUE(Lp_Save_exp()) << made << ": " << testing::PrintToString(boxes.Prompts());
    files.push_back(path);
  }
  ResetAllState();
  const std::string catalogue = (data / "TypicalBuildings").string();
  return {(data / "Kontor.QN7").string(), catalogue + "/Kontor/Typkontor.qn7", files[0],
          catalogue + "/Skola/Typskola.qn7", files[1], catalogue + "/Bostad/Hyresfastighet.qn7",
          files[2], (data / "Hyresfast.QN7").string(), files[3], catalogue + "/Kontor/Typkontor.qn7"};
}

// What a record says of its project: all but the names of the file and the batch's case.
nlohmann::json Figures(nlohmann::json record) {
  for (const char* name : {"file", "case", "project"}) record.erase(name);
  return record;
}

// Each project of a mixed list gets the record it has alone, whatever went before it and however
// many jobs share the list, given as a list or as the cells of a co-run's batch list.
TEST_F(HeadlessRunProjects, EachProjectOfAMixedListGetsItsRecordAloneWhateverTheJobs) {
  const std::vector<std::string> files = MixedProjects(scratch_.path());
  std::vector<nlohmann::json> alone;
  for (const std::string& f : files) {
    ResetAllState();
    std::vector<nlohmann::json> one;
    ASSERT_EQ(Run({f}, one), 0) << f;
    ASSERT_EQ(one.size(), 1u);
    alone.push_back(Figures(one[0]));
  }
  std::string list;
  for (const std::string& f : files) list += f + "\n";
  // The co-run's cells, areas first: t1a1, t2a1, t1a2, ... hold the list's files in turn.
  ResetAllState();
  const fs::path corun = scratch_.path() / "mixed.qns";
  Bv().Bv_ZonAntalArea = static_cast<Integer>(files.size() / 2);
  Bv().Bv_ZonAntalTime = 2;
  for (std::size_t i = 0; i < files.size(); ++i)
    Bv().Bv_BatchFiler(static_cast<int>(i % 2 + 1), static_cast<int>(i / 2 + 1)).Filname = files[i];
  WriteSystemFile(corun.string(), [](int fileNumber) { BatchListFileIO(fileNumber, 1); }, OpenMode::Output);
  for (const char* jobs : {"1", "2", "3", "7"}) {
    for (const bool batch : {false, true}) {
      SCOPED_TRACE(std::string(batch ? "the co-run's cells" : "the list") + " with --jobs " + jobs);
      ResetAllState();
      std::vector<nlohmann::json> records;
      const int status = batch ? Run({"--jobs", jobs, "--batch", corun.string()}, records)
                               : Run({"--jobs", jobs, "--list", "-"}, records, list);
      EXPECT_EQ(status, 0);
      ASSERT_EQ(records.size(), files.size());
      for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(Figures(records[i]), alone[i]) << "place " << i << ", " << files[i];
    }
  }
  // A multi-run workbook made over the catalogue's office, its column B copied into C: both
  // columns are the office as it runs alone, with one job or two.
  const std::string office = files[1];
  const fs::path book = scratch_.path() / "multi.xlsx";
  {
    ResetAllState();
    test::StartedProgram program((fs::path("TypicalBuildings") / "Kontor" / "Typkontor.qn7").string().c_str());
    ASSERT_TRUE(program.loaded());
    Workbook empty;
    empty.AddSheet(kMultirunInputSheet);
    SaveWorkbookAsXlsx(empty, book);
    WriteMultirunTemplate(book);
  }
  Workbook filled = ReadWorkbookFromXlsx(book);
  MemoryWorksheet* input = filled.FindSheet(kMultirunInputSheet);
  ASSERT_NE(input, nullptr);
  for (Long row = kMultirunFirstRow; row <= kMultirunEndRow; ++row)
    if (const Variant b = input->Value(row, 2); !b.IsEmpty()) input->SetFormula(row, 3, b);
  SaveWorkbookAsXlsx(filled, book);
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(std::string("the workbook with --jobs ") + jobs);
    ResetAllState();
    std::vector<nlohmann::json> records;
    EXPECT_EQ(Run({"--jobs", jobs, "--batch", book.string(), office}, records), 0);
    ASSERT_EQ(records.size(), 2u);
    // A column says what its reading of the sheet met; its figures are the office's.
    nlohmann::json office = alone[1];
    office.erase("messages");
    for (nlohmann::json r : records) {
      r.erase("messages");
      EXPECT_EQ(Figures(r), office) << r["case"];
    }
  }
}

// The record of a saved project says what the regulation counts: electrically heated above
// 10 W/m2 Atemp of installed electric power for heating, the power per m2 beside the kW (an
// electric boiler of the office's whole heat, some 13 kW over 600 m2, is; a heater of the supply
// air alone, under 1 kW, is not); and the heat the supply leaves uncovered, with its cost at the
// shipped settings' 1 kr per kWh of electricity.
TEST_F(HeadlessRunProjects, TheRecordSaysTheElectricHeatingPerSquareMetreAndTheUncoveredHeat) {
  struct Case {
    const char* made;
    bool electric;
    bool uncovered;
  };
  const Case cases[] = {{"OfficeCatalogueOnAnElectricBoiler", true, false},
                        {"OfficeCatalogueWithAnElectricAirHeater", false, false},
                        {"OfficeCatalogueDistrictHeatingAtHalfItsPeak", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    const nlohmann::json r = RecordOfSaved(c.made);
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
    const nlohmann::json& reg = r["regulation"];
    const double kw = reg["electric_heating_power_kw"].get<double>();
    const double atemp = r["atemp"].get<double>();
    EXPECT_EQ(atemp, 600.0);
    EXPECT_NEAR(reg["electric_heating_power_w_per_m2"].get<double>(), kw * 1000.0 / atemp, 1e-4 * kw + 1e-6);
    EXPECT_EQ(reg["electrically_heated"].get<bool>(), c.electric) << kw << " kW";
    EXPECT_EQ(kw * 1000.0 / atemp > 10.0, c.electric) << kw << " kW";
    EXPECT_EQ(reg["requirements"][1]["value"].get<double>(), kw) << "the judged power is the one named";
    const double left = r["uncovered_heat"]["energy_kwh"].get<double>();
    EXPECT_EQ(left > 500.0, c.uncovered) << left << " kWh";
    if (!c.uncovered) {
      EXPECT_EQ(left, 0.0);
    }
    EXPECT_NEAR(r["uncovered_heat"]["cost_kr"].get<double>(), left * 1.0, 1e-6 * left + 1e-9);
    EXPECT_EQ(r["uncovered_heat"]["peak_kw"].get<double>() > 0.0, c.uncovered);
  }
}

}  // namespace
}  // namespace qn7
