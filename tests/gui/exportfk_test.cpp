// The curves export dialogs on the calculated office type building: ExportFK12 from the File
// menu to the clipboard, a text file and a workbook, read back and checked against the run's own
// class hours and powers; ExportFK from the developer test window with its test panel; both in
// Swedish and English (screenshots).
#include "gui/export/exportfk.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/shipped_office_fixture.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/xlsx_workbook.h"
#include "runtime/codepage.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace {

std::vector<std::string> SplitCurveLines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = text.find(end, at);
    if (next == std::string::npos) break;
    lines.push_back(text.substr(at, next - at));
    at = next + end.size();
  }
  return lines;
}

std::vector<std::string> CurveCells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

class GuiExportFK : public test::ShippedOfficeWindowTest {
 protected:
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    main_ = std::make_unique<Grunden>();
    main_->show();
    QApplication::processEvents();
    boxes.Clear();
  }
  void TearDown() override {
    delete ExportFK12::Loaded();
    delete ExportFK::Loaded();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShippedOfficeWindowTest::TearDown();
  }
  ExportFK12* Open() {
    auto* item = main_->findChild<QAction*>(QStringLiteral("MNUFileExportKurvs"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(item->isEnabled());
    EXPECT_NE(item->toolTip().toStdString(), popt().Language().Strings(9780));
    item->trigger();
    return Settled(ExportFK12::Loaded());
  }
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  std::unique_ptr<Grunden> main_;
  MemoryClipboard clip_;
  ScopedClipboard clipScope_{clip_};
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogScope_{dialogs_};
};

TEST_F(GuiExportFK, YearCurvesToClipboardFileAndWorkbookFollowTheRun) {
  ExportFK12* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<ExportFK12> window = w;
  EXPECT_FALSE(main_->menuBar()->isEnabled());
  // The first opening: the year only, no energy, no quantity: nothing to export yet.
  EXPECT_TRUE(w->Omfång[0]->isChecked());
  for (int i = 1; i < 14; ++i) EXPECT_FALSE(w->Omfång[static_cast<std::size_t>(i)]->isChecked()) << i;
  EXPECT_FALSE(w->Energi->isChecked());
  EXPECT_FALSE(w->Export[0]->isEnabled() || w->PreShow[0]->isEnabled());
  Choose(w->Kolumnval[0], 14);  // hours in the class
  Choose(w->Kolumnval[1], 16);  // heat recovery
  EXPECT_TRUE(w->Export[0]->isEnabled() && w->Export[2]->isEnabled());
  w->SetAll->click();
  EXPECT_TRUE(w->Omfång[13]->isChecked());
  w->SetAll->click();
  EXPECT_FALSE(w->Omfång[13]->isChecked());
  EXPECT_EQ(w->SetAll->text(), QString::fromUtf8("Välj alla månaderna"));

  w->Export[0]->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_TRUE(main_->menuBar()->isEnabled());
  const std::string clip = clip_.GetText();
  const std::vector<std::string> lines = SplitCurveLines(clip, "\n");
  const BalanceTables& bt = balanceTables();
  const int low = bt.Kv_LowestUsedClass[0], high = bt.Kv_HighestUsedClass[0];
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(3 + high - low + 1));
  EXPECT_EQ(lines[0], "Årsdata\t");
  // The hours column: the class's hours scaled so that the day sums to 3650 and the night to 5110.
  double dayHours = 0, nightHours = 0;
  for (int t = low; t <= high; ++t) {
    dayHours += runTables().Kv_EffectiveHours.at(1, t);
    nightHours += runTables().Kv_EffectiveHours.at(2, t);
  }
  double daySum = 0, nightSum = 0;
  for (int t = low; t <= high; ++t) {
    const std::vector<std::string> cells = CurveCells(lines[static_cast<std::size_t>(3 + t - low)]);
    ASSERT_EQ(cells.size(), 6u) << t;
    const double dayCell = std::stod(cells[1]), nightCell = std::stod(cells[4]);
    EXPECT_NEAR(dayCell, runTables().Kv_EffectiveHours.at(1, t) * 3650.0 / dayHours, 0.006) << t;
    // The office has weekdays and holidays apart: the first opening's week choice is the mean.
    const double weekday = balanceTables().HeatPowerByClass.at(1, 0, 1, t);
    const double holiday = balanceTables().HeatPowerByClass.at(2, 0, 1, t);
    EXPECT_NEAR(std::stod(cells[2]), runTables().Bl_TwoUserDays ? (5 * weekday + 2 * holiday) / 7 : weekday, 0.006) << t;
    daySum += dayCell;
    nightSum += nightCell;
  }
  EXPECT_NEAR(daySum, 3650.0, 0.01 * (high - low + 1));
  EXPECT_NEAR(nightSum, 5110.0, 0.01 * (high - low + 1));

  // Reopened: the same choices; energy by file: hours x power per class, in kWh/m².
  w = Open();
  ASSERT_NE(w, nullptr);
  window = w;
  EXPECT_EQ(w->Kolumnval[0]->currentIndex(), 14);
  EXPECT_EQ(w->Kolumnval[1]->currentIndex(), 16);
  w->Energi->setChecked(true);
  const std::filesystem::path file = folder_.path() / "kurvor.txt";
  dialogs_.QueueSave(file);
  w->Export[1]->click();
  ASSERT_TRUE(Gone(window));
  const std::vector<std::string> fileLines = SplitCurveLines(Cp1252ToUtf8(test::ReadFile(file)), "\r\n");
  ASSERT_EQ(fileLines.size(), lines.size());
  EXPECT_EQ(fileLines[2].find("[kWh/m²]") != std::string::npos, true) << fileLines[2];
  for (int t = low; t <= high; ++t) {
    const std::vector<std::string> cells = CurveCells(fileLines[static_cast<std::size_t>(3 + t - low)]);
    const double hours = runTables().Kv_EffectiveHours.at(1, t) * 3650.0 / dayHours;
    const double power = (5.0 * balanceTables().HeatPowerByClass.at(1, 0, 1, t) +
                          2.0 * balanceTables().HeatPowerByClass.at(2, 0, 1, t)) / 7.0;
    const double expected = runTables().Bl_TwoUserDays ? hours * power / 1000.0
                                                        : hours * balanceTables().HeatPowerByClass.at(1, 0, 1, t) / 1000.0;
    EXPECT_NEAR(std::stod(cells[2]), expected, 0.0006 + 1e-5 * std::abs(expected)) << t;
  }

  // The workbook: a new file in the temporary folder, opened through the shell, numbers as numbers.
  RecordingShell shell;
  ScopedShellService scoped(shell);
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  w = Open();
  ASSERT_NE(w, nullptr);
  w->Energi->setChecked(false);
  w->Export[2]->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const Workbook book = ReadWorkbookFromXlsx(shell.Calls()[0].target);
  EXPECT_EQ(book.Sheet(1).Value(1, 1).ToString(), "Årsdata");
  EXPECT_NEAR(book.Sheet(1).Value(4, 1).ToDouble(), low / 2.0, 1e-9);
  EXPECT_NEAR(book.Sheet(1).Value(4, 2).ToDouble(), std::stod(CurveCells(lines[3])[1]), 1e-9);
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(GuiExportFK, BothDialogsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    ExportFK12* w = Open();
    ASSERT_NE(w, nullptr);
    QPointer<ExportFK12> window = w;
    EXPECT_EQ(w->windowTitle().toStdString(), popt().Language().Strings(991));
    EXPECT_EQ(w->KolFrame[7]->title().toStdString(), popt().Language().Strings(9827));
    EXPECT_EQ(w->Export[0]->text().toStdString(), popt().Language().Strings(995));
    EXPECT_TRUE(w->grab().save(Shots().filePath(QString("exportfk12_%1.png").arg(language))));
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));

    ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Meny[62]->text().toStdString(), popt().Language().Strings(9828));
    menu->Meny[62]->click();
    ExportFK* first = Settled(ExportFK::Loaded());
    ASSERT_NE(first, nullptr);
    QPointer<ExportFK> firstWindow = first;
    EXPECT_TRUE(first->grab().save(Shots().filePath(QString("exportfk_%1.png").arg(language))));
    first->Kolumnval[0]->setCurrentIndex(14);
    first->TestRefShow->click();
    EXPECT_TRUE(first->TestRef->isVisible());
    first->TestRefText0_Adjust[3]->click();
    const int high = balanceTables().Kv_HighestUsedClass[0];
    EXPECT_EQ(first->TestRefText0->text().toStdString(), Format(static_cast<Single>(high) / 2.0f, "0.0"));
    first->TestRefText0_Adjust[1]->click();
    EXPECT_EQ(first->TestRefText0->text().toStdString(), Format(static_cast<Single>(high) / 2.0f - 0.5f, "0.0"));
    // An empty column shows "-" three times; the hours of the class at the typed temperature,
    // scaled by a norm factor only an export sets, read 0 while the dialog is open.
    EXPECT_EQ(first->TestRefText_1[1]->text(), QStringLiteral("-"));
    EXPECT_EQ(first->TestRefText_1[0]->text().toStdString(), Format(0.0f, "0.000"));
    EXPECT_TRUE(first->grab().save(Shots().filePath(QString("exportfk_test_%1.png").arg(language))));
    first->TestRefCancel->click();
    EXPECT_FALSE(first->TestRef->isVisible());
    first->memory->click();
    ASSERT_TRUE(Gone(firstWindow));
    EXPECT_TRUE(main_->menuBar()->isEnabled());
    EXPECT_EQ(clip_.GetText().rfind(popt().Language().Strings(1022) + "\t", 0), 0u);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

}  // namespace
}  // namespace qn7::gui
