// The run without windows in the test process: its command line, and projects run one after the
// other and side by side. (tests/app/qn7_run_cli_test.py runs the program itself.)
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "app/program.h"
#include "calc/run_driver.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_regulation.h"
#include "results/window/result_window_rows.h"
#include "support/start_panel_project.h"
#include "economy/batch/multirun_input_sheet.h"
#include "model/input/bv_input.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/xlsx_workbook.h"
#include "runtime/file_io.h"
#include "storage/batch_list_file.h"
#include "storage/system_file_io.h"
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
      {"a.qn7", "--list", "-", "--csv", "--jobs", "12", "--lang", "en", "--data", "/d", "b.qn7", "--list", "l.txt"}, error);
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
  // The defaults: one job, Swedish.
  const HeadlessRunOptions d = ParseHeadlessRunArguments({"a.qn7"}, error);
  EXPECT_EQ(d.jobs, 1u);
  EXPECT_FALSE(d.english);
  EXPECT_FALSE(d.csv);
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

// The figures of the README's table (tests/fixtures/qn7_run/type_buildings.csv): file, specific
// energy, primary-energy number, its limit, verdict.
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
  ASSERT_EQ(table.size(), 3u);
  std::vector<std::string> args = {"--lang", "en", damaged.string()};
  for (const auto& row : table) args.push_back((fs::path(QN7_BUILD_DATA_DIR) / row[0]).string());
  std::vector<nlohmann::json> records;
  EXPECT_EQ(Run(args, records), 1);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0]["file"], damaged.string());
  EXPECT_FALSE(records[0]["ok"].get<bool>());
  EXPECT_NE(records[0]["error"].get<std::string>().find("The project file could not be read."), std::string::npos)
      << records[0]["error"];
  for (std::size_t i = 0; i < table.size(); ++i) {
    const nlohmann::json& r = records[i + 1];
    SCOPED_TRACE(table[i][0]);
    ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
    EXPECT_EQ(OneDecimal(r["specific_energy"].get<double>()), table[i][1]);
    EXPECT_EQ(OneDecimal(r["primary_energy_number"].get<double>()), table[i][2]);
    EXPECT_EQ(OneDecimal(r["primary_energy_limit"].get<double>()), table[i][3]);
    EXPECT_EQ(r["verdict"], table[i][4]);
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
// climate's latitude (57.672) as typed, not 0.8999999761581421 and 57.672000885009766. A number
// that is no Single's value is a double, written in full.
TEST_F(HeadlessRunProjects, TheNumbersReadBackAsTheProgramsFloats) {
  std::istringstream none;
  std::ostringstream csvOut, err;
  const std::string office = (fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string();
  ASSERT_EQ(RunHeadless({"--csv", office}, QN7_BUILD_DATA_DIR, none, csvOut, err), 0);
  const std::string csv = csvOut.str();
  ResetAllState();
  std::vector<nlohmann::json> records;
  ASSERT_EQ(Run({office}, records), 0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(output_.find("\"geographic_factor\":0.9,"), std::string::npos);
  EXPECT_NE(output_.find("\"latitude\":57.672}"), std::string::npos);
  EXPECT_EQ(records[0]["regulation"]["geographic_factor"].get<float>(), 0.9f);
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
      std::size_t digits = 0;
      for (char ch : number.substr(0, number.find_first_of("eE"))) digits += ch >= '0' && ch <= '9';
      // A Single's shortest text has at most 9 significant digits (a leading "0." adds one); a
      // longer text whose value a Single holds exactly is a Single widened as it stands.
      const bool widenedSingle = static_cast<double>(static_cast<float>(value)) == value;
      EXPECT_FALSE(widenedSingle && digits > 10) << number;
      singles += digits <= 10 ? 1 : 0;
    }
  }
  // The office's record and row hold some 300 figures with decimals, nearly all of them Singles.
  EXPECT_GT(singles, 200u);
}

// What the result window prints for a type building opened from the start panel: the regulation
// frame's primary-energy number, its limit and colour, and the energy table's regulation row.
struct PrintedFigures {
  std::string primaryEnergy, limit, specificEnergy;
  bool green = false;
};

PrintedFigures PrintedByResultWindow(const std::string& building) {
  test::StartedProgram program(building.c_str(), true);
  PrintedFigures printed;
  if (!program.loaded()) return printed;
  ScriptedMessageBoxes boxes;
  if (!test::OpenFromStartPanel(building)) return printed;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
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

TEST_F(HeadlessRunProjects, TheRecordsHoldWhatTheResultWindowPrints) {
  for (const auto& row : TypeBuildingTable()) {
    SCOPED_TRACE(row[0]);
    const PrintedFigures printed = PrintedByResultWindow(row[0]);
    ResetAllState();
    std::vector<nlohmann::json> records;
    ASSERT_EQ(Run({(fs::path(QN7_BUILD_DATA_DIR) / row[0]).string()}, records), 0);
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json& r = records[0];
    EXPECT_EQ(OneDecimal(r["primary_energy_number"].get<double>()), printed.primaryEnergy);
    EXPECT_EQ(OneDecimal(r["primary_energy_limit"].get<double>()), printed.limit);
    EXPECT_EQ(OneDecimal(r["specific_energy"].get<double>()), printed.specificEnergy);
    EXPECT_EQ(r["verdict"] == "pass", printed.green);
    ResetAllState();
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
      ASSERT_EQ(Run({"--jobs", jobs, "--list", "-"}, after, list), 0);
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

}  // namespace
}  // namespace qn7
