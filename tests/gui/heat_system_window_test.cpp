// The heat-production systems dialog "System" opened from the developer test window's entry 3545
// on the office type building with three production units: the any-number type, real updates
// with the working copy, a unit edited in the simplified panel, OK storing the copy; the supply
// and return temperature editors storing a curve into the copy and through OK into the project.
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "app/project_activation.h"
#include "calc/run_driver.h"
#include "dialogs/supply/heat_system_dialog.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/supply/heat_system.h"
#include "gui/dialogs/supply/heat_system_parts_forms.h"
#include "gui/dialogs/supply/heat_system_print_page.h"
#include "platform/dialogs.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "storage/change_stamp.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

// Works the heat-production systems dialog as a user would, with real calculation runs behind it,
// and checks where each edit ends up. Data passes through two stages: a panel's OK writes into the
// dialog's working copy, and the dialog's own OK writes that copy into the project, while Cancel
// drops it. The tests therefore compare the working copy, the project and the unsaved-changes flag
// at each stage. Project data must be prepared and marked unchanged before the dialog is opened.
// Closed windows are deleted through the event queue, so deferred deletes are flushed before
// asking whether a window is still loaded.
class HeatSystemWindowTest : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    runDriverHook() = nullptr;  // updates are real runs
    test::StartProgramInShippedFolder(folder_.path());
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT leaves its windows open, so they are removed here
    // before the base fixture is taken down.
    if (HeatSystemWindow* w = HeatSystemWindow::Loaded()) delete w;
    if (TestFunctionForm* menu = TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Undoes the registration made in SetUp, so that the next test registers into an empty table.
    ForgetMenuCommands();
    OfficeWindowTest::TearDown();
  }
  // The office's heat supply with three named units, the advanced layout on.
  void ThreeUnits() {
    Primärenergi& supply = *MyPrimEnergy();
    for (Integer slot = 2; slot <= 3; ++slot) {
      // Each slot gets an object of its own. Putting unit 1's pointer in three slots would make an
      // edit of one unit show in the others.
      auto unit = std::make_shared<PrimärEnergiUnits>();
      unit->CopyOf(supply.Unit(1));
      supply.SetUnit(slot, unit);
    }
    // Named after the copies are in place, so the three names differ whatever the copying brought
    // along.
    for (Integer slot = 1; slot <= 3; ++slot) supply.Unit(slot).Name = "Panna " + std::to_string(slot);
    supply.UnitNr = 3;
    supply.Advanced = 1;
    // Comes last, so that the unsaved-changes flag later reflects what the dialog did and not this
    // preparation.
    MarkProjectUnchanged();
  }
  static HeatSystemWindow* OpenFromTestWindow() {
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    if (menu == nullptr) return nullptr;
    for (int i = 0; i < TestFunctionForm::kEntries; ++i) {
      // The entry is found by its stored caption rather than by position, so moving entries about
      // in the menu does not break the tests.
      if (menu->StoredCaption(i) != "3545") continue;
      QPushButton* b = menu->Meny[static_cast<std::size_t>(i)];
      EXPECT_TRUE(b->isEnabled());
      b->click();
      break;
    }
    return Settled(HeatSystemWindow::Loaded());
  }
  // Finds a descendant by object name and, unless index is -1, by its "Index" property. Returns
  // null when nothing matches, and most callers use the result directly, so a renamed control
  // stops the test there.
  template <class W>
  static W* Named(QWidget* w, const char* name, int index = -1) {
    for (W* c : w->findChildren<W*>(name))
      if (index < 0 || c->property("Index").toInt() == index) return c;
    return nullptr;
  }
  static std::string Caption(QWidget* w, const char* table, int i) {
    QLabel* l = Named<QLabel>(w, table, i);
    // A label that is not found gives a readable text, so the comparison fails with a message
    // instead of a null access.
    return l == nullptr ? std::string("<none>") : l->text().toStdString();
  }
};

// The whole round is run once per language: prepare, open, edit unit 2, store, clean up. Building
// and units are set up anew in each pass because the first one changes the project.
TEST_F(HeatSystemWindowTest, ThreeUnitsUpdateEditAndOk) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    OpenOffice();
    ThreeUnits();
    Grunden main;
    HeatSystemWindow* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "systems");
    EXPECT_TRUE(Named<QRadioButton>(w, "SystemOption", 2)->isChecked());
    EXPECT_TRUE(Named<QWidget>(w, "System3")->isVisible());
    EXPECT_FALSE(Named<QWidget>(w, "System1")->isVisible());
    EXPECT_EQ(Named<QLineEdit>(w, "UnitNr")->text().toStdString(), "3");
    // The load's update ran with the working copy: block 0 shows unit 1's produced total.
    Primärenergi& copy = w->Core().WorkingCopy();
    const Single produced = copy.Energy(0, 0, 2, 1);
    // Without this check a run that produced nothing could still pass, because a caption of "0"
    // would match a zero in the copy.
    EXPECT_GT(produced, 0.0f);
    EXPECT_EQ(Caption(w, "System3text", HeatSystemCell(0, 2, 3)), Format(produced, "0"));
    EXPECT_EQ(Caption(w, "System3text", 84), "Panna 1");
    // The second block shows the unit whose number is typed here: its heading, 83, and its name,
    // 85, follow.
    Named<QLineEdit>(w, "SelSys3")->setText("2");
    EXPECT_EQ(Caption(w, "System3text", 83), "System 2");
    EXPECT_EQ(Caption(w, "System3text", 85), "Panna 2");
    // Unit 2 in the simplified panel over the backdrop.
    Named<QPushButton>(w, "UnitOptionSet", 6)->click();
    QWidget* sim = Named<QWidget>(w, "UnitOptionSim");
    ASSERT_TRUE(sim->isVisible());
    EXPECT_TRUE(Named<QWidget>(w, "Roth")->isVisible());
    EXPECT_EQ(Named<QLabel>(w, "idtext", 0)->text().toStdString(), "System 2");
    EXPECT_EQ(Named<QLineEdit>(w, "OptionText", 1)->text().toStdString(), "Panna 2");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_simplified_%1.png").arg(language))));
    Named<QLineEdit>(w, "OptionText", 1)->setText("Värmepump 2");
    Named<QPushButton>(w, "UnitOptionOkSim")->click();
    EXPECT_FALSE(sim->isVisible());
    // The panel's OK has reached the working copy; the next line shows that the project still
    // holds the old name.
    EXPECT_EQ(copy.Unit(2).Name, "Värmepump 2");
    EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, "Panna 2");  // not before OK
    // The full panel of unit 1, through "Avancerat".
    Named<QPushButton>(w, "UnitOptionSet", 5)->click();
    Named<QPushButton>(w, "Avancerat")->click();
    EXPECT_TRUE(Named<QWidget>(w, "UnitOption")->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_full_%1.png").arg(language))));
    // Closes the full panel without storing, so the last screenshot shows the dialog itself.
    Named<QPushButton>(w, "UnitOptionCancel")->click();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_%1.png").arg(language))));
    Named<QPushButton>(w, "OkGen")->click();
    // The closed window waits in the event queue for deletion; until it is flushed, Loaded() would
    // still find it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HeatSystemWindow::Loaded(), nullptr);
    EXPECT_EQ(MyPrimEnergy()->UnitNr, 3);
    EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, "Värmepump 2");
    EXPECT_TRUE(ProjectHasUnsavedChanges());
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
    // Removes the menu, so the next pass opens a new one in its own language.
    if (TestFunctionForm* menu = TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Cancel after a change of system type must leave the project's three units and its unchanged mark
// as they were, although the working copy went down to one unit.
TEST_F(HeatSystemWindowTest, CancelKeepsTheProjectAndTheFileCommandsAreRegistered) {
  OpenOffice();
  ThreeUnits();
  Grunden main;
  // Registration is looked up without running the commands.
  EXPECT_NE(FindMenuCommand("MNU_HeatSystem_Load"), nullptr);
  EXPECT_NE(FindMenuCommand("MNU_HeatSystem_Save"), nullptr);
  HeatSystemWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  // The one-source type drops units 2 and 3 from the copy only.
  Named<QRadioButton>(w, "SystemOption", 0)->click();
  EXPECT_EQ(w->Core().WorkingCopy().UnitNr, 1);
  EXPECT_TRUE(Named<QWidget>(w, "System1")->isVisible());
  EXPECT_FALSE(Named<QPushButton>(w, "selectheatpump")->isEnabled());
  // Print shows one page, filled again at every press; before the curve panel is opened its
  // table holds zeros.
  Named<QPushButton>(w, "PrintBuild")->click();
  Named<QPushButton>(w, "PrintBuild")->click();
  Systemprint* page = Systemprint::Loaded();
  ASSERT_NE(page, nullptr);
  // One label after two presses: the second press filled the page again instead of adding a second
  // set of controls.
  EXPECT_EQ(page->findChildren<QLabel*>("FramWater").size(), 1);
  EXPECT_EQ(page->findChild<QLabel*>("FramWater")->text().toStdString(), CStr(w->Core().WorkingCopy().FrWaterFram));
  EXPECT_EQ(Named<QLabel>(page, "OutDTemp", 0)->text().toStdString(), "0");
  EXPECT_TRUE(SaveShot(page->grab(), Shots().filePath("Systemprint.png")));
  delete page;
  Named<QPushButton>(w, "Cancelgen")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(HeatSystemWindow::Loaded(), nullptr);
  // The copy said 1 just before; the project still says 3, with the third unit's name in place.
  EXPECT_EQ(MyPrimEnergy()->UnitNr, 3);
  EXPECT_EQ(MyPrimEnergy()->Unit(3).Name, "Panna 3");
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

// Saves unit 2 to a file and adds it back at place 2. These forms work on the project itself, so
// the result is read there without any dialog OK in between.
TEST_F(HeatSystemWindowTest, PartFilesFromTheMenuSaveAUnitAndAddItAtAPlace) {
  OpenOffice();
  ThreeUnits();
  // A name unlike the two others makes it possible to follow this unit through the list, the file
  // and the new order.
  MyPrimEnergy()->Unit(2).Name = "Värmepump";
  Grunden main;
  ScriptedDialogs files;
  // File dialogs are answered from the script while this object lives. An answer has to be queued
  // before the click that asks for it.
  ScopedCommonDialogs scope(files);
  const std::filesystem::path file = folder_.path() / "pump.qhp";
  ASSERT_TRUE(RunMenuCommand("MNU_HeatSystem_SavePart"));
  SaveHeatSystemParForm* save = Settled(SaveHeatSystemParForm::Loaded());
  ASSERT_NE(save, nullptr);
  auto* list = save->findChild<QListWidget*>("ListOfHeatSystem");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text().toStdString(), "Enhet 2 Värmepump");
  auto* saveButton = save->findChild<QPushButton*>("SaveCommand");
  // Saving is not offered until a unit has been chosen in the list.
  EXPECT_FALSE(saveButton->isEnabled());
  // Rows count from 0 and units from 1, so row 1 is unit 2.
  list->setCurrentRow(1);
  EXPECT_TRUE(saveButton->isEnabled());
  EXPECT_TRUE(SaveShot(save->grab(), Shots().filePath("SaveHeatSystemParForm.png")));
  files.QueueSave(file);
  saveButton->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(SaveHeatSystemParForm::Loaded(), nullptr);
  ASSERT_TRUE(std::filesystem::exists(file));

  ASSERT_TRUE(RunMenuCommand("MNU_HeatSystem_LoadPart"));
  LoadHeatSystemParForm* add = Settled(LoadHeatSystemParForm::Loaded());
  ASSERT_NE(add, nullptr);
  files.QueueOpen(file);
  add->findChild<QPushButton*>("SelectFileCommand")->click();
  // The file's entry starts last, at place 4 after the three units; two steps up take it to 3 and
  // then to 2, which is row 1.
  add->findChild<QPushButton*>("Upp")->click();
  add->findChild<QPushButton*>("Upp")->click();
  auto* addList = add->findChild<QListWidget*>("ListOfHeatSystem");
  ASSERT_EQ(addList->count(), 4);
  // Only the start of the row is compared, as more text may follow the path.
  EXPECT_EQ(addList->item(1)->text().toStdString().substr(0, file.string().size()), file.string());
  EXPECT_TRUE(SaveShot(add->grab(), Shots().filePath("LoadHeatSystemParForm.png")));
  add->findChild<QPushButton*>("ImplementCommand")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LoadHeatSystemParForm::Loaded(), nullptr);
  EXPECT_EQ(MyPrimEnergy()->UnitNr, 4);
  EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, "Värmepump");
  EXPECT_EQ(MyPrimEnergy()->Unit(3).Name, "Värmepump");  // the old unit 2, one place back
  EXPECT_EQ(MyPrimEnergy()->Unit(4).Name, "Panna 3");
  // Equal names are not enough: the added unit must be an object of its own, or editing unit 2
  // would change unit 3 as well.
  EXPECT_NE(MyPrimEnergy()->UnitPtr(2), MyPrimEnergy()->UnitPtr(3));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
}

// Follows unit 1 through the three tabs of the full panel and then into the project. The curves
// are edited through three visible rows and a scroll bar, so much of the test is about which point
// a row stands for.
TEST_F(HeatSystemWindowTest, UnitCurvesAndOrientationInTheFullPanel) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    const bool english = std::string_view(language) == "english";
    OpenOffice();
    ThreeUnits();
    // Unit 1 opens in the full panel with a power curve of four points against the outdoor
    // temperature (-10, 0, 10, 20 °C; 90, 80, 70, 60 kW), its low limit ticked, and a
    // ten-point efficiency curve of 0,8.
    PrimärEnergiUnits& stored = MyPrimEnergy()->Unit(1);
    // With this flag the unit opens straight in the full panel; in the three-unit test the same
    // panel is reached through the "Avancerat" button.
    stored.Advance = 1;
    stored.PowerType = 2;
    stored.NrOfSetPointP = 4;
    for (Integer i = 1; i <= 4; ++i) {
      stored.TempP.at(i) = static_cast<Single>(-20 + 10 * i);
      stored.POwer.at(i) = static_cast<Single>(100 - 10 * i);
    }
    stored.MinPowerTempCH = 1;
    stored.EffiType = 1;
    stored.NrOfSetPointE = 10;
    for (Integer i = 1; i <= 10; ++i) {
      // Gives -15 for point 1 up to 30 for point 10.
      stored.TempE.at(i) = static_cast<Single>(-20 + 5 * i);
      stored.Effi.at(i) = 0.8f;
    }
    MarkProjectUnchanged();
    Grunden main;
    HeatSystemWindow* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    Named<QPushButton>(w, "UnitOptionSet", 5)->click();
    QWidget* panel = Named<QWidget>(w, "UnitOption");
    ASSERT_TRUE(panel->isVisible());
    auto* tabs = Named<QTabWidget>(w, "SSTab1");
    const auto shown = [w](const char* name, int index = -1) {
      QWidget* c = Named<QWidget>(w, name, index);
      // Asks whether the control itself was hidden, not whether it is on screen, so the answer
      // does not depend on which tab is in front. An unknown name counts as not shown.
      return c != nullptr && !c->isHidden();
    };
    const auto rowNumbers = [w, &shown](const char* name) {
      std::string rows;
      // Builds one string of the three row numbers, with "-" for a hidden row and a space after
      // each, hence the trailing space in the expected texts.
      for (int r = 0; r < 3; ++r) rows += (shown(name, r) ? Caption(w, name, r) : std::string("-")) + " ";
      return rows;
    };
    // The power tab shows the curve's last three points and its chart.
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(Named<QRadioButton>(w, "PowerType", 2)->isChecked());
    // The scroll value is the last point shown: at 4 the rows are points 2, 3 and 4, and at 3 they
    // are 1, 2 and 3.
    EXPECT_EQ(rowNumbers("TempNrP"), "2 3 4 ");
    // Row 0 is point 2 here, whose temperature is -20 + 10 x 2 = 0.
    EXPECT_EQ(Named<QLineEdit>(w, "MTempP", 0)->text().toStdString(), "0");
    EXPECT_TRUE(shown("mychartP"));
    auto* chartP = Named<QtChartControl>(w, "mychartP");
    EXPECT_EQ(chartP->ChartType(), chart_type::Xy2d);
    EXPECT_EQ(chartP->RowCount(), 4);
    EXPECT_FALSE(shown("PPowerFr"));
    EXPECT_TRUE(shown("MinPowerTemp"));
    QApplication::processEvents();  // the layout and the chart settle
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_power_%1.png").arg(language))));
    // x 10, -5, 10, 0 typed into points 1..4, then sorted: -5 (80), 0 (60), 10 (90), 10 (70).
    auto* powerScroll = Named<QScrollBar>(w, "PowerScroll");
    powerScroll->setValue(3);
    EXPECT_EQ(rowNumbers("TempNrP"), "1 2 3 ");
    Type(Named<QLineEdit>(w, "MTempP", 0), "10");
    Type(Named<QLineEdit>(w, "MTempP", 1), "-5");
    Type(Named<QLineEdit>(w, "MTempP", 2), "10");
    // Point 4 has no row while the scroll stands at 3; after this step it is in row 2.
    powerScroll->setValue(4);
    Type(Named<QLineEdit>(w, "MTempP", 2), "0");
    Named<QPushButton>(w, "SortP")->click();
    // The scroll still stands at 4, so row 0 is the sorted point 2. Its 60 shows that the power
    // moved along with its temperature.
    EXPECT_EQ(Named<QLineEdit>(w, "MTempP", 0)->text().toStdString(), "0");
    EXPECT_EQ(Named<QLineEdit>(w, "MPower", 0)->text().toStdString(), "60");
    // "+" at 254 does nothing; the count goes back to 4 key by key.
    auto* powerCount = Named<QLineEdit>(w, "NrOfPointP");
    Type(powerCount, "254");
    Named<QPushButton>(w, "IncEffi", 2)->click();
    EXPECT_EQ(powerCount->text().toStdString(), "254");
    // The points must survive the detour over 254 and the counts passed while typing; the values
    // checked in the project at the end confirm it.
    Type(powerCount, "4");
    EXPECT_EQ(rowNumbers("TempNrP"), "2 3 4 ");
    // Unticking the low limit hides its boxes but not its text; "Obegränsad" shows the text in
    // place of the box; the supply-temperature curve brings the rows back.
    Named<QCheckBox>(w, "MinPowerTempCH")->click();
    EXPECT_FALSE(shown("MinPowerTemp"));
    EXPECT_TRUE(shown("MinPowerCHL", 3));
    Named<QRadioButton>(w, "PowerType", 0)->click();
    EXPECT_FALSE(shown("mychartP"));
    EXPECT_FALSE(shown("PPower"));
    EXPECT_TRUE(shown("PPowerobg"));
    Named<QRadioButton>(w, "PowerType", 3)->click();
    EXPECT_TRUE(shown("MP"));
    // For this power type the curve runs over the supply temperature, so the heading of the x
    // column changes too.
    EXPECT_EQ(Caption(w, "MTempPL", 0), english ? "Supply temp" : "Framledningstemp");
    // Efficiency: the count typed again, scroll 7, 0,55 typed into row 0 goes to point 5.
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(shown("mychartE"));
    // Typing "10" passes through a count of 1, which must not clear points 2 to 10; point 2 is
    // checked for 0.8 at the end.
    Type(Named<QLineEdit>(w, "NrOfPointE"), "10");
    EXPECT_TRUE(shown("EffiScroll"));
    // With the last shown point at 7, row 0 is point 5, the one that gets 0.55.
    Named<QScrollBar>(w, "EffiScroll")->setValue(7);
    EXPECT_EQ(rowNumbers("TempNrE"), "5 6 7 ");
    Type(Named<QLineEdit>(w, "MEffi", 0), "0,55");
    // Changes the type after the edit; the curve typed under the earlier type has to be kept and
    // stored.
    Named<QRadioButton>(w, "EffiType", 3)->click();
    EXPECT_EQ(Named<QGroupBox>(w, "LowTempEFrame")->title().toStdString(), english ? "Lowest power" : "Lägsta Effekt");
    QApplication::processEvents();  // the layout and the chart settle
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_efficiency_%1.png").arg(language))));
    // The orientation tab: an option writes its degrees, typed degrees choose the option.
    ASSERT_TRUE(tabs->isTabEnabled(2));
    tabs->setCurrentIndex(2);
    Named<QRadioButton>(w, "DirectionOption", 1)->click();
    // The link works both ways: option 1 writes -90 here, and 180 typed below selects option 3.
    EXPECT_EQ(Named<QLineEdit>(w, "RiktningDegree")->text().toStdString(), "-90");
    Type(Named<QLineEdit>(w, "RiktningDegree"), "180");
    EXPECT_TRUE(Named<QRadioButton>(w, "DirectionOption", 3)->isChecked());
    Type(Named<QLineEdit>(w, "InclinationDegree"), "90");
    EXPECT_TRUE(Named<QRadioButton>(w, "DirectionOption", 6)->isChecked());
    // Direction and inclination share a control name but exclude each other only within their own
    // frame, so 3 and 6 can be checked together.
    EXPECT_TRUE(Named<QRadioButton>(w, "DirectionOption", 3)->isChecked());  // its own frame
    QApplication::processEvents();  // the layout and the chart settle
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_orientation_%1.png").arg(language))));
    // The panel's ok reads it into the working copy, the dialog's OK into the project.
    Named<QPushButton>(w, "UnitOptionOk")->click();
    EXPECT_FALSE(panel->isVisible());
    Named<QPushButton>(w, "OkGen")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Read anew from the project after OK, not through the reference taken before the dialog was
    // opened.
    const PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
    EXPECT_EQ(unit.PowerType, 3);
    EXPECT_EQ(unit.NrOfSetPointP, 4);
    // The two points at 10 keep the order they had before sorting: point 1 with 90 comes ahead of
    // point 3 with 70.
    const Single sortedX[4] = {-5, 0, 10, 10};
    const Single sortedP[4] = {80, 60, 90, 70};
    for (Integer i = 1; i <= 4; ++i) {
      EXPECT_EQ(unit.TempP.at(i), sortedX[i - 1]) << i;
      EXPECT_EQ(unit.POwer.at(i), sortedP[i - 1]) << i;
    }
    EXPECT_EQ(unit.MinPowerTempCH, 0);
    EXPECT_EQ(unit.EffiType, 3);
    EXPECT_EQ(unit.NrOfSetPointE, 10);
    EXPECT_FLOAT_EQ(unit.Effi.at(5), 0.55f);
    // A point that was not edited keeps its value, so the typed one went to point 5 and did not
    // spread.
    EXPECT_FLOAT_EQ(unit.Effi.at(2), 0.8f);
    EXPECT_TRUE(ProjectHasUnsavedChanges());
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
    if (TestFunctionForm* menu = TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The supply and return temperature editors: the office with the advanced layout, so that the
// frame "Byggnadsegenskaper" is shown, and a radiator curve of no break points from (-20, 55, 45)
// to (18, 22, 20).
void RadiatorCurveOfNoBreakPoints() {
  // Writes straight into the project, so it has to run before the dialog is opened and takes its
  // copy.
  Primärenergi& supply = *MyPrimEnergy();
  supply.Advanced = 1;
  supply.FrRadCurvFrBryt = 0;
  supply.FrRadCurvReturShow = 0;
  supply.FrRadCurvLowConst = 0;
  supply.FrRadCurvHighConst = 0;
  const Single ends[2][3] = {{-20, 55, 45}, {18, 22, 20}};
  // Columns are 1 outdoor, 2 supply and 3 return. Row 0 holds the coldest end and row -1 the
  // warmest, which leaves rows 1 and up for break points.
  for (Integer column = 1; column <= 3; ++column) {
    supply.FrRadCurv.at(column, 0) = ends[0][column - 1];
    supply.FrRadCurv.at(column, -1) = ends[1][column - 1];
  }
  // The hot-water supply temperature that the cancel test expects to find again.
  supply.FrWaterFram = 60;
  MarkProjectUnchanged();
}

// The points of the curve chart's line series as Qt Charts holds them.
std::vector<std::vector<QPointF>> ChartLines(QWidget* w) {
  std::vector<std::vector<QPointF>> lines;
  for (auto* chart : w->findChildren<QtChartControl*>("MyChartFra"))
    for (QAbstractSeries* s : chart->chart()->series())
      if (auto* line = qobject_cast<QLineSeries*>(s)) {
        const QList<QPointF> points = line->points();
        lines.emplace_back(points.begin(), points.end());
      }
  return lines;
}

// Adds one break point in the radiator panel and follows it through the chart, the print page, the
// working copy and the project, in both languages.
TEST_F(HeatSystemWindowTest, ABreakPointOfTheRadiatorCurveReachesTheProjectOnOk) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    const bool english = std::string_view(language) == "english";
    OpenOffice();
    RadiatorCurveOfNoBreakPoints();
    Grunden main;
    HeatSystemWindow* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    // Index 0 opens the radiator circuit, 1 the ventilation circuit and 2 the hot water.
    QPushButton* radiators = Named<QPushButton>(w, "Framledninsopt", 0);
    ASSERT_NE(radiators, nullptr);
    EXPECT_TRUE(radiators->isEnabled());
    EXPECT_EQ(radiators->text().toStdString(),
              english ? "Set supply/return temp, radiators" : "Sätt fram/retur temp radiatorer");
    EXPECT_EQ(Named<QPushButton>(w, "Framledninsopt", 2)->text().toStdString(),
              english ? "Set supply/return temp, hot water" : "Sätt fram/retur temp varmvatten");
    radiators->click();
    QWidget* panel = Named<QWidget>(w, "FramledningOptions");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(Named<QWidget>(w, "Roth")->isVisible());
    EXPECT_EQ(Named<QLabel>(w, "Namv")->text().toStdString(),
              english ? "Supply/return temperatures, radiator circuit" : "Fram/Retur temperaturer radiatorkrets");
    EXPECT_EQ(Named<QLineEdit>(w, "OutDTemp", 0)->text().toStdString(), "-20");
    // Row 0 is the cold end, row 1 the break point and row 2 the warm end, so without break points
    // the middle row is hidden.
    EXPECT_FALSE(Named<QLineEdit>(w, "OutDTemp", 1)->isVisible());  // no break point
    EXPECT_FALSE(Named<QLineEdit>(w, "ReturTemp", 0)->isVisible());  // return hidden

    // One break point at (0, 40, 30), typed key by key; the return column shown as well.
    Type(Named<QLineEdit>(w, "FramLedningsBryt"), "1");
    QLineEdit* outdoor = Named<QLineEdit>(w, "OutDTemp", 1);
    ASSERT_TRUE(outdoor->isVisible());
    EXPECT_FALSE(Named<QScrollBar>(w, "VScroll2")->isVisible());  // one break point: no selector
    Type(outdoor, "0");
    Type(Named<QLineEdit>(w, "FramTemp", 1), "40");
    // The return boxes are hidden until this is ticked, so it comes before the return value is
    // typed.
    Named<QCheckBox>(w, "ReturShow")->click();
    Type(Named<QLineEdit>(w, "ReturTemp", 1), "30");
    ASSERT_TRUE(Named<QLineEdit>(w, "ReturTemp", 1)->isVisible());
    // Two series through three points: supply (-20, 55) (0, 40) (18, 22), return (-20, 45)
    // (0, 30) (18, 20).
    const auto lines = ChartLines(w);
    ASSERT_EQ(lines.size(), 2u);
    // The break point is drawn between the ends although the table stores it after them, in row 1
    // against rows 0 and -1.
    EXPECT_EQ(lines[0], (std::vector<QPointF>{{-20, 55}, {0, 40}, {18, 22}}));
    EXPECT_EQ(lines[1], (std::vector<QPointF>{{-20, 45}, {0, 30}, {18, 20}}));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_supplycurve_%1.png").arg(language))));

    // The print page reads the panel's working table.
    Named<QPushButton>(w, "PrintBuild")->click();
    Systemprint* page = Systemprint::Loaded();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Named<QLabel>(page, "OutDTemp", 0)->text().toStdString(), "-20");
    EXPECT_EQ(Named<QLabel>(page, "FramTemp", 2)->text().toStdString(), "22");
    // The page in the language in use: its title, its heading and the break point's row.
    EXPECT_EQ(page->windowTitle().toStdString(), english ? "Printout of the heating system" : "Utskrift av värmesystemet");
    EXPECT_EQ(Named<QLabel>(page, "Label1", 0)->text().toStdString(), english ? "Building data" : "Byggnadsdata");
    EXPECT_EQ(Named<QLabel>(page, "FrLeLabel", 1)->text().toStdString(), english ? "Break point 1" : "Brytpunkt 1");
    delete page;

    Named<QPushButton>(w, "FramledningOk")->click();
    EXPECT_FALSE(panel->isVisible());
    Primärenergi& copy = w->Core().WorkingCopy();
    EXPECT_EQ(copy.FrRadCurvFrBryt, 1);
    // Column 2 of row 1 is the supply temperature at the first break point.
    EXPECT_EQ(copy.FrRadCurv.at(2, 1), 40.0f);
    EXPECT_EQ(MyPrimEnergy()->FrRadCurvFrBryt, 0);  // not before the window's OK
    EXPECT_FALSE(ProjectHasUnsavedChanges());
    Named<QPushButton>(w, "Framledninsopt", 2)->click();
    ASSERT_TRUE(Named<QWidget>(w, "FramleldningWaterOptions")->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_hotwater_%1.png").arg(language))));
    // The hot-water panel was opened for its screenshot alone; Cancel leaves its values as they
    // were.
    Named<QPushButton>(w, "FramWaterCancel")->click();
    Named<QPushButton>(w, "OkGen")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HeatSystemWindow::Loaded(), nullptr);
    const Primärenergi& project = *MyPrimEnergy();
    EXPECT_EQ(project.FrRadCurvFrBryt, 1);
    EXPECT_EQ(project.FrRadCurvReturShow, 1);
    // The break point's row in the project reads (0, 40, 30), and the warm end in row -1 still
    // starts at 18.
    EXPECT_EQ(project.FrRadCurv.at(1, 1), 0.0f);
    EXPECT_EQ(project.FrRadCurv.at(2, 1), 40.0f);
    EXPECT_EQ(project.FrRadCurv.at(3, 1), 30.0f);
    EXPECT_EQ(project.FrRadCurv.at(1, -1), 18.0f);
    EXPECT_TRUE(ProjectHasUnsavedChanges());
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
    if (TestFunctionForm* menu = TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Two ways an edit must not get through: a panel refuses temperatures in the wrong order, and the
// dialog's Cancel drops what another panel has already stored in the working copy.
TEST_F(HeatSystemWindowTest, OutOfOrderIsRefusedAndCancelOfTheWindowKeepsTheProject) {
  OpenOffice();
  RadiatorCurveOfNoBreakPoints();
  // The ventilation curve comes from the building and is not set by the helper, so its value is
  // noted before anything is typed.
  const Single ventLowest = MyPrimEnergy()->FrVentCurv.at(1, 0);
  Grunden main;
  HeatSystemWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  Named<QPushButton>(w, "Framledninsopt", 1)->click();
  EXPECT_EQ(Named<QLabel>(w, "Namv")->text().toStdString(), "Fram/Retur temperaturer ventilationskrets");
  // The lowest outdoor temperature 25 lies above the highest.
  Type(Named<QLineEdit>(w, "OutDTemp", 0), "25");
  Named<QPushButton>(w, "FramledningOk")->click();
  // Comparing the whole list checks both the wording and that just one message was shown.
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Temperaturer är ej i ordning"});
  // After the refusal the panel stays open with what was typed, so the user can correct it or
  // cancel.
  EXPECT_TRUE(Named<QWidget>(w, "FramledningOptions")->isVisible());
  Named<QPushButton>(w, "FramledningCancel")->click();
  EXPECT_FALSE(Named<QWidget>(w, "FramledningOptions")->isVisible());
  // The backdrop goes away together with the panel.
  EXPECT_FALSE(Named<QWidget>(w, "Roth")->isVisible());

  // Hot water: 55,5 stored in the working copy by the panel's OK, then dropped by Cancel.
  Named<QPushButton>(w, "Framledninsopt", 2)->click();
  QWidget* water = Named<QWidget>(w, "FramleldningWaterOptions");
  ASSERT_TRUE(water->isVisible());
  QLineEdit* supply = Named<QLineEdit>(w, "FramWater");
  EXPECT_EQ(supply->text().toStdString(), "60");
  Type(supply, "55,5");
  Named<QPushButton>(w, "FramWaterOk")->click();
  EXPECT_FALSE(water->isVisible());
  // 55.5 is exact in binary, so the float can be compared without a tolerance.
  EXPECT_EQ(w->Core().WorkingCopy().FrWaterFram, 55.5f);
  Named<QPushButton>(w, "Cancelgen")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(HeatSystemWindow::Loaded(), nullptr);
  // The helper's 60 is still in the project although the working copy held 55.5 when the dialog
  // was cancelled.
  EXPECT_EQ(MyPrimEnergy()->FrWaterFram, 60.0f);
  // The refused 25 has not reached the project either.
  EXPECT_EQ(MyPrimEnergy()->FrVentCurv.at(1, 0), ventLowest);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

}  // namespace
}  // namespace qn7::gui
