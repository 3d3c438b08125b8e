// The time control of a heat production unit on the office type building's first unit, opened
// through the heat-supply dialog's way in (TidstyrninsForm::Show with the unit it edits): the
// controls follow the unit, the two check boxes' handlers, OK writing the four settings into the
// unit and Cancel dropping them, the schedule removal's question, the day-schedule editor's
// openers greyed until it is installed; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "gui/shots.h"
#include "dialogs/hvac/time_control_dialog.h"
#include "gui/dialogs/hvac/tidstyrnins_form.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace tidstyrning_window_test {

std::string Std(const QString& s) { return s.toStdString(); }

class GuiTidstyrning : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
  }
  void TearDown() override {
    tidstyrningLinks() = {};
    OfficeWindowTest::TearDown();
  }
  static PrimärEnergiUnits& FirstUnit() { return MyPrimEnergy()->Unit(1); }
};

TEST_F(GuiTidstyrning, TheControlsFollowTheUnitAndOkWritesItsSettingsIntoIt) {
  PrimärEnergiUnits& unit = FirstUnit();
  unit.DayTimeControlPatternNr = 0;
  unit.DayTimeControlWorkdayHollydayDiff = 1;
  unit.DayTimeControlWorkday_Usage = 80.0f;
  unit.DayTimeControlHollyday_Usage = 40.0f;
  const Integer patternsBefore = MyPrimEnergy()->DayTimeControlPattern_NrOf;
  test::ModalDriver<TidstyrninsForm> drive([&](TidstyrninsForm* w) {
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(Std(w->windowTitle()), "Tidstyrning");
    EXPECT_FALSE(w->DygnsuppdelningCheck->isChecked());
    EXPECT_TRUE(w->Detalx->isHidden());
    EXPECT_TRUE(w->Vardag_Helg_UppdelningCheck->isChecked());
    EXPECT_TRUE(w->Vardagsdrift->isEnabled());
    EXPECT_EQ(Std(w->Vardagsdrift->text()), "80");
    EXPECT_EQ(Std(w->Helgdrift->text()), "40");
    EXPECT_EQ(w->MyEditData->Name, unit.Name);
    // Ticking shows the panel; the editor's openers wait for the editor.
    w->DygnsuppdelningCheck->click();
    EXPECT_FALSE(w->Detalx->isHidden());
    for (QWidget* opener : {static_cast<QWidget*>(w->tid), static_cast<QWidget*>(w->EditSh)}) {
      EXPECT_FALSE(opener->isEnabled());
      EXPECT_EQ(Std(opener->toolTip()), "Inte tillgängligt ännu");
    }
    // Clearing the split puts 100 in both and greys them; ticking again 100 and enabled.
    w->Vardag_Helg_UppdelningCheck->click();
    EXPECT_EQ(Std(w->Vardagsdrift->text()), "100");
    EXPECT_EQ(Std(w->Helgdrift->text()), "100");
    EXPECT_FALSE(w->Helgdrift->isEnabled());
    w->Vardag_Helg_UppdelningCheck->click();
    EXPECT_EQ(Std(w->Helgdrift->text()), "100");
    EXPECT_TRUE(w->Helgdrift->isEnabled());
    w->Vardagsdrift->setText("75");
    w->Helgdrift->setText("25,5");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("TidstyrninsForm_svenska.png")));
    w->Ok->click();
  });
  EXPECT_TRUE(TidstyrninsForm::Show(unit));
  ASSERT_TRUE(drive.Acted());
  EXPECT_FALSE(drive.TimedOut());
  // The ticked division had no pattern: the supply's next standard pattern is the unit's.
  EXPECT_EQ(unit.DayTimeControlPatternNr, patternsBefore + 1);
  EXPECT_EQ(MyPrimEnergy()->DayTimeControlPattern_NrOf, patternsBefore + 1);
  EXPECT_EQ(unit.DayTimeControlWorkdayHollydayDiff, 1);
  EXPECT_EQ(unit.DayTimeControlWorkday_Usage, 75.0f);
  EXPECT_EQ(unit.DayTimeControlHollyday_Usage, 25.5f);
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiTidstyrning, CancelDropsTheChangesAndTheRemovalAsksInEnglish) {
  LoadLanguage("english");
  PrimärEnergiUnits& unit = FirstUnit();
  unit.DayTimeControlPatternNr = 0;
  unit.DayTimeControlWorkdayHollydayDiff = 0;
  unit.DayTimeControlWorkday_Usage = 100.0f;
  unit.DayTimeControlHollyday_Usage = 100.0f;
  boxes.QueueAnswer(vbNo);
  test::ModalDriver<TidstyrninsForm> drive([&](TidstyrninsForm* w) {
    EXPECT_FALSE(w->Vardagsdrift->isEnabled());
    EXPECT_EQ(Std(w->Vardagsdrift->text()), "100");
    w->DygnsuppdelningCheck->click();
    w->Vardag_Helg_UppdelningCheck->click();
    w->Vardagsdrift->setText("10");
    EXPECT_EQ(Std(w->tid->toolTip()), "Not available yet");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("TidstyrninsForm_english.png")));
    // The schedule's commands in English; their captions alone open and ask nothing.
    EXPECT_EQ(Std(w->EditSh->text()), "Change");
    EXPECT_EQ(Std(w->DelSh->text()), "Delete");
    EXPECT_TRUE(boxes.Prompts().empty());
    w->DelSh->click();
    w->Cancel->click();
  });
  EXPECT_FALSE(TidstyrninsForm::Show(unit));
  ASSERT_TRUE(drive.Acted());
  EXPECT_FALSE(drive.TimedOut());
  EXPECT_EQ(unit.DayTimeControlPatternNr, 0);
  EXPECT_EQ(unit.DayTimeControlWorkdayHollydayDiff, 0);
  EXPECT_EQ(unit.DayTimeControlWorkday_Usage, 100.0f);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Do you want to remove the fan's operating schedule?");
  // No still marks the inputs changed.
  EXPECT_TRUE(appState().Pl_InputChanged);
}

TEST_F(GuiTidstyrning, AnInstalledEditorOpensOnTheFormsCopyWithKind10) {
  PrimärEnergiUnits& unit = FirstUnit();
  unit.DayTimeControlPatternNr = 2;
  std::string id;
  Integer scheduleNr = -1;
  const PrimärEnergiUnits* edited = nullptr;
  tidstyrningLinks().ShowPowerSche = [&](const std::string& i, Integer nr, PrimärEnergiUnits& u) {
    id = i;
    scheduleNr = nr;
    edited = &u;
    u.DayTimeControlPatternNr = 4;  // the editor may set up another pattern
  };
  MyPrimEnergy()->SetNew_DayTimeControlPattern(4, unit.Name);
  test::ModalDriver<TidstyrninsForm> drive([&](TidstyrninsForm* w) {
    EXPECT_FALSE(w->Detalx->isHidden());
    ASSERT_TRUE(w->tid->isEnabled());
    w->tid->click();
    EXPECT_EQ(edited, w->MyEditData.get());
    w->Ok->click();
  });
  EXPECT_TRUE(TidstyrninsForm::Show(unit));
  ASSERT_TRUE(drive.Acted());
  EXPECT_EQ(id, "10");
  EXPECT_EQ(scheduleNr, 2);
  EXPECT_NE(edited, &unit);
  EXPECT_EQ(unit.DayTimeControlPatternNr, 4);
}

}  // namespace tidstyrning_window_test
}  // namespace qn7::gui
