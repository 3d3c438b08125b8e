// The results-in-figures window on the office type building after a real run, opened from the
// test window's entry: its figures against the run's result record by hand, the heat total
// against its parts, the whole building against the floor area, the rows of the system choice,
// the two copies on the clipboard, the help boxes, the kept display choice; screenshots in
// Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>
#include <string>
#include <utility>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "dialogs/common/message_windows.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "gui/platform/window_registry.h"
#include "common/app_state.h"
#include "gui/results/figures/res_siff.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/solar_cell_unit.h"

namespace qn7::gui {
namespace res_siff_test {

class GuiResSiff : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    popt().ResDecimals = 1;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "ResSiff" || w->objectName() == "TestFunctionForm") delete w;
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  // The window as the test window's entry opens it.
  ResSiff* OpenFromTestWindow() {
    TestFunctionForm::ShowModeless();
    QPointer<TestFunctionForm> tf = TestFunctionForm::Loaded();
    EXPECT_FALSE(tf.isNull());
    if (tf.isNull()) return nullptr;
    for (int i = 0; i < TestFunctionForm::kEntries; ++i) {
      if (tf->StoredCaption(i) != "ResSiff") continue;
      QPushButton* b = tf->Meny[static_cast<std::size_t>(i)];
      EXPECT_TRUE(b->isEnabled());
      b->click();
      break;
    }
    auto* w = OpenWindow<ResSiff>("ResSiff");
    if (w != nullptr) Settle(w);
    return w;
  }
  static double Shown(QLabel* label) { return NumValue(std::string_view(label->text().toStdString())).ToDouble(); }
  // One decimal, as the window's decimals setting asks here.
  static double OneDecimal(double v) { return std::floor(v * 10 + 0.5) / 10; }
};

TEST_F(GuiResSiff, TheFiguresAreTheRunsResultsInTheChosenUnits) {
  // The shipped office was never edited: its marker stamp is no moment and names a new project.
  const std::pair<const char*, const char*> languages[] = {{"svenska", "Nytt projekt"}, {"english", "New project"}};
  for (const auto& [language, newProject] : languages) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    popt().ResPer_m2 = 0;
    ResSiff* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text1->text().toStdString(), appState().Ps_AktuelProjectFile);
    ASSERT_EQ(Pv().Pv_ChangeTime, 999999999999.0);
    EXPECT_EQ(w->Text2->text().toStdString(), newProject);
    EXPECT_TRUE(w->dataval[0]->isChecked());
    EXPECT_TRUE(w->prefix->isChecked());
    EXPECT_EQ(w->windowTitle(), Text(2868));
    // Prefix off, per m²: powers in W/m², energies in kWh/m² a year.
    w->prefix->click();
    EXPECT_EQ(w->Sort[0]->text(), QString::fromUtf8("[W/m²]"));
    EXPECT_EQ(w->Sort[1]->text(), QString::fromUtf8("[kWh/m²,") + Text(736) + "]");
    ResultatClass& r = YearResult();
    const double area = Bv().Bv_Totalyta;
    ASSERT_GT(area, 0);
    // TotalHeat: power row 0, energy row 20; HeatRad 12/11, HeatBatt 6/26, HotWater 31/35.
    EXPECT_DOUBLE_EQ(Shown(w->Restot[20]), OneDecimal(r.TotalHeat().Ene(0) / 1000.0));
    EXPECT_DOUBLE_EQ(Shown(w->Resdag[20]), OneDecimal(r.TotalHeat().Ene(1) / 1000.0));
    EXPECT_DOUBLE_EQ(Shown(w->Restot[0]), OneDecimal(r.TotalHeat().MaxEff(0)));
    EXPECT_GT(Shown(w->Restot[20]), 1.0);
    // The heat total is its parts: radiators, heating coil and hot water, each rounded to 0.05.
    const double parts = Shown(w->Restot[11]) + Shown(w->Restot[26]) + Shown(w->Restot[35]);
    EXPECT_NEAR(Shown(w->Restot[20]), parts, 0.16);
    // Day and night make the year.
    EXPECT_NEAR(Shown(w->Resdag[20]) + Shown(w->Resnatt[20]), Shown(w->Restot[20]), 0.11);
    // The name column holds the record's own names.
    EXPECT_EQ(w->besk[20]->text().toStdString(), std::string(r.TotalHeat().sNamn()));

    // The whole building, through the caption beside the option: kW and MWh, times the floor area.
    const double perM2 = r.TotalHeat().Ene(0);
    w->Label5->setFocus();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w->Label5, &press);
    QApplication::sendEvent(w->Label5, &release);
    EXPECT_TRUE(w->dataval[1]->isChecked());
    EXPECT_NE(popt().ResPer_m2, 0);
    EXPECT_EQ(w->Sort[0]->text(), QStringLiteral("[kW]"));
    EXPECT_EQ(w->Sort[1]->text(), QStringLiteral("[MWh/") + Text(736) + "]");
    EXPECT_NEAR(Shown(w->Restot[20]), perM2 * area / 1e6, 0.051);
    EXPECT_NEAR(Shown(w->Restot[0]), r.TotalHeat().MaxEff(0) * area / 1000.0, 0.051);
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ResSiff_%1.png").arg(language))));

    // With the prefix each figure carries its letter: Wh of a whole office year are M or G.
    w->prefix->click();
    EXPECT_EQ(w->Sort[1]->text(), QStringLiteral("[Wh/") + Text(736) + "]");
    const QString withLetter = w->Restot[20]->text();
    EXPECT_TRUE(withLetter.endsWith('M') || withLetter.endsWith('G')) << withLetter.toStdString();

    // The net-need pane hides the print and the text copy.
    w->Command3->click();
    EXPECT_TRUE(w->b_netto->isVisible());
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_EQ(w->Command3->text(), Text(2919));
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ResSiff_net_%1.png").arg(language))));
    w->Command3->click();
    EXPECT_FALSE(w->b_netto->isVisible());
    EXPECT_TRUE(w->Command1->isVisible());

    // Closing keeps the whole-building choice for the next opening.
    QPointer<ResSiff> gone(w);
    w->OK_butt->click();
    EXPECT_TRUE(Gone(gone));
    EXPECT_NE(popt().ResPer_m2, 0);
    w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->dataval[1]->isChecked());
    w->dataval[0]->click();
    EXPECT_EQ(popt().ResPer_m2, 0);
    delete w;
  }
}

TEST_F(GuiResSiff, RowsFollowTheSystemChoiceAndTheCopiesHoldTheShownFigures) {
  popt().ResPer_m2 = 0;
  ResSiff* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  w->prefix->click();
  const Integer u = runTables().USERDAY_I;
  const Integer choice = Bv().Bv_Systemval.at(u);
  // The water-borne cooling rows 17/18 show only with choice 3; the fans 10/30 not with choice 0.
  EXPECT_EQ(w->Resdag[17]->isVisible(), choice == 3);
  EXPECT_EQ(w->Resdag[10]->isVisible(), choice != 0);
  EXPECT_TRUE(w->Resdag[20]->isVisible());
  EXPECT_EQ(w->Resdag[5]->isVisible(), choice != 0 && Bv().Bv_CoolFactor.at(u) != 1.0f);

  // The printouts are installed at the start: the results table is offered.
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_NE(w->Command2->toolTip(), Text(9780));

  // The text copy: its heading line and the heat total's energy line as shown.
  clipboard().Clear();
  w->Command1->click();
  const std::string text = clipboard().GetText();
  const std::string head = popt().Language().Strings(2913) + appState().Ps_AktuelProjectFile + "\t" +
                           popt().Language().Strings(2914) + w->Text2->text().toStdString() + "\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  const std::string totalLine = w->besk[20]->text().toStdString() + "\t" + w->Resdag[20]->text().toStdString() + "\t" +
                                w->Resnatt[20]->text().toStdString() + "\t" + w->Restot[20]->text().toStdString() +
                                "\r\n";
  EXPECT_NE(text.find(totalLine), std::string::npos);
  // The water-borne cooling machine's power line (row 16) only with choice 3.
  const std::string waterLine = w->besk[16]->text().toStdString() + "\t" + w->Resdag[16]->text().toStdString() + "\t";
  EXPECT_EQ(text.find("\n" + waterLine) != std::string::npos, choice == 3);

  // The spreadsheet copy: row 3 is the heat total, its figures as numbers.
  clipboard().Clear();
  w->copyknapp->click();
  const std::string cells = clipboard().GetText();
  std::size_t lineStart = 0;
  for (int line = 0; line < 2; ++line) lineStart = cells.find('\n', lineStart) + 1;
  const std::string row3 = cells.substr(lineStart, cells.find('\n', lineStart) - lineStart);
  EXPECT_EQ(row3.substr(0, row3.find('\t')), w->besk[0]->text().toStdString());
  EXPECT_NE(row3.find(w->besk[0]->text().toStdString() + "\t"), std::string::npos);
  // 15 rows of 7 cells.
  int lines = 0;
  for (char c : cells) lines += c == '\n';
  EXPECT_EQ(lines, 15);

  // Each "?" shows its row's help: the heat total's power and energy rows the same text.
  ScopedMessageWindows help;
  w->ask[0]->click();
  w->ask[20]->click();
  ASSERT_EQ(help.Count(ScriptedMessageWindows::Box::nci_box), 2u);
  EXPECT_EQ(help.Records()[0].text, popt().Language().Strings(2895));
  EXPECT_EQ(help.Records()[1].text, popt().Language().Strings(2895));
  delete w;
}

TEST_F(GuiResSiff, ThePrintButtonPrintsTheResultsTableToThePdfPrinter) {
  InstallQtPrinting();
  SetCurrentPrinter(std::make_unique<QtPrinter>());
  CurrentPrinter().SelectDevice(PdfPrinterName());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path pdf = std::filesystem::path(dir.path().toStdString()) / "resultat.pdf";
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  dialogs.QueueSave(pdf);
  popt().ResPer_m2 = 1;
  ResSiff* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Command2->isEnabled());
  w->Command2->click();
  EXPECT_TRUE(boxes.Prompts().empty());
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 595.3, 1.0);  // A4
  EXPECT_NEAR(facts.heightPt, 841.9, 1.0);
  const std::string text = test::RunTool("pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>&1");
  EXPECT_NE(text.find(popt().Language().Strings(2564)), std::string::npos);  // the whole building's title
  EXPECT_NE(text.find(std::string(YearResult().HeatRad().Namn())), std::string::npos);
  // The radiators' total power for the whole building, by hand: W/m² x floor area / 1000, kW with
  // two decimals (either decimal sign).
  const double kw = YearResult().HeatRad().Eff(0) * Bv().Bv_Totalyta / 1000.0;
  std::string expected = Format(kw, "0.00");
  std::string comma = expected;
  for (char& c : comma)
    if (c == '.') c = ',';
  EXPECT_TRUE(text.find(expected) != std::string::npos || text.find(comma) != std::string::npos) << expected;
  const std::filesystem::path shots = std::filesystem::path(Shots().path().toStdString()) / "printing";
  EXPECT_EQ(test::RenderPdfPages(pdf, shots, "results_table").size(), 1u);
  delete w;
  SetDefaultFontMetrics(nullptr);
  SetFontListProvider(nullptr);
  SetPrinterListProvider(nullptr);
  SetPrinterFactory(nullptr);
  SetCurrentPrinter(nullptr);
}

// The office with 50 m² of solar cells: the electricity total is less their yield, and the
// results table lists the uses with no row for the cells. The window and the printed page read
// back with pdftotext name the total as net of the cells with their yield, in Swedish and in
// English, and the energy block's electricity rows less that yield are the printed total (each
// figure within its rounding).
TEST_F(GuiResSiff, TheElectricityTotalIsNamedNetOfTheCellsAndItsRowsAddUpToItOnThePrintedPage) {
  test::AddSouthFacingSolarCells(*MyPrimEnergy());
  MyPrimEnergy()->NrOfUnits = MyPrimEnergy()->UnitNr;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  ResultatClass& r = YearResult();
  const double cells = r.SolCellPart().Ene(0) / 1000.0;  // kWh/m²
  ASSERT_GT(cells, 1.0);
  InstallQtPrinting();
  SetCurrentPrinter(std::make_unique<QtPrinter>());
  CurrentPrinter().SelectDevice(PdfPrinterName());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const std::string net = Text(9898).toStdString();
    const std::string netWords = net.substr(net.find("%1") + 2, net.find("%2") - net.find("%1") - 2);
    ASSERT_FALSE(netWords.empty());
    popt().ResPer_m2 = 0;
    const std::filesystem::path pdf = std::filesystem::path(dir.path().toStdString()) / (std::string(language) + ".pdf");
    ScriptedDialogs dialogs;
    ScopedCommonDialogs scope(dialogs);
    dialogs.QueueSave(pdf);
    ResSiff* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    // The energy row of the total (22) names the deduction in the window too.
    EXPECT_NE(w->besk[22]->text().toStdString().find(netWords), std::string::npos) << w->besk[22]->text().toStdString();
    w->Command2->click();
    const std::string text = test::RunTool("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' - 2>&1");
    // A line's numbers after its name, decimal commas read as points.
    const auto numbers = [](const std::string& line) {
      std::string t = line;
      for (char& c : t)
        if (c == ',') c = '.';
      std::vector<double> out;
      std::istringstream in(t);
      std::string word;
      while (in >> word) {
        try {
          std::size_t used = 0;
          const double v = std::stod(word, &used);
          if (used == word.size()) out.push_back(v);
        } catch (const std::exception&) {
        }
      }
      return out;
    };
    std::vector<std::string> lines;
    {
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // The last line a name begins (the energy block follows the power block).
    const auto last = [&lines](const std::string& name) {
      std::string found;
      for (const std::string& line : lines)
        if (const std::size_t at = line.find_first_not_of(' '); at != std::string::npos && line.compare(at, name.size(), name) == 0)
          found = line;
      return found;
    };
    double uses = 0.0;
    for (const ResultPart part : {ResultPart::CoolMachWaterEl, ResultPart::CoolMachEl, ResultPart::LightPart,
                                  ResultPart::AuxPart, ResultPart::FanPart, ResultPart::ExtraEl}) {
      const std::string line = last(std::string(r.Part(part).Namn()));
      const std::vector<double> n = numbers(line);
      ASSERT_EQ(n.size(), 3u) << line;
      uses += n[2];
    }
    const std::string totalLine = last(std::string(r.ElTotal().Namn()) + netWords);
    ASSERT_FALSE(totalLine.empty()) << text;
    const std::vector<double> n = numbers(totalLine);
    // The cells' yield in the name, then day, night and the year.
    ASSERT_EQ(n.size(), 4u) << totalLine;
    EXPECT_NEAR(n[0], cells, 0.0005 + 1e-3 * cells);
    EXPECT_NEAR(uses - n[0], n[3], 7 * 0.005 + 1e-3 * uses) << "the printed rows less the cells against the total";
    EXPECT_NEAR(n[3], r.ElTotal().Ene(0) / 1000.0, 0.005 + 1e-3 * n[3]);
    delete w;
  }
  SetDefaultFontMetrics(nullptr);
  SetFontListProvider(nullptr);
  SetPrinterListProvider(nullptr);
  SetPrinterFactory(nullptr);
  SetCurrentPrinter(nullptr);
}

TEST_F(GuiResSiff, TheCoRunsResultsShowInYellowUnderTheirOwnCaption) {
  appState().CoRunShowing = true;
  ResSiff* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Text(2925));
  EXPECT_EQ(w->form().BackColor(ControlId("")), 0x00FFFF);
  appState().CoRunShowing = false;
  // A project without a file shows that it has none.
  appState().Ps_AktuelProjectFile.clear();
  w->sett();
  EXPECT_EQ(w->Text1->text(), Text(2893));
  delete w;
}

}  // namespace res_siff_test
}  // namespace qn7::gui
