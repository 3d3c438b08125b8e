// The heat-sources editor user_2017_edit opened from the "Ändra" buttons of user_2017 on the office
// type building: its choices, the point editor over the switch-point lists, a second source, and
// what reaches the project: OK hands the source back to user_2017, whose own OK stores it; Cancel
// stores nothing. Screenshots in both languages (the editor's texts are Swedish in both).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>

#include "envelope_window_fixture.h"
#include "gui/shots.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/loads/user_2017.h"
#include "gui/dialogs/loads/user_2017_edit.h"
#include "gui/platform/canvas_widget.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/loads/internal_load.h"
#include "support/mistyped_numbers.h"
#include "test_window_entry.h"

namespace qn7::gui {
namespace {

constexpr int kLoads2017Entry = 37;  // "User version 2017"

class GuiUser2017Edit : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    RegisterWindowMenuCommands();
    InstallUser2017EditLinks();
  }
  void TearDown() override {
    user2017Links() = {};
    opened_.DeleteOpenedSince();
    OfficeWindowTest::TearDown();
  }
  void Office(const char* language) {
    LoadLanguage(language);
    OpenOffice();
    Pv().Pv_ChangeTime = 100;
  }
  // user_2017 with both splits in the detailed layout, showing summer weekdays of zone 1.
  static user_2017* OpenLoadsDialog() {
    if (!test::ClickTestWindowEntry(kLoads2017Entry, "User version 2017")) return nullptr;
    QApplication::processEvents();
    user_2017* w = Settled(user_2017::Loaded());
    if (w == nullptr) return nullptr;
    if (w->MNU_UseSimpleMenu->isChecked()) w->MNU_UseSimpleMenu->trigger();
    w->WeekDevided->click();
    w->MNU_YearDevided->trigger();
    QApplication::processEvents();
    return w;
  }
  static user_2017_edit* OpenEditor(user_2017* loads, int row) {
    loads->Edit[static_cast<std::size_t>(row)]->click();
    QApplication::processEvents();
    return Settled(user_2017_edit::Loaded());
  }
  // A press of the left button on a row of a list, as the user opens the point editor.
  static void PressRow(QListWidget* list, int row) {
    const QPointF at = list->visualItemRect(list->item(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
  }
  static QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
    return rows;
  }
  static InternalLoad_OneClass& Stored(int item = 0) { return *internalLoadStore().Data(1, 1, 1, 1, item); }

  test::OpenWindowsBefore opened_;
};

TEST_F(GuiUser2017Edit, EditedSwitchPointsAndValuesReachTheProjectThroughTheLoadsDialogsOk) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Office(language);
    resetInternalLoadStore();
    user_2017* loads = OpenLoadsDialog();
    ASSERT_NE(loads, nullptr);
    // Installed: the buttons are offered without the "not available yet" reason.
    ASSERT_TRUE(loads->Edit[0]->isEnabled());
    EXPECT_TRUE(loads->Edit[0]->toolTip().isEmpty());
    user_2017_edit* w = OpenEditor(loads, 0);
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(english ? "EDIT INTERNAL HEAT LIGHTING TENANT ELECTRICITY"
                                                          : "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL"));
    // The design's misspelt button reads right in either language.
    EXPECT_EQ(w->Remove->text(), QString::fromUtf8(english ? "Remove" : "Ta bort"));
    // The loads dialog's row and case, in the language in use.
    EXPECT_EQ(w->ThisMeny->text(), QString::fromUtf8(english
                                                         ? "LIGHTING tenant electricity\nSUMMER - WORKING DAY"
                                                         : "BELYSNING Brukarel\nSOMMAR - VARDAG"));
    EXPECT_FALSE(w->isModal());
    // One source: no source list, no removing, no "same as source"; lighting offers the share.
    EXPECT_FALSE(w->NrSourcesCombo->isVisible());
    EXPECT_FALSE(w->Remove->isVisible());
    EXPECT_FALSE(w->Option_Simple[3]->isVisible());
    EXPECT_TRUE(w->Option_Simple[5]->isVisible());
    // Summer weekdays are the case the others may repeat: no "same as" choice for them.
    EXPECT_FALSE(w->Option_Simple[1]->isVisible());
    EXPECT_FALSE(w->Option_Simple[2]->isVisible());
    EXPECT_TRUE(w->Option_Simple[0]->isChecked());
    EXPECT_TRUE(w->Option_Type[0]->isChecked());
    EXPECT_FALSE(w->Kl_List[1]->isVisible());
    EXPECT_EQ(w->Power_Average[0]->text(), "1");  // a new source: day 1, night 2
    EXPECT_EQ(w->Power_Average[1]->text(), "2");
    EXPECT_TRUE(w->SummerDef->isEnabled());
    EXPECT_TRUE(w->SummerDef->toolTip().isEmpty());

    w->Option_Type[1]->click();
    EXPECT_TRUE(w->Kl_List[1]->isVisible());
    EXPECT_FALSE(w->Power_Average[0]->isVisible());
    EXPECT_EQ(Rows(w->Kl_List[0]), (QStringList{"00:00", "08:00", "18:00"}));
    EXPECT_EQ(Rows(w->Kl_List[1]), (QStringList{"08:00", "18:00", "24:00"}));
    EXPECT_EQ(Rows(w->Value_List), (QStringList{"1", "2", "1"}));

    // The last row ends the day: a press there opens nothing.
    PressRow(w->Kl_List[1], 2);
    EXPECT_FALSE(w->Sched_Input->isVisible());
    // 8:30 ends the first row; the next row starts there.
    PressRow(w->Kl_List[1], 0);
    ASSERT_TRUE(w->Sched_Input->isVisible());
    EXPECT_FALSE(w->IndataFrame->isEnabled());
    EXPECT_EQ(w->InputValue->text(), "08:00");
    w->InputValue->setText("8:30");
    w->Sceduele_Ok->click();
    EXPECT_FALSE(w->Sched_Input->isVisible());
    EXPECT_TRUE(w->IndataFrame->isEnabled());
    EXPECT_EQ(Rows(w->Kl_List[1]), (QStringList{"08:30", "18:00", "24:00"}));
    EXPECT_EQ(Rows(w->Kl_List[0]), (QStringList{"00:00", "08:30", "18:00"}));
    // 25 h is refused: the editor stays open until cancelled.
    PressRow(w->Kl_List[1], 1);
    w->InputValue->setText("25");
    w->Sceduele_Ok->click();
    EXPECT_TRUE(w->Sched_Input->isVisible());
    w->Sceduele_Cancel->click();
    EXPECT_FALSE(w->Sched_Input->isVisible());
    EXPECT_EQ(Rows(w->Kl_List[1]), (QStringList{"08:30", "18:00", "24:00"}));
    // The middle row's value becomes 5.
    PressRow(w->Value_List, 1);
    ASSERT_TRUE(w->Sched_Input->isVisible());
    EXPECT_EQ(w->Kl_List[0]->currentRow(), 1);  // the row is chosen in all three lists
    EXPECT_EQ(w->Kl_List[1]->currentRow(), 1);
    w->InputValue->setText("5");
    w->Sceduele_Ok->click();
    EXPECT_EQ(Rows(w->Value_List), (QStringList{"1", "5", "1"}));

    w->Options[2]->click();
    EXPECT_EQ(w->Sort->text(), QString::fromUtf8(english ? "Values expressed as the number of persons in the whole zone"
                                                         : "Värden uttryckt i antal personer i hela zonen"));
    EXPECT_TRUE(w->LPersonVärmeVal->isVisible());
    w->LPersonVärmeVal->setText("80");
    w->Options[0]->click();
    ASSERT_TRUE(w->Sammanlagring_Energy[0]->isVisible());
    w->Sammanlagring_Energy[0]->setText("0,7");
    // Typed values survive the window being activated again (a return from another window).
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    EXPECT_EQ(w->LPersonVärmeVal->text(), "80");
    EXPECT_FALSE(w->DIAGRAM->canvas().Ops().empty());
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QStringLiteral("user_2017_edit_%1.png").arg(language))));

    QPointer<user_2017_edit> gone(w);
    w->ok_knapp->click();
    EXPECT_TRUE(Gone(gone));
    // Only the loads dialog's working copy has it yet.
    EXPECT_EQ(Stored().Klockslag(1), 8);
    EXPECT_EQ(User2017WorkingCopy().Data(1, 1, 1, 1, 0)->Klockslag(1), 8.5f);
    EXPECT_EQ(User2017WorkingCopy().TempHeat()->PersonAntal, 80);

    QPointer<user_2017> loadsGone(loads);
    loads->ok->click();
    EXPECT_TRUE(Gone(loadsGone));
    InternalLoad_OneClass& s = Stored();
    EXPECT_EQ(s.NrOfTimes, 4);
    EXPECT_EQ(s.Klockslag(1), 8.5f);
    EXPECT_EQ(s.Klockslag(2), 18);
    EXPECT_EQ(s.MatrisValue(2), 5);
    EXPECT_EQ(s.Option_Type, 1);
    EXPECT_EQ(s.Options(2), 1);
    EXPECT_EQ(s.Options(0), 1);
    EXPECT_EQ(s.Sammanlagring_Energy(1), 0.7f);
    EXPECT_EQ(s.Power_Average(1), 1);
    EXPECT_EQ(s.Power_Average(2), 2);
    // The person heat went the whole way too.
    EXPECT_EQ(s.PersonAntal, 80);
    EXPECT_NE(Pv().Pv_ChangeTime, 100);
  }
}

TEST_F(GuiUser2017Edit, CancelStoresNothing) {
  Office("svenska");
  resetInternalLoadStore();
  user_2017* loads = OpenLoadsDialog();
  ASSERT_NE(loads, nullptr);
  user_2017_edit* w = OpenEditor(loads, 0);
  ASSERT_NE(w, nullptr);
  w->Option_Type[1]->click();
  PressRow(w->Value_List, 1);
  w->InputValue->setText("40");
  w->Sceduele_Ok->click();
  w->Power_Average[0]->setText("12");
  QPointer<user_2017_edit> gone(w);
  w->cancel_knapp->click();
  EXPECT_TRUE(Gone(gone));
  // Even the loads dialog's OK finds the address as it was.
  loads->ok->click();
  EXPECT_EQ(Stored().MatrisValue(2), 2);
  EXPECT_EQ(Stored().Option_Type, 0);
  EXPECT_EQ(Stored().Power_Average(1), 1);
}

TEST_F(GuiUser2017Edit, ASecondSourceIsAddedAndStored) {
  Office("svenska");
  resetInternalLoadStore();
  user_2017* loads = OpenLoadsDialog();
  ASSERT_NE(loads, nullptr);
  user_2017_edit* w = OpenEditor(loads, 0);
  ASSERT_NE(w, nullptr);
  w->AddHeats->click();
  ASSERT_TRUE(w->NrSourcesCombo->isVisible());
  EXPECT_EQ(w->NrSourcesCombo->count(), 2);
  EXPECT_EQ(w->NrSourcesCombo->currentText(), "Inmatning nr 2");
  EXPECT_TRUE(w->Remove->isVisible());
  EXPECT_TRUE(w->Option_Simple[3]->isVisible());
  w->Power_Average[0]->setText("7");
  w->ok_knapp->click();
  loads->ok->click();
  EXPECT_EQ(internalLoadStore().DataNr(1, 1, 1, 1), 2);
  EXPECT_EQ(Stored(1).Power_Average(1), 7);
  EXPECT_EQ(Stored(0).Power_Average(1), 1);

  // Opened again, the two sources are listed; removing the second leaves one.
  loads = OpenLoadsDialog();
  ASSERT_NE(loads, nullptr);
  w = OpenEditor(loads, 0);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->NrSourcesCombo->isVisible());
  EXPECT_EQ(w->NrSourcesCombo->count(), 2);
  w->NrSourcesCombo->setCurrentIndex(1);
  w->Remove->click();
  EXPECT_FALSE(w->NrSourcesCombo->isVisible());
  EXPECT_FALSE(w->Remove->isVisible());
  w->ok_knapp->click();
  loads->ok->click();
  EXPECT_EQ(internalLoadStore().DataNr(1, 1, 1, 1), 1);
}

// Winter holidays may repeat the weekdays or the summer: both choices are offered, and taking
// "Samma som vardagar" reaches the project.
TEST_F(GuiUser2017Edit, WinterHolidaysOfferTheSameAsWeekdaysAndSummer) {
  Office("svenska");
  resetInternalLoadStore();
  user_2017* loads = OpenLoadsDialog();
  ASSERT_NE(loads, nullptr);
  loads->Winter->click();
  loads->WorkingDay_Weekend[1]->click();
  QApplication::processEvents();
  user_2017_edit* w = OpenEditor(loads, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ThisMeny->text(), QString::fromUtf8("BELYSNING Brukarel\nVINTER - HELG"));
  EXPECT_TRUE(w->Option_Simple[1]->isVisible());
  EXPECT_TRUE(w->Option_Simple[2]->isVisible());
  EXPECT_EQ(w->Option_Simple[1]->text(), QString::fromUtf8("Samma som vardagar"));
  EXPECT_EQ(w->Option_Simple[2]->text(), QString::fromUtf8("Samma som sommar"));
  w->Option_Simple[1]->click();
  EXPECT_FALSE(w->IndataFrame->isVisible());
  w->ok_knapp->click();
  loads->ok->click();
  EXPECT_EQ(internalLoadStore().Data(1, 2, 2, 1, 0)->Option_Simple, 1);
}

// The source's mean power by day over what a user types by mistake and both decimal signs: a
// refusal keeps the editor, the stored source and the text, names the box by its row and part of
// the day, and selects it; a number in range reaches the project.
TEST_F(GuiUser2017Edit, TheMeanPowerBoxRefusesWhatIsNoNumberInRange) {
  for (const test::MistypedNumber& typed : test::kMistypedNumbers) {
    const test::MistypedNumber t{typed.what, typed.text != nullptr ? typed.text : "-1", typed.stored};
    SCOPED_TRACE(std::string(t.what) + " '" + t.text + "'");
    Office("svenska");
    resetInternalLoadStore();
    const Single before = Stored().Power_Average(1);
    user_2017* loads = OpenLoadsDialog();
    ASSERT_NE(loads, nullptr);
    QPointer<user_2017_edit> w = OpenEditor(loads, 0);
    ASSERT_FALSE(w.isNull());
    const std::size_t prompts = boxes.Prompts().size();
    w->Power_Average[0]->setText(QString::fromUtf8(t.text));
    w->ok_knapp->click();
    if (t.stored) {
      loads->ok->click();
      EXPECT_FLOAT_EQ(Stored().Power_Average(1), 1.5f);
    } else {
      ASSERT_FALSE(w.isNull());
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->Power_Average[0]->text().toStdString(), t.text);
      EXPECT_EQ(w->focusWidget(), w->Power_Average[0]);
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      const std::string prompt = boxes.Prompts().back();
      const std::string name =
          (w->Power_Average_Head->text().trimmed() + ", " + w->tex[0]->text().trimmed()).toStdString();
      EXPECT_EQ(prompt.rfind(name + ":\n", 0), 0u) << prompt;
      EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(RangedField::InternalLoadPower))), std::string::npos) << prompt;
      w->cancel_knapp->click();
      loads->ok->click();
      EXPECT_FLOAT_EQ(Stored().Power_Average(1), before);
    }
    opened_.DeleteOpenedSince();
  }
}

}  // namespace
}  // namespace qn7::gui
