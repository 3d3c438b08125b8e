// The climate data windows on the office type building: the own-climate window from the main
// window's item "Skapa/Ändra klimat" (its monthly panel generates only into its own tables until
// "Skapa", a refused mean difference changes nothing, an accepted one commits with one run), the
// climate data window and the test-year statistics window from the location-information opener,
// and the solar-curve editor from the test window's entry "editsun". Screenshots in Swedish and
// English.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/climate/climate_data.h"
#include "gui/dialogs/climate/climate_data2.h"
#include "gui/dialogs/climate/climate_data_sveby.h"
#include "gui/dialogs/climate/editsun.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "model/climate/climate_class.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/climate/climate_lib_class.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "calc/run_driver.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/locale_signs.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace climate_data_windows {

std::string Std(const QString& s) { return s.toStdString(); }

template <class W>
W* Child(QWidget* window, const char* name, int index = -1) {
  for (W* w : window->findChildren<W*>(QString::fromLatin1(name)))
    if (index < 0 || w->property("Index").toInt() == index) return w;
  return nullptr;
}

class GuiClimateWindows : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    runs = 0;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      for (const char* name : {"ClimateData", "ClimateData2", "ClimateData_Sveby", "editsun", "TestFunction"})
        if (w->objectName() == name) delete w;
    OfficeWindowTest::TearDown();
  }
  static QAction* ClimateChangeItem(Grunden& main) {
    QtFormAccess form(&main);
    return qobject_cast<QAction*>(form.FindControl("MNUClimateChange"));
  }
  // A hand-counted year: 3650 day hours at 0 degC, 5110 night hours at 5 degC, in columns 1..5.
  static void HandCountedYear() {
    ClimateTables& t = climateTables();
    t.Kv_TempHours = ClimateHoursByClass{};
    for (int g = 1; g <= 5; ++g) {
      t.Kv_TempHours.at(1, g, 0) = 3650;
      t.Kv_TempHours.at(2, g, 10) = 5110;
    }
    t.Kv_TempHoursFile = t.Kv_TempHours;
  }
};

TEST_F(GuiClimateWindows, MonthlyPanelWritesTheClimateOnlyOnSkapa) {
  const ClimateHoursByClass before = climateTables().Kv_TempHours;
  const ClimateHoursByClass file = climateTables().Kv_TempHoursFile;
  const std::string name = MyClimate().Name;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    LoadLanguage(language);
    Grunden main;
    QAction* item = ClimateChangeItem(main);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    test::ModalDriver<ClimateData2> typeAndLeave([&](ClimateData2* w) {
      w->MNUMonth->trigger();
      Child<QRadioButton>(w, "Mode1", 0)->setChecked(true);
      Child<QPushButton>(w, "Standard", 1)->click();  // twelve months typed: the window regenerates
      EXPECT_EQ(w->State().generator.Hours().at(1, 1, 36), 310);  // July by day at 18 degC
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ClimateData2_month_%1.png").arg(language))));
      Child<QPushButton>(w, "Cancel")->click();
    });
    item->trigger();
    ASSERT_TRUE(typeAndLeave.Acted());
    EXPECT_FALSE(typeAndLeave.TimedOut());
    // Left without "Skapa": the climate is whole, nothing marked, nothing run.
    EXPECT_EQ(climateTables().Kv_TempHours.cells, before.cells);
    EXPECT_EQ(MyClimate().Name, name);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  }

  Grunden main;
  test::ModalDriver<ClimateData2> commit([&](ClimateData2* w) {
    w->MNUMonth->trigger();
    Child<QRadioButton>(w, "Mode1", 0)->setChecked(true);
    Child<QPushButton>(w, "Standard", 0)->click();
    Child<QPushButton>(w, "MontInputGenerate")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(commit.Acted());
  const ClimateHoursByClass& t = climateTables().Kv_TempHours;
  // All at the month's mean: July by day 18 degC (class 36) 31 * 10 hours, by night 17 degC
  // (class 34) 31 * 14; May and August by day both 5 degC (class 10): 2 * 310.
  for (int g = 1; g <= 5; ++g) {
    EXPECT_EQ(t.at(1, g, 36), 310);
    EXPECT_EQ(t.at(2, g, 34), 434);
    EXPECT_EQ(t.at(1, g, 10), 620);
  }
  EXPECT_EQ(climateTables().Kv_TempHoursFile.cells, file.cells);  // kept for a restore
  EXPECT_EQ(MyClimate().Name, "Eget klimat månadsvärden(1)");
  EXPECT_EQ(MyClimate().SiteNr, -910);
  EXPECT_EQ(appState().Kv_EgetKlimat, 10);
  EXPECT_FLOAT_EQ(appState().Kv_EgetKlimatManad.at(7, 0), 18.0f);
  EXPECT_EQ(appState().CurrentOperation, "Klimatdata 21");
  EXPECT_EQ(runs, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  // The next opening starts on the monthly panel with the method of the climate in force.
  test::ModalDriver<ClimateData2> reopen([&](ClimateData2* w) {
    EXPECT_TRUE(Child<QWidget>(w, "MontInput")->isVisibleTo(w));
    EXPECT_TRUE(Child<QRadioButton>(w, "Mode1", 0)->isChecked());
    EXPECT_EQ(Std(Child<QLineEdit>(w, "MonthData", 7)->text()), "18");
    Child<QPushButton>(w, "Cancel")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(reopen.Acted());
}

TEST_F(GuiClimateWindows, ACommittedOwnClimateReachesTheRealRun) {
  runDriverHook() = nullptr;  // the real calculation
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  Grunden main;
  test::ModalDriver<ClimateData2> commit([&](ClimateData2* w) {
    w->MNUMonth->trigger();
    Child<QRadioButton>(w, "Mode1", 0)->setChecked(true);
    Child<QPushButton>(w, "Standard", 2)->click();
    Child<QPushButton>(w, "MontInputGenerate")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(commit.Acted());
  // The run started from the own climate: July's 310 day hours at 18 degC in its hour table.
  EXPECT_EQ(runTables().Kv_ClimateHours.at(1, 1, 36), 310);
  EXPECT_EQ(runTables().Kv_ClimateHours.at(2, 1, 34), 434);
  long night = 0;
  for (int c = -100; c <= 100; ++c) night += runTables().Kv_ClimateHours.at(2, 1, c);
  EXPECT_EQ(night, 5110);  // 365 days of 14 night hours
}

TEST_F(GuiClimateWindows, RefusedMeanDifferenceChangesNothingAndAnAcceptedOneCommits) {
  HandCountedYear();
  MyClimate().AverageTemperature = 2.9166667f;  // (5110 * 5) / 8760
  const Long site = MyClimate().SiteNr;
  const TemperatureRows rows = climateTables().Kv_TempRowsFile;
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  Grunden main;
  QPointer<ClimateData2> window;
  test::ModalDriver<ClimateData2> refuse([&](ClimateData2* w) {
    window = w;
    w->MNUCreate->trigger();
    // The warmest hour at 5 degC (class 10): +45 K moves it to class 100, beyond 99.
    Type(Child<QLineEdit>(w, "AverageTempDiff"), "45");
    Child<QPushButton>(w, "CreateOK")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(MyClimate().SiteNr, site);
    // The new-mean box follows the difference: 45 + 2.9 degC.
    EXPECT_EQ(Std(Child<QLineEdit>(w, "AverageTemp")->text()), "47,9");
    Type(Child<QLineEdit>(w, "AverageTempDiff"), "1");
    Child<QPushButton>(w, "CreateOK")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(refuse.Acted());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts().front(), "För högt medelvärde!");
  // +1 K = 2 classes, and the shifted mean (3650 * 1 + 5110 * 6) / 8760 is the wanted one.
  const ClimateHoursByClass& t = climateTables().Kv_TempHours;
  EXPECT_EQ(t.at(1, 3, 2), 3650);
  EXPECT_EQ(t.at(2, 3, 12), 5110);
  EXPECT_EQ(t.at(1, 3, 0), 0);
  EXPECT_FLOAT_EQ(climateTables().Kv_TempRows.at(0, 0), rows.at(0, 0) + 1.0f);
  EXPECT_FLOAT_EQ(climateTables().Kv_SolarTempShift.at(0), 1.0f);
  EXPECT_EQ(MyClimate().SiteNr, -99);
  EXPECT_EQ(appState().Kv_EgetKlimat, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(appState().CurrentOperation, "Klimatdata 2");
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_TRUE(Gone(window));
  // The panel offers the difference in force again: its button then keeps the climate as it is.
  // A difference of 0 restores the file's hours and rows, and still commits with a run.
  test::ModalDriver<ClimateData2> reopen([&](ClimateData2* w) {
    w->MNUCreate->trigger();
    EXPECT_EQ(Std(Child<QLineEdit>(w, "AverageTempDiff")->text()), "1,0");
    Type(Child<QLineEdit>(w, "AverageTempDiff"), "0");
    Child<QPushButton>(w, "CreateOK")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(reopen.Acted());
  EXPECT_EQ(climateTables().Kv_TempHours.cells, climateTables().Kv_TempHoursFile.cells);
  EXPECT_FLOAT_EQ(climateTables().Kv_TempRows.at(0, 0), rows.at(0, 0));
  EXPECT_EQ(appState().Kv_EgetKlimat, 0);
  EXPECT_EQ(MyClimate().SiteNr, -99);  // the restore keeps the site number
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiClimateWindows, MonthlyTableLayoutByMethodAndItsCopyButtons) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  Grunden main;
  const ClimateHoursByClass before = climateTables().Kv_TempHours;
  test::ModalDriver<ClimateData2> layout([&](ClimateData2* w) {
    w->MNUMonth->trigger();
    // Opening writes the twelve rows without generating.
    EXPECT_EQ(w->State().generator.Hours().cells, before.cells);
    Child<QRadioButton>(w, "Mode1", 2)->setChecked(true);
    EXPECT_TRUE(Child<QLineEdit>(w, "BiPart3", 1)->isVisibleTo(w));
    EXPECT_EQ(Std(Child<QLabel>(w, "Head1", 1)->text()), "Varians");
    Child<QLineEdit>(w, "MonthData", 3)->setText("7");
    Child<QLineEdit>(w, "BiPart1", 3)->setText("2");
    Child<QPushButton>(w, "asDay", 2)->click();  // the day columns into the night columns
    EXPECT_EQ(Std(Child<QLineEdit>(w, "BiPart2", 3)->text()), "7");
    EXPECT_EQ(Std(Child<QLineEdit>(w, "BiPart3", 3)->text()), "2");
    // Only a box whose text changes regenerates: the other months copied "0" over "0".
    EXPECT_EQ(w->State().generator.ShownMonth(), 3);
    Child<QRadioButton>(w, "Mode1", 1)->setChecked(true);
    EXPECT_EQ(Std(Child<QPushButton>(w, "asDay", 0)->text()), "som max");  // not set back
    EXPECT_FALSE(Child<QPushButton>(w, "asDay", 1)->isVisibleTo(w));
    EXPECT_FALSE(Child<QLineEdit>(w, "BiPart3", 1)->isVisibleTo(w));
    Child<QPushButton>(w, "Cancel")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(layout.Acted());
  EXPECT_EQ(climateTables().Kv_TempHours.cells, before.cells);
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiClimateWindows, EstonianShowsNoTopPanel) {
  popt().MenyLanguageNr = 2;
  projectInput().SVEBY16 = 0;
  test::ModalDriver<ClimateData> look([&](ClimateData* w) {
    for (const char* panel : {"MydataBox", "Relbox2", "RefBox"}) EXPECT_FALSE(Child<QWidget>(w, panel)->isVisibleTo(w)) << panel;
    EXPECT_TRUE(Child<QWidget>(w, "GradDag")->isVisibleTo(w));
    Child<QPushButton>(w, "Cancel")->click();
  });
  ShowClimateInformationWindow();
  ASSERT_TRUE(look.Acted());
  popt().MenyLanguageNr = 0;
}

TEST_F(GuiClimateWindows, AClimateWithoutHoursShowsEmptyStatistics) {
  climateTables().Kv_TempHours = ClimateHoursByClass{};
  projectInput().SVEBY16 = 0;
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  test::ModalDriver<ClimateData> look([&](ClimateData* w) {
    for (int row : {1, 2, 3, 5, 7, 9}) EXPECT_EQ(Std(Child<QLabel>(w, "TemperaturTimma", row)->text()), "") << row;
    Child<QPushButton>(w, "Cancel")->click();
  });
  ShowClimateInformationWindow();
  ASSERT_TRUE(look.Acted());
  projectInput().SVEBY16 = 1;
  test::ModalDriver<ClimateData_Sveby> sveby([&](ClimateData_Sveby* w) {
    EXPECT_EQ(Std(Child<QLabel>(w, "Info_1_Label")->text()), "Antal timmar totalt är 0");
    EXPECT_EQ(Std(Child<QLabel>(w, "TempVal1", 1)->text()), "");
    EXPECT_EQ(Std(Child<QLabel>(w, "Proc_Label", 0)->text()), "");
    EXPECT_EQ(Std(Child<QLabel>(w, "GrTd", 0)->text()), "-");
    Child<QPushButton>(w, "Cancel")->click();
  });
  ShowClimateInformationWindow();
  ASSERT_TRUE(sveby.Acted());
}

TEST_F(GuiClimateWindows, ClimateDataShowsTheStatisticsAndChangesNothing) {
  HandCountedYear();
  projectInput().SVEBY16 = 0;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    LoadLanguage(language);
    test::ModalDriver<ClimateData> look([&](ClimateData* w) {
      // Mean (5110 * 5) / 8760 = 2.92; warm 0.4 %: 35 of 5110 hours in class 10, 5.5 - 0.5 * 35 / 5110.
      EXPECT_EQ(Std(Child<QLabel>(w, "TemperaturTimma", 3)->text()), "2,9");
      EXPECT_EQ(Std(Child<QLabel>(w, "TemperaturTimma", 9)->text()), "5,5");
      // Heating to 20 below 11: 20 K * 3650 + 15 K * 5110 = 73000 + 76650.
      EXPECT_EQ(Std(Child<QLabel>(w, "GrTd", 0)->text()), "73000");
      EXPECT_EQ(Std(Child<QLabel>(w, "GrTn", 0)->text()), "76650");
      EXPECT_EQ(Std(Child<QLabel>(w, "GrTs", 1)->text()), "6235");  // 149650 / 24 = 6235.4
      Child<QRadioButton>(w, "Typ", 1)->setChecked(true);  // cooling to 20 from 11: no hour above
      EXPECT_EQ(Std(Child<QLabel>(w, "GrTs", 0)->text()), "0");
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ClimateData_%1.png").arg(language))));
      Child<QPushButton>(w, "Mode", 5)->click();  // the design reference view
      EXPECT_FALSE(Child<QWidget>(w, "GradDag")->isVisibleTo(w));
      EXPECT_TRUE(Child<QWidget>(w, "Measd")->isVisibleTo(w));
      Child<QPushButton>(w, "hlp", 0)->click();
      EXPECT_TRUE(Child<QWidget>(w, "Info")->isVisibleTo(w));
      Child<QPushButton>(w, "Cancel")->click();
    });
    Grunden main;
    QtFormAccess form(&main);
    auto* item = qobject_cast<QAction*>(form.FindControl("MNULoc_selinfo"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(look.Acted());
    EXPECT_FALSE(look.TimedOut());
  }
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiClimateWindows, TestYearStatisticsRememberTheirSettings) {
  HandCountedYear();
  projectInput().SVEBY16 = 1;
  projectInput().SVEBY16_Generation = 0;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    // Each language's window says it in its own words.
    const bool english = std::string(language) == "english";
    test::ModalDriver<ClimateData_Sveby> look([&](ClimateData_Sveby* w) {
      EXPECT_EQ(Std(Child<QLabel>(w, "Info_1_Label")->text()), english ? "Hours in all: 8760" : "Antal timmar totalt är 8760");
      // 1 % of 8760 hours: 87.6 hours, 3.65 days.
      EXPECT_EQ(Std(Child<QLabel>(w, "Proc_Label", 1)->text()), english ? "4 days (88 hours)" : "4 dagar (88 timmar)");
      // Heating to 20 within -99 .. 17: 20 K * 3650 and 15 K * 5110.
      EXPECT_EQ(Std(Child<QLabel>(w, "GrTd", 0)->text()), "73000");
      EXPECT_EQ(Std(Child<QLabel>(w, "GrTn", 0)->text()), "76650");
      Child<QComboBox>(w, "ParOfDay_Combo")->setCurrentIndex(2);
      EXPECT_EQ(Std(Child<QLabel>(w, "Info_1_Label")->text()), english ? "Hours in all: 5110" : "Antal timmar totalt är 5110");
      // The typical year's files are said to be ours, with the measured test year in their place.
      const std::string origin = Std(Child<QLabel>(w, "ClimateOrigin")->text());
      EXPECT_NE(origin.find(std::string(language) == "svenska" ? "inte uppmätta" : "not measured"), std::string::npos)
          << origin;
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ClimateData_Sveby_%1.png").arg(language))));
      Child<QPushButton>(w, "Cancel")->click();
    });
    ShowClimateInformationWindow();
    ASSERT_TRUE(look.Acted());
  }
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  test::ModalDriver<ClimateData_Sveby> choose([&](ClimateData_Sveby* w) {
    Child<QRadioButton>(w, "Typ", 1)->setChecked(true);
    Type(Child<QLineEdit>(w, "UppT"), "26");
    Child<QRadioButton>(w, "GiveTime_Option", 1)->setChecked(true);
    // At or above 25 degC: none; at or below 0 degC: the 3650 day hours, 41.67 %.
    EXPECT_EQ(Std(Child<QLabel>(w, "Proc_Label", 0)->text()), "0 timmar = 0,00%");
    EXPECT_EQ(Std(Child<QLabel>(w, "Proc_Label", 3)->text()), "3650 timmar = 41,67%");
    Child<QPushButton>(w, "Cancel")->click();
  });
  ShowClimateInformationWindow();
  ASSERT_TRUE(choose.Acted());
  test::ModalDriver<ClimateData_Sveby> again([&](ClimateData_Sveby* w) {
    EXPECT_TRUE(Child<QRadioButton>(w, "Typ", 1)->isChecked());
    EXPECT_EQ(Std(Child<QLineEdit>(w, "UppT")->text()), "26");
    EXPECT_TRUE(Child<QRadioButton>(w, "GiveTime_Option", 1)->isChecked());
    EXPECT_EQ(Child<QComboBox>(w, "ParOfDay_Combo")->currentIndex(), 0);
    Child<QPushButton>(w, "Cancel")->click();
  });
  ShowClimateInformationWindow();
  ASSERT_TRUE(again.Acted());
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

// Reference libraries of one station each, written as the library files lay them out: the ASHRAE
// file's value k is the (k - 1)-th column after the name, the energy file's value c column c.
void WriteReferenceLibraries(const std::filesystem::path& folder) {
  std::string ashrae = "0\tStation\r\n2\tTESTVIK";
  for (int k = 2; k <= 29; ++k) {
    std::string v;
    switch (k) {
      case 2: v = "2044"; break;
      case 3: v = "67.82"; break;
      case 4: v = "20.34"; break;
      case 5: v = "-1"; break;
      case 7: v = "8201"; break;
      case 8: v = "-29.5"; break;
      case 9: v = "-26.6"; break;
      case 25: v = "23"; break;
      case 27: v = "21"; break;
      case 29: v = "19.2"; break;
      default: break;
    }
    ashrae += "\t" + v;
  }
  ashrae += "\r\n";
  std::ofstream(folder / "Ashrae_test.QNI", std::ios::binary) << ashrae;
  std::ofstream(folder / "Energy_test.QNI", std::ios::binary)
      << "' test\r\nTestby\t6.27\t\t4.1\t0\t0\t33.5\t-38.2\r\n' end\r\n";
  AdressSpec& a = popt().Adress().Ashrae();
  a.Dir = folder.string();
  a.FileName = "Ashrae_test.QNI";
  AdressSpec& e = popt().Adress().Energy();
  e.Dir = folder.string();
  e.FileName = "Energy_test.QNI";
  ASSERT_EQ(popt().Climate().LoadAshraeFromFile(), 1);
  ASSERT_EQ(popt().Climate().LoadEnergyFromFile(), 1);
}

TEST_F(GuiClimateWindows, ReferenceViewsShowTheLibraryRecords) {
  ASSERT_NO_FATAL_FAILURE(WriteReferenceLibraries(folder_.path()));
  projectInput().SVEBY16 = 0;
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  test::ModalDriver<ClimateData> look([&](ClimateData* w) {
    ASSERT_EQ(Child<QComboBox>(w, "SelectOrt")->count(), 1);  // the heading line is no station
    EXPECT_EQ(Std(Child<QComboBox>(w, "SelectOrt")->itemText(0)), "TESTVIK");
    Child<QPushButton>(w, "Mode", 0)->click();
    EXPECT_EQ(Std(w->windowTitle()), popt().Language().Strings(535));
    EXPECT_EQ(Std(Child<QLabel>(w, "Dates")->text()), "82 - 01");
    EXPECT_EQ(Std(Child<QLabel>(w, "WMO")->text()), "2044");
    EXPECT_FALSE(Child<QLabel>(w, "Altitud")->isVisibleTo(w));  // elevation -1: none
    EXPECT_EQ(Std(Child<QLabel>(w, "TemperaturTimma", 1)->text()), "-29,5");
    EXPECT_EQ(Std(Child<QLabel>(w, "TemperaturTimma", 5)->text()), "19,2");
    EXPECT_FALSE(Child<QLabel>(w, "TemperaturTimma", 10)->isVisibleTo(w));
    Child<QPushButton>(w, "Mode", 3)->click();  // the energy reference view
    EXPECT_TRUE(Child<QWidget>(w, "Energidata")->isVisibleTo(w));
    EXPECT_EQ(Std(Child<QLabel>(w, "EData", 0)->text()), "6,3");
    EXPECT_EQ(Std(Child<QLabel>(w, "EData", 1)->text()), popt().Language().Strings(512));  // missing
    EXPECT_EQ(Std(Child<QLabel>(w, "EData", 6)->text()), "-38,2");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ClimateData_energy_svenska.png")));
    Child<QPushButton>(w, "cancel2")->click();
  });
  ShowClimateInformationWindow();
  ASSERT_TRUE(look.Acted());
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiClimateWindows, SimplePanelOnlyPreviewsAndRefusesMoreHoursThanAClassHolds) {
  const ClimateHoursByClass before = climateTables().Kv_TempHours;
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  Grunden main;
  test::ModalDriver<ClimateData2> simple([&](ClimateData2* w) {
    w->MNUSimmple->trigger();
    // Before the panel has had the focus, a standard count changes the text only: the window's
    // tables still hold the climate in force.
    Child<QPushButton>(w, "SetYear", 0)->click();
    EXPECT_EQ(w->State().generator.Hours().cells, before.cells);
    // Night minimum typed: the panel takes minimum and maximum; 0 .. 10 gives mean 5, variation 5.
    Type(Child<QLineEdit>(w, "SData", 4), "0");
    Type(Child<QLineEdit>(w, "SData", 6), "10");
    EXPECT_TRUE(Child<QRadioButton>(w, "ModeOption", 1)->isChecked());
    EXPECT_EQ(Std(Child<QLineEdit>(w, "SData", 0)->text()), "5,0");
    EXPECT_EQ(Std(Child<QLineEdit>(w, "SData", 2)->text()), "5,00");
    long day = 0;
    for (int c = -100; c <= 100; ++c) {
      const int h = w->State().generator.Hours().at(1, 1, c);
      if (h != 0) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 20);
      }
      day += h;
    }
    EXPECT_NEAR(day, 3650, 11);  // 21 classes rounded on their own
    Type(Child<QLineEdit>(w, "SData", 1), "2");  // a night mean: back to mean and variation
    EXPECT_TRUE(Child<QRadioButton>(w, "ModeOption", 0)->isChecked());
    const ClimateHoursByClass shown = w->State().generator.Hours();
    Child<QLineEdit>(w, "SData", 8)->setText("40000");  // pasted, beyond 16-bit counts: refused
    EXPECT_EQ(w->State().generator.Hours().cells, shown.cells);
    Child<QPushButton>(w, "SimpleDataOk")->click();
    Child<QPushButton>(w, "Cancel")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(simple.Acted());
  EXPECT_NE(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(boxes.Prompts().back(), popt().Language().Strings(9811));
  EXPECT_EQ(climateTables().Kv_TempHours.cells, before.cells);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiClimateWindows, SolarCurveEditorFromTheTestWindowStoresTheSetInUse) {
  climateTables().Kv_SolarCoefSet = 2;
  climateTables().Kv_SolarCoef.at(2, 2, 1, 0) = 943.0f;
  climateTables().Kv_SolarCoef.at(1, 2, 1, 0) = 55.0f;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    LoadLanguage(language);
    TestFunctionForm* tests = TestFunctionForm::ShowModeless();
    int entry = -1;
    for (int i = 0; i < TestFunctionForm::kEntries; ++i)
      if (tests->StoredCaption(i) == "editsun") entry = i;
    ASSERT_GE(entry, 0);
    ASSERT_TRUE(tests->Meny[static_cast<std::size_t>(entry)]->isEnabled());
    tests->Meny[static_cast<std::size_t>(entry)]->click();
    editsun* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "editsun" && top->isVisible()) w = qobject_cast<editsun*>(top);
    ASSERT_NE(w, nullptr);
    // South diffuse "Konstant" of the set in use.
    EXPECT_EQ(Std(Child<QLineEdit>(w, "vd1", 0)->text()), "943");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("editsun_%1.png").arg(language))));
    Child<QPushButton>(w, "Command3D1", 0)->click();  // "Nollställ"
    Child<QPushButton>(w, "Command3D1", 3)->click();  // "&OK"
    EXPECT_EQ(climateTables().Kv_SolarCoef.at(2, 2, 1, 0), 0.0f);
    EXPECT_EQ(climateTables().Kv_SolarCoef.at(1, 2, 1, 0), 55.0f);  // another set: untouched
    climateTables().Kv_SolarCoef.at(2, 2, 1, 0) = 943.0f;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(runs, 0);
}

// The own-climate window's commits refuse a box that holds no number in its range: "Skapa" of the
// monthly panel and "Skapa ett nytt klimat" of the mean difference name the box, keep the window
// and leave the climate, the project and the run count as they were.
TEST_F(GuiClimateWindows, OwnClimateCommitsRefuseABoxThatHoldsNoNumberInItsRange) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  const ClimateHoursByClass before = climateTables().Kv_TempHours;
  const std::string name = MyClimate().Name;
  Grunden main;
  struct Case {
    const char* panel;  // the menu item that shows the panel
    const char* box;
    int index;
    const char* text;
    RangedField field;
    const char* commit;
  };
  const Case cases[] = {
      {"MNUMonth", "MonthData", 7, "abc", RangedField::OutdoorTemperature, "MontInputGenerate"},
      {"MNUMonth", "MonthData", 1, "-61", RangedField::OutdoorTemperature, "MontInputGenerate"},
      {"MNUMonth", "BiPart1", 12, "1e30", RangedField::OutdoorTemperature, "MontInputGenerate"},
      {"MNUMonth", "BiPart2", 3, "", RangedField::OutdoorTemperature, "MontInputGenerate"},
      {"MNUCreate", "AverageTempDiff", -1, "abc", RangedField::OwnClimateMeanShift, "CreateOK"},
      {"MNUCreate", "AverageTempDiff", -1, "-101", RangedField::OwnClimateMeanShift, "CreateOK"},
      {"MNUCreate", "AverageTemp", -1, "1e30", RangedField::OwnClimateMean, "CreateOK"},
  };
  test::ModalDriver<ClimateData2> refuse([&](ClimateData2* w) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.box) + " " + c.text);
      w->findChild<QAction*>(QString::fromLatin1(c.panel))->trigger();
      if (std::string(c.panel) == "MNUMonth") {
        Child<QRadioButton>(w, "Mode1", 2)->setChecked(true);  // all four columns shown
        Child<QPushButton>(w, "Standard", 0)->click();
      }
      QLineEdit* box = Child<QLineEdit>(w, c.box, c.index);
      if (box == nullptr || !box->isVisibleTo(w)) {
        ADD_FAILURE() << "not shown";
        continue;
      }
      box->setText(QString::fromUtf8(c.text));
      const std::size_t prompts = boxes.Prompts().size();
      Child<QPushButton>(w, c.commit)->click();
      EXPECT_TRUE(w->isVisible());
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(c.field))), std::string::npos) << boxes.Prompts().back();
      EXPECT_EQ(box->selectedText(), box->text());
      EXPECT_EQ(climateTables().Kv_TempHours.cells, before.cells);
      EXPECT_EQ(MyClimate().Name, name);
      EXPECT_EQ(runs, 0);
      EXPECT_EQ(Pv().Pv_ChangeTime, 0);
      box->setText("0");
    }
    Child<QPushButton>(w, "Cancel")->click();
  });
  ClimateChangeItem(main)->trigger();
  ASSERT_TRUE(refuse.Acted());
  EXPECT_FALSE(refuse.TimedOut());
  EXPECT_EQ(runs, 0);
}

// A curve box that holds no number in its range is named at OK and at the save to a file; the set
// in use keeps every coefficient and the window stays open. The built-in curves' figures pass.
TEST_F(GuiClimateWindows, SolarCurveEditorRefusesABoxThatHoldsNoNumberInItsRange) {
  climateTables().Kv_SolarCoefSet = 2;
  climateTables().Kv_SolarCoef.at(2, 2, 1, 0) = 943.0f;
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  TestFunctionForm* tests = TestFunctionForm::ShowModeless();
  int entry = -1;
  for (int i = 0; i < TestFunctionForm::kEntries; ++i)
    if (tests->StoredCaption(i) == "editsun") entry = i;
  ASSERT_GE(entry, 0);
  tests->Meny[static_cast<std::size_t>(entry)]->click();
  QPointer<editsun> w;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "editsun" && top->isVisible()) w = qobject_cast<editsun*>(top);
  ASSERT_FALSE(w.isNull());
  struct Case {
    int row;  // 0..4 the polynomial, 5 and 7 a level, 6 and 8 the temperature it starts at
    const char* text;
    RangedField field;
  };
  const Case cases[] = {
      {0, "abc", RangedField::SolarCurveCoefficient},  {0, "1e30", RangedField::SolarCurveCoefficient},
      {1, "", RangedField::SolarCurveCoefficient},     {5, "-1", RangedField::SolarCurveLevel},
      {6, "61", RangedField::SolarCurveBreak},         {8, "-60,5", RangedField::SolarCurveBreak},
  };
  const ClimateHoursByClass hours = climateTables().Kv_TempHours;
  for (const Case& c : cases) {
    for (int button : {3, -1}) {  // "&OK", then "Lagra ändringarna på en fil"
      SCOPED_TRACE(std::string(c.text) + (button < 0 ? " at the save" : " at OK"));
      QLineEdit* box = Child<QLineEdit>(w, "vd1", c.row);
      ASSERT_NE(box, nullptr);
      const QString kept = box->text();
      box->setText(QString::fromUtf8(c.text));
      Child<QLineEdit>(w, "vd1", 0)->setText(c.row == 0 ? QString::fromUtf8(c.text) : QStringLiteral("1,5"));
      const std::size_t prompts = boxes.Prompts().size();
      if (button < 0) {
        Child<QPushButton>(w, "Command2")->click();
      } else {
        Child<QPushButton>(w, "Command3D1", button)->click();
      }
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(c.field))), std::string::npos) << boxes.Prompts().back();
      EXPECT_NE(boxes.Prompts().back().find("Söder"), std::string::npos) << boxes.Prompts().back();
      ASSERT_FALSE(w.isNull());
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(box->selectedText(), box->text());
      EXPECT_EQ(climateTables().Kv_SolarCoef.at(2, 2, 1, 0), 943.0f);
      box->setText(c.row == 0 ? QStringLiteral("943") : kept);
    }
  }
  // Once every box holds a number in range, OK stores it; "1,5" in the decimal sign in use.
  Child<QLineEdit>(w, "vd1", 0)->setText(QStringLiteral("1,5"));
  Child<QPushButton>(w, "Command3D1", 3)->click();
  EXPECT_EQ(climateTables().Kv_SolarCoef.at(2, 2, 1, 0), 1.5f);
  EXPECT_EQ(climateTables().Kv_TempHours.cells, hours.cells);
  EXPECT_EQ(runs, 0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace climate_data_windows
}  // namespace qn7::gui
