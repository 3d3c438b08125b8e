// The roof and doors dialogs opened from the construction summary on the office type building:
// their OKs reach the pending set only and the summary's OK the project, Cancel and a refused OK
// keep the pending set, the doors' one value for all facades, the help and calculator buttons,
// and screenshots in both languages.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "dialogs/building/roof_door_store.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/kon_port.h"
#include "gui/dialogs/building/kon_roof.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// Fixture for the tests below: each starts in Swedish with the office building open. A test that
// needs other door values writes them into Bv() before OpenSummary(), and the dialogs opened from
// that summary then show them.
class RoofDoorWindows : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    // The tests compare with literal Swedish texts such as "Tak" and "Portar", so the language
    // must be set before a window opens.
    LoadLanguage("svenska");
    OpenOffice();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT leaves its windows open, so they are removed here.
    // topLevelWidgets() returns a list by value, so deleting a widget does not disturb the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Kon_roof*>(w) != nullptr || qobject_cast<Kon_Port*>(w) != nullptr) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    // Runs the deletions that closing windows have posted, without waiting for an event loop, so
    // that they are done before the base fixture takes its state down.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SummaryWindowTest::TearDown();
  }
  // Clicks the summary's own button instead of building the dialog, so the link between the two
  // windows is tested as well. A click on a disabled button does nothing, hence the check first.
  // The result can be null, and callers assert on it.
  Kon_roof* OpenRoof(Bygg_kon* summary) {
    EXPECT_TRUE(summary->ROOF->isEnabled());
    summary->ROOF->click();
    return Settled(Kon_roof::Loaded());
  }
  Kon_Port* OpenDoors(Bygg_kon* summary) {
    EXPECT_TRUE(summary->DOORS->isEnabled());
    summary->DOORS->click();
    return Settled(Kon_Port::Loaded());
  }
};

TEST_F(RoofDoorWindows, RoofOkReachesThePendingSetAndTheSummarysOkTheProject) {
  // Baselines from the project itself: both must be unchanged after the roof's OK, and the change
  // time must differ after the summary's OK.
  const Single roofArea = Bv().Bv_Roof[0];
  const double changed = Pv().Pv_ChangeTime;
  // QPointer turns null when its widget is destroyed, so the pointer can still be examined after
  // the window has closed itself.
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  // Ticked beforehand so that the roof's OK can be seen to clear it; an unticked box would prove
  // nothing.
  summary->Defval_tak->setChecked(true);
  QPointer<Kon_roof> roof = OpenRoof(summary);
  ASSERT_FALSE(roof.isNull());
  EXPECT_TRUE(roof->isVisible());
  EXPECT_EQ(roof->windowTitle(), "Tak");
  EXPECT_FALSE(summary->isEnabled());
  EXPECT_TRUE(Bl_RoofDialogOpen());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 3);
  EXPECT_EQ(roof->focusWidget(), roof->Command3D2);
  // The boxes as the pending set holds the office's roof.
  EXPECT_FLOAT_EQ(roof->rvarde[0]->text().toFloat(), Work().Bvtt_Roof[0]);
  EXPECT_FLOAT_EQ(roof->rvarde[2]->text().toFloat(), Work().Bvtt_Roof[2]);
  EXPECT_FALSE(roof->rvarde[1]->isVisible());
  // The expected radio button is worked out from the pending heaviness value, so the test does not
  // depend on which class the office happens to have.
  EXPECT_TRUE(roof->heavyness[static_cast<std::size_t>(RoofHeavinessOption(Work().Bvtt_Roof[1]))]->isChecked());
  // Kept to show that OK leaves this value alone although it rewrites other roof values.
  const Single alfa = Work().Bvtt_Roofalfa;

  roof->rvarde[0]->setText("321");
  // Box 1 is hidden but still carries the heaviness factor: choosing option 0 writes "0.05" into
  // it, and OK stores that text as Bvtt_Roof[1].
  roof->heavyness[0]->click();
  EXPECT_EQ(roof->rvarde[1]->text(), "0.05");
  roof->skugg_af->setChecked(true);
  roof->intshade->setText("0.4");
  roof->ok->click();
  EXPECT_TRUE(Gone(roof));
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_FALSE(Bl_RoofDialogOpen());
  EXPECT_EQ(Work().Bvtt_Roof[0], 321.0f);
  // The f suffix matters: the stored value is a Single, and 0.05 as a double would not compare
  // equal to it.
  EXPECT_EQ(Work().Bvtt_Roof[1], 0.05f);
  EXPECT_EQ(Work().Bvtt_Roof[7], 1.0f);
  EXPECT_EQ(Work().Bvtt_Roof[8], 0.4f);
  EXPECT_EQ(Work().Bvtt_Roofalfa, alfa);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Tak");
  EXPECT_FALSE(summary->Defval_tak->isChecked());
  // Nothing reached the project yet.
  EXPECT_EQ(Bv().Bv_Roof[0], roofArea);
  EXPECT_EQ(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 0);

  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  EXPECT_EQ(Bv().Bv_Roof[0], 321.0f);
  EXPECT_EQ(Bv().Bv_Roof[1], 0.05f);
  EXPECT_EQ(Bv().Bv_Roof[7], 1.0f);
  EXPECT_EQ(Bv().Bv_Roof[8], 0.4f);
  EXPECT_EQ(Pv().Pl_stdkomp[3], 0);
  EXPECT_NE(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 2);
}

TEST_F(RoofDoorWindows, RoofCancelAndARefusedOkKeepThePendingSet) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  // A copy, not a reference, so the comparisons below are with the values from before the dialog
  // opened.
  const ConstructionWorkSet pending = Work();
  QPointer<Kon_roof> roof = OpenRoof(summary);
  ASSERT_FALSE(roof.isNull());
  // An empty roof-window area: a message that names the box and its range, the dialog stays.
  roof->rvarde[0]->setText("400");
  // Box 0 holds a new, acceptable area while box 3 is empty. If OK stored box by box as it
  // checked, 400 would reach Bvtt_Roof[0] before the refusal; the loop below shows that it does
  // not.
  roof->rvarde[3]->setText("");
  const std::size_t before = boxes.Records().size();  // the office's load may have had its own
  roof->ok->click();
  ASSERT_EQ(boxes.Records().size(), before + 1);
  // The range line is built from the same RangedField limits the program uses, so a changed limit
  // needs no change here.
  EXPECT_EQ(boxes.Records().back().prompt, popt().Language().Strings(3624) + ":\n" + popt().Language().Strings(9371) +
                                               "\n" + AllowedRangeText(RangeOf(RangedField::RoofWindowArea)) + "\n" +
                                               popt().Language().Strings(9377));
  EXPECT_EQ(boxes.Records().back().title, roof->windowTitle().toStdString());
  EXPECT_EQ(roof->focusWidget(), roof->rvarde[3]);
  EXPECT_FALSE(Gone(roof));
  EXPECT_TRUE(roof->isVisible());
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(Work().Bvtt_Roof[i], pending.Bvtt_Roof[i]) << i;
  EXPECT_TRUE(appState().Ps_EditedParts.empty());
  EXPECT_FALSE(appState().Ps_InputTouched);
  // Command3D2 is this dialog's cancel button. It drops the 400 still standing in box 0.
  roof->Command3D2->click();
  EXPECT_TRUE(Gone(roof));
  EXPECT_TRUE(summary->isEnabled());
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(Work().Bvtt_Roof[i], pending.Bvtt_Roof[i]) << i;
  EXPECT_FALSE(appState().Ps_InputTouched);
  // The marker was 3 while the roof dialog was open and is 1 again when the summary has the turn.
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);

  // Leaving a roof box counts as an edit even without a new value; leaving the window does not.
  roof = OpenRoof(summary);
  ASSERT_FALSE(roof.isNull());
  // The events are sent straight to the box so that the test chooses the focus reason. The
  // window-switch case must come first: once the Tab case has set RoofChanged, the flag could no
  // longer show that the other was ignored.
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(roof->rvarde[4], &away);
  EXPECT_FALSE(roof->RoofChanged);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(roof->rvarde[4], &out);
  EXPECT_TRUE(roof->RoofChanged);
  roof->ok->click();
  EXPECT_TRUE(Gone(roof));
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Tak");
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(Work().Bvtt_Roof[i], pending.Bvtt_Roof[i]) << i;
}

// The dialog reads the thermal-bridge object when it opens, so one summary serves both notes: each
// pass replaces the pending object and opens the roof anew.
TEST_F(RoofDoorWindows, TheRoofsThermalBridgeNoteHelpAndCalculator) {
  ScopedMessageWindows windows;
  RecordingShell shell;
  ScopedShellService scopedShell(shell);
  // Gives the Calc buttons a program to start; the calls land in the recording shell, where they
  // are counted below.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Calculator", "sh");
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  const struct {
    Integer exist;
    bool buttonShown;
    Integer note;
  } notes[] = {{1, false, 9970}, {0, true, 9971}};
  for (const auto& n : notes) {
    // Exist 1 hides the change button and shows note 9970; Exist 0 shows the button, still
    // disabled, with note 9971.
    Work().LocalCooldbrige = std::make_shared<UmClass>();
    Work().LocalCooldbrige->Exist = n.exist;
    QPointer<Kon_roof> roof = OpenRoof(summary);
    ASSERT_FALSE(roof.isNull());
    EXPECT_EQ(roof->CooldbrigeChange->isVisible(), n.buttonShown);
    EXPECT_FALSE(roof->CooldbrigeChange->isEnabled());
    EXPECT_EQ(roof->CooldbrigeChange->toolTip(), Text(9780));
    EXPECT_EQ(roof->CooldBrigesWarning->text(), Text(n.note));
    ASSERT_NE(roof->LocalCooldbrige(), nullptr);
    EXPECT_NE(roof->LocalCooldbrige(), Work().LocalCooldbrige.get());  // its own copy
    EXPECT_EQ(roof->LocalCooldbrige()->Exist, n.exist);
    roof->Command3D2->click();
    EXPECT_TRUE(Gone(roof));
  }
  Kon_roof* roof = OpenRoof(summary);
  ASSERT_NE(roof, nullptr);
  EXPECT_FALSE(roof->SetParasol->isEnabled());
  EXPECT_EQ(roof->SetParasol->toolTip(), Text(9780));
  const struct {
    int index;
    std::string text;
  } helps[] = {{0, popt().Language().Strings(1071)},
               {1, popt().Language().Strings(432)},
               {2, popt().Language().Strings(433)},
               {3, popt().Language().Strings(1070) + "\r" + popt().Language().Strings(3992)},
               {4, popt().Language().Strings(1069)}};
  // Only the latest record is looked at, so each click is matched with its own text. The text for
  // button 3 is two strings joined by a carriage return, not a newline.
  for (const auto& h : helps) {
    roof->ask[static_cast<std::size_t>(h.index)]->click();
    ASSERT_FALSE(windows.Records().empty());
    EXPECT_EQ(windows.Records().back().box, ScriptedMessageWindows::Box::Infobox);
    EXPECT_EQ(windows.Records().back().text, h.text) << h.index;
  }
  ASSERT_TRUE(roof->Calc->isEnabled());
  roof->Calc->click();
  // The roof must close before the doors are opened: the summary is disabled while one of its
  // dialogs is up, and its DOORS button would not react.
  roof->Command3D2->click();
  Kon_Port* doors = OpenDoors(summary);
  ASSERT_NE(doors, nullptr);
  doors->Calc->click();
  // One call from each dialog. Only the file name is compared, so a target with or without a
  // folder passes.
  ASSERT_EQ(shell.Calls().size(), 2u);
  for (const auto& call : shell.Calls()) {
    EXPECT_FALSE(call.open);
    EXPECT_EQ(fs::path(call.target).filename(), "sh");
  }
  // The doors' help stays shown.
  doors->Help[1]->click();
  EXPECT_TRUE(doors->Helpruta->isVisible());
  EXPECT_EQ(doors->Helptext->text(), Text(1900));
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Calculator", "");
}

TEST_F(RoofDoorWindows, DoorsPerFacadeThenOneAreaForAllReachTheProject) {
  // Both flags at 0 make the dialog open with a separate area and U-value for each facade,
  // whatever the office project holds.
  Bv().Bv_PortFlag[0] = 0;
  Bv().Bv_PortFlag[1] = 0;
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  QPointer<Kon_Port> doors = OpenDoors(summary);
  ASSERT_FALSE(doors.isNull());
  EXPECT_EQ(doors->windowTitle(), "Portar");
  EXPECT_FALSE(summary->isEnabled());
  EXPECT_EQ(doors->EqYta->text(), Text(1855));
  EXPECT_EQ(doors->Ytlab->text(), Text(1895));
  EXPECT_EQ(doors->Uvlab->text(), Text(1889));
  EXPECT_FALSE(doors->ValRuta->isVisible());
  for (QLineEdit* box : doors->Area) EXPECT_TRUE(box->isVisible());
  // Two edge cases among the areas: an empty box is accepted and stored as 0, unlike the
  // roof-window area, and a decimal comma is read as a point, so "2,5" becomes 2.5.
  const char* areas[4] = {"4", "", "2,5", "6"};
  const char* uvalues[4] = {"1", "1.2", "1.4", "1.6"};
  for (std::size_t i = 0; i < 4; ++i) {
    doors->Area[i]->setText(areas[i]);
    doors->Uval[i]->setText(uvalues[i]);
  }
  doors->ok->click();
  EXPECT_TRUE(Gone(doors));
  EXPECT_TRUE(summary->isEnabled());
  const float storedAreas[4] = {4.0f, 0.0f, 2.5f, 6.0f};
  const float storedU[4] = {1.0f, 1.2f, 1.4f, 1.6f};
  for (int i = 0; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(Work().Bvtt_PortArea[i], storedAreas[i]) << i;
    EXPECT_FLOAT_EQ(Work().Bvtt_PortUVal[i], storedU[i]) << i;
  }
  EXPECT_EQ(appState().Ps_EditedParts, "Portar");

  // Again: "Nej" to the areas question keeps them per facade, "Ja" joins them under box 0.
  doors = OpenDoors(summary);
  ASSERT_FALSE(doors.isNull());
  EXPECT_EQ(doors->Area[2]->text(), "2.5");
  doors->EqYta->click();
  EXPECT_TRUE(doors->ValRuta->isVisible());
  EXPECT_EQ(doors->Valtext->text(), Text(1886));
  doors->Nej->click();
  EXPECT_FALSE(doors->ValRuta->isVisible());
  // The caption changes even when the answer is "Nej"; it is EqualFlag that tells whether the
  // areas are joined. With the flag still 0, the next click asks again.
  EXPECT_EQ(doors->EqYta->text(), Text(1896));
  EXPECT_EQ(doors->EqualFlag[0], 0);
  doors->EqYta->click();
  doors->Ja->click();
  EXPECT_EQ(doors->EqualFlag[0], 1);
  EXPECT_EQ(doors->Ytlab->text(), Text(1902));
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(doors->Area[i]->isVisible()) << i;
  doors->Area[0]->setText("3");
  // The U-values' question is its own.
  doors->EqUval->click();
  EXPECT_EQ(doors->Valtext->text(), Text(1894));
  doors->Nej->click();
  EXPECT_EQ(doors->EqualFlag[1], 0);
  doors->ok->click();
  EXPECT_TRUE(Gone(doors));
  // Boxes 1 to 3 are hidden and were not retyped, yet OK writes box 0 to all four: 4, 0, 2.5, 6
  // become 3, 3, 3, 3.
  for (int i = 0; i <= 3; ++i) EXPECT_FLOAT_EQ(Work().Bvtt_PortArea[i], 3.0f) << i;
  EXPECT_EQ(Work().Bvtt_PortFlag[0], 1);
  // The second OK extends the text the first one left.
  EXPECT_EQ(appState().Ps_EditedParts, "Portar - Port");

  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  for (int i = 0; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(Bv().Bv_PortArea[i], 3.0f) << i;
    // The U-values were kept apart, so 1, 1.2, 1.4 and 1.6 from the first OK survive the joining
    // of the areas.
    EXPECT_FLOAT_EQ(Bv().Bv_PortUVal[i], storedU[i]) << i;
  }
  EXPECT_EQ(Bv().Bv_PortFlag[0], 1);
  EXPECT_EQ(Bv().Bv_PortFlag[1], 0);
  EXPECT_EQ(runs, 2);
}

// A refused door box is named as the window shows it: its facade's row and the column's
// caption, or the caption alone where one value goes for all facades. Nothing is stored.
TEST_F(RoofDoorWindows, ARefusedDoorBoxIsNamedByItsRowAndColumn) {
  struct Case {
    bool joined;    // one area and one U-value for all facades
    bool uColumn;   // the refused box is a U-value
    std::size_t row;
  };
  // The joined cases use row 0, as the boxes of the other rows are hidden then.
  for (const Case c : {Case{false, false, 2}, Case{false, true, 3}, Case{true, false, 0}, Case{true, true, 0}}) {
    // Names the case in a failure message as three digits: "013" is not joined, U-value column,
    // row 3.
    SCOPED_TRACE(std::to_string(c.joined) + std::to_string(c.uColumn) + std::to_string(c.row));
    Bv().Bv_PortFlag[0] = c.joined ? 1 : 0;
    Bv().Bv_PortFlag[1] = c.joined ? 1 : 0;
    QPointer<Bygg_kon> summary = OpenSummary();
    ASSERT_FALSE(summary.isNull());
    QPointer<Kon_Port> doors = OpenDoors(summary);
    ASSERT_FALSE(doors.isNull());
    const float keptArea = Work().Bvtt_PortArea[static_cast<int>(c.row)];
    QLineEdit* box = (c.uColumn ? doors->Uval : doors->Area)[c.row];
    box->setText("abc");
    // Drops messages recorded while the windows opened, so the count of one belongs to this OK
    // alone.
    boxes.Clear();
    doors->ok->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    // The expected name is taken from the labels on show; simplified() turns line breaks in a
    // caption into single spaces. The part of the prompt before the first ":\n" is the name.
    const QString column = (c.uColumn ? doors->Uvlab : doors->Ytlab)->text().simplified();
    const QString expected = c.joined ? column : doors->rowLabels[c.row]->text().simplified() + ", " + column;
    EXPECT_EQ(QString::fromStdString(boxes.Prompts()[0]).section(":\n", 0, 0), expected) << boxes.Prompts()[0];
    EXPECT_FALSE(doors.isNull());
    EXPECT_FLOAT_EQ(Work().Bvtt_PortArea[static_cast<int>(c.row)], keptArea);
    // Both windows are closed before the next case, whose flags are written to the project and
    // need a newly opened summary to take effect.
    doors->cancel->click();
    summary->cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(RoofDoorWindows, DoorsWithOneValueForAllOpenJoinedAndCancelKeepsThePendingSet) {
  Bv().Bv_PortFlag[0] = 1;
  Bv().Bv_PortFlag[1] = 1;
  // Only element 0 is set for area and U-value. The dialog must spread it to the other three
  // boxes, which are checked below although they are hidden.
  Bv().Bv_PortArea[0] = 5.0f;
  Bv().Bv_PortUVal[0] = 1.3f;
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  const ConstructionWorkSet before = Work();
  QPointer<Kon_Port> doors = OpenDoors(summary);
  ASSERT_FALSE(doors.isNull());
  EXPECT_EQ(doors->EqYta->text(), Text(1896));
  EXPECT_EQ(doors->Ytlab->text(), Text(1897));
  EXPECT_EQ(doors->EqUval->text(), Text(1896));
  EXPECT_EQ(doors->Uvlab->text(), Text(1898));
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_FALSE(doors->Area[i]->isVisible()) << i;
    EXPECT_EQ(doors->Area[i]->text(), "5") << i;
    EXPECT_EQ(doors->Uval[i]->text(), "1.3") << i;
  }
  // Turning the U-values apart shows their boxes again.
  doors->EqUval->click();
  EXPECT_EQ(doors->EqualFlag[1], 0);
  EXPECT_EQ(doors->Uvlab->text(), Text(1893));
  EXPECT_TRUE(doors->Uval[3]->isVisible());
  doors->Area[0]->setText("9");
  doors->cancel->click();
  EXPECT_TRUE(Gone(doors));
  EXPECT_TRUE(summary->isEnabled());
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(Work().Bvtt_PortArea[i], before.Bvtt_PortArea[i]) << i;
    EXPECT_EQ(Work().Bvtt_PortFlag[i], before.Bvtt_PortFlag[i]) << i;
  }
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_TRUE(appState().Ps_EditedParts.empty());
}

TEST_F(RoofDoorWindows, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Bygg_kon* summary = OpenSummary();
    ASSERT_NE(summary, nullptr);
    Kon_roof* roof = OpenRoof(summary);
    ASSERT_NE(roof, nullptr);
    EXPECT_TRUE(SaveShot(roof->grab(), Shots().filePath(QString("Kon_roof_%1.png").arg(language))));
    // Wrapped in std::string because == on two char pointers would compare addresses, not letters.
    if (std::string(language) == "english") {
      EXPECT_EQ(roof->windowTitle(), "Roof");
      EXPECT_EQ(roof->heavyness[1]->text(), "Medium-heavy roof construction");
      EXPECT_EQ(roof->frames[3]->title(), "Total roof-window area [m²]");
      EXPECT_EQ(roof->frames[5]->title(), "Solar factor");
    }
    roof->Command3D2->click();
    Kon_Port* doors = OpenDoors(summary);
    ASSERT_NE(doors, nullptr);
    // Both clicks come before the grab, so the picture shows the window in the state they leave it
    // in.
    doors->Help[0]->click();
    doors->EqYta->click();
    EXPECT_TRUE(SaveShot(doors->grab(), Shots().filePath(QString("Kon_Port_%1.png").arg(language))));
    if (std::string(language) == "english") {
      EXPECT_EQ(doors->windowTitle(), "Doors");
      EXPECT_EQ(doors->rowLabels[3]->text(), "Door area on the north facade");
    }
    doors->cancel->click();
    // The summary is removed so that the next pass builds a new one in the other language.
    delete summary;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
