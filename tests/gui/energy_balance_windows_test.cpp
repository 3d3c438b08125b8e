// The year and month balance windows on the office type building after a real run, from the main
// window's "Värmebalans" items: the table against the year and month result sets worked by hand,
// the swatches, the buttons that lead to windows not built yet, the navigation between the two,
// the export read back from its file and the printed page; screenshots in Swedish and English.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "app/menu_commands.h"
#include "calc/balance_rows.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/window_registry.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "model/loads/hot_water_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "results/output/result_output_links.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/zip_entry.h"

namespace qn7::gui {
namespace energy_balance_windows_test {

class GuiEnergyBalance : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    settingsStartupState().Ps_TempFolder = folder_.path().string();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "EnergyBalance" || w->objectName() == "EnergyBalanceMonth") delete w;
    resultOutputLinks() = ResultOutputLinks{};
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  static std::string Shown(EnergyBalanceWindowBase* w, int row, int element) {
    return w->ShownText(row, element).toStdString();
  }
  // Hand-formed figures, kWh/m² as the table shows them.
  static std::string Kwh(Single wh) { return Format(static_cast<Single>(wh / 1000.0F), "0.00"); }
};

TEST_F(GuiEnergyBalance, TheYearWindowShowsTheRunsBalanceFromItsMenuItem) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUEnergyBalance"));
    auto* w = OpenWindow<EnergyBalance>("EnergyBalance");
    ASSERT_NE(w, nullptr);
    Settle(w);
    ResultatClass& year = YearResult();
    // Radiators: day, night and year straight from the result set.
    EXPECT_EQ(Shown(w, 1, 0), "Radiatorvärme");
    EXPECT_EQ(Shown(w, 1, 1), Kwh(year.HeatRad().Ene(1)));
    EXPECT_EQ(Shown(w, 1, 2), Kwh(year.HeatRad().Ene(2)));
    EXPECT_EQ(Shown(w, 1, 3), Kwh(year.HeatRad().Ene(0)));
    EXPECT_EQ(Shown(w, 3, 3), Kwh(year.SolarPart().Ene(0)));
    EXPECT_EQ(Shown(w, 22, 3), "0.00") << "no storage over the year";
    EXPECT_EQ(Shown(w, 0, 4), "Dag");
    // The gains sum: every gain row of the year and the whole hot water.
    Single gains = year.HotWater().Ene(0);
    for (FysikalClass* p : {&year.HeatRad(), &year.HeatBatt(), &year.SolarPart(), &year.PersonPart(), &year.FanPart(),
                            &year.AuxPart(), &year.LightPart()})
      gains += p->Ene(0);
    EXPECT_EQ(Shown(w, kHeatInRow, 3), Kwh(gains));
    // The swatches repeat the bars: radiators red and hatched, sun plain yellow.
    ASSERT_NE(w->Shape[1], nullptr);
    EXPECT_EQ(w->Shape[1]->Colour(), 255);
    EXPECT_EQ(w->Shape[1]->FillStyle(), kSwatchDownHatch);
    EXPECT_EQ(w->Shape[3]->Colour(), 65535);
    EXPECT_EQ(w->Shape[3]->FillStyle(), kSwatchPlain);
    // The chart holds the three bars of 21 components.
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 3);
    EXPECT_EQ(w->EnergyBalanceChart->ColumnCount(), 21);
    EXPECT_TRUE(w->EnergyBalanceChart->Stacking());
    // Windows not built yet wait with the "not yet" tip, as printing does without its service.
    for (QPushButton* b : {w->Temp, w->Day, w->Print}) {
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
      EXPECT_EQ(b->toolTip().toStdString(), popt().Language().Strings(9780));
    }
    EXPECT_EQ(w->Other->isVisible(), climateTables().Kv_HasTempStatistics == 1);
    EXPECT_TRUE(w->grab().save(Shots().filePath(QString("EnergyBalance_%1.png").arg(language))));
    w->DrawEnergyBalanceMonth();
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 12);
    EXPECT_TRUE(w->grab().save(Shots().filePath(QString("EnergyBalance_months_%1.png").arg(language))));
    QPointer<EnergyBalance> gone(w);
    w->Cancel->click();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEnergyBalance, TheMonthWindowAddsBothUserDaysAndLeadsToTheYearWindow) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUEnergyBalanceMonth"));
    auto* w = OpenWindow<EnergyBalanceMonth>("EnergyBalanceMonth");
    ASSERT_NE(w, nullptr);
    Settle(w);
    for (int m : {1, 7}) {
      SCOPED_TRACE(m);
      Single rad = 0;
      for (int u = 1; u <= LastWeekUserDay(); ++u) rad += MonthResults(u, m).HeatRad().Ene(0);
      EXPECT_EQ(Shown(w, 1, m), Kwh(rad));
    }
    EXPECT_EQ(Shown(w, 0, 1), "Jan");
    EXPECT_EQ(Shown(w, 5, 13), "kWh/m²");
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 12);
    EXPECT_TRUE(w->grab().save(Shots().filePath(QString("EnergyBalanceMonth_%1.png").arg(language))));

    // "År" closes the month window and opens the year window in its place.
    QPointer<EnergyBalanceMonth> gone(w);
    w->Other->click();
    EXPECT_TRUE(Gone(gone));
    auto* year = OpenWindow<EnergyBalance>("EnergyBalance");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->windowModality(), Qt::ApplicationModal);
    year->Other->click();  // and back
    auto* month = OpenWindow<EnergyBalanceMonth>("EnergyBalanceMonth");
    ASSERT_NE(month, nullptr);
    QPointer<EnergyBalance> yearGone(year);
    EXPECT_TRUE(Gone(yearGone));
    QPointer<EnergyBalanceMonth> monthGone(month);
    month->Cancel->click();
    EXPECT_TRUE(Gone(monthGone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEnergyBalance, TheExportOpensTheTableAsItIsShownAndTheFailureIsTold) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  RecordingShell shell;
  ScopedShellService scoped(shell);
  ASSERT_TRUE(RunMenuCommand("MNUEnergyBalance"));
  auto* w = OpenWindow<EnergyBalance>("EnergyBalance");
  ASSERT_NE(w, nullptr);
  w->Excel_Command->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::filesystem::path file = shell.Calls()[0].target;
  EXPECT_EQ(appState().Ps_ExcelApplication, file.string());
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(strings && sheet);
  EXPECT_NE(sheet->find("<dimension ref=\"B1:E24\"/>"), std::string::npos);
  EXPECT_NE(strings->find(">Värme från byggnaden<"), std::string::npos);
  EXPECT_NE(sheet->find("<v>" + Shown(w, 1, 3) + "</v>"), std::string::npos) << "the year's radiators as shown";

  shell.QueueFailure("no spreadsheet program");
  w->Excel_Command->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find(popt().Language().Strings(9541)), std::string::npos);
}

TEST_F(GuiEnergyBalance, ThePrintButtonPrintsTheFrameTheChartAndTheTable) {
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  std::string title;
  resultOutputLinks().PreparePrinter = [](Integer, Long, Integer, Long) { CurrentPrinter().SetScaleMode(scale_mode::Centimetres); };
  resultOutputLinks().PrintBlankett = [&title](const std::string& t, Integer, const std::string&, Integer) { title = t; };
  ASSERT_TRUE(RunMenuCommand("MNUEnergyBalanceMonth"));
  auto* w = OpenWindow<EnergyBalanceMonth>("EnergyBalanceMonth");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Print->isEnabled());
  const QSize size = w->EnergyBalanceChart->size();
  w->Print->click();
  EXPECT_EQ(title, "Värmebalans");
  ASSERT_EQ(printer->Documents().size(), 1u);
  const CanvasPage& page = printer->Documents()[0].pages.at(0);
  bool chart = false, lastRow = false;
  for (const CanvasOp& op : page.ops) {
    if (const auto* p = std::get_if<PictureOp>(&op); p && std::abs(p->widthTwips - 9000) < 1) chart = true;
    if (const auto* t = std::get_if<TextOp>(&op); t && t->text == "Värme från byggnaden")
      lastRow = std::abs(t->at.y - 28 * 1440 / 2.54) < 1;
  }
  EXPECT_TRUE(chart);
  EXPECT_TRUE(lastRow);
  EXPECT_EQ(w->EnergyBalanceChart->size(), size);
  SavePagePng(page, Shots().filePath("EnergyBalanceMonth_printout.png").toStdString());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace energy_balance_windows_test
}  // namespace qn7::gui
