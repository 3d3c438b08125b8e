// Every figure the program shows in more than one place is one figure, on every project of the
// corpus: the result window's table against the year records it stands for, the results
// workbooks the program writes (read back by openpyxl, numbers as numbers) against the records
// and the supply's sums, and the regulation check's number against its frame, its sheet and the
// table's regulation row. Each figure is compared at the rounding it is shown with.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "calc/run_driver.h"
#include "calc/short_result_sheet.h"
#include "common/app_state.h"
#include "dialogs/regulation/primary_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "dialogs/results/energy_distribution_export.h"
#include "invariants/project_corpus.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "regulation/verdict_basis.h"
#include "results/export/excel_results_class.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_regulation.h"
#include "results/window/result_window_rows.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/caption_number.h"
#include "support/openpyxl_cells.h"
#include "support/scratch_folder.h"

namespace qn7::shown_figures {
namespace {

using test::CorpusProject;
using test::ProjectCorpus;

// A figure a workbook should hold: where (a cell, or a row found by its label in column A and a
// column), what it should be and the half step of the rounding it is shown or written with.
struct WantedCell {
  std::size_t book = 0;
  std::string sheet;
  std::string ref;         // "B5"; empty: found by label
  std::string label;       // the text of column A of its row
  char column = 'D';       // with a label
  double value = 0.0;
  double halfStep = 0.0;
  std::string what;
  // Set: the cell holds this text (a row's name), not a number.
  std::string text = {};
};

// The rows of a total add to it, as a reader of the book adds them: the cells of `plus` less
// those of `minus` (found by their labels in column A, figures in `column`) are the cell of
// `total`, within the rows' rounding.
struct WantedSum {
  std::size_t book = 0;
  std::string sheet;
  std::vector<std::string> plus, minus;
  std::string total;
  char column = 'D';
  double halfStep = 0.0;
  std::string what;
};

// The books one group of projects writes and the figures they should hold, compared after one
// reader has read them all.
struct Expectations {
  std::vector<std::filesystem::path> books;
  std::vector<std::string> bookOf;  // the project each book belongs to
  std::vector<WantedCell> cells;
  std::vector<WantedSum> sums;
  // The energy distribution's class rows: per book, per loss path column, the year record by day
  // and night.
  struct DistributionColumn {
    std::size_t book;
    int column;  // 1-based, the day's; the night's follows
    double day, night;
    std::string what;
  };
  std::vector<DistributionColumn> distribution;
};

double KWhPerM2(FysikalClass& r, int p) { return r.Ene(p) / 1000.0; }

// ---- The result window's table ----------------------------------------------------------------

struct TableRow {
  Integer row;
  ResultPart part;
  const char* name;
};
// The table's energy rows and the record each stands for (the row's own caption).
constexpr TableRow kTableRows[] = {
    {0, ResultPart::HeatRad, "radiators"},          {1, ResultPart::HeatBatt, "heating coil"},
    {2, ResultPart::HotWater, "hot water"},         {3, ResultPart::TotalHeat, "heat in all"},
    {4, ResultPart::HeatHX, "heat recovery"},       {5, ResultPart::CoolMachWaterEl, "chiller water circuit"},
    {6, ResultPart::CoolMachEl, "chiller air"},     {7, ResultPart::LightPart, "lighting"},
    {8, ResultPart::AuxPart, "appliances"},         {9, ResultPart::FanPart, "fans"},
    {10, ResultPart::ExtraEl, "extra electricity"}, {11, ResultPart::ElTotal, "electricity in all"},
    {12, ResultPart::CoolMachWater, "cooling water circuit"}, {13, ResultPart::CoolBatt, "cooling coil"},
    {14, ResultPart::CoolTotal, "cooling in all"},  {15, ResultPart::CoolHX, "cooling recovery"},
    {16, ResultPart::PrimEnergy_Radiator, "bought radiator heat"},
    {17, ResultPart::PrimEnergy_Ventilation, "bought ventilation heat"},
    {18, ResultPart::PrimEnergy_Hotwater, "bought hot-water heat"},
    {19, ResultPart::PrimEnergy_Total, "bought heat in all"},
    {20, ResultPart::PrimEnergy_SolarCollector, "solar-collector heat"},
    {36, ResultPart::PersonPart, "persons"},        {37, ResultPart::SolarPart, "sun through windows"},
    {38, ResultPart::CoolDistrict, "district cooling"}, {40, ResultPart::SolCellPart, "solar cells"}};

// Shown with one decimal in kWh/m²: each row's day, night and year are the record's, and the
// day and night shown add up to the year shown.
void ExpectTheTableShowsTheRecords(MapFormLayout& res) {
  constexpr std::array<const char*, 3> kLabels = {"Restot_E", "Resdag_E", "Resnatt_E"};
  constexpr double kHalf = 0.05;
  for (const TableRow& r : kTableRows) {
    std::array<double, 3> shown{};
    for (int p = 0; p < 3; ++p) {
      shown[static_cast<std::size_t>(p)] = test::CaptionNumber(res.Caption(ControlId(kLabels[static_cast<std::size_t>(p)], r.row)));
      const double record = KWhPerM2(YearResult().Part(r.part), p);
      EXPECT_NEAR(shown[static_cast<std::size_t>(p)], record, kHalf + 1e-6 * std::fabs(record))
          << "the result window's " << r.name << (p == 0 ? "" : p == 1 ? " by day" : " by night") << " (row " << r.row
          << ")";
    }
    EXPECT_NEAR(shown[1] + shown[2], shown[0], 2 * kHalf + 1e-6 * std::fabs(shown[0]))
        << "the result window's " << r.name << ": day and night against the year";
  }
  // The rows of a total add to it: the electricity uses (rows 5 to 10) less the cells' yield
  // (row 40, which stands among them as deducted) are the electricity total (row 11).
  for (int p = 0; p < 3; ++p) {
    const auto at = [&](Integer row) {
      return test::CaptionNumber(res.Caption(ControlId(kLabels[static_cast<std::size_t>(p)], row)));
    };
    double uses = 0.0;
    for (Integer row = 5; row <= 10; ++row) uses += at(row);
    EXPECT_NEAR(uses - at(40), at(11), 7 * kHalf + 1e-6 * std::fabs(uses))
        << "the result window's electricity rows less the cells against their total, part " << p;
  }
}

// The rows of the electricity total in the records: the uses less the cells' yield.
void ExpectTheElectricityRecordsAddUp() {
  ResultatClass& year = YearResult();
  for (int p = 0; p < 3; ++p) {
    double uses = 0.0;
    for (const ResultPart part : {ResultPart::CoolMachWaterEl, ResultPart::CoolMachEl, ResultPart::LightPart,
                                  ResultPart::AuxPart, ResultPart::FanPart, ResultPart::ExtraEl})
      uses += year.Part(part).Ene(p);
    const double total = year.ElTotal().Ene(p);
    EXPECT_NEAR(uses - year.SolCellPart().Ene(p), total, 1e-5 * std::fabs(uses) + 1e-3)
        << "the electricity uses less the cells against the total, part " << p;
  }
}

// ---- The regulation check ---------------------------------------------------------------------

// The check's number in the result window's frame (one decimal) and its sheet (two decimals);
// the installed electric power and the mean U-value in the frame and the sheet.
void ExpectTheRegulationFigureIsOneFigure(MapFormLayout& res) {
  BBR_Class& check = RegulationCheck();
  // Figures that are no basis for a verdict (a mean U no number holds, a climate not the
  // project's) show none: the frame's three say "-".
  if (NoVerdictReason(check)) {
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(res.Caption(ControlId("BBR_Simulated", i)), "-") << "no verdict, row " << i;
    return;
  }
  const double number = check.SpecifikEnergi_ÄrVärde;
  EXPECT_NEAR(test::CaptionNumber(res.Caption(ControlId("BBR_Simulated", 0))), number, 0.05 + 1e-6 * number)
      << "the regulation frame's number";
  if (check.Version < 29) return;  // the older versions' sheets are laid out otherwise
  MapFormLayout sheet{kPrimaryEnergySheetFormName};
  AddPrimaryEnergySheetControls(sheet);
  std::unique_ptr<RequirementSheetSource> source = PickRequirementSheetSource(0);
  FillPrimaryEnergySheet(sheet, *source);
  EXPECT_NEAR(test::CaptionNumber(sheet.Caption("SpecEnergi")), number, 0.005 + 1e-6 * number)
      << "the regulation sheet's primary-energy number";
  const double power = test::CaptionNumber(res.Caption(ControlId("BBR_Simulated", 1)));
  EXPECT_NEAR(test::CaptionNumber(sheet.Caption("ElVärmeEffekt_Ärvärde")), power, 0.05 + 0.005)
      << "the installed electric heating power, sheet against frame";
  const double meanU = test::CaptionNumber(res.Caption(ControlId("BBR_Simulated", 2)));
  EXPECT_NEAR(test::CaptionNumber(sheet.Caption("UM_Ärvärde")), meanU, 0.0005 + 0.005)
      << "the mean U-value, sheet against frame";
}

// ---- The workbooks ----------------------------------------------------------------------------

// kWh of the building of a record per m² (Wh/m²).
double BuildingKWh(FysikalClass& r) { return r.Ene(0) * Bv().Bv_Totalyta / 1000.0; }

bool IsCollector(const PrimärEnergiUnits& u) { return u.Heater_Nr == 10; }
bool IsSolarCells(const PrimärEnergiUnits& u) { return u.Heater_Nr == 14; }

// The short-results workbook: the heat need by use, the electricity rows and their totals from
// the year records (kWh of the building); the bought heating and hot-water energy of all units
// from the supply's own sums of every unit that buys energy; the collectors' heat from what they
// deliver.
void WantShortResults(Expectations& e, std::size_t book, bool english) {
  const std::string sheet = english ? "Sheet1" : "Blad1";
  ResultatClass& year = YearResult();
  const auto want = [&](const char* ref, double value, double half, const char* what) {
    e.cells.push_back({book, sheet, ref, {}, 'B', value, half + 2e-6 * std::fabs(value), what});
  };
  // Written as the Single the summary holds: no rounding but the Single's.
  constexpr double kHalf = 0.01;
  want("B5", BuildingKWh(year.HeatRad()), kHalf, "radiators' heat need");
  want("B6", BuildingKWh(year.HeatBatt()), kHalf, "ventilation's heat need");
  want("B7", BuildingKWh(year.HotWater()), kHalf, "hot water's heat need");
  want("B8", BuildingKWh(year.TotalHeat()), kHalf, "heat need in all");
  want("B26", BuildingKWh(year.CoolDistrict()), kHalf, "district cooling");
  want("B29", BuildingKWh(year.CoolMachWaterEl()), kHalf, "chillers, water circuit");
  want("B30", BuildingKWh(year.CoolMachEl()), kHalf, "chillers, air");
  want("B31", BuildingKWh(year.LightPart()) + BuildingKWh(year.AuxPart()), kHalf, "lighting and appliances");
  want("B32", BuildingKWh(year.FanPart()), kHalf, "fans");
  const double extra = BuildingKWh(year.ExtraEl());
  const double electricity = BuildingKWh(year.CoolMachWaterEl()) + BuildingKWh(year.CoolMachEl()) +
                             BuildingKWh(year.FanPart()) + BuildingKWh(year.LightPart()) +
                             BuildingKWh(year.AuxPart()) + extra;
  want("B35", electricity, kHalf, "electricity in all");
  // The electricity rows add up to their total; below the page the cells stand deducted and the
  // total net of them is the result window's total (the record, kWh of the building).
  e.sums.push_back({book, sheet, {}, {}, {}, 'B', 7 * (kHalf + 2e-6 * electricity), "the short results' electricity rows"});
  for (Integer r = 29; r <= 34; ++r) e.sums.back().plus.push_back("B" + std::to_string(r));
  e.sums.back().total = "B35";
  if (year.SolCellPart().Ene(0) != 0.0f) {
    want("B40", BuildingKWh(year.SolCellPart()), kHalf, "the solar cells deducted");
    want("B41", BuildingKWh(year.ElTotal()), kHalf + 1e-5 * electricity, "electricity net of the cells");
    e.cells.push_back({book, sheet, "A40", {}, 'A', 0.0, 0.0, "the cells' row", english ? "Solar cells (deducted)" : "Solceller (avgår)"});
    e.sums.push_back({book, sheet, {"B35"}, {"B40"}, "B41", 'B', 3 * (kHalf + 2e-6 * electricity),
                      "the short results' electricity less the cells"});
  }
  const Primärenergi& supply = *MyPrimEnergy();
  double heating = 0.0, hotWater = 0.0, solar = 0.0;
  // Every unit that delivers heat and buys for it has its row, in the supply's order, with its
  // name and what it bought (a collector's pump buys electricity; solar cells buy nothing).
  std::vector<Integer> listed;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    if (IsCollector(unit)) solar += supply.Energy(0, 0, 2, u);
    if (IsSolarCells(unit)) continue;
    const double fuelEnergy = HeatCatalogue().Fuels.Unit(unit.FuelNr).FuelsEnergy();
    const double bought = supply.Energy(0, 1, 3, u) + supply.Energy(0, 2, 3, u) + supply.Energy(0, 3, 3, u);
    if (supply.Energy(0, 1, 2, u) + supply.Energy(0, 2, 2, u) + supply.Energy(0, 3, 2, u) > 0.0 && bought > 0.0)
      listed.push_back(u);
    heating += fuelEnergy * (supply.Energy(0, 1, 3, u) + supply.Energy(0, 2, 3, u));
    hotWater += fuelEnergy * supply.Energy(0, 3, 3, u);
  }
  if (listed.size() <= 3)
    for (std::size_t i = 0; i < listed.size(); ++i) {
      const Integer u = listed[i];
      const PrimärEnergiUnits& unit = supply.Unit(u);
      const double fuelEnergy = HeatCatalogue().Fuels.Unit(unit.FuelNr).FuelsEnergy();
      // A unit named as a catalogue names its kind reads as the sheet's language names it.
      const std::string name = std::string(english ? "Unit " : "Enhet ") + std::to_string(u) + " " + test::UnitNameInLanguage(unit, english);
      const double h = fuelEnergy * (supply.Energy(0, 1, 3, u) + supply.Energy(0, 2, 3, u));
      const double w = fuelEnergy * supply.Energy(0, 3, 3, u);
      const std::string heatingRow = std::to_string(10 + i), waterRow = std::to_string(16 + i);
      e.cells.push_back({book, sheet, "A" + heatingRow, {}, 'A', 0.0, 0.0, "unit " + std::to_string(u) + "'s name", name});
      e.cells.push_back({book, sheet, "A" + waterRow, {}, 'A', 0.0, 0.0, "unit " + std::to_string(u) + "'s name", name});
      want(("B" + heatingRow).c_str(), h, kHalf + 1e-5 * h, "a unit's bought energy for heating and ventilation");
      want(("B" + waterRow).c_str(), w, kHalf + 1e-5 * w, "a unit's bought energy for hot water");
      // Its cost, thousands of kr: what it bought at its price (a collector's pump 64.72 kWh at
      // 1.90 kr is 122.97 kr, 0.123 kkr).
      const double price = unit.Price.Value(0);
      const double hc = price * (supply.Energy(0, 1, 3, u) + supply.Energy(0, 2, 3, u)) / 1000.0;
      const double wc = price * supply.Energy(0, 3, 3, u) / 1000.0;
      want(("C" + heatingRow).c_str(), hc, 1e-4 + 1e-5 * hc, "a unit's cost for heating and ventilation");
      want(("C" + waterRow).c_str(), wc, 1e-4 + 1e-5 * wc, "a unit's cost for hot water");
    }
  want("B13", heating, kHalf + 1e-5 * heating, "all units' bought energy for heating and ventilation");
  want("B19", hotWater, kHalf + 1e-5 * hotWater, "all units' bought energy for hot water");
  want("B24", solar, kHalf + 1e-5 * solar, "the collectors' heat");
}

// The results workbook of a run: its energy rows (two decimals, kWh/m²) are the result window's
// records; its regulation rows the check's figures, and their specific energy the result window's
// regulation row (`tableSpecificEnergy`, shown with one decimal).
void WantRunWorkbook(Expectations& e, std::size_t book, bool english, double tableSpecificEnergy) {
  ResultatClass& year = YearResult();
  const int l = english ? 1 : 0;
  struct Row {
    std::array<const char*, 2> label;  // Swedish, English
    ResultPart part;
  };
  const Row rows[] = {{{"Radiatorvärme", "Radiator heat"}, ResultPart::HeatRad},
                      {{"Ventilationsvärme", "Ventilation heat"}, ResultPart::HeatBatt},
                      {{"Varmvattenvärme", "Hot-water heat"}, ResultPart::HotWater},
                      {{"Värme Totalt", "Total heat"}, ResultPart::TotalHeat},
                      {{"Belysningsel", "Lighting electricity"}, ResultPart::LightPart},
                      {{"FläktEl", "Fan electricity"}, ResultPart::FanPart},
                      {{"Solcellsel (avgår)", "Solar-cell electricity (deducted)"}, ResultPart::SolCellPart},
                      {{"Total El", "Total electricity"}, ResultPart::ElTotal},
                      {{"Total Kyla", "Total cooling"}, ResultPart::CoolTotal},
                      {{"Solfångarvärme", "Solar-collector heat"}, ResultPart::PrimEnergy_SolarCollector}};
  for (const Row& r : rows)
    for (int p = 0; p < 3; ++p) {
      const double value = KWhPerM2(year.Part(r.part), p);
      e.cells.push_back({book, "Energi", {}, r.label[static_cast<std::size_t>(l)], static_cast<char>(p == 0 ? 'D' : p == 1 ? 'B' : 'C'),
                         value, 0.005 + 1e-6 * std::fabs(value),
                         std::string("the run workbook's ") + r.label[0] + (p == 0 ? "" : p == 1 ? " by day" : " by night")});
    }
  // The electricity rows less the cells' deducted row are the total, read as a reader reads them.
  const std::array<std::array<const char*, 2>, 6> uses = {{{"El kylmaskin vattenkrets", "Electricity, chiller water circuit"},
                                                           {"El kylmaskin batteri", "Electricity, chiller coil"},
                                                           {"Belysningsel", "Lighting electricity"},
                                                           {"MaskinEl", "Appliance electricity"},
                                                           {"FläktEl", "Fan electricity"},
                                                           {"Extra El", "Extra electricity"}}};
  for (const char column : {'B', 'C', 'D'}) {
    WantedSum sum{book, "Energi", {}, {english ? "Solar-cell electricity (deducted)" : "Solcellsel (avgår)"},
                  english ? "Total electricity" : "Total El", column, 8 * 0.005 + 1e-6 * KWhPerM2(year.ElTotal(), 0),
                  std::string("the run workbook's electricity rows less the cells, column ") + column};
    for (const auto& u : uses) sum.plus.push_back(u[static_cast<std::size_t>(l)]);
    e.sums.push_back(sum);
  }
  BBR_Class& check = RegulationCheck();
  const auto want = [&](std::array<const char*, 2> label, double value, double half, const char* what) {
    e.cells.push_back({book, "Spec", {}, label[static_cast<std::size_t>(l)], 'D', value, half + 1e-6 * std::fabs(value), what});
  };
  want({"Radiatorvärme", "Radiator heat"}, check.Värme_Radiator_ÄrVärde, 0.005, "the regulation rows' bought radiator heat");
  want({"Ventilationsvärme", "Ventilation heat"}, check.Värme_Ventilation_ÄrVärde, 0.005,
       "the regulation rows' bought ventilation heat");
  want({"Varmvattenvärme", "Hot-water heat"}, check.Värme_Varmvatten_ÄrVärde, 0.005, "the regulation rows' bought hot-water heat");
  want({"Solfångare", "Solar collectors"}, check.Solfångare_ÄrVärde, 0.005, "the regulation rows' collector heat");
  want({"Solceller", "Solar cells"}, check.Solceller_Tot_ÄrVärde, 0.005, "the regulation rows' solar electricity");
  want({"Fläktar", "Fans"}, KWhPerM2(year.FanPart(), 0), 0.005, "the regulation rows' fans");
  // Written with two decimals, shown in the window with one.
  want({"Specifik energianv.", "Specific energy use"}, tableSpecificEnergy, 0.05 + 0.005,
       "the regulation rows' specific energy against the result window's regulation row");
}

void WriteRunWorkbook(const std::filesystem::path& file) {
  Workbook book;
  for (const auto& [title, group] : {std::pair<const char*, int>{"Energi", 0}, {"Spec", 4}}) {
    MemoryWorksheet& sheet = book.AddSheet(title);
    ExcelResults_Class e;
    for (int g = 0; g < ExcelResults_Class::kGroups; ++g) e.SetGroup(0, g, g == group ? 1 : 0);
    e.SetWorksheet(&sheet);
    e.Export("FILENAME", "SIMULATION ID", 1, 1);
  }
  SaveWorkbookAsXlsx(book, file);
}

// The energy distribution's loss paths: the day column of each (the night's follows) and its
// year record.
struct LossPath {
  int column;
  const char* name;
  FysikalClass& (*record)(ResultatClass&);
};
const LossPath kLossPaths[] = {
    {10, "walls", [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 6); }},
    {20, "windows", [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 11); }},
    {32, "ground slab", [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 1); }},
    {38, "roof", [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 24); }},
    {40, "transmission", [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 0); }},
    {42, "leakage", [](ResultatClass& r) -> FysikalClass& { return r.OfriVent(1); }},
    {44, "ventilation", [](ResultatClass& r) -> FysikalClass& { return r.Vent(1); }},
};

std::string ColumnName(int column) {
  std::string name;
  for (int c = column; c > 0; c = (c - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
  return name;
}

// The figures of the records a second run of the same project must leave as they were.
std::vector<double> RecordFigures() {
  ResultatClass& y = YearResult();
  std::vector<double> out;
  for (const TableRow& r : kTableRows)
    for (int p = 0; p < 3; ++p) out.push_back(y.Part(r.part).Ene(p));
  return out;
}

// The result window's controls showing the latest run's energies in kWh/m² with one decimal.
void ShowEnergiesOfTheLatestRun(MapFormLayout& res) {
  popt().ResDecimals = 1;
  popt().StaplesPropESort = 1;  // kWh/m2
  popt().UseEnergyCost = 0;
  popt().Precentation_Mode_G = 1;  // energies
  res::AddResultWindowControls(res);
  for (const char* label : {"Lockp", "Description"})
    if (!res.HasControl(label)) res.Add(label, "Label");
  // The latest run, not a stored bar chosen in the list.
  res.SetVisible("SERIE", false);
}

// ---- The groups -------------------------------------------------------------------------------

// The corpus in groups for CTest's shards: every fourth project in a group (a spread of kinds in
// each), the books of a group read by one reader.
constexpr std::size_t kGroups = 4;

class ShownFigures : public ::testing::TestWithParam<std::size_t> {
 protected:
  void TearDown() override { ResetAllState(); }
};

TEST_P(ShownFigures, AreOneFigureOnEveryProject) {
  test::ScratchFolder folder;
  Expectations e;
  const auto& corpus = ProjectCorpus();
  for (std::size_t i = GetParam(); i < corpus.size(); i += kGroups) {
    const CorpusProject& project = corpus[i];
    SCOPED_TRACE(project.name);
    test::StartCorpusProgram();
    // Every other group in English under a point, the others in Swedish under a comma: a file's
    // numbers are numbers whatever the user's language and locale.
    const bool english = GetParam() % 2 == 1;
    ScopedLocaleSigns signs{english ? defaultLocaleSigns() : swedishLocaleSigns()};
    ScriptedMessageBoxes boxes;
    if (!project.make()) {
      ADD_FAILURE() << project.name << " could not be made";
      continue;
    }
    if (english) popt().Language().LanguageName = "english";
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    if (runTables().Ps_RunErrorMet) {
      ADD_FAILURE() << project.name << " did not run: " << testing::PrintToString(boxes.Prompts());
      continue;
    }
    MapFormLayout res{"Res"};
    ShowEnergiesOfTheLatestRun(res);
    res::BBR_Calc(res);
    Dataval_Click(res, 0);
    {
      SCOPED_TRACE("the result window's table");
      ExpectTheTableShowsTheRecords(res);
    }
    {
      SCOPED_TRACE("the regulation check");
      ExpectTheRegulationFigureIsOneFigure(res);
    }
    {
      SCOPED_TRACE("the records' electricity");
      ExpectTheElectricityRecordsAddUp();
    }

    const std::filesystem::path own = folder.path() / std::to_string(i);
    std::filesystem::create_directories(own);
    settingsStartupState().Ps_TempFolder = own.string() + "/";
    popt().Adress().Project().Dir = own.string();
    RecordingShell shell;
    const ScopedShellService shellScope(shell);
    const auto addBook = [&](const std::filesystem::path& file) {
      e.books.push_back(file);
      e.bookOf.push_back(project.name);
      return e.books.size() - 1;
    };

    ExportShortResultsToExcel(kShortSummaryUnitText);
    if (appState().Ps_ExcelApplication.empty()) {
      ADD_FAILURE() << "no short-results workbook: " << testing::PrintToString(boxes.Prompts());
    } else {
      WantShortResults(e, addBook(appState().Ps_ExcelApplication), english);
    }
    appState().Ps_ExcelApplication.clear();
    WriteRunWorkbook(own / "run.xlsx");
    WantRunWorkbook(e, addBook(own / "run.xlsx"), english, test::CaptionNumber(res.Caption(ControlId("Restot_E", kRegulationRow))));

    // The export runs the project again with its class rows going to the sheet: that run gives
    // the figures a plain second run gives. (A first run after a project is made with two user
    // days by hand differs from every later one; ASecondRunGivesTheFirstRunsFigures shows it.)
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    const std::vector<double> before = RecordFigures();
    const std::filesystem::path distribution = ExportEnergyDistributionSheet();
    if (distribution.empty()) {
      ADD_FAILURE() << "no energy-distribution workbook: " << testing::PrintToString(boxes.Prompts());
      continue;
    }
    const std::size_t book = addBook(distribution);
    for (const LossPath& p : kLossPaths)
      e.distribution.push_back({book, p.column, p.record(YearResult()).Ene(1), p.record(YearResult()).Ene(2), p.name});
    const std::vector<double> after = RecordFigures();
    for (std::size_t k = 0; k < before.size(); ++k)
      EXPECT_NEAR(after[k], before[k], 1e-4 * std::fabs(before[k]) + 1e-3)
          << "the energy distribution's run against a plain run: " << kTableRows[k / 3].name << ", part " << k % 3;
  }

  const std::vector<test::OpenpyxlBook> read = test::ReadAllWithOpenpyxl(e.books);
  for (std::size_t b = 0; b < read.size(); ++b)
    EXPECT_TRUE(read[b].read) << e.bookOf[b] << ": " << read[b].why;
  for (const WantedCell& w : e.cells) {
    const test::OpenpyxlBook& book = read[w.book];
    if (!book.read) continue;
    std::string ref = w.ref;
    if (ref.empty()) {
      for (const auto& [at, cell] : book.cells)
        if (at.rfind(w.sheet + "!A", 0) == 0 && !cell.number && cell.text == w.label)
          ref = std::string(1, w.column) + at.substr(w.sheet.size() + 2);
    }
    const test::OpenpyxlCell* cell = ref.empty() ? nullptr : book.At(w.sheet, ref);
    if (cell == nullptr) {
      ADD_FAILURE() << e.bookOf[w.book] << ": " << w.what << " is missing (" << w.sheet << "!" << (ref.empty() ? w.label : ref)
                    << "), wanted " << (w.text.empty() ? std::to_string(w.value) : w.text);
      continue;
    }
    if (!w.text.empty()) {
      EXPECT_FALSE(cell->number) << e.bookOf[w.book] << ": " << w.what << " (" << ref << ")";
      EXPECT_EQ(cell->text, w.text) << e.bookOf[w.book] << ": " << w.what << " (" << w.sheet << "!" << ref << ")";
      continue;
    }
    EXPECT_TRUE(cell->number) << e.bookOf[w.book] << ": " << w.what << " (" << ref << ") is the text \"" << cell->text << "\"";
    EXPECT_NEAR(cell->value, w.value, w.halfStep) << e.bookOf[w.book] << ": " << w.what << " (" << w.sheet << "!" << ref << ")";
  }
  for (const WantedSum& w : e.sums) {
    const test::OpenpyxlBook& book = read[w.book];
    if (!book.read) continue;
    // A reference as it stands ("B35") or the row of a label in column A.
    const auto valueOf = [&](const std::string& where, bool& found) {
      std::string ref = where;
      if (!(where.size() >= 2 && std::isupper(static_cast<unsigned char>(where[0])) &&
            std::isdigit(static_cast<unsigned char>(where[1])))) {
        ref.clear();
        for (const auto& [at, cell] : book.cells)
          if (at.rfind(w.sheet + "!A", 0) == 0 && !cell.number && cell.text == where)
            ref = std::string(1, w.column) + at.substr(w.sheet.size() + 2);
      }
      const test::OpenpyxlCell* cell = ref.empty() ? nullptr : book.At(w.sheet, ref);
      found = cell != nullptr && cell->number;
      return found ? cell->value : 0.0;
    };
    bool found = true, all = true;
    double rows = 0.0;
    for (const std::string& p : w.plus) rows += valueOf(p, found), all = all && found;
    for (const std::string& m : w.minus) rows -= valueOf(m, found), all = all && found;
    const double total = valueOf(w.total, found);
    all = all && found;
    if (!all) {
      ADD_FAILURE() << e.bookOf[w.book] << ": " << w.what << ": a row or the total is missing";
      continue;
    }
    EXPECT_NEAR(rows, total, w.halfStep) << e.bookOf[w.book] << ": " << w.what;
  }
  for (const Expectations::DistributionColumn& d : e.distribution) {
    const test::OpenpyxlBook& book = read[d.book];
    if (!book.read) continue;
    std::array<double, 2> sums{};
    std::array<double, 2> hours{};
    // The columns' names once: the book holds a cell for each of the year's days and columns.
    const std::array<std::string, 2> pathColumns = {ColumnName(d.column), ColumnName(d.column + 1)};
    const std::array<std::string, 2> hourColumns = {ColumnName(48), ColumnName(49)};
    for (const auto& [at, cell] : book.cells) {
      if (!cell.number) continue;
      const std::size_t bang = at.find('!');
      std::size_t digit = bang + 1;
      while (digit < at.size() && std::isalpha(static_cast<unsigned char>(at[digit]))) ++digit;
      const std::string column = at.substr(bang + 1, digit - bang - 1);
      if (std::stoi(at.substr(digit)) < 4) continue;
      for (int k = 0; k < 2; ++k) {
        if (column == pathColumns[static_cast<std::size_t>(k)]) sums[static_cast<std::size_t>(k)] += cell.value;
        if (column == hourColumns[static_cast<std::size_t>(k)]) hours[static_cast<std::size_t>(k)] += cell.value;
      }
    }
    EXPECT_NEAR(sums[0], d.day, 1e-3 * std::fabs(d.day) + 0.5) << e.bookOf[d.book] << ": the energy distribution's " << d.what << " by day";
    EXPECT_NEAR(sums[1], d.night, 1e-3 * std::fabs(d.night) + 0.5) << e.bookOf[d.book] << ": the energy distribution's " << d.what << " by night";
    if (d.column == kLossPaths[0].column) {
      // 10 hours by day and 14 by night, 365 days.
      EXPECT_NEAR(hours[0], 3650.0, 0.5) << e.bookOf[d.book] << ": the energy distribution's hours by day";
      EXPECT_NEAR(hours[1], 5110.0, 0.5) << e.bookOf[d.book] << ": the energy distribution's hours by night";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CorpusGroups, ShownFigures, ::testing::Range<std::size_t>(0, kGroups));

// The result window's electricity group lists the cells' yield as deducted, among the uses above
// their total, whenever the project has cells: a Luleå office's lighting 23 + appliances 16 +
// fans 8 + chillers 4 + extra 1 = 52 stood above a total of 48 kWh/m² with no row for the cells'
// 3.65, which the window never showed. A project without cells run after one with them shows no
// such row (the window's figures are the project's alone), in Swedish and in English.
TEST(ElectricityRowsOfTheResultWindow, ShowTheCellsDeductedWhereverTheProjectHasThem) {
  struct Case {
    const char* project;
    bool cells;
  } cases[] = {{"OfficeSolarCellsAtLulea", true}, {"OfficeDistrictHeating", false}, {"OfficeSolarCells", true},
               {"SchoolDistrictHeating", false}};
  for (const char* language : {"svenska", "english"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.project) + ", " + language);
      test::StartCorpusProgram();
      ScriptedMessageBoxes boxes;
      const test::CorpusProject* project = nullptr;
      for (const CorpusProject& p : ProjectCorpus())
        if (p.name == c.project) project = &p;
      ASSERT_NE(project, nullptr);
      ASSERT_TRUE(project->make());
      popt().Language().LanguageName = language;
      const std::string deducted =
          std::string(language) == "english" ? "Solar cells (deducted)" : "Solceller (avgår)";
      popt().Language().SetStrings(9897, deducted);
      D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
      ASSERT_FALSE(runTables().Ps_RunErrorMet) << testing::PrintToString(boxes.Prompts());
      ASSERT_EQ(YearResult().SolCellPart().Ene(0) > 0.0f, c.cells);
      MapFormLayout res{"Res"};
      ShowEnergiesOfTheLatestRun(res);
      SetDataTo_Screen_Click(res);
      Dataval_Click(res, 0);
      EXPECT_EQ(res.Visible(ControlId("Restot_E", 40)), c.cells);
      if (!c.cells) continue;
      EXPECT_EQ(res.Caption(ControlId("Desc_E", 40)), deducted);
      // The year: the uses above less the deducted cells are the total, each shown to 0.1.
      double uses = 0.0;
      for (Integer row = 5; row <= 10; ++row) uses += test::CaptionNumber(res.Caption(ControlId("Restot_E", row)));
      const double cells = test::CaptionNumber(res.Caption(ControlId("Restot_E", 40)));
      EXPECT_NEAR(cells, KWhPerM2(YearResult().SolCellPart(), 0), 0.05 + 1e-6);
      EXPECT_GT(cells, 0.5) << "kWh/m2";
      EXPECT_NEAR(uses - cells, test::CaptionNumber(res.Caption(ControlId("Restot_E", 11))), 7 * 0.05);
      ResetAllState();
    }
}

}  // namespace
}  // namespace qn7::shown_figures
