// The air-handling unit list VENT_2017 and one unit's settings dialog VENT_CAV on the office type
// building, opened through the list's Show function (the ventilation menu's command of version
// 2018 calls it once the climate-control dialogs are built): the first opening, type, use and
// name edits, Add up to the 256 units of a period, the periods and their captions, the unit
// dialog's caption and renaming, OK and Cancel against the project's units, the version buttons;
// screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/vent_2017.h"
#include "gui/dialogs/hvac/vent_cav.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/aggregate_all_class.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace vent_unit_list_window {

std::string Std(const QString& s) { return s.toStdString(); }

class GuiVentUnitList : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    // The tests that want the ventilation command register their own.
    RegisterMenuCommand("MNUVkv", nullptr);
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    runs = 0;
  }
  void TearDown() override {
    RegisterMenuCommand("MNUVkv", nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "VENT_CAV") delete w;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "VENT_2017") delete w;
    OfficeWindowTest::TearDown();
  }
  static void Enter(QLineEdit* box) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
  }
  static bool Yellow(const QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(255, 255, 0); }
  static std::vector<std::string> Entries(const VENT_2017* w) {
    std::vector<std::string> entries;
    for (int i = 0; i < w->AgregatSelection_List->count(); ++i)
      entries.push_back(Std(w->AgregatSelection_List->item(i)->text()));
    return entries;
  }
  static void Activate(QWidget* w) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
  }
  static VENT_CAV* UnitDialog() { return OpenWindow<VENT_CAV>("VENT_CAV"); }
};

using Strings = std::vector<std::string>;

TEST_F(GuiVentUnitList, FirstOpeningEditsAndOkReachTheProjectsUnitsWithoutARun) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    QPointer<VENT_2017> w = VENT_2017::ShowModeless();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(Std(w->windowTitle()), std::string(language) == "english" ? "Air-handling units" : "Ventilationsaggregat");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("VENT_2017_%1.png").arg(language))));
    w->close();
    ASSERT_TRUE(Gone(w));
  }
  LoadLanguage("svenska");
  QPointer<VENT_2017> w = VENT_2017::ShowModeless();
  // Two entries: NrOfAggregat is 1 and the list shows indices 0 to 1.
  EXPECT_EQ(Entries(w), (Strings{"Aggregat 1 CAV (Används ej!)", "Aggregat 2 CAV (Används ej!)"}));
  EXPECT_EQ(w->AgregatSelection_List->currentRow(), 0);
  EXPECT_EQ(Std(w->ActIndex->text()), "0");
  EXPECT_EQ(Std(w->AgregatType_Text->text()), "Aggregat 1");
  EXPECT_TRUE(w->AgregatType_Option[0]->isChecked());
  EXPECT_FALSE(w->AgregatType_Check->isChecked());
  EXPECT_EQ(Std(w->ValAvPeriod_Text->text()), "Klimathållningssystem");
  // Without the ventilation command the version buttons have nothing to open; the summer/winter
  // definition is not built.
  for (QPushButton* b : w->Command_2018) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(Std(b->toolTip()), "Inte tillgängligt ännu");
  }
  EXPECT_TRUE(w->SummerDef->isHidden());

  w->AgregatType_Option[1]->click();
  EXPECT_EQ(Entries(w)[0], "Aggregat 1 VAV (Används ej!)");
  w->AgregatType_Check->click();
  EXPECT_EQ(Entries(w)[0], "Aggregat 1 VAV");
  // A name typed without Enter stays in the box: yellow, with the hint; Enter takes it.
  Type(w->AgregatType_Text, "Tilluft");
  EXPECT_TRUE(w->AgregatType_Info_1->isVisibleTo(w));
  EXPECT_TRUE(Yellow(w->AgregatType_Text));
  EXPECT_EQ(Entries(w)[0], "Aggregat 1 VAV");
  Enter(w->AgregatType_Text);
  EXPECT_EQ(Entries(w)[0], "Tilluft VAV");
  EXPECT_FALSE(w->AgregatType_Info_1->isVisibleTo(w));
  EXPECT_FALSE(Yellow(w->AgregatType_Text));
  // Add selects the new last entry and shows it.
  w->Add_Command->click();
  EXPECT_EQ(Entries(w).size(), 3u);
  EXPECT_EQ(w->AgregatSelection_List->currentRow(), 2);
  EXPECT_EQ(Std(w->AgregatType_Text->text()), "Aggregat 3");
  EXPECT_TRUE(w->AgregatType_Frame->isVisibleTo(w));
  // Nothing reaches the project before OK.
  EXPECT_EQ(Aggregates().NrOfAggregat, 1);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);

  w->Ok->click();
  ASSERT_TRUE(Gone(w));
  EXPECT_EQ(Aggregates().NrOfAggregat, 2);
  const auto first = Aggregates().Aggregat(0, 0, 0);
  EXPECT_EQ(first->Name, "Tilluft");
  EXPECT_EQ(first->AggregatTyp, 1);
  EXPECT_EQ(first->Enabled, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(runs, 0);

  // The next opening shows the stored units; Cancel drops the edits.
  Pv().Pv_ChangeTime = 0;
  w = VENT_2017::ShowModeless();
  EXPECT_EQ(Entries(w), (Strings{"Tilluft VAV", "Aggregat 2 CAV (Används ej!)", "Aggregat 3 CAV (Används ej!)"}));
  w->AgregatType_Option[4]->click();
  w->Add_Command->click();
  w->Cancel->click();
  ASSERT_TRUE(Gone(w));
  EXPECT_EQ(Aggregates().Aggregat(0, 0, 0)->AggregatTyp, 1);
  EXPECT_EQ(Aggregates().NrOfAggregat, 2);
  // An OK without a change leaves the project unmarked.
  w = VENT_2017::ShowModeless();
  w->Ok->click();
  ASSERT_TRUE(Gone(w));
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiVentUnitList, AddStopsAtThe256UnitsOfAPeriod) {
  Aggregates().NrOfAggregat = 254;  // 255 entries
  VENT_2017* w = VENT_2017::ShowModeless();
  ASSERT_EQ(w->AgregatSelection_List->count(), 255);
  EXPECT_TRUE(w->Add_Command->isEnabled());
  w->Add_Command->click();
  ASSERT_EQ(w->AgregatSelection_List->count(), 256);
  EXPECT_EQ(Std(w->AgregatType_Text->text()), "Aggregat 256");
  EXPECT_FALSE(w->Add_Command->isEnabled());
  // Even when reached, Add leaves the full list and the selection as they are.
  w->Add_Command_Click();
  EXPECT_EQ(w->AgregatSelection_List->count(), 256);
  EXPECT_EQ(w->AgregatSelection_List->currentRow(), 255);
  EXPECT_EQ(w->MyAggregat().NrOfAggregat, 255);
}

TEST_F(GuiVentUnitList, PeriodsCaptionsAndTheUnitDialog) {
  VENT_2017* w = VENT_2017::ShowModeless();
  w->WeekDevided_Check->click();
  EXPECT_TRUE(w->WorkDay_Command->isVisibleTo(w));
  EXPECT_TRUE(w->Weekend_Command->isVisibleTo(w));
  EXPECT_EQ(Std(w->ValAvPeriod_Text->text()), "Klimathållningssystem - Vardagar");
  w->Weekend_Command->click();
  EXPECT_EQ(Std(w->ValAvPeriod_Text->text()), "Klimathållningssystem - Helger");
  EXPECT_EQ(w->WeekPart, 1);
  // The list shows the weekend at its next refresh: a type set now is the weekend unit's.
  w->AgregatType_Option[3]->click();
  EXPECT_EQ(Entries(w)[0], "Aggregat 1 Frånluft (Används ej!)");
  EXPECT_EQ(w->MyAggregat().Aggregat(0, 1, 0)->AggregatTyp, 3);
  EXPECT_EQ(w->MyAggregat().Aggregat(0, 0, 0)->AggregatTyp, 0);
  // Clearing the check box hides the buttons and keeps the weekend and its caption.
  w->WeekDevided_Check->click();
  EXPECT_FALSE(w->Weekend_Command->isVisibleTo(w));
  EXPECT_EQ(Std(w->ValAvPeriod_Text->text()), "Klimathållningssystem - Helger");
  EXPECT_EQ(w->WeekPart, 1);
  w->WeekDevided_Check->click();  // again: the workday button's action follows
  w->Weekend_Command->click();
  w->YearDevided_Check->click();  // the summer button's action follows
  EXPECT_TRUE(w->SummerDef->isVisibleTo(w));
  EXPECT_TRUE(w->SummerDef->isEnabled());
  EXPECT_EQ(Std(w->ValAvPeriod_Text->text()), "Klimathållningssystem - Helg - Sommar");
  w->Winter_Command->click();
  EXPECT_EQ(Std(w->ValAvPeriod_Text->text()), "Klimathållningssystem - Helg - Vinter");
  w->Summer_Command->click();

  // The unit dialog of the weekend's exhaust-air unit in summer.
  w->AgregatType_Command->click();
  VENT_CAV* unit = UnitDialog();
  ASSERT_NE(unit, nullptr);
  EXPECT_FALSE(unit->isModal());
  EXPECT_EQ(Std(unit->windowTitle()), "CAV Inställningar");
  EXPECT_EQ(Std(unit->ValAvPeriod_Text->text()), "Frånluft - Helg - Sommar");
  EXPECT_EQ(Std(unit->AgregatType_Text->text()), "Aggregat 1");
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    EXPECT_TRUE(SaveShot(unit->grab(), Shots().filePath(QString("VENT_CAV_%1.png").arg(language))));
  }
  LoadLanguage("svenska");
  // Typed without Enter: OK keeps the old name.
  Type(unit->AgregatType_Text, "Kök");
  EXPECT_TRUE(unit->AgregatType_Info_1->isVisibleTo(unit));
  EXPECT_TRUE(Yellow(unit->AgregatType_Text));
  QPointer<VENT_CAV> first = unit;
  unit->Ok->click();
  ASSERT_TRUE(Gone(first));
  Activate(w);
  EXPECT_EQ(w->MyAggregat().Aggregat(0, 1, 0)->Name, "Aggregat 1");
  // With Enter, OK renames the unit, and the list shows it when it is active again. A type
  // changed in the list while the unit dialog is open stays.
  w->AgregatType_Command->click();
  unit = UnitDialog();
  ASSERT_NE(unit, nullptr);
  Type(unit->AgregatType_Text, "Kök");
  Enter(unit->AgregatType_Text);
  EXPECT_FALSE(unit->AgregatType_Info_1->isVisibleTo(unit));
  EXPECT_FALSE(Yellow(unit->AgregatType_Text));
  w->AgregatType_Option[0]->click();
  QPointer<VENT_CAV> second = unit;
  unit->Ok->click();
  ASSERT_TRUE(Gone(second));
  Activate(w);
  EXPECT_EQ(Entries(w)[0], "Kök CAV (Används ej!)");
  EXPECT_EQ(Std(w->AgregatType_Text->text()), "Kök");

  // Asked for another unit while open, the dialog shows that unit; Cancel keeps its name.
  w->AgregatSelection_List->setCurrentRow(1);
  w->AgregatType_Option[1]->click();
  w->AgregatType_Command->click();
  unit = UnitDialog();
  w->AgregatSelection_List->setCurrentRow(0);
  w->AgregatType_Command->click();
  EXPECT_EQ(UnitDialog(), unit);
  EXPECT_EQ(Std(unit->ValAvPeriod_Text->text()), "CAV - Helg - Sommar");
  EXPECT_EQ(Std(unit->AgregatType_Text->text()), "Kök");
  w->AgregatSelection_List->setCurrentRow(1);
  w->AgregatType_Command->click();
  EXPECT_EQ(Std(unit->ValAvPeriod_Text->text()), "VAV - Helg - Sommar");
  Type(unit->AgregatType_Text, "Kontor");
  Enter(unit->AgregatType_Text);
  QPointer<VENT_CAV> third = unit;
  unit->Cancel->click();
  ASSERT_TRUE(Gone(third));
  EXPECT_EQ(w->MyAggregat().Aggregat(0, 1, 1)->Name, "Aggregat 2");
  // None of it reached the project: the list has not been OK'd.
  EXPECT_FALSE(Aggregates().HasAggregat(0, 1, 0));
}

TEST_F(GuiVentUnitList, VersionButtonsSetTheVersionAndOpenTheVentilationDialogAnew) {
  std::vector<Integer> opened;
  RegisterMenuCommand("MNUVkv", [&] {
    opened.push_back(appState().VentDialogVersion);
    if (appState().VentDialogVersion == 2018) VENT_2017::ShowModeless();
  });
  QPointer<VENT_2017> w = VENT_2017::ShowModeless();
  for (QPushButton* b : w->Command_2018) EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(Std(w->Command_2018[1]->text()), "2018");
  w->Command_2018[1]->click();
  EXPECT_EQ(opened, (std::vector<Integer>{2017}));
  EXPECT_EQ(appState().VentDialogVersion, 2017);
  ASSERT_TRUE(Gone(w));

  w = VENT_2017::ShowModeless();
  w->Command_2018[0]->click();
  EXPECT_EQ(appState().VentDialogVersion, 2016);
  ASSERT_TRUE(Gone(w));

  // "2018 II" opens this dialog again: a new one, loaded afresh.
  w = VENT_2017::ShowModeless();
  w->Add_Command->click();
  w->Command_2018[2]->click();
  EXPECT_EQ(opened, (std::vector<Integer>{2017, 2016, 2018}));
  ASSERT_TRUE(Gone(w));
  VENT_2017* again = OpenWindow<VENT_2017>("VENT_2017");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(again->AgregatSelection_List->count(), 2);
  EXPECT_EQ(runs, 0);
}

}  // namespace vent_unit_list_window
}  // namespace qn7::gui
