// The files the result windows export, on the office type building after a real run, in each
// language: an English program names its files in English and writes their texts in English, a
// Swedish one in Swedish. The workbooks are read back from their packages' XML, the text file as
// its bytes; every text cell and the file's name go through the language files' dictionaries.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "gui/english_printout_check.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/window_registry.h"
#include "gui/printed_pdf.h"
#include "gui/results/balance/energy_balance_temp.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "gui/results/charts/energy_distribution_window.h"
#include "gui/results/heatproduction/heatdiffracton.h"
#include "gui/results/monthly/month_data_window.h"
#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "model/loads/duration_of_power.h"
#include "model/supply/heat_supply.h"
#include "platform/shell.h"
#include "platform/system_values.h"
#include "platform/spreadsheet_xlsx.h"
#include "results/export/excel_results_class.h"
#include "results/monthly/month_sheet_export.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "storage/change_stamp.h"
#include "support/file_bytes.h"
#include "support/openpyxl_cells.h"
#include "support/sheet_cells.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace export_language_test {

namespace fs = std::filesystem;

// Every text of a workbook's first sheet, one a line: the shared strings and the inline ones.
std::string WorkbookTexts(const fs::path& file) {
  std::string texts;
  for (const char* part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
    const auto xml = test::ZipMember(file, part);
    if (!xml) continue;
    for (std::size_t at = xml->find("<t"); at != std::string::npos; at = xml->find("<t", at + 1)) {
      const std::size_t open = xml->find('>', at);
      if (open == std::string::npos || (xml->compare(at, 3, "<t>") != 0 && xml->compare(at, 3, "<t ") != 0)) continue;
      const std::size_t close = xml->find("</t>", open);
      if (close == std::string::npos) break;
      texts += test::XmlUnescaped(xml->substr(open + 1, close - open - 1)) + "\n";
    }
  }
  return texts;
}

// A text file's fields (";" between them, Windows-1252), one a line.
std::string TextFileFields(const fs::path& file) {
  std::string text = test::ReadFile(file);
  // UTF-8, marked as such for the spreadsheet program.
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u) << file;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  for (char& c : text)
    if (c == ';' || c == '\r') c = '\n';
  return text;
}

// A window of one language is not shown again in the other.
void CloseExportWindows() {
  std::vector<QPointer<QWidget>> open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Heatdiffracton" || w->objectName() == "EnergyDistribution" ||
        w->objectName() == "MonthData" || w->objectName() == "EnergyBalance" ||
        w->objectName() == "EnergybalanceTemp" || w->objectName() == "DurationOfPower")
      open.emplace_back(w);
  for (const QPointer<QWidget>& w : open) delete w.data();
}

class GuiExportLanguage : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    // The program's temporary folder inside, the exports' folder the scratch folder itself.
    std::filesystem::create_directories(folder_.path() / "tmp");
    settingsStartupState().Ps_TempFolder = (folder_.path() / "tmp").string();
    popt().Adress().Project().Dir = folder_.path().string();
    MonthTableChoice() = {};
  }
  void TearDown() override {
    CloseExportWindows();
    MonthTableChoice() = {};
    ::unsetenv("XDG_DOCUMENTS_DIR");
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
};

// One export: how the user makes it, and the file's name in each language.
struct Export {
  const char* name;
  const char* swedish;
  const char* english;
  // Makes the file; its path.
  std::function<fs::path(RecordingShell&, ScriptedMessageBoxes&)> make;
};

fs::path OpenedWorkbook(const RecordingShell& shell) {
  return shell.Calls().empty() ? fs::path() : fs::path(shell.Calls().back().target);
}

const std::vector<Export>& Exports() {
  static const std::vector<Export> exports = {
      {"heat production workbook", "Värmeproduktion.xlsx", "Heat production.xlsx",
       [](RecordingShell& shell, ScriptedMessageBoxes&) {
         if (!RunMenuCommand("MNU_HeatProdDistrubition")) return fs::path();
         auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
         if (w == nullptr) return fs::path();
         w->EXCEL_Command->click();
         return OpenedWorkbook(shell);
       }},
      {"heat production text file", "Värmeproduktion.csv", "Heat production.csv",
       [](RecordingShell&, ScriptedMessageBoxes& boxes) {
         if (!RunMenuCommand("MNU_HeatProdDistrubition")) return fs::path();
         auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
         if (w == nullptr) return fs::path();
         const std::size_t before = boxes.MsgBoxCount();
         boxes.QueueAnswer(vbYes);
         w->File_Command->click();
         // The question, then where the file went.
         if (boxes.MsgBoxCount() != before + 2) return fs::path();
         // The file named in the note of where it went.
         const std::string told = boxes.Prompts().back();
         return fs::path(told.substr(told.find('\n') + 1));
       }},
      {"energy distribution workbook", "Energifördelning.xlsx", "Energy distribution.xlsx",
       [](RecordingShell& shell, ScriptedMessageBoxes&) {
         if (!RunMenuCommand("MNUEnergyDistribution")) return fs::path();
         auto* w = OpenWindow<EnergyDistribution>("EnergyDistribution");
         if (w == nullptr) return fs::path();
         w->excel->click();
         return OpenedWorkbook(shell);
       }},
      {"monthly data workbook", "Månadsdata.xlsx", "Monthly data.xlsx",
       [](RecordingShell& shell, ScriptedMessageBoxes&) {
         if (!RunMenuCommand("mnuMonthValues")) return fs::path();
         auto* w = OpenWindow<MonthData>("MonthData");
         if (w == nullptr) return fs::path();
         w->Export->click();
         return OpenedWorkbook(shell);
       }},
      {"energy balance workbook", "Energibalans.xlsx", "Energy balance.xlsx",
       [](RecordingShell& shell, ScriptedMessageBoxes&) {
         if (!RunMenuCommand("MNUEnergyBalance")) return fs::path();
         auto* w = OpenWindow<EnergyBalance>("EnergyBalance");
         if (w == nullptr) return fs::path();
         w->Excel_Command->click();
         return OpenedWorkbook(shell);
       }},
      {"heat balance by temperature workbook", "Värmebalans vid olika temperaturer.xlsx",
       "Heat balance at different temperatures.xlsx",
       [](RecordingShell& shell, ScriptedMessageBoxes&) {
         if (!RunMenuCommand("MNUEnergyBalanceTemp")) return fs::path();
         auto* w = OpenWindow<EnergybalanceTemp>("EnergybalanceTemp");
         if (w == nullptr) return fs::path();
         w->Excel_Command->click();
         return OpenedWorkbook(shell);
       }},
  };
  return exports;
}

// Makes the export with the user's documents in `documents`; the file, named as the language names it.
fs::path MakeExport(const Export& e, const fs::path& documents, bool english, ScriptedMessageBoxes& boxes) {
  fs::create_directories(documents);
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  RecordingShell shell;
  ScopedShellService scoped(shell);
  const fs::path file = e.make(shell, boxes);
  CloseExportWindows();
  if (!file.empty()) {
    EXPECT_EQ(file.filename().string(), english ? e.english : e.swedish);
  }
  return file;
}

TEST_F(GuiExportLanguage, EachExportIsNamedAndWrittenInTheProgramsLanguage) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  if (test::RunTool("command -v hunspell").empty()) GTEST_SKIP() << "hunspell is not installed";
  for (const char* language : {"svenska", "english"}) {
    const bool english = language[0] == 'e';
    UseLanguage(language);
    // Every export's texts and its file's name in one check of the language: the dictionaries
    // judge each word alone, and each line is keyed by the export it came from.
    const fs::path lines = folder_.path() / (std::string(language) + ".lines");
    std::ofstream out(lines);
    for (const Export& e : Exports()) {
      SCOPED_TRACE(std::string(language) + " " + e.name);
      const fs::path file = MakeExport(e, folder_.path() / language / e.name, english, boxes);
      ASSERT_FALSE(file.empty()) << "no file made";
      ASSERT_TRUE(fs::exists(file)) << file;
      const std::string texts = file.extension() == ".csv" ? TextFileFields(file) : WorkbookTexts(file);
      EXPECT_GT(std::count(texts.begin(), texts.end(), '\n'), 10) << "the file holds its texts";
      std::string key = e.name;
      std::replace(key.begin(), key.end(), ' ', '-');
      test::WriteLinesToCheck(out, key, texts, test::ProjectGivenNames());
      out << key << "-name:1\t" << file.stem().string() << "\n";
      fs::remove(file);
    }
    out.close();
    SCOPED_TRACE(language);
    const std::string checked = test::CheckLanguageLines(lines, english);
    EXPECT_NE(checked.find("exit 0"), std::string::npos) << checked;
  }
  EXPECT_EQ(test::WithoutWorkbookNotes(boxes).size(), 4u)
      << "the text file's question and where it went in each language, no failure";
}

// The results workbook a run is copied into: every group's heading and every row's name of the
// office's run, in each language, read back from the saved file.
TEST_F(GuiExportLanguage, TheResultsWorkbooksHeadingsAndRowsAreInTheProgramsLanguage) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  if (test::RunTool("command -v hunspell").empty()) GTEST_SKIP() << "hunspell is not installed";
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool english = language[0] == 'e';
    UseLanguage(language);
    ExcelResults_Class results;
    Workbook book;
    MemoryWorksheet& sheet = book.AddSheet(english ? "Sheet1" : "Blad1");
    results.SetWorksheet(&sheet);
    results.Export(appState().Ps_AktuelProjectFile, "Id", 1, 1);
    const fs::path file = folder_.path() / (std::string(language) + ".xlsx");
    SaveWorkbookAsXlsx(book, file);
    const std::string texts = WorkbookTexts(file);
    // The six groups' headings and their rows: a hundred texts at least.
    EXPECT_GT(std::count(texts.begin(), texts.end(), '\n'), 80) << texts;
    const fs::path lines = folder_.path() / (std::string(language) + ".lines");
    {
      std::ofstream out(lines);
      test::WriteLinesToCheck(out, "results", texts, test::ProjectGivenNames());
    }
    const std::string checked = test::CheckLanguageLines(lines, english);
    EXPECT_NE(checked.find("exit 0"), std::string::npos) << checked;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Every workbook of the project's results opens with the project's file and its edit stamp, as
// the result window names them, in the language in use: read back by openpyxl, its first two rows
// hold "Projekt: " and the file, and "Ändrad: " and the stamp ("Project: ", "Changed: ").
TEST_F(GuiExportLanguage, EachResultWorkbookOpensWithTheProjectAndItsEditStamp) {
  if (test::OpenpyxlPython().empty()) GTEST_SKIP() << "python3 with openpyxl is missing: run scripts/install-deps";
  std::vector<Export> books;
  for (const Export& e : Exports())
    if (fs::path(e.english).extension() == ".xlsx") books.push_back(e);
  resetDurationOfPowerSettings();
  books.push_back({"power duration workbook", "Varaktighet av effekt.xlsx", "Duration of power.xlsx",
                   [](RecordingShell& shell, ScriptedMessageBoxes&) {
                     if (!RunMenuCommand("MNU_DurationOfPower")) return fs::path();
                     auto* w = OpenWindow<PowerDurationWindow>("DurationOfPower");
                     if (w == nullptr) return fs::path();
                     w->Export->click();
                     return OpenedWorkbook(shell);
                   }});
  ASSERT_FALSE(appState().Ps_AktuelProjectFile.empty()) << "the office is opened from its file";
  for (const char* language : {"svenska", "english"}) {
    const bool english = language[0] == 'e';
    UseLanguage(language);
    const std::string project = (english ? "Project: " : "Projekt: ") + appState().Ps_AktuelProjectFile;
    // An unedited project's stamp reads "Nytt projekt" / "New project".
    const std::string changed = (english ? "Changed: " : "Ändrad: ") + ChangeStampText(Pv().Pv_ChangeTime);
    std::vector<fs::path> files;
    for (const Export& e : books) {
      SCOPED_TRACE(std::string(language) + " " + e.name);
      const fs::path file = MakeExport(e, folder_.path() / ("heads-" + std::string(language)) / e.name, english, boxes);
      ASSERT_FALSE(file.empty()) << "no file made";
      files.push_back(file);
    }
    const std::vector<test::OpenpyxlBook> read = test::ReadAllWithOpenpyxl(files);
    for (std::size_t b = 0; b < read.size(); ++b) {
      SCOPED_TRACE(std::string(language) + " " + books[b].name);
      ASSERT_TRUE(read[b].read) << read[b].why;
      bool named = false, stamped = false;
      std::string head;
      for (const auto& [at, cell] : read[b].cells) {
        const std::string ref = at.substr(at.find('!') + 1);
        if (ref != "A1" && ref != "B1" && ref != "A2") continue;
        head += ref + " \"" + cell.text + "\" ";
        named = named || cell.text == project;
        stamped = stamped || cell.text == changed;
      }
      EXPECT_TRUE(named) << "no \"" << project << "\" in the first rows: " << head;
      EXPECT_TRUE(stamped) << "no \"" << changed << "\" in the first rows: " << head;
    }
  }
}

}  // namespace export_language_test
}  // namespace qn7::gui
