/*
 * Checks that ReadReportData fills the report's value memory from the open project, a reference
 * file and a list of simulation files, and leaves the open project as it was. The main test first
 * runs Kontor as the open project to get the expected texts, then opens Skola and has Kontor read
 * from its side. The memory has one column for each file, with 0 for the reference and -1 for its
 * economy reference, while the returned lines report how each reading went. The smaller tests
 * cover the limit on files, a file that is no project, and the signal given when a run ends.
 */
#include "dialogs/printing/report_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calc/run_closing.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/report_free_texts.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// One report variable: its name in the template, its catalogue number and the code that formats
// it. Its place in the table below fixes its memory row, index k giving row k + 1.
struct ReadingVariable {
  const char* name;
  Integer number;
  const char* code;
};

// Total heat (day + night) per m² as energy with 2 decimals and no unit; the heated floor area;
// free text 1.
constexpr std::array<ReadingVariable, 3> kReadingVariables = {{
    {"HEAT", 1004, "301020"},
    {"AREA", 52, "000010"},
    {"FREE", 1501, "000000"},
}};

std::unique_ptr<ReportDefinition> ReportReadingDefinition() {
  auto def = std::make_unique<ReportDefinition>();
  for (const ReadingVariable& v : kReadingVariables) {
    const Integer i = ++def->TemplateVariableNr;
    def->TemplateVariableName(i) = v.name;
    def->NrVariable(i) = v.number;
    def->CodeVariable(i) = v.code;
  }
  // The first index picks the part, 1 the name and 2 the expression; the second is the equation's
  // number. The expression uses template names, so they must match the table above.
  def->EquationNr = 1;
  def->Equation(1, 1) = "E1";
  def->Equation(2, 1) = "HEAT*AREA";
  return def;
}

// Both projects get their figures through the same two runs, so the texts taken from them are made
// alike.
void ReportReadingRunOpenTwice() {
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

double ReportReadingNumber(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

TEST(ReportReading, ASimulationFileIsReadOnASideRunAndTheOpenProjectStaysAsItWas) {
  const std::string kontor = std::string(QN7_BUILD_DATA_DIR) + "/Kontor.QN7";
  const std::string skola = std::string(QN7_BUILD_DATA_DIR) + "/Skola.QN7";
  // Kontor run as the open project: its catalogue figures and its year's total heat.
  std::array<std::string, 3> kontorTexts;
  std::array<std::string, 7> kontorIds;
  double kontorHeatPerM2 = 0.0;
  {
    // The block ends this program before the second one starts. What is needed later is copied
    // into the arrays outside it.
    test::StartedProgram program("Kontor.QN7");
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    ReportReadingRunOpenTwice();
    // The same text is set for Skola further down, so the free-text variable can be expected to
    // match in both projects.
    ReportFreeTextStore().SetFreeText(1, "7");
    const FysikalClass& heat = YearResult().Part(ResultPart::TotalHeat);
    // Kept unrounded, unlike the report's text. Cutting to 2 decimals loses less than 0.01, as
    // 12.349 becomes 12.34, which is why the comparison below allows that much.
    kontorHeatPerM2 = static_cast<double>(heat.Ene(1)) + static_cast<double>(heat.Ene(2));
    for (std::size_t k = 0; k < kReadingVariables.size(); ++k)
      kontorTexts[k] = ReportVariables().FormatedValueStatus(kReadingVariables[k].number, kReadingVariables[k].code);
    // Catalogue numbers 1 to 7 are stored by the reading in rows -1 to -7; here they sit at index
    // v - 1.
    for (Integer v = 1; v <= 7; ++v) kontorIds[static_cast<std::size_t>(v - 1)] = ReportVariables().FormatedValueStatus(v, "");
  }
  ASSERT_GT(kontorHeatPerM2, 1.0);

  test::StartedProgram program("Skola.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  ReportReadingRunOpenTwice();
  ReportFreeTextStore().FreeTextNr = 1;
  ReportFreeTextStore().SetFreeText(1, "7");
  // Unsaved changes of the open project.
  Pv().Pv_ChangeTime = appState().Pv_SavedChangeTime + 1.0;
  // Changed in memory only: reloading Skola from its file after the side run would lose this
  // figure and fail the check at the end.
  Bv().Bv_Wall.at(0, 0) += 1.0f;
  const double changeTime = Pv().Pv_ChangeTime;
  const Single wall = Bv().Bv_Wall.at(0, 0);
  const std::string openPath = appState().Ps_AktuelProjectFile;
  const std::string openOperation = appState().CurrentOperation;
  const double openHeat = YearResult().Part(ResultPart::TotalHeat).Ene(1);
  const std::string skolaBytes = test::ReadFile(skola);
  const std::string kontorBytes = test::ReadFile(kontor);
  std::array<std::string, 3> skolaTexts;
  // Taken after the changes above and without a new run, because column 0 must show the project
  // just as it stands.
  for (std::size_t k = 0; k < kReadingVariables.size(); ++k)
    skolaTexts[k] = ReportVariables().FormatedValueStatus(kReadingVariables[k].number, kReadingVariables[k].code);

  auto def = ReportReadingDefinition();
  auto memory = std::make_unique<ReportValueMemory>();
  memory->ValueMemory(2, 3) = "stale";  // a column beyond the files read stays as it was
  const std::string missing = "/nonexistent/Saknas.QN7";
  const std::vector<std::string> files = {kontor, missing};
  const std::vector<std::string> lines = ReadReportData(*memory, *def, files);

  // Column 1: the side run's figures are those of Kontor run as the open project.
  // After the reading: the starting project's label (a type building opened has no file yet).
  EXPECT_EQ(memory->ValueMemory(0, 1), openPath.empty() ? std::string("Standard") : openPath);
  for (std::size_t k = 0; k < kReadingVariables.size(); ++k)
    EXPECT_EQ(memory->ValueMemory(static_cast<Long>(k + 1), 1), kontorTexts[k]) << kReadingVariables[k].name;
  for (Integer v = 1; v <= 7; ++v) EXPECT_EQ(memory->ValueMemory(-v, 1), kontorIds[static_cast<std::size_t>(v - 1)]) << v;
  // By hand: the day and night heat per m² of the year result, cut to 2 decimals.
  EXPECT_NEAR(ReportReadingNumber(memory->ValueMemory(1, 1)), kontorHeatPerM2, 0.01 + 1e-6);
  EXPECT_EQ(memory->ValueMemory(3, 1), "7");  // the report's free text reaches the side run
  // The equation takes the column being filled: heat per m² times area.
  EXPECT_NEAR(ReportReadingNumber(memory->EquationMemory(1, 1)),
              ReportReadingNumber(memory->ValueMemory(1, 1)) * ReportReadingNumber(memory->ValueMemory(2, 1)), 1e-6);

  // Column 0: the open project as it stands, not recalculated; -1 its economy reference.
  EXPECT_EQ(memory->ValueMemory(0, 0), "Present");
  EXPECT_EQ(memory->ValueMemory(0, -1), "Present eko");
  for (std::size_t k = 0; k < kReadingVariables.size(); ++k) {
    EXPECT_EQ(memory->ValueMemory(static_cast<Long>(k + 1), 0), skolaTexts[k]) << kReadingVariables[k].name;
    EXPECT_EQ(memory->ValueMemory(static_cast<Long>(k + 1), -1), skolaTexts[k]);  // no economy figure
  }
  // Without a difference between the projects, a side run that returned the open project's own
  // figures would go unnoticed.
  EXPECT_NE(memory->ValueMemory(1, 0), memory->ValueMemory(1, 1));

  // Column 2: the missing file keeps its label and shows no values.
  EXPECT_EQ(memory->ValueMemory(0, 2), missing);
  for (Long r : {-7L, -1L, 1L, 2L, 3L}) EXPECT_EQ(memory->ValueMemory(r, 2), "") << r;
  EXPECT_EQ(memory->EquationMemory(1, 2), "");
  EXPECT_EQ(memory->ValueMemory(2, 3), "stale");

  // One line for the reference, then one for each file, the failed one included.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Referenssimulering : Aktuell Info : " + memory->ValueMemory(1, 0));
  EXPECT_EQ(lines[1], "Simulering : 1 Info : " + memory->ValueMemory(1, 1));
  EXPECT_EQ(lines[2], "Simulering : 2 Info : " + missing + " " + popt().Language().Strings(9742));
  EXPECT_EQ(memory->NrOfSimFiles, 2);
  EXPECT_EQ(memory->DataReadFlag, 1);
  // The handshake ends at 2, the value that the run-ended link gives to a waiting 1.
  EXPECT_EQ(memory->Star, 2);

  // The open project, its file and its unsaved changes: as they were.
  EXPECT_EQ(appState().Ps_AktuelProjectFile, openPath);
  // Exact equality on purpose: the figures must be put back, not calculated again.
  EXPECT_EQ(Pv().Pv_ChangeTime, changeTime);
  EXPECT_EQ(Bv().Bv_Wall.at(0, 0), wall);
  EXPECT_EQ(appState().CurrentOperation, openOperation);
  EXPECT_EQ(YearResult().Part(ResultPart::TotalHeat).Ene(1), openHeat);
  EXPECT_EQ(test::ReadFile(skola), skolaBytes);
  EXPECT_EQ(test::ReadFile(kontor), kontorBytes);
  // The open project has unsaved changes, yet the reading must not stop to ask about saving them.
  for (const auto& r : boxes.Records()) EXPECT_EQ(r.prompt.find("save"), std::string::npos) << r.prompt;

  // A reference file: column 0 and its economy column from Kontor; a failed one shows nothing.
  def->ReferenceFile = kontor;
  // Reads into the same memory again. An empty file list sets the number of simulation files to 0,
  // and only the reference is reported.
  const std::vector<std::string> referenceLines = ReadReportData(*memory, *def, {});
  EXPECT_EQ(memory->ValueMemory(0, 0), kontor);
  for (std::size_t k = 0; k < kReadingVariables.size(); ++k) {
    EXPECT_EQ(memory->ValueMemory(static_cast<Long>(k + 1), 0), kontorTexts[k]) << kReadingVariables[k].name;
    EXPECT_EQ(memory->ValueMemory(static_cast<Long>(k + 1), -1), kontorTexts[k]);
  }
  EXPECT_EQ(memory->NrOfSimFiles, 0);
  EXPECT_EQ(referenceLines, std::vector<std::string>{"Referenssimulering : " + kontor + " Info:" + kontorTexts[0]});
  def->ReferenceFile = missing;
  const std::vector<std::string> failedLines = ReadReportData(*memory, *def, {});
  EXPECT_EQ(memory->ValueMemory(0, 0), missing);
  // Column 0 held Kontor's figures from the reading before, so a failed reference must clear them,
  // in the economy column and the equation too.
  EXPECT_EQ(memory->ValueMemory(1, 0), "");
  EXPECT_EQ(memory->ValueMemory(1, -1), "");
  EXPECT_EQ(memory->EquationMemory(1, 0), "");
  EXPECT_EQ(failedLines, std::vector<std::string>{"Referenssimulering : " + missing + " Info : " +
                                                  popt().Language().Strings(9742)});
  EXPECT_EQ(Pv().Pv_ChangeTime, changeTime);
  EXPECT_EQ(YearResult().Part(ResultPart::TotalHeat).Ene(1), openHeat);
}

class ReportReadingLimitsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // One expected prompt below is written out in English, so the language has to be loaded first.
    ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  }
};

TEST_F(ReportReadingLimitsTest, AtMost31FilesAreReadAfterAMessage) {
  ScriptedMessageBoxes boxes;
  auto def = std::make_unique<ReportDefinition>();
  auto memory = std::make_unique<ReportValueMemory>();
  // A marker just past the last column that may be filled.
  memory->ValueMemory(0, 32) = "untouched";
  for (std::size_t count : {30u, 31u, 40u}) {
    const std::vector<std::string> files(count, "/nonexistent/x.QN7");
    // The boxes keep their records from one count to the next, so each round compares with the
    // number before it.
    const std::size_t before = boxes.Records().size();
    const std::vector<std::string> lines = ReadReportData(*memory, *def, files);
    // The message comes as soon as the list reaches 31 files: none for 30, one for 31 and one for
    // 40.
    const bool message = count >= 31;
    ASSERT_EQ(boxes.Records().size(), before + (message ? 1u : 0u)) << count;
    if (message) {
      EXPECT_EQ(boxes.Records().back().prompt,
                "The report reads 31 simulation files at most: the ones after them are not read.");
    }
    EXPECT_EQ(memory->NrOfSimFiles, count >= 31 ? 31 : static_cast<Integer>(count));
    // The reference line comes on top: 40 files are cut to 31 and give 32 lines.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(memory->NrOfSimFiles) + 1);
    // Relies on the counts rising. Columns beyond the files read are not cleared, so a longer list
    // first would leave its label here for the round of 30.
    EXPECT_EQ(memory->ValueMemory(0, 31), count >= 31 ? "/nonexistent/x.QN7" : "");
  }
  EXPECT_EQ(memory->ValueMemory(0, 32), "untouched");
  // A never-saved open project is labelled "Standard".
  EXPECT_EQ(memory->ValueMemory(0, 1), "Standard");
}

TEST_F(ReportReadingLimitsTest, AFileThatIsNoProjectKeepsItsLabelAndShowsNoValues) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  ScriptedMessageBoxes boxes;
  const test::ScratchFolder folder;
  const std::string file = (folder / "Trasig.QN7").string();
  test::WriteFile(file, "not a project file");
  auto def = std::make_unique<ReportDefinition>();
  def->TemplateVariableNr = 1;
  def->NrVariable(1) = 2;
  auto memory = std::make_unique<ReportValueMemory>();
  // An old value in the column to be filled: a failed reading must empty it rather than leave it
  // as this file's figure.
  memory->ValueMemory(1, 1) = "old";
  const std::vector<std::string> lines = ReadReportData(*memory, *def, std::vector<std::string>{file});
  EXPECT_EQ(memory->ValueMemory(0, 1), "Standard");  // the label of the starting project, after the reading
  EXPECT_EQ(memory->ValueMemory(1, 1), "");
  EXPECT_EQ(memory->ValueMemory(-2, 1), "");
  ASSERT_EQ(lines.size(), 2u);
  // The line names the file itself, although the memory's label for the column is that of the
  // starting project.
  EXPECT_EQ(lines[1], "Simulering : 1 Info : " + file + " " + popt().Language().Strings(9742));
  // A file that could not be read still counts and keeps its column.
  EXPECT_EQ(memory->NrOfSimFiles, 1);
}

TEST_F(ReportReadingLimitsTest, TheRunsEndTurnsAWaitingHandshakeToTwo) {
  auto memory = std::make_unique<ReportValueMemory>();
  InstallReportRunEndedLink(*memory);
  // Only a waiting 1 is turned to 2; 0 and 2 must come through unchanged.
  for (Integer star : {0, 1, 2}) {
    memory->Star = star;
    runClosingLinks().ReportRunEnded();
    EXPECT_EQ(memory->Star, star == 1 ? 2 : star);
  }
  // The link writes to this memory, so it is taken down before the memory is freed at the end of
  // the test.
  ClearReportRunEndedLink();
  EXPECT_FALSE(runClosingLinks().ReportRunEnded);
}

}  // namespace
}  // namespace qn7
