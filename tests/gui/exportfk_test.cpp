// The curves export dialogs on the calculated office type building: ExportFK12 from the File
// menu to the clipboard, a text file and a workbook, read back and checked against the run's own
// class hours and powers, every range and day part, the days, the production unit's entries,
// energy and the remembered week choices; ExportFK from the developer test window with its test
// panel; both in Swedish and English (screenshots).
#include "gui/export/exportfk.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/results/figures/show_detailed_day.h"
#include "gui/shipped_office_fixture.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "results/figures/detailed_day.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/xlsx_workbook.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/workbook_notes.h"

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
    ExportFK12::previewViewer() = keptViewer_;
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
  ExportFK12::PreviewViewer keptViewer_ = ExportFK12::previewViewer();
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
    EXPECT_NEAR(nightCell, runTables().Kv_EffectiveHours.at(2, t) * 5110.0 / nightHours, 0.006) << t;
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
  const std::vector<std::string> fileLines = SplitCurveLines(test::ReadFile(file), "\r\n");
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
  // The project heads the sheet; the curves stand one row below it.
  EXPECT_EQ(book.Sheet(1).Value(1, 1).ToString(), "Projekt: (projektet har ingen fil)");
  EXPECT_EQ(book.Sheet(1).Value(2, 1).ToString(), "Årsdata");
  EXPECT_NEAR(book.Sheet(1).Value(5, 1).ToDouble(), low / 2.0, 1e-9);
  EXPECT_NEAR(book.Sheet(1).Value(5, 2).ToDouble(), std::stod(CurveCells(lines[3])[1]), 1e-9);
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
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
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("exportfk12_%1.png").arg(language))));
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
    EXPECT_TRUE(SaveShot(first->grab(), Shots().filePath(QString("exportfk_%1.png").arg(language))));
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
    EXPECT_TRUE(SaveShot(first->grab(), Shots().filePath(QString("exportfk_test_%1.png").arg(language))));
    first->TestRefCancel->click();
    EXPECT_FALSE(first->TestRef->isVisible());
    first->memory->click();
    ASSERT_TRUE(Gone(firstWindow));
    EXPECT_TRUE(main_->menuBar()->isEnabled());
    EXPECT_EQ(clip_.GetText().rfind(popt().Language().Strings(1022) + "\t", 0), 0u);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// The office's run as the cells of a curve are worked out by hand: class hours scaled so that
// the year's day has 3650 h and its night 5110 h, the weekday and holiday values weighed 5 : 2.
struct OfficeCurves {
  OfficeCurves() {
    const BalanceTables& bt = balanceTables();
    low = bt.Kv_LowestUsedClass[0];
    high = bt.Kv_HighestUsedClass[0];
    double day = 0, night = 0;
    for (int t = low; t <= high; ++t) {
      day += runTables().Kv_EffectiveHours.at(1, t);
      night += runTables().Kv_EffectiveHours.at(2, t);
    }
    norm[1] = 3650.0 / day;
    norm[2] = 5110.0 / night;
  }
  static double Mean(double weekday, double holiday) { return (5.0 * weekday + 2.0 * holiday) / 7.0; }
  double Hours(int p, int t) const { return norm[p] * runTables().Kv_EffectiveHours.at(p, t); }
  static double Share(int month, int t) { return climateTables().Kv_MonthShare.at(0, month, t); }
  static double HeatRecovery(int p, int t) {
    return Mean(balanceTables().HeatPowerByClass.at(1, 0, p, t), balanceTables().HeatPowerByClass.at(2, 0, p, t));
  }
  // kW of the first unit's radiator heat as W per m² of floor.
  static double Unit1Radiators(int p, int t) {
    return Mean(runHeatGenPower().at(1, 1, 1, p, t), runHeatGenPower().at(2, 1, 1, p, t)) / Bv().Bv_Totalyta * 1000.0;
  }
  static double HotWaterHeat(int p, int t) {
    return Mean(runTables().HotWaterHeatTable.at(1, 3, p, t), runTables().HotWaterHeatTable.at(2, 3, p, t));
  }
  static double RoomTemp(int p, int t) {
    return Mean(runTables().Lv_ClassIndoorTemp.at(1, p, t), runTables().Lv_ClassIndoorTemp.at(2, p, t));
  }
  int low = 0, high = 0;
  double norm[3] = {};
};

// A cell written "00.00" (or "0.000" with `decimals` 3) against its value.
void ExpectCell(const std::string& cell, double expected, int decimals, const std::string& where) {
  EXPECT_NEAR(std::stod(cell), expected, 0.6 * std::pow(10.0, -decimals) + 2e-6 * std::abs(expected)) << where;
}

// The same daily temperature in each day part: -10 °C on the first day up to 15 °C at the end.
double CurveDayTemp(int d) { return -10.0 + 25.0 * d / 365.0; }
void GiveTheClimateDailyTemperatures() {
  ClimateClass& climate = MyClimate();
  climate.DetaljedTemp = true;
  for (int d = 0; d <= 370; ++d)
    for (int p = 0; p <= 2; ++p)
      climate.OutdoorTempDay(p, d, runTables().Kv_HeavinessRow, static_cast<Single>(CurveDayTemp(d)));
}

// Every range and every day part into one file, read back block by block: the year and each
// month per class, the days per day of the year, each cell against the run's tables.
TEST_F(GuiExportFK, EveryRangeAndDayPartToAFileFollowTheRunsTables) {
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  ASSERT_EQ(MyPrimEnergy()->UnitNr, 1);
  GiveTheClimateDailyTemperatures();
  ExportFK12* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<ExportFK12> window = w;
  EXPECT_TRUE(w->Omfång[1]->isEnabled());
  EXPECT_EQ(w->Omfång[1]->text(), QStringLiteral("Dagar"));
  // The unit's six entries follow item 20, the hot-water entries the unit's.
  const auto text = [](Integer n) { return popt().Language().Strings(n); };
  EXPECT_EQ(w->Kolumnval[0]->itemText(21).toStdString(),
            MyPrimEnergy()->Unit(1).Name + " 1 " + text(7493) + " " + text(5431));
  EXPECT_EQ(w->Kolumnval[0]->itemText(27), QString::fromUtf8("Tappvarmvattenvärme"));
  const std::array<int, 6> items{13, 14, 16, 21, 27, 3};
  for (std::size_t k = 0; k < items.size(); ++k) Choose(w->Kolumnval[k], items[k]);
  for (QCheckBox* part : w->DagPeriodVal) part->setChecked(true);
  w->Omfång[1]->setChecked(true);
  w->SetAll->click();
  const std::filesystem::path file = folder_.path() / "alla.txt";
  dialogs_.QueueSave(file);
  w->Export[1]->click();
  ASSERT_TRUE(Gone(window));

  const std::vector<std::string> lines = SplitCurveLines(test::ReadFile(file), "\r\n");
  const OfficeCurves run;
  const int classes = run.high - run.low + 1;
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(13 * (3 + classes) + 3 + 366));
  const std::array<const char*, 14> titles{"Årsdata", "Dagar", "Januari", "Februari", "Mars", "April", "Maj",
                                           "Juni", "Juli", "Augusti", "September", "Oktober", "November", "December"};
  // One group of a row: the reference and the six columns for day part p (0 the whole day).
  const auto group = [&](const std::vector<std::string>& cells, std::size_t first, int p, int t, double share,
                         const double cumulative[3], const std::string& where) {
    const auto both = [&](auto value) { return p == 0 ? value(1) + value(2) : value(p); };
    const auto weighed = [&](auto value) { return p == 0 ? (14.0 * value(2) + 10.0 * value(1)) / 24.0 : value(p); };
    const auto power = [&](double value) { return share == 0.0 ? 0.0 : value; };
    ExpectCell(cells[first + 1], cumulative[p], 2, where + " cumulative");
    ExpectCell(cells[first + 2], both([&](int q) { return run.Hours(q, t); }) * share, 2, where + " hours");
    ExpectCell(cells[first + 3], power(both([&](int q) { return OfficeCurves::HeatRecovery(q, t); })), 2, where + " recovery");
    ExpectCell(cells[first + 4], power(both([&](int q) { return OfficeCurves::Unit1Radiators(q, t); })), 2, where + " unit");
    ExpectCell(cells[first + 5], power(both([&](int q) { return OfficeCurves::HotWaterHeat(q, t); })), 2, where + " hot water");
    ExpectCell(cells[first + 6], weighed([&](int q) { return OfficeCurves::RoomTemp(q, t); }), 2, where + " room");
  };
  std::size_t at = 0;
  double monthsDay = 0, monthsNight = 0;
  std::vector<double> yearHours, monthHours(static_cast<std::size_t>(classes));
  for (int range = 0; range < 14; ++range) {
    SCOPED_TRACE(titles[static_cast<std::size_t>(range)]);
    ASSERT_EQ(lines[at], std::string(titles[static_cast<std::size_t>(range)]) + "\t");
    const std::vector<std::string> head = CurveCells(lines[at + 2]);
    const std::size_t lead = range == 1 ? 2 : 0;
    ASSERT_EQ(head.size(), lead + 21);
    EXPECT_EQ(head[lead + 4], "U1 " + text(7500) + " " + text(7497) + " [W/m²]");
    EXPECT_EQ(head[lead + 5], "Tappvarmvattenvärme");
    at += 3;
    double sums[3] = {};  // day and night class hours so far, scaled
    if (range == 1) {
      for (int d = 0; d <= 365; ++d) {
        const std::vector<std::string> cells = CurveCells(lines[at++]);
        ASSERT_EQ(cells.size(), 23u) << d;
        EXPECT_EQ(cells[0], std::to_string(d));
        const double temp = CurveDayTemp(d);
        const int t = static_cast<int>(std::nearbyint(2.0 * temp));
        for (int q = 1; q <= 2; ++q) sums[q] += run.Hours(q, t);
        const double cumulative[3] = {sums[1] + sums[2], sums[1], sums[2]};
        for (int p = 0; p <= 2; ++p) {
          ExpectCell(cells[2 + 7 * static_cast<std::size_t>(p)], temp, 1, "day " + std::to_string(d) + " reference");
          group(cells, 2 + 7 * static_cast<std::size_t>(p), p, t, 1.0, cumulative, "day " + std::to_string(d));
        }
      }
      EXPECT_EQ(CurveCells(lines[at - 366 + 59])[1], "03-01");
      EXPECT_EQ(CurveCells(lines[at - 1])[1], "01-01");
      continue;
    }
    const int month = range == 0 ? 0 : range - 1;
    for (int t = run.low; t <= run.high; ++t) {
      const std::vector<std::string> cells = CurveCells(lines[at++]);
      ASSERT_EQ(cells.size(), 21u) << t;
      const double share = month == 0 ? 1.0 : OfficeCurves::Share(month, t);
      for (int q = 1; q <= 2; ++q) sums[q] += share * run.Hours(q, t);
      const double cumulative[3] = {sums[1] + sums[2], sums[1], sums[2]};
      for (int p = 0; p <= 2; ++p) {
        ExpectCell(cells[7 * static_cast<std::size_t>(p)], t / 2.0, 1, std::to_string(t) + " reference");
        group(cells, 7 * static_cast<std::size_t>(p), p, t, share, cumulative, std::to_string(t));
      }
      // A class the month does not reach writes its powers as the text 00.00.
      if (share == 0.0) {
        EXPECT_EQ(cells[3], "00.00");
      }
      const double whole = std::stod(cells[2]);
      if (month == 0) {
        yearHours.push_back(whole);
      } else {
        monthHours[static_cast<std::size_t>(t - run.low)] += whole;
      }
    }
    if (month == 0) {
      // The year's sums: 365 days of 10 day hours and 14 night hours.
      EXPECT_NEAR(sums[1], 3650.0, 0.05);
      EXPECT_NEAR(sums[2], 5110.0, 0.05);
    } else {
      monthsDay += sums[1];
      monthsNight += sums[2];
    }
  }
  // Every hour of the year lies in one month: the twelve months' hours add up to the year's, in
  // each class and in all.
  EXPECT_NEAR(monthsDay, 3650.0, 0.5);
  EXPECT_NEAR(monthsNight, 5110.0, 0.5);
  for (int t = run.low; t <= run.high; ++t)
    EXPECT_NEAR(monthHours[static_cast<std::size_t>(t - run.low)], yearHours[static_cast<std::size_t>(t - run.low)], 0.07) << t;
  EXPECT_TRUE(boxes.Prompts().empty());
}

// Energy instead of power: each class's power times its hours, kWh/m² over the year and Wh/m² in
// a month, the twelve months together the year's; each column weighs weekdays and holidays by its
// own week choice, and the choices are there again at the next opening, but not a Cancel's.
TEST_F(GuiExportFK, EnergyIsHoursTimesPowerAndTheWeekChoicesAreRemembered) {
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  ExportFK12* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<ExportFK12> window = w;
  const std::array<int, 3> items{16, 21, 9};  // heat recovery, the unit's radiators, building heat
  const std::array<int, 3> weeks{2, 3, 0};  // weekdays, holidays, the mean
  for (std::size_t k = 0; k < items.size(); ++k) {
    Choose(w->Kolumnval[k], items[k]);
    Choose(w->WeekPeriod[k], weeks[k]);
  }
  w->Energi->setChecked(true);
  w->DagPeriodVal[0]->setChecked(true);
  w->SetAll->click();
  w->Export[0]->click();
  ASSERT_TRUE(Gone(window));

  const OfficeCurves run;
  const auto power = [](std::size_t k, int p, int t) {
    const BalanceTables& bt = balanceTables();
    switch (k) {
      case 0: return static_cast<double>(bt.HeatPowerByClass.at(1, 0, p, t));
      case 1: return runHeatGenPower().at(2, 1, 1, p, t) / Bv().Bv_Totalyta * 1000.0;
      default:
        return OfficeCurves::Mean(bt.HeatPowerByClass.at(1, 3, p, t) + bt.HeatPowerByClass.at(1, 2, p, t),
                                  bt.HeatPowerByClass.at(2, 3, p, t) + bt.HeatPowerByClass.at(2, 2, p, t));
    }
  };
  const std::vector<std::string> lines = SplitCurveLines(clip_.GetText(), "\n");
  const int classes = run.high - run.low + 1;
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(13 * (3 + classes)));
  std::size_t at = 0;
  double year[3] = {}, months[3] = {};
  for (int month = 0; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const std::vector<std::string> head = CurveCells(lines[at + 2]);
    ASSERT_EQ(head.size(), 12u);
    EXPECT_EQ(head[2], "U1 " + popt().Language().Strings(7500) + " " + popt().Language().Strings(7497) +
                           (month == 0 ? " [kWh/m²]" : " [Wh/m²]"));
    at += 3;
    for (int t = run.low; t <= run.high; ++t) {
      const std::vector<std::string> cells = CurveCells(lines[at++]);
      ASSERT_EQ(cells.size(), 12u) << t;
      // Hours of the class in the block: kWh over the year, Wh in a month.
      const double scale = month == 0 ? 1.0 / 1000.0 : OfficeCurves::Share(month, t);
      for (std::size_t k = 0; k < 3; ++k) {
        const double day = power(k, 1, t) * run.Hours(1, t) * scale;
        const double night = power(k, 2, t) * run.Hours(2, t) * scale;
        const double whole = (14.0 * power(k, 2, t) + 10.0 * power(k, 1, t)) / 24.0 * (run.Hours(1, t) + run.Hours(2, t)) * scale;
        const std::string where = std::to_string(t) + " column " + std::to_string(k + 1);
        ExpectCell(cells[1 + k], whole, 3, where + " whole day");
        ExpectCell(cells[5 + k], day, 3, where + " day");
        ExpectCell(cells[9 + k], night, 3, where + " night");
        (month == 0 ? year : months)[k] += std::stod(cells[5 + k]) + std::stod(cells[9 + k]);
      }
    }
  }
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_GT(year[k], 0.1) << k;
    // The year's cells are rounded to 0.0005 kWh (0.5 Wh) each, the months' to 0.0005 Wh.
    EXPECT_NEAR(months[k], 1000.0 * year[k], 1.0 * classes + 1e-5 * 1000.0 * year[k]) << k;
  }

  w = Open();
  ASSERT_NE(w, nullptr);
  window = w;
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(w->Kolumnval[k]->currentIndex(), items[k]) << k;
    EXPECT_EQ(w->WeekPeriod[k]->currentIndex(), weeks[k]) << k;
  }
  EXPECT_TRUE(w->Energi->isChecked());
  EXPECT_TRUE(w->Omfång[13]->isChecked());
  Choose(w->WeekPeriod[0], 1);
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->WeekPeriod[0]->currentIndex(), 2);
  EXPECT_TRUE(boxes.Prompts().empty());
}

// "granska" of the year, the days and March: the day and night groups side by side in the
// detailed-day window, the dialog left open; the days' headers stand over their value columns.
TEST_F(GuiExportFK, ThePreviewShowsTheRangeInTheDetailedDayWindow) {
  GiveTheClimateDailyTemperatures();
  struct Shown {
    DetailedDayTable table;
    std::string where, title;
    int chartRows = 0;
  };
  std::vector<Shown> shown;
  ExportFK12::previewViewer() = [&](const DetailedDayTable& table, const std::string& where, const std::string& title) {
    ShowDetailedDay window(main_.get());
    window.Table() = table;
    window.WhereInDiagram->setText(QString::fromStdString(where));
    window.DrawEnergyBalance();
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(window.grab(), Shots().filePath(QString("exportfk12_preview_%1.png").arg(shown.size()))));
    shown.push_back({table, where, title, window.EnergyBalanceChart->RowCount()});
  };
  ExportFK12* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<ExportFK12> window = w;
  Choose(w->Kolumnval[0], 14);  // hours in the class
  Choose(w->Kolumnval[1], 16);  // heat recovery
  for (int range : {0, 1, 4}) w->PreShow[static_cast<std::size_t>(range)]->click();
  EXPECT_FALSE(Gone(window));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(boxes.Prompts().empty());

  const OfficeCurves run;
  const int classes = run.high - run.low + 1;
  const std::string reference = w->Kolumnval0->currentText().toStdString();
  const std::string hoursTitle = popt().Language().Strings(1040), recoveryTitle = popt().Language().Strings(1042);
  const auto recovery = [](int p, int t) { return OfficeCurves::HeatRecovery(p, t); };
  // Year and March: a row per class, columns reference, hours, recovery for the day, then the night.
  for (std::size_t n : {0u, 2u}) {
    const Shown& s = shown[n];
    SCOPED_TRACE(s.title);
    EXPECT_EQ(s.where, "Vald temperatur");
    EXPECT_EQ(s.title, n == 0 ? "Hela året" : "Mars");
    ASSERT_EQ(s.table.XStop, classes);
    ASSERT_EQ(s.table.YStop, 5);
    for (int group = 0; group < 2; ++group) {
      EXPECT_EQ(s.table.Headermatrix(0, 1 + 3 * group), reference);
      EXPECT_EQ(s.table.Headermatrix(0, 2 + 3 * group), hoursTitle);
      EXPECT_EQ(s.table.Headermatrix(0, 3 + 3 * group), recoveryTitle);
    }
    for (int x = 1; x <= classes; ++x) {
      const int t = run.low + x - 1;
      const double share = n == 0 ? 1.0 : OfficeCurves::Share(3, t);
      for (int p = 1; p <= 2; ++p) {
        const int c = 3 * (p - 1);
        const std::string where = std::to_string(t) + " part " + std::to_string(p);
        EXPECT_NEAR(s.table.DataMatrix(0, x, c + 1), t / 2.0, 0.051) << where;
        EXPECT_NEAR(s.table.DataMatrix(0, x, c + 2), run.Hours(p, t) * share, 0.006 + 1e-6 * run.Hours(p, t)) << where;
        const double power = share == 0.0 ? 0.0 : recovery(p, t);
        EXPECT_NEAR(s.table.DataMatrix(0, x, c + 3), power, 0.006) << where;
      }
    }
  }
  // The days: each group labelled by the day number, the day's temperature its first series,
  // the values at the class of that temperature; day 365 left out, the date too.
  const Shown& days = shown[1];
  EXPECT_EQ(days.where, "Vald dagnr");
  EXPECT_EQ(days.title, "Hela året i dagar");
  ASSERT_EQ(days.table.XStop, 365);
  ASSERT_EQ(days.table.YStop, 7);
  for (int group = 0; group < 2; ++group) {
    EXPECT_EQ(days.table.Headermatrix(0, 2 + 4 * group), reference);
    EXPECT_EQ(days.table.Headermatrix(0, 3 + 4 * group), hoursTitle);
    EXPECT_EQ(days.table.Headermatrix(0, 4 + 4 * group), recoveryTitle);
  }
  for (int x = 1; x <= 365; ++x) {
    const int d = x - 1;
    const int t = static_cast<int>(std::nearbyint(2.0 * CurveDayTemp(d)));
    for (int p = 1; p <= 2; ++p) {
      const int c = 1 + 4 * (p - 1);
      EXPECT_EQ(days.table.DataMatrix(0, x, c), static_cast<Single>(d));
      EXPECT_NEAR(days.table.DataMatrix(0, x, c + 1), CurveDayTemp(d), 0.051) << d;
      EXPECT_NEAR(days.table.DataMatrix(0, x, c + 2), run.Hours(p, t), 0.006 + 1e-6 * run.Hours(p, t)) << d;
      EXPECT_NEAR(days.table.DataMatrix(0, x, c + 3), recovery(p, t), 0.006) << d;
    }
  }
  // What the window draws of them: the chosen quantities by day and by night, under their names.
  const auto names = [](const DetailedDayTable& table) {
    return BuildDetailedDayChart(table, DetailedDayPeriod::DayAndNight).seriesNames;
  };
  EXPECT_EQ(names(shown[0].table), (std::vector<std::string>{hoursTitle + " dag", recoveryTitle + " dag",
                                                             hoursTitle + " natt", recoveryTitle + " natt"}));
  EXPECT_EQ(names(days.table),
            (std::vector<std::string>{reference + " dag", hoursTitle + " dag", recoveryTitle + " dag",
                                      reference + " natt", hoursTitle + " natt", recoveryTitle + " natt"}));
  for (const Shown& s : shown) EXPECT_GT(s.chartRows, 0) << s.title;
}

// The first dialog's test panel shows the chosen quantity by day, by night and over 24 hours at a
// typed temperature; a text that is no temperature of the classes shows no figure, and leaving
// the box with it names the box and its range.
TEST_F(GuiExportFK, TheTestPanelShowsFiguresOnlyForATemperatureOfTheClasses) {
  ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
  TestFunctionForm* menu = TestFunctionForm::Loaded();
  ASSERT_NE(menu, nullptr);
  menu->Meny[62]->click();
  ExportFK* w = Settled(ExportFK::Loaded());
  ASSERT_NE(w, nullptr);
  w->Kolumnval[0]->setCurrentIndex(16);  // heat recovery
  w->WeekPeriod[0]->setCurrentIndex(2);  // weekdays
  w->TestRefShow->click();
  ASSERT_TRUE(w->TestRef->isVisible());
  const auto shown = [&](int box) {
    QLineEdit* const boxes[] = {w->TestRefText_1[0], w->TestRefText_2[0], w->TestRefText_0[0]};
    std::string text = boxes[box]->text().toStdString();
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
  };
  struct Typed {
    Single temperature;
    int outdoorClass;  // twice the temperature, halves to the even class
  };
  for (const Typed& t : {Typed{-3.5f, -7}, Typed{0.25f, 0}, Typed{50.0f, 100}}) {
    SCOPED_TRACE(t.temperature);
    w->TestRefText0->setText(QString::fromStdString(Format(t.temperature, "0.00")));
    const double day = balanceTables().HeatPowerByClass.at(1, 0, 1, t.outdoorClass);
    const double night = balanceTables().HeatPowerByClass.at(1, 0, 2, t.outdoorClass);
    EXPECT_NEAR(std::stod(shown(0)), day, 0.0006);
    EXPECT_NEAR(std::stod(shown(1)), night, 0.0006);
    EXPECT_NEAR(std::stod(shown(2)), (10.0 * day + 14.0 * night) / 24.0, 0.0006);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
  for (const char* typed : {"abc", "80", "-50,5x", ""}) {
    SCOPED_TRACE(typed);
    boxes.Clear();
    w->TestRefText0->setText(QString::fromUtf8(typed));
    for (int box = 0; box < 3; ++box) EXPECT_EQ(shown(box), "-") << box;
    emit w->TestRefText0->editingFinished();
    ASSERT_EQ(boxes.Prompts().size(), 1u);
    EXPECT_NE(boxes.Prompts()[0].find(popt().Language().Strings(9385)), std::string::npos) << boxes.Prompts()[0];
    EXPECT_NE(boxes.Prompts()[0].find("50"), std::string::npos) << boxes.Prompts()[0];
  }
  // A step from such a text starts at 0.
  w->TestRefText0_Adjust[2]->click();
  EXPECT_EQ(w->TestRefText0->text().toStdString(), Format(0.5f, "0.0"));
  EXPECT_NE(shown(0), "-");
  w->Cancel->click();
}

// Every delimiter option writes the same cells, unquoted, each followed by its sign; the
// reference "the day part's outdoor temperature" stands at the head of each group.
TEST_F(GuiExportFK, EveryDelimiterWritesTheSameCellsEachFollowedByItsSign) {
  ExportFK12* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<ExportFK12> window = w;
  Choose(w->Kolumnval0, 1);
  Choose(w->Kolumnval[0], 14);
  w->Export[0]->click();
  ASSERT_TRUE(Gone(window));
  const std::string tabbed = clip_.GetText();
  const std::vector<std::string> lines = SplitCurveLines(tabbed, "\n");
  const OfficeCurves run;
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(3 + run.high - run.low + 1));
  EXPECT_EQ(CurveCells(lines[2])[0], popt().Language().Strings(1025));
  for (int t = run.low; t <= run.high; ++t) {
    const std::vector<std::string> cells = CurveCells(lines[static_cast<std::size_t>(3 + t - run.low)]);
    ASSERT_EQ(cells.size(), 4u) << t;
    ExpectCell(cells[0], runTables().Kv_DayPartTemp.at(1, t), 2, std::to_string(t) + " day");
    ExpectCell(cells[2], runTables().Kv_DayPartTemp.at(2, t), 2, std::to_string(t) + " night");
  }
  struct Option {
    int index;
    const char* typed;  // the text box of the last option
    const char* sign;
  };
  const Option options[] = {{1, "+", " "}, {2, "+", ","}, {3, "+", ";"}, {4, "+", ":"}, {5, "+", "."},
                            {6, "+", "-"}, {7, "+", "/"}, {8, "+", "+"}, {8, "#!", "#"}, {8, "", ""}};
  for (const Option& o : options) {
    SCOPED_TRACE(o.sign);
    w = Open();
    ASSERT_NE(w, nullptr);
    window = w;
    EXPECT_TRUE(w->ValAvTEck[0]->isChecked());  // every opening starts at TAB
    w->ValAvTEck[static_cast<std::size_t>(o.index)]->setChecked(true);
    w->ValAvTEckT->setText(QString::fromUtf8(o.typed));
    w->Export[0]->click();
    ASSERT_TRUE(Gone(window));
    std::string expected = tabbed;
    for (std::size_t at = expected.find('\t'); at != std::string::npos; at = expected.find('\t', at + std::strlen(o.sign)))
      expected.replace(at, 1, o.sign);
    EXPECT_EQ(clip_.GetText(), expected);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// The workbook of the days and a month: titles, headers and the dates as text, every other cell
// the number it shows; choices remembered beyond the lists open at their first item.
TEST_F(GuiExportFK, TheWorkbookOfTheDaysAndAMonthKeepsItsTextsAndNumbers) {
  GiveTheClimateDailyTemperatures();
  appState().curveChoices.Ps_CurveColumn[0] = 99;
  appState().curveChoices.Ps_CurveReference = 5;
  ExportFK12* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Kolumnval[0]->currentIndex(), 0);
  EXPECT_EQ(w->Kolumnval0->currentIndex(), 0);
  Choose(w->Kolumnval[0], 14);
  w->Omfång[0]->setChecked(false);
  w->Omfång[1]->setChecked(true);
  w->Omfång[2]->setChecked(true);
  RecordingShell shell;
  ScopedShellService scoped(shell);
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  w->Export[2]->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const Workbook book = ReadWorkbookFromXlsx(shell.Calls()[0].target);
  const MemoryWorksheet& sheet = book.Sheet(1);
  const OfficeCurves run;
  // The project heads the sheet; the curves stand one row below it.
  EXPECT_EQ(sheet.Value(1, 1).ToString(), "Projekt: (projektet har ingen fil)");
  EXPECT_EQ(sheet.Value(2, 1).ToString(), "Dagar");
  EXPECT_EQ(sheet.Value(4, 1).ToString(), "Dagnr");
  EXPECT_TRUE(sheet.Value(4, 4).IsString());
  for (int d : {0, 59, 364, 365}) {
    const Long row = 5 + d;
    EXPECT_TRUE(sheet.Value(row, 1).IsNumber()) << d;
    EXPECT_EQ(sheet.Value(row, 1).ToDouble(), d);
    EXPECT_TRUE(sheet.Value(row, 2).IsString()) << d;
    EXPECT_NEAR(sheet.Value(row, 3).ToDouble(), CurveDayTemp(d), 0.051) << d;
    const int t = static_cast<int>(std::nearbyint(2.0 * CurveDayTemp(d)));
    EXPECT_NEAR(sheet.Value(row, 4).ToDouble(), run.Hours(1, t), 0.006 + 1e-6 * run.Hours(1, t)) << d;
  }
  EXPECT_EQ(sheet.Value(5 + 59, 2).ToString(), "03-01");
  EXPECT_EQ(sheet.Value(5 + 365, 2).ToString(), "01-01");
  const Long january = 5 + 366;
  EXPECT_EQ(sheet.Value(january, 1).ToString(), "Januari");
  EXPECT_TRUE(sheet.Value(january + 2, 2).IsString());
  for (int t = run.low; t <= run.high; ++t) {
    const Long row = january + 3 + (t - run.low);
    EXPECT_NEAR(sheet.Value(row, 1).ToDouble(), t / 2.0, 1e-9) << t;
    const double hours = run.Hours(1, t) * OfficeCurves::Share(1, t);
    EXPECT_NEAR(sheet.Value(row, 2).ToDouble(), hours, 0.006 + 1e-6 * hours) << t;
  }
  EXPECT_TRUE(sheet.Value(january + 3 + (run.high - run.low) + 1, 1).IsEmpty());
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
}

}  // namespace
}  // namespace qn7::gui
