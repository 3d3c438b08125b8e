// The variable list's file QN7_VAR.TXT and its window grid: the number form under both decimal
// signs, the class range, the grid's edges, and the file after a real run read back.
#include "export/variable_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/program_context.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

std::vector<std::string> VariableListLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::vector<std::string> VariableListFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) fields.push_back(line.substr(at, tab - at));
  fields.push_back(line.substr(at));
  return fields;
}

// The window's scroll bars and its seven columns of five labels, the bar of columns at the first.
MapFormAccess ExportWindow() {
  MapFormAccess form("Export");
  form.Add("VS", "VScrollBar");
  form.Add("HS", "HScrollBar");
  for (const char* name : {"l1", "l2", "L3", "L4", "L5", "L6", "L7"})
    for (int i = 0; i <= 4; ++i) form.Add(name, "Label", i);
  form.SetValue("HS", 1);
  return form;
}

class VariableList : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().SetStrings(810, "Utetemp °C");
    popt().Language().SetStrings(811, "Utetemp \\ Variabel");
    popt().Language().SetStrings(9682, "Utetemperatur, dag");
    popt().Language().SetStrings(9688, "Utetemperatur, natt");
  }
};

TEST_F(VariableList, TheClassLineOfTheWorkedExampleUnderBothDecimalSigns) {
  RunTables& rt = runTables();
  rt.ClassCurveTable.at(-21, 1) = 2.5f;
  rt.ClassCurveTable.at(-21, 2) = -0.75f;
  rt.ClassCurveTable.at(-21, 7) = 1234567.8f;  // seven significant digits: 1234568
  rt.ClassCurveCaptions.at(1) = "Utetemp dag";
  rt.ClassCurveCaptions.at(16) = "Tilluft";
  struct Case {
    const char* decimal;
    const char* begins;   // the class's temperature, then columns 1 and 2
    const char* seventh;  // column 7
  };
  const Case cases[] = {{".", "-10.5 \t 2.5 \t-.75 \t", " 1234568 "}, {",", "-10,5 \t 2,5 \t-,75 \t", " 1234568 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimal);
    LocaleSigns signs;
    signs.decimal = c.decimal;
    ScopedLocaleSigns scope(signs);
    const std::vector<std::string> lines = VariableListLines(VariableListText(rt, -21, -19));
    ASSERT_EQ(lines.size(), 4u);  // the heading and the classes in use -21, -20, -19
    // Columns 1, 2, 7 (written) and 16 (named); the 36 that nothing fills are left out.
    const std::vector<std::string> head = VariableListFields(lines[0]);
    EXPECT_EQ(head, (std::vector<std::string>{"Utetemp °C", "Utetemp dag", "", "", "Tilluft", ""}));
    EXPECT_EQ(lines[1].rfind(c.begins, 0), 0u) << lines[1];
    const std::vector<std::string> fields = VariableListFields(lines[1]);
    ASSERT_EQ(fields.size(), 6u);  // the class, four columns, the empty field after the closing TAB
    EXPECT_EQ(fields[3], c.seventh);
    EXPECT_EQ(fields[4], " 0 ");
    EXPECT_EQ(fields[5], "");
    EXPECT_EQ(lines[3].rfind(std::string("-9") + c.decimal + "5 \t", 0), 0u) << lines[3];
  }
}

// Only the classes in use: a class beside them holds nothing the run wrote, and its line of
// zeros read as data.
TEST_F(VariableList, TheFileSpansTheClassesInUseWithinTheTable) {
  struct Case {
    int low, high;
    std::size_t lines;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {-40, 40, 81, "-20 ", " 20 "},      // 40 - (-40) + 1
      {-100, 100, 201, "-50 ", " 50 "},   // the whole table -100..100
      {0, 0, 1, " 0 ", " 0 "},            // the empty table before any run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.low);
    const std::vector<std::string> lines = VariableListLines(VariableListText(runTables(), c.low, c.high));
    ASSERT_EQ(lines.size(), c.lines + 1);
    EXPECT_EQ(VariableListFields(lines[1])[0], c.first);
    EXPECT_EQ(VariableListFields(lines.back())[0], c.last);
  }
}

TEST_F(VariableList, TheGridShowsSixColumnsByFourClassesFromTheBars) {
  RunTables& rt = runTables();
  rt.ClassCurveCaptions.at(35) = "k35";
  rt.ClassCurveCaptions.at(40) = "k40";
  rt.ClassCurveTable.at(49, 40) = -0.25f;
  rt.ClassCurveTable.at(-41, 3) = 12.0f;
  rt.ClassCurveCaptions.at(3) = "Timmar dag";
  balanceTables().Kv_LowestUsedClass.at(0) = -41;
  MapFormAccess form = ExportWindow();
  Export_Form_Load(form);
  EXPECT_EQ(form.Value("VS"), -41);
  Export_Grid(form);
  EXPECT_EQ(form.Caption(ControlId("l1", 0)), "Utetemp \\ Variabel");
  EXPECT_EQ(form.Caption(ControlId("L4", 0)), "Timmar dag");
  EXPECT_EQ(form.Caption(ControlId("l1", 1)), "-20.5");
  EXPECT_EQ(form.Caption(ControlId("L4", 1)), " 12");
  // The right and lower edges: columns 35..40, and class 49 (24.5 °C) in the last row.
  form.SetValue("HS", 35);
  form.SetValue("VS", 46);
  Export_Grid(form);
  EXPECT_EQ(form.Caption(ControlId("l2", 0)), "k35");
  EXPECT_EQ(form.Caption(ControlId("L7", 0)), "k40");
  EXPECT_EQ(form.Caption(ControlId("l1", 4)), " 24.5");
  EXPECT_EQ(form.Caption(ControlId("L7", 4)), "-.25");
  {
    LocaleSigns comma;
    comma.decimal = ",";
    ScopedLocaleSigns scope(comma);
    Export_Grid(form);
    EXPECT_EQ(form.Caption(ControlId("l1", 4)), " 24,5");
    EXPECT_EQ(form.Caption(ControlId("L7", 4)), "-,25");
  }
  // Classes in use beyond -50..46 widen the bar's range to them, four rows within -100..100.
  struct Range {
    int low, high;    // classes in use
    int min, max;     // the bar's range
    const char* last;  // the last row's temperature with the bar at its end: (max + 3) / 2
  };
  const Range ranges[] = {
      {-41, 41, -50, 46, " 24.5"}, {-60, 30, -60, 46, " 24.5"}, {-20, 70, -50, 67, " 35"}, {-120, 120, -100, 97, " 50"}};
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.low);
    balanceTables().Kv_LowestUsedClass.at(0) = r.low;
    balanceTables().Kv_HighestUsedClass.at(0) = r.high;
    Export_Form_Load(form);
    EXPECT_EQ(form.Min("VS"), r.min);
    EXPECT_EQ(form.Max("VS"), r.max);
    EXPECT_EQ(form.Value("VS"), std::max(r.low, r.min));
    form.SetValue("VS", r.max);
    Export_Grid(form);
    EXPECT_EQ(form.Caption(ControlId("l1", 4)), r.last);
  }
}

// The names of a shipped language file, which the columns' headings are.
void UseTheShippedLanguage(std::string language) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  ASSERT_EQ(popt().Language().SetLanguage(language), 2);
}
void UseTheShippedSwedish() { UseTheShippedLanguage("svenska.cod"); }

// A column of the file is a figure of the run: the day parts' temperatures of each class, and
// day-part hours that over all classes add up to the year's 8760.
TEST(VariableListAfterARun, TheFileReadBackHoldsTheRunsClassFigures) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ASSERT_NO_FATAL_FAILURE(UseTheShippedSwedish());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  test::ScratchFolder folder;
  const std::filesystem::path file = WriteVariableListFile(folder / "QN7_VAR.TXT");
  ASSERT_EQ(file, folder / "QN7_VAR.TXT");
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::vector<std::string> lines = VariableListLines(bytes.str());
  const int low = balanceTables().Kv_LowestUsedClass.at(0);
  const int high = balanceTables().Kv_HighestUsedClass.at(0);
  ASSERT_LT(low, high);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(high - low + 1 + 1));
  const std::vector<std::string> head = VariableListFields(lines[0]);
  // The columns the office's run writes, in their order, each under its own name, and no other:
  // the day part's and the night part's outdoor temperatures (texts 9682, 9688), hours (1309,
  // 1310) and free gains (1177, 1178) of every class; the class system's temperatures (456, 451,
  // 457, 458); the course of the store over a day (9836, 1332, 9837, 1333, 1334), which the
  // classes take when the building stores heat (its storage neither below 1 nor so large that the
  // day's mean stands for both parts), as the office does; the supply air's temperature and its
  // day and night flows (1318, 1319, 1320). 18 columns between the corner's heading and the empty field after the
  // closing TAB: 20 fields.
  const Integer columns[] = {9682, 9688, 1309, 1310, 1177, 1178, 456, 451, 457,
                             458,  9836, 1332, 9837, 1333, 1334, 1318, 1319, 1320};
  ASSERT_EQ(head.size(), std::size(columns) + 2);
  for (std::size_t k = 0; k < std::size(columns); ++k) {
    EXPECT_EQ(head[k + 1], popt().Language().Strings(columns[k])) << k + 1;
    EXPECT_FALSE(head[k + 1].empty()) << k + 1;
    EXPECT_EQ(std::count(head.begin(), head.end(), head[k + 1]), 1) << head[k + 1];
  }
  EXPECT_EQ(head.back(), "");
  double hours = 0.0;
  int checked = 0;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::vector<std::string> f = VariableListFields(lines[n]);
    ASSERT_EQ(f.size(), head.size());
    const int v = low + static_cast<int>(n) - 1;
    EXPECT_DOUBLE_EQ(std::stod(f[0]), v / 2.0);
    const double dayHours = std::stod(f[3]);
    const double nightHours = std::stod(f[4]);
    hours += dayHours + nightHours;
    // Columns 1 and 2 are the day parts' outdoor temperatures of a class in use, to seven digits;
    // the run writes no class outside those.
    const RunTables& rt = runTables();
    if (v < low || v > high) continue;
    EXPECT_NEAR(std::stod(f[1]), rt.Kv_DayPartTemp.at(1, v), 1e-5 * (1.0 + std::abs(rt.Kv_DayPartTemp.at(1, v)))) << v;
    EXPECT_NEAR(std::stod(f[2]), rt.Kv_DayPartTemp.at(2, v), 1e-5 * (1.0 + std::abs(rt.Kv_DayPartTemp.at(2, v)))) << v;
    if (dayHours + nightHours > 0) ++checked;
  }
  EXPECT_GT(checked, 20);
  // One user day covers the whole year of this building; each line rounds two counts.
  EXPECT_NEAR(hours, 8760.0, static_cast<double>(lines.size() - 1));
}

// "Till fil" asks where the file goes starting where the user's exports go, not in the hidden
// application-data folder a new user's project folder lies in; the file is UTF-8, so a degree
// sign in a column's name reads as one in any editor.
TEST(VariableListAfterARun, TheSaveDialogStartsWhereTheExportsGoAndTheFileIsUtf8) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  popt().Language().SetStrings(9682, "Utetemperatur dag, °C");
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  test::ScratchFolder folder;
  const std::filesystem::path exports = ExportsFolder();
  ScriptedDialogs dialogs;
  const ScopedCommonDialogs scoped(dialogs);
  dialogs.QueueSave(folder / "lista.txt");
  const std::filesystem::path written = SaveVariableListFile();
  ASSERT_EQ(written, folder / "lista.txt");
  ASSERT_EQ(dialogs.Records().size(), 1u);
  const std::filesystem::path start = dialogs.Records()[0].file.initialFolder;
  EXPECT_EQ(start, exports);
  EXPECT_FALSE(PathLiesWithin(start, AppDataFolder())) << start;
  const std::string bytes = test::ReadFile(written);
  // "°" is UTF-8's C2 B0.
  EXPECT_NE(bytes.find("\tUtetemperatur dag, \xC2\xB0" "C\t"), std::string::npos);
}

// With weekdays and holidays apart the file shows the holidays, the user day calculated last: the
// weekdays' CAV system records its warm-day search in columns 16..20, the holidays without a
// system record nothing there, so the weekdays' figures must be gone; the supply-air flows the
// balance records (31, 32) are the holidays' too, though the run clears those columns only once.
TEST(VariableListAfterARun, NoColumnOfTheWeekdaysStandsInTheHolidaysFile) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ASSERT_NO_FATAL_FAILURE(UseTheShippedSwedish());
  ScriptedMessageBoxes boxes;
  Bl().HVACDAY = 1;
  test::ScratchFolder folder;
  const auto fileRows = [&folder] {
    std::ifstream in(WriteVariableListFile(folder / "QN7_VAR.TXT"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : VariableListLines(bytes.str())) rows.push_back(VariableListFields(line));
    return rows;
  };
  // A column of the run by its name in the file's heading; the file holds only named columns.
  const auto field = [](const std::vector<std::vector<std::string>>& rows, int column) {
    const std::vector<std::string>& head = rows.at(0);
    const auto at = std::find(head.begin() + 1, head.end(), runTables().ClassCurveCaptions.at(column));
    EXPECT_NE(at, head.end()) << column;
    return static_cast<std::size_t>(at - head.begin());
  };
  const auto nonZero = [&field](const std::vector<std::vector<std::string>>& rows, int column) {
    const std::size_t k = field(rows, column);
    int n = 0;
    for (std::size_t r = 1; r < rows.size() && k < rows[r].size(); ++r) n += std::stod(rows[r][k]) != 0.0 ? 1 : 0;
    return n;
  };
  for (Integer u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = 1;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  const std::vector<std::vector<std::string>> bothCav = fileRows();
  for (int column = 16; column <= 20; ++column) EXPECT_GT(nonZero(bothCav, column), 0) << column;
  // The warm-day search's temperatures are named apart from the system's own at the day's end.
  for (std::size_t k = 1; k + 1 < bothCav[0].size(); ++k)
    EXPECT_EQ(std::count(bothCav[0].begin(), bothCav[0].end(), bothCav[0][k]), 1) << bothCav[0][k];

  Bv().Bv_Systemval.at(2) = 0;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const std::vector<std::vector<std::string>> rows = fileRows();
  ASSERT_EQ(rows.size(), bothCav.size());
  // The names stay: they say what the step records whenever it runs.
  EXPECT_EQ(rows[0][field(rows, 16)], bothCav[0][field(bothCav, 16)]);
  for (int column = 16; column <= 20; ++column) EXPECT_EQ(nonZero(rows, column), 0) << column;
  const BalanceTables& bt = balanceTables();
  const int low = bt.Kv_LowestUsedClass.at(0), high = bt.Kv_HighestUsedClass.at(0);
  int apart = 0;
  for (int v = low; v <= high; ++v) {
    const std::vector<std::string>& f = rows[static_cast<std::size_t>(v - low + 1)];
    ASSERT_DOUBLE_EQ(std::stod(f[0]), v / 2.0);
    for (int p = 1; p <= 2; ++p) {
      const double holidays = bt.Lv_SupplyAirFlow.at(2, p, v);
      EXPECT_NEAR(std::stod(f[field(rows, 30 + p)]), holidays, 0.0011) << v << " " << p;
      apart += std::abs(bt.Lv_SupplyAirFlow.at(1, p, v) - holidays) > 0.01 ? 1 : 0;
    }
  }
  EXPECT_GT(apart, 0) << "the weekdays' flows are the holidays' and would show no leak";
}

// A run of two user days leaves the second's figures in the table: the file's corner heading and
// the window's name that day, in each language; a run of one, which covers the year, names none.
// The school splits its climate system's week: its holidays' day supply air is the 0.35 l/s,m² its
// input gives them (2 on weekdays), which the file's column shows beside the name. The flats have
// one user day, or, with the internal loads' own split, a second named by its number.
TEST(VariableListAfterARun, TheHeadingsNameTheUserDayTheFiguresAreOf) {
  struct Case {
    const char* building;
    const char* language;
    int twoZone;  // the internal loads' own split of the week, -1 as the file has it
    const char* head;    // the file's first field
    const char* corner;  // the window's corner
  };
  const Case cases[] = {
      {"Hyresfast.QN7", "svenska.cod", -1, "Utetemp °C", "Utetemp °C \\ Variabel"},
      {"Skola.QN7", "svenska.cod", -1, "Utetemp °C (Helger)", "Utetemp °C \\ Variabel\n(Helger)"},
      {"Skola.QN7", "english.cod", -1, "Outdoor temp. °C (Weekends and holidays)",
       "Outdoor temp. °C \\ Variable\n(Weekends and holidays)"},
      {"Hyresfast.QN7", "english.cod", 1, "Outdoor temp. °C (User day 2)", "Outdoor temp. °C \\ Variable\n(User day 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.building) + " " + c.language);
    test::StartedProgram program(c.building);
    ASSERT_TRUE(program.loaded());
    ASSERT_NO_FATAL_FAILURE(UseTheShippedLanguage(c.language));
    ScriptedMessageBoxes boxes;
    if (c.twoZone >= 0) Bl().Bl_TwoZone = c.twoZone;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    const std::vector<std::string> lines = VariableListLines(VariableListText(
        runTables(), balanceTables().Kv_LowestUsedClass.at(0), balanceTables().Kv_HighestUsedClass.at(0)));
    ASSERT_GT(lines.size(), 2u);
    const std::vector<std::string> head = VariableListFields(lines[0]);
    EXPECT_EQ(head[0], c.head);
    MapFormAccess form = ExportWindow();
    Export_Form_Load(form);
    Export_Grid(form);
    EXPECT_EQ(form.Caption(ControlId("l1", 0)), c.corner);
    if (std::string(c.building) != "Skola.QN7") continue;
    // The holidays' day flow as typed into the flats' climate system, in every class.
    ASSERT_EQ(Bl().HVACDAY, 1);
    const Single typed = Bv().Bv_HygienFlow.at(2, 1);
    EXPECT_NEAR(typed, 0.35f, 1e-6f);
    EXPECT_NEAR(Bv().Bv_HygienFlow.at(1, 1), 2.0f, 1e-6f);  // the weekdays', which the file must not show
    const auto at = std::find(head.begin(), head.end(), popt().Language().Strings(1319));
    ASSERT_NE(at, head.end());
    for (std::size_t n = 1; n < lines.size(); ++n)
      EXPECT_NEAR(std::stod(VariableListFields(lines[n]).at(static_cast<std::size_t>(at - head.begin()))), typed, 1e-3) << n;
  }
}

}  // namespace
}  // namespace qn7
