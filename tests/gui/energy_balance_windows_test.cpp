// The year and month balance windows on the office type building after a real run, from the main
// window's "Värmebalans" items: the table against the year and month result sets worked by hand,
// the swatches, the buttons that lead to windows not built yet, the navigation between the two,
// the export read back from its file and the printed page; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "app/result_output_link_install.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/balance_rows.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/window_registry.h"
#include "gui/results/balance/energy_balance_day.h"
#include "gui/results/balance/energy_balance_temp.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "model/loads/hot_water_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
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
#include "support/workbook_notes.h"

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
      if (w->objectName() == "EnergyBalance" || w->objectName() == "EnergyBalanceMonth" ||
          w->objectName() == "EnergybalanceTemp" || w->objectName() == "EnergybalanceDay")
        delete w;
    appState().BalanceViewSettings = AppState().BalanceViewSettings;
    resultOutputLinks() = ResultOutputLinks{};
    InstallResultOutputLinks();  // the wiring of the start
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
    // Radiators: day, night and year straight from the result set, named in the window's language.
    const bool english = std::string(language) == "english";
    EXPECT_EQ(Shown(w, 1, 0), english ? "Radiator heat" : "Radiatorvärme");
    EXPECT_EQ(Shown(w, 1, 1), Kwh(year.HeatRad().Ene(1)));
    EXPECT_EQ(Shown(w, 1, 2), Kwh(year.HeatRad().Ene(2)));
    EXPECT_EQ(Shown(w, 1, 3), Kwh(year.HeatRad().Ene(0)));
    EXPECT_EQ(Shown(w, 3, 3), Kwh(year.SolarPart().Ene(0)));
    EXPECT_EQ(Shown(w, 22, 3), "0.00") << "no storage over the year";
    EXPECT_EQ(Shown(w, 0, 4), english ? "Day" : "Dag");
    EXPECT_EQ(Shown(w, 18, 0), english ? "Transmission Ground slab" : "Transmission Bottenplatta");
    EXPECT_EQ(Shown(w, kHeatOutRow, 0), english ? "Heat from the building" : "Värme från byggnaden");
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
    // Printing is linked at the start; the other windows are there.
    EXPECT_TRUE(w->Temp->isEnabled());
    EXPECT_TRUE(w->Day->isEnabled());
    EXPECT_EQ(w->Day->isVisible(), MyClimate().DetaljedTemp);
    EXPECT_TRUE(w->Print->isEnabled());
    EXPECT_NE(w->Print->toolTip().toStdString(), popt().Language().Strings(9780));
    EXPECT_EQ(w->Other->isVisible(), climateTables().Kv_HasTempStatistics == 1);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergyBalance_%1.png").arg(language))));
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
    EXPECT_EQ(Shown(w, 0, 10), std::string(language) == "english" ? "Oct" : "Okt");
    EXPECT_EQ(Shown(w, 5, 13), "kWh/m²");
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 12);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergyBalanceMonth_%1.png").arg(language))));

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
  // The project, its stamp and the unit head column A; the table stands below them.
  EXPECT_NE(sheet->find("<dimension ref=\"A1:E27\"/>"), std::string::npos);
  EXPECT_NE(strings->find(">Värme från byggnaden<"), std::string::npos);
  // The cell holds the shown number as a number: "12.90" is stored as 12.9.
  std::string shown = Shown(w, 1, 3);
  if (shown.find('.') != std::string::npos) {
    while (!shown.empty() && shown.back() == '0') shown.pop_back();
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
  }
  EXPECT_NE(sheet->find("<v>" + shown + "</v>"), std::string::npos) << "the year's radiators as shown";

  shell.QueueFailure("no spreadsheet program");
  w->Excel_Command->click();
  const std::vector<std::string> told = test::WithoutWorkbookNotes(boxes);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(popt().Language().Strings(9541)), std::string::npos);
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
      // The last row ends above the frame's footer line at 28 cm (a 10 pt line is about 0.42 cm).
      lastRow = t->at.y + 0.42 * 1440 / 2.54 < 28 * 1440 / 2.54;
  }
  EXPECT_TRUE(chart);
  EXPECT_TRUE(lastRow);
  EXPECT_EQ(w->EnergyBalanceChart->size(), size);
  EXPECT_TRUE(SaveShot(RenderPage(page), Shots().filePath("EnergyBalanceMonth_printout.png")));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Typed key by key and left, as a user does.
void TypeAndLeave(QLineEdit* box, const QString& text) {
  box->setText(text);
  QMetaObject::invokeMethod(box, "editingFinished");
}

TEST_F(GuiEnergyBalance, TheTemperatureWindowChartsEachClassAndTabulatesOneTemperature) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    appState().BalanceViewSettings = AppState().BalanceViewSettings;
    ASSERT_TRUE(RunMenuCommand("MNUEnergyBalanceTemp"));
    auto* w = OpenWindow<EnergybalanceTemp>("EnergybalanceTemp");
    ASSERT_NE(w, nullptr);
    Settle(w);
    // The defaults: -20 to 20 °C, 81 classes; the whole day in W/m²; the table at 2 °C, class 4.
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 81);
    EXPECT_EQ(w->EnergyBalanceChart->ColumnCount(), 22);
    const BalanceTables& t = balanceTables();
    EXPECT_EQ(w->DataT1[1]->text().toStdString(), Format(t.Lv_ClassBalance.at(1, 1, 4), "0.00"));
    EXPECT_EQ(w->DataT[11]->text().toStdString(), Format(t.Lv_ClassBalance.at(0, 11, 4), "0.00"));
    const Single dayHours = runTables().Kv_EffectiveHours.at(1, 4), nightHours = runTables().Kv_EffectiveHours.at(2, 4);
    EXPECT_EQ(w->DataT[21]->text().toStdString(), Format(static_cast<Single>(dayHours + nightHours), "0.00"));
    EXPECT_EQ(w->Desc[1]->text().toStdString(), std::string(language) == "english" ? "Radiator heat" : "Radiatorvärme");
    EXPECT_EQ(w->Shape[23]->Colour(), 16776960) << "the drained hot water, cyan";
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergybalanceTemp_%1.png").arg(language))));

    // kW: the power times the floor area / 1000.
    w->Combo2->setCurrentIndex(2);
    EXPECT_EQ(appState().BalanceViewSettings.at(5), 2.0F);
    EXPECT_EQ(w->DataT1[1]->text().toStdString(),
              Format(static_cast<Single>(t.Lv_ClassBalance.at(1, 1, 4) * Bv().Bv_Totalyta / 1000.0F), "0.00"));
    EXPECT_EQ(w->DataT[21]->text().toStdString(), Format(static_cast<Single>(dayHours + nightHours), "0.00"))
        << "the hours keep their unit";
    w->Combo2->setCurrentIndex(0);

    // 60 °C is held at 50, the box keeps what was typed; a text that is no number is refused.
    TypeAndLeave(w->FTempToView, QStringLiteral("60"));
    EXPECT_EQ(appState().BalanceViewSettings.at(3), 60.0F);
    EXPECT_NE(w->HeadLine->text().indexOf(QStringLiteral("= 50.0 °C")), -1) << w->HeadLine->text().toStdString();
    EXPECT_EQ(w->FTempToView->text(), QStringLiteral("60"));
    boxes.Clear();
    TypeAndLeave(w->FTempToView, QStringLiteral("varm"));
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(appState().BalanceViewSettings.at(3), 60.0F) << "nothing changed";
    EXPECT_EQ(w->FTempToView->text().toStdString(), Format(Single{60}, "0.0"));
    boxes.Clear();

    // A range: 30 to 40 is held at 25 °C, one class; 10 to 5 draws nothing new.
    TypeAndLeave(w->Tltemp, QStringLiteral("40"));
    TypeAndLeave(w->Frtemp, QStringLiteral("30"));
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 1);
    TypeAndLeave(w->Tltemp, QStringLiteral("5"));
    TypeAndLeave(w->Frtemp, QStringLiteral("10"));
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 1) << "a lower end above the upper end draws nothing";
    // Auto scale: the classes in use.
    w->All->click();
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(),
              std::min<int>(t.Kv_HighestUsedClass.at(0), 50) - std::max<int>(t.Kv_LowestUsedClass.at(0), -50) + 1);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);

    // "År" closes the window and opens the year window.
    QPointer<EnergybalanceTemp> gone(w);
    w->Year->click();
    EXPECT_TRUE(Gone(gone));
    auto* year = OpenWindow<EnergyBalance>("EnergyBalance");
    ASSERT_NE(year, nullptr);
    // And the year window's "Temp" opens this one again, without a modal wait, with its choices.
    year->Temp->click();
    auto* again = OpenWindow<EnergybalanceTemp>("EnergybalanceTemp");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->FTempToView->text().toStdString(), Format(Single{60}, "0.0"));
    QPointer<EnergybalanceTemp> againGone(again);
    again->Cancel->click();
    EXPECT_TRUE(Gone(againGone));
  }
}

TEST_F(GuiEnergyBalance, TheTemperatureTableOpensInASpreadsheetAsShown) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  RecordingShell shell;
  ScopedShellService scoped(shell);
  ASSERT_TRUE(RunMenuCommand("MNUEnergyBalanceTemp"));
  auto* w = OpenWindow<EnergybalanceTemp>("EnergybalanceTemp");
  ASSERT_NE(w, nullptr);
  w->Excel_Command->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::filesystem::path file = shell.Calls()[0].target;
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(strings && sheet);
  // The project's head in row 1, the table below it.
  EXPECT_NE(sheet->find("<dimension ref=\"A1:D24\"/>"), std::string::npos);
  EXPECT_NE(strings->find(">Projekt: "), std::string::npos);
  EXPECT_NE(strings->find(">Dygn<"), std::string::npos);
  EXPECT_NE(strings->find(">" + w->HeadLine->text().toStdString() + "<"), std::string::npos);
  EXPECT_EQ(sheet->find("<row r=\"12\""), std::string::npos) << "the table's row 11 is empty";
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
}

// The climate's daily temperatures: from -10 °C in January to 15 °C at the year's end by day.
void GiveTheClimateDailyTemperatures() {
  ClimateClass& climate = MyClimate();
  climate.DetaljedTemp = true;
  for (int d = 0; d <= 370; ++d)
    for (int p = 0; p <= 2; ++p)
      climate.OutdoorTempDay(p, d, runTables().Kv_HeavinessRow, static_cast<Single>(-10.0 + 25.0 * d / 365.0));
}

TEST_F(GuiEnergyBalance, TheDayWindowDrawsEachDayAtItsClassAndTabulatesAChosenDay) {
  GiveTheClimateDailyTemperatures();
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUEnergyBalanceDay"));
    auto* w = OpenWindow<EnergybalanceDay>("EnergybalanceDay");
    ASSERT_NE(w, nullptr);
    Settle(w);
    EXPECT_EQ(w->Drawings(), 1);
    EXPECT_EQ(w->EnergyBalanceChart->RowCount(), 365);
    EXPECT_EQ(w->EnergyBalanceChart->ColumnCount(), 19);
    // Day 73 is at -10 + 25 x 73 / 365 = -5 °C, class -10: the whole day's radiator power.
    const BalanceTables& t = balanceTables();
    auto* chart = w->EnergyBalanceChart;
    chart->SetRow(73);
    chart->SetColumn(1);
    EXPECT_NEAR(std::stod(chart->Data()), t.Lv_ClassBalance.at(0, 1, -10), 1e-4);
    // Two choices at once give one drawing, of the last.
    w->DayPeriod[2]->click();
    w->DayPeriod[1]->click();
    QApplication::sendPostedEvents(w, QEvent::MetaCall);
    EXPECT_EQ(w->Drawings(), 2);
    EXPECT_EQ(w->PartOfDay(), 1);
    chart->SetRow(73);
    EXPECT_NEAR(std::stod(chart->Data()), t.Lv_ClassBalance.at(1, 1, -10), 1e-4);

    // A bar chooses its day: the table opens with the hours of the day's class.
    ChartEvent bar;
    bar.kind = ChartEvent::Kind::PointSelected;
    bar.series = 1;
    bar.point = 73;
    chart->Fire(bar);
    EXPECT_TRUE(w->ViewTable->isChecked());
    EXPECT_TRUE(w->TableBack->isVisible());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("73"));
    const Single day = runTables().Kv_EffectiveHours.at(1, -10), night = runTables().Kv_EffectiveHours.at(2, -10);
    EXPECT_EQ(w->DataT1[21]->text().toStdString(), Format(day, "0.00"));
    EXPECT_EQ(w->DataT[21]->text().toStdString(), Format(static_cast<Single>(day + night), "0.00"));
    EXPECT_NE(w->HeadLine->text().indexOf(QStringLiteral("73")), -1);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergybalanceDay_%1.png").arg(language))));
    // A series names itself and closes the table.
    ChartEvent series;
    series.kind = ChartEvent::Kind::SeriesSelected;
    series.series = 3;
    chart->Fire(series);
    EXPECT_FALSE(w->ViewTable->isChecked());
    EXPECT_FALSE(w->TableBack->isVisible());
    EXPECT_EQ(w->SerieShow->text().toStdString(), std::string(language) == "english" ? "Solar radiation" : "Solinstrålning");

    // "Temperatur" closes the window and opens the temperature window.
    QPointer<EnergybalanceDay> gone(w);
    w->ChangePeriod[2]->click();
    EXPECT_TRUE(Gone(gone));
    auto* temp = OpenWindow<EnergybalanceTemp>("EnergybalanceTemp");
    ASSERT_NE(temp, nullptr);
    ASSERT_TRUE(temp->Day->isVisible());
    temp->Day->click();
    auto* back = OpenWindow<EnergybalanceDay>("EnergybalanceDay");
    ASSERT_NE(back, nullptr);
    QPointer<EnergybalanceDay> backGone(back);
    back->close();
    EXPECT_TRUE(Gone(backGone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace energy_balance_windows_test
}  // namespace qn7::gui
