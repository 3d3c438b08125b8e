#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/results/report_free_texts.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_definition_file.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/damaged_report_files.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A small definition in the file's own bytes, written out by hand from the format: separator
// "#", Windows-1252 ("\xE5" is å), CR LF. The level line has an empty variable and text.
constexpr std::string_view kHandMadeReport =
    "#\r\n"
    "Multireport#1\r\n"
    "RefFileOption#0\r\n"
    "ReferenceFile#/p/Kontor.QN7\r\n"
    "NrReffile#1\r\n"
    "RefFiles(1)#/p/Sk\xE5la.QN7\r\n"
    "SaveArea#/ut\r\n"
    "SaveReport#1\r\n"
    "ReportName#Rapport.docx\r\n"
    "StdUrl#\r\n"
    "TempletFileName#mall.docx\r\n"
    "GraphNr#1\r\n"
    "MallNameGraph(1)#G1\r\n"
    "NameGraph(1)#Staplar.QN7ReportDiagram\r\n"
    "RefObjectVariable(1)#\r\n"
    "NrOfLevelsv(1)#1\r\n"
    "NrOfStapesv(1)#2\r\n"
    "StapleRef(1)11#3#V\xE4rme#0#\r\n"
    "LevelsRef(1)11#255##0#\r\n"
    "StapleRef(1)12#-4#Kyla#1#\r\n"
    "LevelsRef(1)12#16711680#V1#2#egen text\r\n"
    "Yax(1)#1#0#-2#0#5\r\n"
    "TemplateVariable#V1#151#Energi#311021#x\r\n"
    "TemplateVariable#V2#1501#Fritext#000000#\r\n"
    "Multireport#1\r\n"
    "FreeTextNr#1\r\n"
    "FreeText_l(1)#21\r\n"
    "FreeTextN_l(1)#Ett\r\n"
    "Equation#E1#V1*2+SQR(4)\r\n";

class ReportDefinitionFileTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    def = std::make_unique<ReportDefinition>();
    texts = std::make_unique<ReportFreeTexts>();
    popt().Adress().Reports().Dir = folder.path().string();
  }
  ReportFileReadResult Read(std::string_view bytes) { return ReadReportDefinitionBytes(bytes, *def, *texts); }

  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ReportDefinition> def;
  std::unique_ptr<ReportFreeTexts> texts;
};

TEST_F(ReportDefinitionFileTest, AHandMadeFileReadsIntoEveryTableAndIsWrittenBackByteForByte) {
  const ReportFileReadResult read = Read(kHandMadeReport);
  ASSERT_TRUE(read.ok) << read.why;
  EXPECT_EQ(read.splitSign, "#");
  const ReportDefinition& d = *def;
  EXPECT_EQ(d.Multireport, 1);
  EXPECT_FALSE(d.RefFileCurrent);
  EXPECT_EQ(d.ReferenceFile, "/p/Kontor.QN7");
  ASSERT_EQ(d.NrReffile, 1);
  EXPECT_EQ(d.RefFiles(1), "/p/Sk\u00E5la.QN7");
  EXPECT_EQ(d.SaveArea, "/ut");
  EXPECT_EQ(d.SaveReport, 1);
  EXPECT_EQ(d.ReportName, "Rapport.docx");
  EXPECT_EQ(d.Url, "");
  EXPECT_EQ(d.TempletFileName, "mall.docx");
  ASSERT_EQ(d.GraphNr, 1);
  EXPECT_EQ(d.MallNameGraph(1), "G1");
  EXPECT_EQ(d.NameGraph(1), "Staplar.QN7ReportDiagram");
  EXPECT_EQ(d.NrOfLevelsv(1), 1);
  EXPECT_EQ(d.NrOfStapesv(1), 2);
  EXPECT_EQ(d.StapleRefNr(1, 1), 3);
  EXPECT_EQ(d.StapleRefText(1, 1), "V\u00E4rme");
  EXPECT_EQ(d.StapleRefNr(1, 2), -4);
  EXPECT_EQ(d.StapleRefType(1, 2), 1);
  EXPECT_EQ(d.LevelsRefColor(1, 1, 1), 255);
  EXPECT_EQ(d.LevelsRefVariable(1, 1, 1), "");
  EXPECT_EQ(d.LevelsRefTextType(1, 1, 1), 0);
  EXPECT_EQ(d.LevelsRefText(1, 1, 1), "");
  EXPECT_EQ(d.LevelsRefColor(1, 1, 2), 16711680);
  EXPECT_EQ(d.LevelVariable(1, 1, 2), 1);  // "V1"
  EXPECT_EQ(d.LevelVariable(1, 1, 1), 0);  // no variable has the empty name
  EXPECT_EQ(d.LevelsRefText(1, 1, 2), "egen text");
  const Integer yax[] = {1, 0, -2, 0, 5};
  for (Integer k = 1; k <= 5; ++k) EXPECT_EQ(d.Yax(1, k), yax[k - 1]) << k;
  ASSERT_EQ(d.TemplateVariableNr, 2);
  EXPECT_EQ(d.TemplateVariableName(1), "V1");
  EXPECT_EQ(d.NrVariable(1), 151);
  EXPECT_EQ(d.NameVariable(1), "Energi");
  EXPECT_EQ(d.CodeVariable(1), "311021");
  EXPECT_EQ(d.TemplateVariableExtra(1), "x");
  EXPECT_EQ(d.NrVariable(2), 1501);
  EXPECT_EQ(texts->FreeTextNr, 1);
  EXPECT_EQ(texts->FreeText(1), "21");
  EXPECT_EQ(texts->FreeTextN(1), "Ett");
  ASSERT_EQ(d.EquationNr, 1);
  EXPECT_EQ(d.Equation(1, 1), "E1");
  EXPECT_EQ(d.Equation(2, 1), "V1*2+SQR(4)");

  // Written back with its own separator, the bytes are the file's.
  EXPECT_EQ(ReportDefinitionFileBytes(*def, *texts, "#"), kHandMadeReport);
}

TEST_F(ReportDefinitionFileTest, AFileWrittenWithAnotherSeparatorReadsBackTheSameDefinition) {
  ASSERT_TRUE(Read(kHandMadeReport).ok);
  def->Equation(3, 1) = "kWh";  // the sort text is never stored
  const std::filesystem::path path = folder / "Kontor.QN7Report";
  // Letters too, which the keys themselves hold ("ReportName", "TemplateVariable", "Equation"),
  // where no value holds them.
  for (const char* sign : {"\u00A4", "!", "#", "R", "T", "q"}) {
    ASSERT_EQ(WriteReportDefinitionFile(path, *def, *texts, sign), "") << sign;
    const std::string bytes = test::ReadFile(path);
    auto again = std::make_unique<ReportDefinition>();
    auto againTexts = std::make_unique<ReportFreeTexts>();
    const ReportFileReadResult read = ReadReportDefinitionFile(path, *again, *againTexts);
    ASSERT_TRUE(read.ok) << read.why;
    EXPECT_EQ(read.splitSign, sign);
    EXPECT_EQ(again->Equation(3, 1), "");
    EXPECT_EQ(ReportDefinitionFileBytes(*again, *againTexts, sign), bytes) << sign;
    EXPECT_EQ(ReportDefinitionFileBytes(*again, *againTexts, "#"), kHandMadeReport) << sign;
  }
  // The currency sign is one 1252 byte, A4, on line 0.
  ASSERT_EQ(WriteReportDefinitionFile(path, *def, *texts, "\u00A4"), "");
  const std::string head = "\xA4\r\nMultireport\xA4" "1\r\n";
  EXPECT_EQ(test::ReadFile(path).substr(0, head.size()), head);
}

TEST_F(ReportDefinitionFileTest, KeysAreFoundInAnyOrderAndMissingOnesReadEmpty) {
  // Lines in reverse order (line 0 stays first) read the same values.
  std::vector<std::string> lines;
  std::string_view rest = kHandMadeReport;
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    lines.emplace_back(rest.substr(0, end + 2));
    rest.remove_prefix(end + 2);
  }
  std::string reversed = lines[0];
  for (std::size_t i = lines.size() - 1; i >= 1; --i) reversed += lines[i];
  ASSERT_TRUE(Read(reversed).ok);
  EXPECT_EQ(ReportDefinitionFileBytes(*def, *texts, "#").size(), kHandMadeReport.size());
  EXPECT_EQ(def->RefFiles(1), "/p/Sk\u00E5la.QN7");
  EXPECT_EQ(def->Yax(1, 3), -2);
  // Variables and equations keep the order of their lines.
  EXPECT_EQ(def->TemplateVariableName(1), "V2");

  // Missing keys, an empty value, a variable line with one separator, LF line ends.
  ASSERT_TRUE(Read("#\nReportName#\nTemplateVariable#only\nEquation#E#1+1\n").ok);
  EXPECT_EQ(def->NrReffile, 0);
  EXPECT_EQ(def->ReportName, "");
  EXPECT_EQ(def->GraphNr, 0);
  EXPECT_EQ(def->TemplateVariableNr, 0);
  EXPECT_EQ(def->EquationNr, 1);
  EXPECT_EQ(def->Equation(2, 1), "1+1");
}

TEST_F(ReportDefinitionFileTest, ADamagedFileIsRefusedAndChangesNothing) {
  const std::vector<std::string> cases = test::DamagedReportFiles();
  ASSERT_TRUE(Read(kHandMadeReport).ok);
  const std::string before = ReportDefinitionFileBytes(*def, *texts, "#");
  for (const std::string& bytes : cases) {
    const ReportFileReadResult read = Read(bytes);
    EXPECT_FALSE(read.ok) << bytes.substr(0, 40);
    EXPECT_FALSE(read.why.empty());
    EXPECT_EQ(ReportDefinitionFileBytes(*def, *texts, "#"), before) << bytes.substr(0, 40);
  }

  // Through the window's read: a message naming the file, the program's separator and free texts
  // as they were.
  appState().SplitSign = "!";
  ReportFreeTextStore().FreeTextNr = 1;
  ReportFreeTextStore().SetFreeText(1, "kept");
  test::WriteFile(folder / "Trasig.QN7Report", "#\r\nGraphNr#1\r\nYax(1)#1#2\r\n");
  EXPECT_FALSE(OpenReportDefinition("Trasig.QN7Report", *def));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("Trasig.QN7Report"), std::string::npos);
  EXPECT_EQ(appState().SplitSign, "!");
  EXPECT_EQ(ReportFreeTextStore().FreeText(1), "kept");
  EXPECT_FALSE(OpenReportDefinition("Saknas.QN7Report", *def));
  EXPECT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(ReportDefinitionFileBytes(*def, *texts, "#"), before);

  // A sound file: its separator becomes the program's, its free texts the program's.
  test::WriteFile(folder / "Hel.QN7Report", kHandMadeReport);
  EXPECT_TRUE(OpenReportDefinition("Hel.QN7Report", *def));
  EXPECT_EQ(appState().SplitSign, "#");
  EXPECT_EQ(ReportFreeTextStore().FreeText(1), "21");
}

// What the program saves it reads: every list at its longest (999 graphs of five staples of five
// levels, 999 files, variables, equations and free texts) is 40,971 lines. 278 graphs were once
// saved as 10,021 lines, which the reader then refused.
TEST_F(ReportDefinitionFileTest, TheFullestDefinitionIsReadBackAsItWasWritten) {
  def->NrReffile = ReportDefinition::kLastEntry;
  for (Integer i = 1; i <= def->NrReffile; ++i) def->RefFiles(i) = "/p/f" + std::to_string(i) + ".QN7";
  def->GraphNr = ReportDefinition::kLastEntry;
  for (Integer g = 1; g <= def->GraphNr; ++g) {
    def->NameGraph(g) = "G" + std::to_string(g);
    def->NrOfLevelsv(g) = ReportDefinition::kLastStaple;
    def->NrOfStapesv(g) = ReportDefinition::kLastStaple;
    for (Integer s = 1; s <= ReportDefinition::kLastStaple; ++s) {
      def->StapleRefNr(g, s) = s;
      for (Integer l = 1; l <= ReportDefinition::kLastStaple; ++l) def->LevelsRefVariable(g, l, s) = "V" + std::to_string(l);
    }
  }
  def->TemplateVariableNr = ReportDefinition::kLastEntry;
  def->EquationNr = ReportDefinition::kLastEntry;
  for (Integer i = 1; i <= ReportDefinition::kLastEntry; ++i) {
    def->TemplateVariableName(i) = "V" + std::to_string(i);
    def->Equation(1, i) = "E" + std::to_string(i);
    def->Equation(2, i) = "V1*2";
  }
  texts->FreeTextNr = ReportFreeTexts::kLastFreeText;
  for (Integer i = 1; i <= texts->FreeTextNr; ++i) texts->SetFreeText(i, "t" + std::to_string(i));
  const std::string bytes = ReportDefinitionFileBytes(*def, *texts, "#");
  std::size_t lines = 0;
  for (const char c : bytes) lines += c == '\n';
  EXPECT_EQ(lines, 1u + 40971u);  // the separator line and 12 + 999 x (1 + 36 + 1 + 1) + 2 x 999

  auto back = std::make_unique<ReportDefinition>();
  auto backTexts = std::make_unique<ReportFreeTexts>();
  const ReportFileReadResult read = ReadReportDefinitionBytes(bytes, *back, *backTexts);
  ASSERT_TRUE(read.ok) << read.why;
  EXPECT_EQ(back->GraphNr, ReportDefinition::kLastEntry);
  EXPECT_EQ(back->LevelsRefVariable(999, 5, 5), "V5");
  EXPECT_EQ(backTexts->FreeText(999), "t999");
  EXPECT_EQ(ReportDefinitionFileBytes(*back, *backTexts, "#"), bytes);
}

TEST_F(ReportDefinitionFileTest, SavingWritesTheProgramsSeparatorAndMovesTheReportsFolder) {
  ASSERT_TRUE(Read(kHandMadeReport).ok);
  ReportFreeTextStore() = *texts;
  appState().SplitSign = "#";
  const test::ScratchFolder other;
  const std::string path = (other / "Ny.QN7Report").string();
  ASSERT_TRUE(SaveReportDefinitionAs(path, *def));
  EXPECT_EQ(test::ReadFile(path), kHandMadeReport);
  EXPECT_EQ(popt().Adress().Reports().Dir, other.path().string());
  EXPECT_EQ(WithDir("a.QN7Report"), (other / "a.QN7Report").string());

  EXPECT_FALSE(SaveReportDefinitionAs("", *def));
  EXPECT_TRUE(boxes.Records().empty());
  // A folder that is not there: a message, and the reports folder stays.
  EXPECT_FALSE(SaveReportDefinitionAs((other / "saknas" / "x.QN7Report").string(), *def));
  EXPECT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(popt().Adress().Reports().Dir, other.path().string());
}

TEST_F(ReportDefinitionFileTest, TheSeparatorListOffersCodes33To254) {
  const std::vector<std::string> entries = SeparatorListEntries();
  ASSERT_EQ(entries.size(), 222u);
  EXPECT_EQ(entries.front(), "! (033)");
  EXPECT_EQ(entries[131], "\u00A4 (164)");
  EXPECT_EQ(entries.back(), "\u00FE (254)");
  struct Case {
    const char* sign;
    int index;
  };
  const Case cases[] = {{"!", 0}, {"\u00A4", 131}, {"#", 2}, {"\u00FE", 221}, {" ", -1}, {"\u00FF", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(SeparatorListIndex(c.sign), c.index) << c.sign;
}

TEST_F(ReportDefinitionFileTest, TheNameCheckRefusesTheSeparatorAndNamesInUse) {
  ASSERT_TRUE(Read(kHandMadeReport).ok);
  struct Case {
    const char* name;
    Integer item;
    Integer result;
  };
  const Case cases[] = {
      {"V2", 1002, 0},     // variable 2 under its own name
      {"V1", 1001, 3},     // variable 1 under its own name, which a bar level also uses
      {"V1", 1002, 1},     // another variable's name, before the level that also names it
      {"V2", 1001, 1},     // another variable's name
      {"G1", 1001, 1},     // a graph mark
      {"G1", 2001, 0},     // the graph itself
      {"E1", 1001, 1},     // an equation
      {"E1", 3001, 0},
      {"Ny", 1001, 0},
      {"a#b", 1001, 2},    // the separator, even for a free name
  };
  for (const Case& c : cases) EXPECT_EQ(CheckMallName(*def, c.name, c.item, "#"), c.result) << c.name << " " << c.item;
  // A name only a bar level uses.
  def->LevelsRefVariable(1, 1, 2) = "Niv\u00E5";
  EXPECT_EQ(CheckMallName(*def, "Niv\u00E5", 0, "#"), 3);
  ASSERT_EQ(boxes.Records().size(), 1u);
  // The refusal of the separator in the program's language.
  for (const auto& [language, refusal] :
       {std::pair<const char*, const char*>{"english", "The sign cannot be used in a name: it is the sign that splits texts "
                                                       "apart (it is chosen under Properties). The sign: #"},
        {"svenska", "Tecknet kan inte stå i ett namn: det är tecknet som delar texter åt (det väljs under Egenskaper). "
                    "Tecknet: #"}}) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    boxes.Clear();
    EXPECT_EQ(CheckMallName(*def, "a#b", 1001, "#"), 2);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, refusal) << language;
  }
}

}  // namespace
}  // namespace qn7
