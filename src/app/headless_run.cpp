#include "app/headless_run.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "app/file_commands.h"
#include "app/init_program.h"
#include "app/program.h"
#include "app/project_activation.h"
#include "app/side_run.h"
#include "calc/mean_u_value.h"
#include "economy/batch/co_run_setup.h"
#include "economy/batch/multirun_input_sheet.h"
#include "economy/batch/multirun_output_sheet.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/economy/tariff_cost.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/production_unit.h"
#include "platform/child_processes.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/system_values.h"
#include "platform/xlsx_workbook.h"
#include "regulation/verdict.h"
#include "regulation/verdict_basis.h"
#include "results/window/result_window_rows.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_state.h"
#include "settings/start_file.h"
#include "settings/storage_state.h"
#include "dialogs/common/project_search.h"
#include "model/project.h"
#include "settings/workbook_refusal_text.h"
#include "storage/batch_list_file.h"
#include "storage/project_open.h"

namespace qn7 {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// A namespace of its own rather than an anonymous one: the unity build compiles this file with
// others of the folder, whose helpers have the same short names.
namespace headless_run_detail {

// The help's lines and the usage error's words.
constexpr Integer kHelpTexts[] = {9854, 9855, 9856, 9857, 9858, 9859, 9864, 9865, 9846, 9869, 9866};
constexpr Integer kUsageErrorText = 9867;
constexpr Integer kNoProjectText = 9868;
// The program's own messages where no box said why.
constexpr Integer kFileUnreadableText = 1447;
constexpr Integer kColumnNotRunText = 9136;
// "The earlier project is kept unchanged": a record stands alone, with no earlier project.
constexpr Integer kEarlierProjectKeptText = 1463;
// Our own: a folder given where a project file belongs ("%1" the path).
constexpr Integer kFolderGivenText = 9823;

constexpr unsigned kMostJobs = 1024;

std::string Text(Integer n) { return popt().Language().Strings(n); }

bool NeedsValue(const std::string& option) {
  return option == "--list" || option == "--jobs" || option == "--lang" || option == "--data" || option == "--batch";
}

// ---- The program started once -----------------------------------------------------------------

// Home, configuration, data, documents and temporary folders of the run's own, so that nothing
// the program writes on its way (registry store, settings, backups, temporary files) reaches the
// user's.
class PrivateFolders {
 public:
  PrivateFolders() {
    root_ = MakePrivateSystemTempFolder();
    if (root_.empty()) return;
    SystemFolders f;
    f.home = root_ / "home";
    f.temp = root_ / "tmp";
    f.documents = f.home / "Documents";
    f.appData = f.home / ".local" / "share";
    f.config = f.home / ".config" / "QN7";
    std::error_code ec;
    for (const fs::path& p : {f.temp, f.documents, f.appData, f.config}) fs::create_directories(p, ec);
    folders_ = f;
  }
  ~PrivateFolders() {
    ResetSystemFolders();
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  PrivateFolders(const PrivateFolders&) = delete;
  PrivateFolders& operator=(const PrivateFolders&) = delete;
  bool Made() const { return !root_.empty(); }
  void Use(const fs::path& programFolder) {
    folders_.program = programFolder;
    SetSystemFolders(folders_);
  }

 private:
  fs::path root_;
  SystemFolders folders_;
};

// The language texts from the data folder's language file; false when there is none.
bool LoadLanguage(const fs::path& data, bool english) {
  ProgramSettings& ps = popt();
  ps.Language().DefinedLanguage = english ? "English" : "Svenska";
  ps.Language().Detached.LanguageDir = (data / "Language").string();
  ps.Adress().Language().Dir = ps.Language().Detached.LanguageDir;
  std::string file = english ? "english.cod" : "svenska.cod";
  return ps.Language().SetLanguage(file) != 0 && !Text(kHelpTexts[0]).empty();
}

// The start the program makes before the first project, without the start panel: the program
// folder's libraries, the registry-kept settings from the private store, the first default project.
// The language texts are loaded already (LoadLanguage): once a process, not once a project.
void StartProgram(const fs::path& data) {
  ProgramSettings& ps = popt();
  ps.Adress().reset(data.string());
  ps.Adress().Language().Dir = ps.Language().Detached.LanguageDir;
  ps.SROOTDIR = data.string();
  ps.DontUseReg = -1;
  InitProgram();
  ps.NewStart = 0;
  storageState().Ps_QuietLoad = 1;
  BackupsSuppressed() = true;
  appState().RunModeValue = 1;
}

// The start file's type building (1 office, 2 residence, 3 school) that `path` is, or 0 (always
// with `types` empty). A type building opened from the start panel gets the start's site and
// regulation defaults.
Integer TypeBuildingOf(const fs::path& path, const TypeBuildingStart& types) {
  const std::string* files[] = {&types.File1F, &types.File2F, &types.File3F};
  for (Integer k = 1; k <= 3; ++k) {
    std::error_code ec;
    if (!files[k - 1]->empty() && fs::equivalent(path, *files[k - 1], ec)) return k;
  }
  return 0;
}

// ---- One project ------------------------------------------------------------------------------

// A message box's text as a record holds it: every line break "\n" (the boxes break lines with
// "\r" too), and without the line that the earlier project stays as it was.
std::string RecordMessage(const std::string& prompt) {
  const std::string earlier = Text(kEarlierProjectKeptText);
  std::string text, line;
  const auto endLine = [&] {
    if (earlier.empty() || line != earlier) text += (text.empty() ? "" : "\n") + line;
    line.clear();
  };
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    if (prompt[i] == '\r' || prompt[i] == '\n') {
      if (prompt[i] == '\r' && i + 1 < prompt.size() && prompt[i + 1] == '\n') ++i;
      endLine();
    } else {
      line += prompt[i];
    }
  }
  endLine();
  return text;
}

std::vector<std::string> RecordMessages(const std::vector<std::string>& prompts) {
  std::vector<std::string> said;
  for (const std::string& p : prompts) said.push_back(RecordMessage(p));
  return said;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) {
    if (!s.empty()) s += "\n";
    s += RecordMessage(l);
  }
  return s;
}

struct ProjectWork {
  std::string file;      // as given: the project, or the batch file of a batch's case
  std::string caseName;  // the batch's case; empty for a project of its own
  std::string project;   // the project file read; empty for the program's first project
  std::string column;    // a multi-run case: the column of the workbook's input sheet
  std::vector<std::string> openMessages;
  std::string error;  // not run
  Integer typeBuilding = 0;
  std::unique_ptr<SideCase> run;
};

// Opens the project file as the program opens one chosen with Öppna or named on its command line
// (a type building of `types`, the start panel's, with the start's site and regulation defaults)
// and checks that it can be calculated. False, with the program's messages in `w.error`, when it
// cannot; the open project is then the one before.
bool OpenAsProgram(const std::string& path, const TypeBuildingStart& types, ProjectWork& w) {
  std::error_code folderEc;
  if (fs::is_directory(path, folderEc)) {
    w.error = Replace(Text(kFolderGivenText), "%1", path);
    return false;
  }
  ScriptedMessageBoxes boxes;
  AppState& s = appState();
  try {
    s.Ps_AktuelProjectFile = path;
    s.Ps_ProjectFileName = path;
    s.Ps_SaveFile.clear();
    // A template opens as a template, on the regulation it was saved with, as Öppna opens it.
    LoadInTheFormatOfItsName(0);
    if (storageState().Pl_LoadAborted != 0) {
      // The last box says why the file was refused; the reader's notes on the way to it (a field
      // of an unknown kind in a file cut short) say nothing a user could act on.
      w.error = boxes.Prompts().empty() ? Text(kFileUnreadableText) + path : RecordMessage(boxes.Prompts().back());
      return false;
    }
    w.typeBuilding = TypeBuildingOf(path, types);
    if (w.typeBuilding != 0) {
      Bv().Bv_Byggnad_Typ.at(0) = w.typeBuilding;
      SetTypeBuildingRegulationDefaults(w.typeBuilding == 2 ? kDwellingBuilding : kPremisesBuilding);
    }
    if (!ReadyForCalculation()) {
      w.error = Joined(boxes.Prompts());
      return false;
    }
    w.openMessages = boxes.Prompts();
    return true;
  } catch (const RuntimeError& e) {
    w.error = e.Description();
  } catch (const std::exception& e) {
    w.error = e.what();
  }
  return false;
}

// The project a workbook's columns are read over, opened once for all of them.
struct OpenBase {
  bool opened = false;
  std::string path;
  ProjectWork state;
  bool ok = false;
};

// A multi-run column as the multi-run window runs it: read over a copy of the open project.
void PrepareColumn(ProjectWork& w, const MemoryWorksheet& sheet, OpenBase& base, const TypeBuildingStart& types) {
  if (!base.opened || base.path != w.project) {
    base = OpenBase{};
    base.opened = true;
    base.path = w.project;
    if (w.project.empty()) {
      // The program's first project, as the window finds it at a start.
      ScriptedMessageBoxes boxes;
      base.ok = ReadyForCalculation();
      base.state.openMessages = boxes.Prompts();
      if (!base.ok) base.state.error = Joined(boxes.Prompts());
    } else {
      base.ok = OpenAsProgram(w.project, types, base.state);
    }
  }
  w.typeBuilding = base.state.typeBuilding;
  w.openMessages = base.state.openMessages;
  if (!base.ok) {
    w.error = base.state.error;
    return;
  }
  ScriptedMessageBoxes boxes;
  auto copy = std::make_unique<SideCase>();
  MultirunColumnRead read;
  try {
    const ContextScope scope(copy->Context());
    read = ReadMultirunColumn(sheet, w.column);
  } catch (const RuntimeError& e) {
    read.refusal = e.Description();
  }
  for (const std::string& p : boxes.Prompts()) w.openMessages.push_back(p);
  if (!read.refusal.empty()) {
    w.error = read.refusal;
  } else if (read.failedRow != 0) {
    w.error = Text(kColumnNotRunText) + " " + w.column;
  } else {
    w.run = std::move(copy);
  }
}

// ---- The record -------------------------------------------------------------------------------

// A number as the record writes it: a Single as the double whose shortest text is the Single's
// own (widened as it stands, 0.9f would be written 0.8999999761581421), so that the text reads
// back to the program's value in either type; a double or a whole number as it is.
template <class T>
auto N(T v) {
  if constexpr (std::is_same_v<T, Single>) {
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, v);
    double widened = v;
    if (std::isfinite(v)) std::from_chars(text, written.ptr, widened);
    return widened;
  } else {
    return v;
  }
}

// Energies in kWh/m² Atemp, as the result window shows them in that unit.
Single KWhPerM2(double whPerM2) { return ToEnergyUnit(whPerM2, 1, Bv().Bv_Totalyta); }

const char* VerdictName(Verdict v) {
  switch (v) {
    case Verdict::Met: return "pass";
    case Verdict::NotMet: return "fail";
    case Verdict::NoVerdict: break;
  }
  return "none";
}

struct UseRow {
  const char* key;
  ResultPart part;
  Integer windowRow;
};
// The rows of the result window's energy table, in its order.
constexpr UseRow kUseRows[] = {
    {"radiator_heat", ResultPart::HeatRad, 0},
    {"heating_coil", ResultPart::HeatBatt, 1},
    {"hot_water", ResultPart::HotWater, 2},
    {"heat_total", ResultPart::TotalHeat, 3},
    {"heat_recovery", ResultPart::HeatHX, 4},
    {"chiller_water_circuit_electricity", ResultPart::CoolMachWaterEl, 5},
    {"chiller_air_cooling_electricity", ResultPart::CoolMachEl, 6},
    {"lighting", ResultPart::LightPart, 7},
    {"equipment", ResultPart::AuxPart, 8},
    {"fans", ResultPart::FanPart, 9},
    {"extra_electricity", ResultPart::ExtraEl, 10},
    {"electricity_total", ResultPart::ElTotal, 11},
    {"cooling_water_circuit", ResultPart::CoolMachWater, 12},
    {"cooling_coil", ResultPart::CoolBatt, 13},
    {"cooling_total", ResultPart::CoolTotal, 14},
    {"cooling_recovery", ResultPart::CoolHX, 15},
    {"solar_cells", ResultPart::SolCellPart, 40},
    {"persons", ResultPart::PersonPart, 36},
    {"solar_radiation", ResultPart::SolarPart, 37},
    {"district_cooling", ResultPart::CoolDistrict, 38},
    {"primary_energy_radiator_heat", ResultPart::PrimEnergy_Radiator, 16},
    {"primary_energy_ventilation_heat", ResultPart::PrimEnergy_Ventilation, 17},
    {"primary_energy_hot_water", ResultPart::PrimEnergy_Hotwater, 18},
    {"primary_energy_heat_total", ResultPart::PrimEnergy_Total, 19},
    {"primary_energy_solar_collector", ResultPart::PrimEnergy_SolarCollector, 20},
};

template <class T>
json Periods(T day, T night, T total) {
  return json{{"day", N(day)}, {"night", N(night)}, {"total", N(total)}};
}

json EnergyByUse() {
  json uses = json::object();
  ResultatClass& year = YearResult();
  const Primärenergi* supply = MyPrimEnergy();
  for (const UseRow& r : kUseRows) {
    FysikalClass& f = year.Part(r.part);
    json peak;
    if (r.windowRow >= 16 && r.windowRow <= 19 && supply != nullptr) {
      // The heat supply's maximum powers by use, as the window's power rows show them.
      const Integer use = r.windowRow == 19 ? 0 : r.windowRow - 15;
      peak = Periods(supply->MaxPower_Tot.at(1, use), supply->MaxPower_Tot.at(2, use), supply->MaxPower_Tot.at(0, use));
    } else {
      peak = Periods(f.MaxEff(1), f.MaxEff(2), f.MaxEff(0));
    }
    uses[r.key] = json{{"energy_kwh_per_m2", Periods(KWhPerM2(f.Ene(1)), KWhPerM2(f.Ene(2)), KWhPerM2(f.Ene(0)))},
                       {"peak_w_per_m2", peak}};
    // The electricity total is less the cells' yield: the uses above it less this are the total.
    if (r.part == ResultPart::ElTotal) {
      FysikalClass& cells = year.SolCellPart();
      uses[r.key]["solar_cells_deducted_kwh_per_m2"] =
          Periods(KWhPerM2(cells.Ene(1)), KWhPerM2(cells.Ene(2)), KWhPerM2(cells.Ene(0)));
    }
  }
  return uses;
}

// The months of the user days (each already weighed by its days), kWh/m²; the peaks the highest
// of the user days, W/m².
json Months() {
  const int lastDay = runTables().Bl_TwoUserDays ? 2 : 1;
  const struct {
    const char* key;
    ResultPart part;
  } parts[] = {{"heat_total", ResultPart::TotalHeat},         {"radiator_heat", ResultPart::HeatRad},
               {"heating_coil", ResultPart::HeatBatt},        {"hot_water", ResultPart::HotWater},
               {"electricity_total", ResultPart::ElTotal},    {"cooling_total", ResultPart::CoolTotal}};
  json months = json::array();
  for (int m = 1; m <= 12; ++m) {
    json month{{"month", m}};
    json energy = json::object();
    json peak = json::object();
    for (const auto& p : parts) {
      double sum = 0.0;
      Single highest = 0.0f;
      for (int u = 1; u <= lastDay; ++u) {
        FysikalClass& f = MonthResults(u, m).Part(p.part);
        sum += f.Ene(0);
        highest = std::max(highest, f.MaxEff(0));
      }
      energy[p.key] = N(KWhPerM2(sum));
      peak[p.key] = N(highest);
    }
    month["energy_kwh_per_m2"] = energy;
    month["peak_w_per_m2"] = peak;
    months.push_back(month);
  }
  return months;
}

// A power-limited heat pump's limit as typed and the power it limits: the compressor's, or the
// heat at a heating factor, which holds the compressor to the typed power over that factor (at a
// better factor the pump gives more heat than typed).
constexpr Integer kHeatPumpUnitType = 2;
json PowerLimit(const PrimärEnergiUnits& unit) {
  const bool heat = unit.LimitedPowerType == 1;
  json limit{{"kw", N(unit.LimitedPower)}, {"limits", heat ? "heat_at_heating_factor" : "compressor"}};
  if (heat) {
    limit["heating_factor"] = N(unit.LimitedPowerTypeData);
    limit["compressor_kw"] = N(unit.LimitedPowerTypeData > 0.0f ? unit.LimitedPower / unit.LimitedPowerTypeData : 0.0f);
  }
  return limit;
}

// What the production units delivered and bought, and the cost the supply panel gives them.
json Carriers() {
  json carriers = json::array();
  const Primärenergi* supply = MyPrimEnergy();
  if (supply == nullptr) return carriers;
  for (Integer u = 1; u <= supply->UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply->Unit(u);
    const Single bought = supply->Energy(0, 0, 3, u);
    const bool tariff = PricedByTariff(unit.Price);
    const Single cost = tariff ? TariffTotalCost(unit.Price) : bought * unit.Price.Value();
    carriers.push_back(json{{"unit", unit.Name},
                            {"fuel_unit", unit.Sort},
                            {"heat_delivered_kwh", N(supply->Energy(0, 0, 2, u))},
                            {"bought", N(bought)},
                            {"bought_radiators", N(supply->Energy(0, 1, 3, u))},
                            {"bought_ventilation", N(supply->Energy(0, 2, 3, u))},
                            {"bought_hot_water", N(supply->Energy(0, 3, 3, u))},
                            {"priced_by_tariff", tariff},
                            {"cost_kr", N(cost)}});
    if (unit.Heater_TypeNr == kHeatPumpUnitType && unit.Limited == 1) carriers.back()["power_limit"] = PowerLimit(unit);
  }
  return carriers;
}

// What the supply leaves uncovered, bought as direct electricity at the price of electricity.
json UncoveredHeat() {
  const Primärenergi* supply = MyPrimEnergy();
  if (supply == nullptr) return json{{"energy_kwh", N(0.0f)}, {"peak_kw", N(0.0f)}, {"cost_kr", N(0.0f)}};
  return json{{"energy_kwh", N(supply->UncoveredHeat())},
              {"peak_kw", N(supply->UncoveredHeatPower.at(0))},
              {"cost_kr", N(UncoveredHeatCost(*supply, kAllHeatUses))}};
}

// The regulation's account by carrier and use, kWh/m² Atemp a year, each line net of the
// solar-cell electricity as the check sums it.
json RegulationAccount(const BBR_Class& c) {
  return json{{"heat", N(c.Värme_ÄrVärde)},
              {"heat_radiators", N(c.Värme_Radiator_Köpt_ÄrVärde)},
              {"heat_ventilation", N(c.Värme_Ventilation_Köpt_ÄrVärde)},
              {"heat_hot_water", N(c.Värme_Varmvatten_Köpt_ÄrVärde)},
              {"property_electricity", N(c.Fastighetsel_ÄrVärde)},
              {"property_electricity_fans", N(c.Fastighetsel_Fläktar_ÄrVärde)},
              {"cooling", N(c.Kylenergi_Köpt_ÄrVärde)},
              {"district_cooling", N(c.Fjärrkyla_ÄrVärde)},
              {"user_electricity", N(c.Brukarel_ÄrVärde)},
              {"solar_cells", N(c.Solceller_ÄrVärde)}};
}

// The costs of the result window's total rows (heat, electricity, cooling) with costs chosen:
// the year's energy and the peak power of the whole building at the prices set.
json Costs() {
  json costs = json::object();
  for (const auto& [key, row] : {std::pair{"heat", Integer{3}}, std::pair{"electricity", Integer{11}},
                                 std::pair{"cooling", Integer{14}}}) {
    const ResultRowCost c = ResultRowCostOf(row);
    costs[key] = json{{"energy_kr", N(c.energy)}, {"power_kr", N(c.power)}};
  }
  return costs;
}

// What names the record: the path as given, and a batch's case with its project.
json Head(const ProjectWork& w, bool ok) {
  json head{{"file", w.file}, {"ok", ok}};
  if (!w.caseName.empty()) {
    head["case"] = w.caseName;
    head["project"] = w.project;
  }
  return head;
}

json Figures(const ProjectWork& w) {
  BBR_Class& c = RegulationCheck();
  c.Calc();
  BBRVersionData* version = c.VERSIONSDATA();
  const std::optional<std::string> noVerdict = version != nullptr ? NoVerdictReason(c) : std::optional<std::string>("");
  // The installed electric power for heating the check judged, which decides the electric heating.
  const Single power = c.Effekt_ÄrVärde;
  const Single meanU = CalcMeanUValue();
  struct Requirement {
    const char* key;
    Single value, limit;
  };
  const Requirement requirements[] = {{"primary_energy_number", c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max},
                                      {"installed_electric_heating_power_kw", power, c.Effekt_MaxInstallerad},
                                      {"mean_u_value", meanU, c.UM_Max}};
  json checks = json::array();
  Verdict whole = Verdict::Met;
  for (const Requirement& r : requirements) {
    const Verdict v = noVerdict ? Verdict::NoVerdict : Judge(r.value, r.limit);
    if (v == Verdict::NotMet && whole != Verdict::NoVerdict) whole = Verdict::NotMet;
    if (v == Verdict::NoVerdict) whole = Verdict::NoVerdict;
    checks.push_back(json{{"key", r.key}, {"value", N(r.value)}, {"limit", N(r.limit)}, {"verdict", VerdictName(v)}});
  }
  const ClimateClass& climate = MyClimate();
  // Figures of another climate than the project's site are no figures of the project: a batch
  // that takes the records that are ok takes none of them.
  const bool otherClimate = ClimateIsNotTheProjectsSite();
  json record = Head(w, !otherClimate);
  if (otherClimate) record["error"] = OtherClimateLine1() + "\n" + OtherClimateLine2();
  record["name"] = fs::path(w.project.empty() ? w.file : w.project).stem().string();
  record["type_building"] = w.typeBuilding != 0;
  record["change_stamp"] = N(Pv().Pv_ChangeTime);
  // The climate the project ran on, which is the project's own unless its climate could not be
  // loaded (the error and the messages then say so).
  record["site"] = json{{"number", N(climate.SiteNr)},
                        {"test_year_site", climate.TestYearSite},
                        {"test_year_site_name", climate.TestYearSiteName},
                        {"climate_site_name", climate.mvarSiteName},
                        {"latitude", N(climate.Latitude)}};
  record["regulation"] = json{{"version", N(c.Version)},
                              {"version_name", c.VersionsNamn()},
                              {"building_category", N(c.Byggnads_Index)},
                              {"building_category_name", c.ByggnadsNamnet()},
                              // The factor judged by; null where the project's place is not known.
                              {"geographic_factor", c.Fgeo() > 0.0f ? json(N(c.Fgeo()))
                                                        : json(nullptr)},
                              {"electric_heating_power_kw", N(power)},
                              {"electric_heating_power_w_per_m2", N(ElectricHeatingPerArea(power, Bv().Bv_Totalyta) * 1000.0f)},
                              {"electrically_heated", c.ElUppvärmt == 1},
                              {"requirements", checks},
                              {"account_kwh_per_m2", RegulationAccount(c)}};
  if (noVerdict && !noVerdict->empty()) record["regulation"]["no_verdict_reason"] = *noVerdict;
  record["atemp"] = N(Bv().Bv_Totalyta);
  record["specific_energy"] = N(YearResult().BBR().Ene(0));
  record["primary_energy_number"] = N(c.SpecifikEnergi_ÄrVärde);
  record["primary_energy_limit"] = N(c.SpecifikEnergi_Max);
  record["verdict"] = VerdictName(whole);
  record["energy_by_use"] = EnergyByUse();
  record["energy_by_carrier"] = Carriers();
  record["uncovered_heat"] = UncoveredHeat();
  record["months"] = Months();
  record["costs"] = Costs();
  c.PutToLegacy();
  return record;
}

json FailureRecord(const ProjectWork& w, const std::string& error) {
  json record = Head(w, false);
  record["error"] = error;
  return record;
}

// ---- Output -----------------------------------------------------------------------------------

// The record's text as the JSON library writes it, save its numbers with a fraction: those in
// the shortest text that reads back to the same double, which the library's own writer does not
// always find (30.296068 came out 30.296068000000002). A whole value keeps its ".0".
void DumpTo(std::string& out, const json& j) {
  switch (j.type()) {
    case json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        first = false;
        out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace);
        out += ':';
        DumpTo(out, it.value());
      }
      out += '}';
      return;
    }
    case json::value_t::array: {
      out += '[';
      for (std::size_t k = 0; k < j.size(); ++k) {
        if (k > 0) out += ',';
        DumpTo(out, j[k]);
      }
      out += ']';
      return;
    }
    case json::value_t::number_float: {
      const double v = j.get<double>();
      if (!std::isfinite(v)) break;  // the library's null
      char text[32];
      const std::to_chars_result written = std::to_chars(text, text + sizeof text, v);
      const std::string_view number(text, static_cast<std::size_t>(written.ptr - text));
      out += number;
      if (number.find_first_of(".e") == std::string_view::npos) out += ".0";
      return;
    }
    default: break;
  }
  out += j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Dumped(const json& j) {
  std::string out;
  DumpTo(out, j);
  return out;
}

// The CSV columns: a JSON pointer each, named by the pointer without its first slash.
const std::vector<std::string>& CsvColumns() {
  static const std::vector<std::string> columns = [] {
    std::vector<std::string> c = {"/file", "/case", "/project", "/ok", "/error", "/name", "/type_building", "/site/number",
                                  "/site/test_year_site", "/site/test_year_site_name", "/site/climate_site_name",
                                  "/regulation/version", "/regulation/version_name", "/regulation/building_category",
                                  "/regulation/geographic_factor", "/atemp", "/specific_energy",
                                  "/primary_energy_number", "/primary_energy_limit", "/verdict"};
    for (int i = 0; i < 3; ++i)
      for (const char* f : {"key", "value", "limit", "verdict"})
        c.push_back("/regulation/requirements/" + std::to_string(i) + "/" + f);
    for (const UseRow& r : kUseRows) {
      c.push_back(std::string("/energy_by_use/") + r.key + "/energy_kwh_per_m2/total");
      c.push_back(std::string("/energy_by_use/") + r.key + "/peak_w_per_m2/total");
    }
    for (int m = 0; m < 12; ++m)
      for (const char* k : {"heat_total", "electricity_total", "cooling_total"})
        c.push_back("/months/" + std::to_string(m) + "/energy_kwh_per_m2/" + k);
    for (const char* k : {"heat", "electricity", "cooling"})
      for (const char* f : {"energy_kr", "power_kr"}) c.push_back(std::string("/costs/") + k + "/" + f);
    return c;
  }();
  return columns;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string q = "\"";
  for (char ch : text) {
    if (ch == '"') q += '"';
    q += ch;
  }
  return q + "\"";
}

std::string CsvHeader() {
  std::string line;
  for (const std::string& c : CsvColumns()) {
    if (!line.empty()) line += ",";
    line += CsvField(c.substr(1));
  }
  return line;
}

std::string CsvRow(const json& record) {
  std::string line;
  bool first = true;
  for (const std::string& c : CsvColumns()) {
    if (!first) line += ",";
    first = false;
    const json::json_pointer pointer(c);
    if (!record.contains(pointer)) continue;
    const json& v = record.at(pointer);
    line += CsvField(v.is_string() ? v.get<std::string>() : Dumped(v));
  }
  return line;
}

void Write(std::ostream& out, const json& record, bool csv) {
  out << (csv ? CsvRow(record) : Dumped(record)) << '\n';
  out.flush();
}

// ---- The projects -----------------------------------------------------------------------------

// The project paths of the sources in order; a list that cannot be read is a failed project of
// its own name.
std::vector<std::string> ProjectPaths(const HeadlessRunOptions& o, std::istream& in,
                                      std::vector<std::pair<std::size_t, std::string>>& unreadableLists) {
  std::vector<std::string> paths;
  for (const HeadlessRunOptions::Source& s : o.sources) {
    if (!s.list) {
      paths.push_back(s.path);
      continue;
    }
    std::ifstream file;
    std::istream* lines = &in;
    if (s.path != "-") {
      file.open(s.path);
      if (!file) {
        unreadableLists.emplace_back(paths.size(), s.path);
        paths.push_back(s.path);
        continue;
      }
      lines = &file;
    }
    std::string line;
    while (std::getline(*lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) paths.push_back(line);
    }
  }
  return paths;
}

void PrintHelp(std::ostream& err) {
  for (Integer n : kHelpTexts) err << Text(n) << '\n';
}

bool IsWorkbook(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".xlsx";
}

// The columns of the input sheet that hold a case, from B (the project's own values when the
// workbook was made) to the last filled one.
std::vector<std::string> MultirunColumns(const MemoryWorksheet& sheet) {
  Long lastColumn = 0;
  for (const auto& [at, cell] : sheet.Cells())
    if (at.first >= kMultirunFirstRow && at.first <= kMultirunEndRow) lastColumn = std::max(lastColumn, at.second);
  std::vector<std::string> columns;
  for (Long c = 2; c <= lastColumn; ++c) columns.push_back(MultirunColumnLetters(static_cast<Integer>(c)));
  return columns;
}

// The multi-run workbook's input sheet and the columns that hold its cases, or null after a
// record of why it cannot be read (a case past column ZZ, which the multi-run cannot name, too).
const MemoryWorksheet* ReadMultirunWorkbook(const std::string& path, std::optional<Workbook>& book,
                                            std::vector<ProjectWork>& jobs, std::vector<std::string>& columns) {
  ProjectWork failed;
  failed.file = path;
  try {
    book = ReadWorkbookFromXlsx(path, kMultirunInputSheet);
    if (const MemoryWorksheet* sheet = book->FindSheet(kMultirunInputSheet)) {
      try {
        columns = MultirunColumns(*sheet);
        return sheet;
      } catch (const RuntimeError& e) {
        failed.error = CaptionByLanguage("Bladet \"", "Sheet \"") + kMultirunInputSheet +
                       CaptionByLanguage("\" har ett fall efter kolumn ZZ: ", "\" holds a case past column ZZ: ") +
                       WorkbookRefusalText(e.Description());
      }
    } else {
      failed.error = CaptionByLanguage("Arbetsboken har inget blad \"", "The workbook has no sheet \"") + kMultirunInputSheet + "\"";
    }
  } catch (const RuntimeError& e) {
    failed.error = WorkbookRefusalText(e.Description());
  } catch (const std::exception& e) {
    failed.error = e.what();
  }
  jobs.push_back(std::move(failed));
  return nullptr;
}

// The cells of a co-run's batch list, time zones within area zones, each cell's project file a
// case of its own, calculated as the co-run window calculates a cell.
void AddCoRunCells(const std::string& path, std::vector<ProjectWork>& jobs) {
  ScriptedMessageBoxes boxes;
  const std::optional<BatchListLayout> layout = ReadBatchListLayout(path);
  if (!layout) {
    ProjectWork& w = jobs.emplace_back();
    w.file = path;
    w.error = Joined(boxes.Prompts());
    return;
  }
  for (Integer a = 1; a <= static_cast<Integer>(layout->areas) && a <= kBatchAreaMax; ++a)
    for (Integer t = 1; t <= static_cast<Integer>(layout->times) && t <= kBatchTimeMax; ++t) {
      ProjectWork& w = jobs.emplace_back();
      w.file = path;
      w.caseName = "t" + std::to_string(t) + "a" + std::to_string(a);
      w.project = layout->table(t, a).Filname;
      if (w.project.empty()) w.error = CoRunMissingFileMessage(CoRunCell{t, a});
    }
}

bool RunMetError(const SideCase& c) {
  const ContextScope scope(c.Context());
  return RunMetAnError(runTables());
}

// The cases made before they run: few, to keep the copies' memory small.
constexpr std::size_t kCasesAtATime = 4;

// Opens the job's project, or reads its column over the project it names, and makes its case, in
// the storage of one of `spares` (cases done with) while any is left.
void Prepare(ProjectWork& w, const MemoryWorksheet* sheet, OpenBase& base, const TypeBuildingStart& types,
             std::vector<std::unique_ptr<SideCase>>& spares) {
  if (!w.error.empty()) return;
  if (!w.column.empty()) {
    PrepareColumn(w, *sheet, base, types);
  } else {
    base.opened = false;
    if (!OpenAsProgram(w.project, types, w)) return;
    // The case reads the open project's standard-site table rather than a copy of it: no run
    // writes the table, and the open project is never run, only replaced by the next one.
    if (ClimateClass* climate = CurrentProject().climate.made()) climate->LendSiteTable();
    std::unique_ptr<SideCase> spare;
    if (!spares.empty()) {
      spare = std::move(spares.back());
      spares.pop_back();
    }
    w.run = std::make_unique<SideCase>(std::move(spare));
  }
}

// The record of a job whose case ran (or that could not run).
json RecordOf(const ProjectWork& w) {
  if (!w.run) return FailureRecord(w, w.error);
  if (w.run->Failure() || RunMetError(*w.run)) {
    std::vector<std::string> said = w.openMessages;
    for (const auto& m : w.run->Messages()) said.push_back(m.prompt);
    if (w.run->Failure()) {
      try {
        std::rethrow_exception(w.run->Failure());
      } catch (const RuntimeError& e) {
        said.push_back(e.Description());
      } catch (const std::exception& e) {
        said.push_back(e.what());
      }
    }
    return FailureRecord(w, Joined(said));
  }
  const ContextScope scope(w.run->Context());
  ScriptedMessageBoxes boxes;
  try {
    json record = Figures(w);
    std::vector<std::string> said = w.openMessages;
    for (const auto& m : w.run->Messages()) said.push_back(m.prompt);
    for (const std::string& p : boxes.Prompts()) said.push_back(p);
    record["messages"] = RecordMessages(said);
    return record;
  } catch (const RuntimeError& e) {
    return FailureRecord(w, e.Description());
  } catch (const std::exception& e) {
    return FailureRecord(w, e.what());
  }
}

// The projects looked at together for their sites. Their records wait as lines (some 10 kB each)
// in a file of no name, which the system removes when it is closed or the process ends; where
// none can be made, in memory, for a span a sixteenth as long.
constexpr std::size_t kGroupedAtATime = 8192;

// Lines put in any order and taken back in the order of their places.
class HeldLines {
 public:
  HeldLines() : file_(std::tmpfile()) {}
  ~HeldLines() {
    if (file_ != nullptr) std::fclose(file_);
  }
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;

  std::size_t Span() const { return file_ != nullptr ? kGroupedAtATime : kGroupedAtATime / 16; }
  // Forgets what was held and makes room for `count` lines.
  void Reset(std::size_t count) {
    at_.assign(count, Place{});
    memory_.assign(file_ != nullptr ? 0 : count, std::string());
    end_ = 0;
    if (file_ != nullptr) std::rewind(file_);
  }
  void Put(std::size_t k, const std::string& line) {
    if (file_ != nullptr && std::fseek(file_, static_cast<long>(end_), SEEK_SET) == 0 &&
        std::fwrite(line.data(), 1, line.size(), file_) == line.size()) {
      at_[k] = {end_, line.size(), true};
      end_ += line.size();
      return;
    }
    // A disk without room: the line waits in memory.
    if (memory_.size() < at_.size()) memory_.resize(at_.size());
    memory_[k] = line;
  }
  // False where the line could not be read back.
  bool Take(std::size_t k, std::string& line) {
    if (!at_[k].inFile) {
      if (k >= memory_.size()) return false;
      line = std::move(memory_[k]);
      return true;
    }
    line.resize(at_[k].size);
    return std::fseek(file_, static_cast<long>(at_[k].from), SEEK_SET) == 0 &&
           std::fread(line.data(), 1, line.size(), file_) == line.size();
  }

 private:
  struct Place {
    std::size_t from = 0;
    std::size_t size = 0;
    bool inFile = false;
  };
  std::FILE* file_;
  std::vector<Place> at_;
  std::vector<std::string> memory_;
  std::size_t end_ = 0;
};

// The jobs first, first + step, ... run a few cases at a time on a side-run worker, each record
// made a line by `line` and handed to `emit` in the jobs' order. Without a workbook's columns
// (which read over one project opened for them all) the projects of a span of the list run
// grouped by the climate their load takes, so that a list in any order loads each site's
// climate about once a span, as a list by site does; a project's figures are its file's alone.
void RunJobs(std::vector<ProjectWork>& jobs, std::size_t first, std::size_t step, const MemoryWorksheet* sheet,
             const TypeBuildingStart& types, const std::function<std::string(const json&)>& line,
             const std::function<void(const std::string&)>& emit) {
  OpenBase base;
  std::vector<std::size_t> span;
  HeldLines lines;
  // The cases run, whose storage the next cases are made in.
  std::vector<std::unique_ptr<SideCase>> spares;
  std::vector<ProjectWork*> work;
  std::vector<std::size_t> workAt;
  const auto runWork = [&] {
    std::vector<SideCase*> cases;
    for (ProjectWork* w : work)
      if (w->run) cases.push_back(w->run.get());
    RunSideCases(cases, 1);
    for (std::size_t k = 0; k < work.size(); ++k) {
      ProjectWork* w = work[k];
      lines.Put(workAt[k], line(RecordOf(*w)));
      w->openMessages.clear();
      if (w->run) spares.push_back(std::move(w->run));
    }
    work.clear();
    workAt.clear();
  };
  Project scratch;
  std::string held;
  std::vector<std::string> keys;
  std::vector<std::size_t> order;
  for (std::size_t from = first; from < jobs.size(); from += lines.Span() * step) {
    span.clear();
    for (std::size_t i = from; i < jobs.size() && span.size() < lines.Span(); i += step) span.push_back(i);
    lines.Reset(span.size());
    order.resize(span.size());
    for (std::size_t k = 0; k < span.size(); ++k) order[k] = k;
    if (sheet == nullptr && span.size() > 1) {
      keys.assign(span.size(), std::string());
      for (std::size_t k = 0; k < span.size(); ++k) {
        const ProjectWork& w = jobs[span[k]];
        if (w.error.empty() && !w.project.empty()) keys[k] = ClimateKeyOfProjectFile(w.project, scratch);
      }
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    }
    for (const std::size_t k : order) {
      Prepare(jobs[span[k]], sheet, base, types, spares);
      work.push_back(&jobs[span[k]]);
      workAt.push_back(k);
      if (work.size() == kCasesAtATime) runWork();
    }
    runWork();
    for (std::size_t k = 0; k < span.size(); ++k) {
      if (!lines.Take(k, held)) held = line(FailureRecord(jobs[span[k]], Text(kFileUnreadableText) + jobs[span[k]].project));
      emit(held);
    }
  }
  ReleaseSideCases(spares, 1);
}

HeadlessRunOptions ParseArguments(const std::vector<std::string>& args, HeadlessUsageError& error) {
  HeadlessRunOptions o;
  error = {};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a == "--csv") {
      o.csv = true;
      continue;
    }
    if (a == "--start-panel") {
      o.startPanel = true;
      continue;
    }
    if (NeedsValue(a)) {
      if (i + 1 >= args.size()) {
        error.what = a;
        return o;
      }
      const std::string& v = args[++i];
      if (a == "--list") {
        o.sources.push_back({v, true});
      } else if (a == "--data") {
        o.dataFolder = v;
      } else if (a == "--batch") {
        o.batchFile = v;
      } else if (a == "--lang") {
        if (v != "sv" && v != "en") {
          error.what = a + " " + v;
          return o;
        }
        o.english = v == "en";
      } else {
        unsigned jobs = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), jobs);
        if (ec != std::errc() || end != v.data() + v.size() || jobs < 1 || jobs > kMostJobs) {
          error.what = a + " " + v;
          return o;
        }
        o.jobs = jobs;
      }
      continue;
    }
    if (a.size() > 1 && a[0] == '-' && a != "-") {
      error.what = a;
      return o;
    }
    o.sources.push_back({a, false});
  }
  if (!o.help && o.sources.empty() && o.batchFile.empty()) error.what = "-";
  return o;
}

int Run(const std::vector<std::string>& args, const fs::path& defaultData, std::istream& in, std::ostream& out,
        std::ostream& err) {
  HeadlessUsageError usage;
  const HeadlessRunOptions o = ParseArguments(args, usage);
  const fs::path data = o.dataFolder.empty() ? defaultData : o.dataFolder;

  PrivateFolders folders;
  if (!folders.Made()) {
    err << "qn7-run: " << Text(kFileUnreadableText) << fs::temp_directory_path().string() << '\n';
    return 2;
  }
  folders.Use(data);
  if (!LoadLanguage(data, o.english)) {
    // Without a language file there are no texts to say it with but the path.
    err << "qn7-run: " << (data / "Language").string() << '\n';
    return 2;
  }
  if (!usage.what.empty()) {
    err << "qn7-run: " << (usage.what == "-" ? Text(kNoProjectText) : Text(kUsageErrorText) + " " + usage.what)
        << "\n\n";
    PrintHelp(err);
    return 2;
  }
  if (o.help) {
    PrintHelp(out);
    return 0;
  }

  StartProgram(data);
  const std::string builtIn[3] = {Text(4361), Text(4362), Text(4363)};
  // Without --start-panel no file is a type building: each opens as Öppna opens it.
  const TypeBuildingStart types = o.startPanel ? ReadStartFile(data.string(), "", builtIn) : TypeBuildingStart{};

  std::vector<std::pair<std::size_t, std::string>> unreadableLists;
  const std::vector<std::string> paths = ProjectPaths(o, in, unreadableLists);
  std::vector<ProjectWork> jobs;
  std::optional<Workbook> book;
  const MemoryWorksheet* sheet = nullptr;
  if (!o.batchFile.empty() && IsWorkbook(o.batchFile)) {
    // The projects given are the ones the columns are read over.
    std::vector<std::string> columns;
    sheet = ReadMultirunWorkbook(o.batchFile, book, jobs, columns);
    if (sheet != nullptr) {
      std::vector<std::string> bases = paths.empty() ? std::vector<std::string>{""} : paths;
      for (const std::string& base : bases)
        for (const std::string& column : columns) {
          ProjectWork& w = jobs.emplace_back();
          w.file = o.batchFile;
          w.caseName = column;
          w.project = base;
          w.column = column;
        }
    }
  } else {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      ProjectWork& w = jobs.emplace_back();
      w.file = w.project = paths[i];
      for (const auto& [at, list] : unreadableLists)
        if (at == i) w.error = Text(kFileUnreadableText) + list;
    }
    if (!o.batchFile.empty()) AddCoRunCells(o.batchFile, jobs);
  }
  if (o.csv) out << CsvHeader() << '\n';

  bool allRan = true;
  const auto lineOf = [&](const json& record) {
    if (!record["ok"].get<bool>()) allRan = false;
    return o.csv ? CsvRow(record) : Dumped(record);
  };
  const auto emit = [&](const std::string& l) { out << l << '\n'; };
  const unsigned processes = static_cast<unsigned>(std::min<std::size_t>(o.jobs, jobs.size()));
  if (processes <= 1) {
    RunJobs(jobs, 0, 1, sheet, types, lineOf, emit);
    return allRan ? 0 : 1;
  }
  // Each process reads and runs every processes-th job; the records are put back in order here,
  // each line behind a mark of whether its job ran. The processes are copies of this one as it
  // stands: the program is started once.
  out.flush();
  ChildProcesses children;
  const bool started = children.Start(processes, [&](unsigned k, const ChildProcesses::Write& write) {
    RunJobs(
        jobs, k, processes, sheet, types,
        [&](const json& record) { return (record["ok"].get<bool>() ? "1" : "0") + Dumped(record); }, write);
  });
  if (!started) {
    RunJobs(jobs, 0, 1, sheet, types, lineOf, emit);
    return allRan ? 0 : 1;
  }
  std::string line;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (children.NextLine(static_cast<unsigned>(i % processes), line) && !line.empty()) {
      if (line[0] != '1') allRan = false;
      // A CSV row may hold line breaks in its quoted fields, a JSON line none: the processes
      // hand over JSON.
      if (o.csv) {
        out << CsvRow(json::parse(std::string_view(line).substr(1))) << '\n';
      } else {
        out << std::string_view(line).substr(1) << '\n';
      }
    } else {
      // A process that ended before its record (killed, or out of memory) fails the job.
      emit(lineOf(FailureRecord(jobs[i], Text(kFileUnreadableText) + jobs[i].project)));
    }
  }
  out.flush();
  return allRan ? 0 : 1;
}

}  // namespace headless_run_detail

HeadlessRunOptions ParseHeadlessRunArguments(const std::vector<std::string>& args, HeadlessUsageError& error) {
  return headless_run_detail::ParseArguments(args, error);
}

int RunHeadless(const std::vector<std::string>& args, const fs::path& defaultData, std::istream& in, std::ostream& out,
                std::ostream& err) {
  return headless_run_detail::Run(args, defaultData, in, out, err);
}

}  // namespace qn7
