// The facade dialog on the office type building, opened from the construction summary as the
// main window's item opens it: the boxes kept in step per entry mode, the mode changes and their
// question, the heaviness class, OK into the pending set and the summary's OK into the project,
// Cancel that keeps the pending set, and screenshots in both languages.
#include "gui/dialogs/building/kon_wall.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "platform/message_box.h"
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

class KonWallWindow : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    // Typed heaviness factors; the area row one value, the heaviness row pairs, U-values per
    // facade.
    Bl().Bl_Wall[0] = 1;
    Bl().Bl_Wall[1] = 2;
    Bl().Bl_Wall[2] = 4;
    Pv().Pl_NoSimp = 1;
    popt().CheckChange = -1;
  }
  void TearDown() override {
    if (Kon_wall* w = Kon_wall::Loaded()) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SummaryWindowTest::TearDown();
  }
  // The summary from the main window's item, then its FASADER button.
  Kon_wall* OpenFacades() {
    summary = OpenSummary();
    if (summary.isNull()) return nullptr;
    EXPECT_TRUE(summary->FASADER->isEnabled());
    summary->FASADER->click();
    return Settled(Kon_wall::Loaded());
  }
  // The user types into a box and leaves it.
  static void Type(QLineEdit* box, const char* text) {
    box->setText(QString::fromUtf8(text));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  static QStringList Singles(const Kon_wall* w, int r) {
    return {w->vs0[r]->text(), w->vo0[r]->text(), w->vv0[r]->text(), w->vn0[r]->text()};
  }

  ScopedMessageWindows windows;
  QPointer<Bygg_kon> summary;
};

TEST_F(KonWallWindow, OpensFromTheSummaryWithThePendingSet) {
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Fasader"));
  EXPECT_FALSE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 2);
  const ConstructionWorkSet& set = Work();
  for (int r = 0; r < 3; ++r) {
    const QStringList expected = {QString::number(set.Bvtt_Wall(0, r)), QString::number(set.Bvtt_Wall(1, r)),
                                  QString::number(set.Bvtt_Wall(2, r)), QString::number(set.Bvtt_Wall(3, r))};
    EXPECT_EQ(Singles(w, r), expected) << r;
  }
  // The panel of each row's mode.
  EXPECT_TRUE(w->Panel1[0]->isVisible() && !w->Panel2[0]->isVisible() && !w->Panel4[0]->isVisible());
  EXPECT_TRUE(w->Panel2[1]->isVisible() && w->a_val_2[1]->isChecked());
  EXPECT_TRUE(w->Panel4[2]->isVisible() && w->a_val_4[2]->isChecked());
  EXPECT_TRUE(w->Nonsimp->isChecked());
  EXPECT_FALSE(w->simp_heavy->isVisible());
  // The thermal-bridge note by the pending object; its dialog is not there yet.
  const bool included = set.LocalCooldbrige && set.LocalCooldbrige->Exist == 1;
  EXPECT_EQ(w->CooldBrigesWarning->text(),
            QString::fromUtf8(included ? "Ovan angivna värde är ett medelvärde inkl. köldbryggor"
                                       : "Som det är valt nu tillkommer köldbryggor. Se data"));
  EXPECT_EQ(w->CooldbrigeChange->isVisible(), !included);
  EXPECT_FALSE(w->CooldbrigeChange->isEnabled());
  EXPECT_EQ(w->CooldbrigeChange->toolTip(), QString::fromUtf8("Inte tillgängligt ännu"));
  // Loading touched nothing.
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_EQ(Pv().Pl_WallChange, 0);
}

TEST_F(KonWallWindow, TheBoxesKeepInStepPerEntryMode) {
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  // Mode 1: one value for all four.
  Type(w->v0[0], "12,5");
  EXPECT_EQ(w->v0[0]->text(), "12.5");
  EXPECT_EQ(w->vns0[0]->text(), "12.5");
  EXPECT_EQ(w->vov0[0]->text(), "12.5");
  EXPECT_EQ(Singles(w, 0), QStringList({"12.5", "12.5", "12.5", "12.5"}));
  // Mode 2: north with south, east with west.
  Type(w->vns0[1], "0.03");
  Type(w->vov0[1], "0,04");
  EXPECT_EQ(Singles(w, 1), QStringList({"0.03", "0.04", "0.04", "0.03"}));
  // Mode 4: each box alone; text that is no number stays as typed, for the OK to refuse.
  Type(w->vs0[2], "0.3");
  Type(w->vo0[2], "0.4");
  Type(w->vv0[2], "0.5");
  Type(w->vn0[2], "x");
  EXPECT_EQ(Singles(w, 2), QStringList({"0.3", "0.4", "0.5", "x"}));
  // So does a number the program's form would write with an exponent: 1e30 is not echoed as
  // "1E+30", nor 0.0000001 as "1E-07".
  Type(w->vo0[2], "1e30");
  Type(w->vv0[2], "0.0000001");
  EXPECT_EQ(Singles(w, 2), QStringList({"0.3", "1e30", "0.0000001", "x"}));
  // Leaving the window for another one is no leaving of a box.
  w->vn0[2]->setText("0.6");
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(w->vn0[2], &away);
  EXPECT_EQ(w->vn0[2]->text(), "0.6");
}

TEST_F(KonWallWindow, ModeChangesAskBeforeTheyDropTypedValues) {
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  Type(w->vs0[2], "0.3");
  Type(w->vo0[2], "0.4");
  Type(w->vv0[2], "0.5");
  Type(w->vn0[2], "0.6");
  // Mode 4 to 1, answered no: mode 4 stays, nothing changes.
  windows.QueueOkAnswer(kOkAnswerNo);
  w->a_val_1[2]->click();
  EXPECT_TRUE(w->a_val_4[2]->isChecked());
  EXPECT_TRUE(w->Panel4[2]->isVisible());
  EXPECT_EQ(Singles(w, 2), QStringList({"0.3", "0.4", "0.5", "0.6"}));
  ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), 1u);
  EXPECT_EQ(windows.Records().back().question.Info, popt().Language().Strings(1972));
  EXPECT_EQ(windows.Records().back().question.Rtext, "fon_1");
  // Answered yes: the south value for all.
  windows.QueueOkAnswer(kOkAnswerYes);
  w->a_val_1[2]->click();
  EXPECT_TRUE(w->Panel1[2]->isVisible());
  EXPECT_FALSE(w->Panel4[2]->isVisible());
  EXPECT_EQ(w->v0[2]->text(), "0.3");
  EXPECT_EQ(Singles(w, 2), QStringList({"0.3", "0.3", "0.3", "0.3"}));
  // Mode 1 to 2 asks nothing and keeps them equal.
  w->a_val_2[2]->click();
  EXPECT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), 2u);
  EXPECT_TRUE(w->Panel2[2]->isVisible());
  EXPECT_EQ(w->vns0[2]->text(), "0.3");
  EXPECT_EQ(w->vov0[2]->text(), "0.3");
  // Mode 4 to 2: the pair boxes' values, which may be older than the single ones.
  w->a_val_4[2]->click();
  Type(w->vn0[2], "0.9");
  windows.QueueOkAnswer(kOkAnswerYes);
  w->a_val_2[2]->click();
  EXPECT_EQ(windows.Records().back().question.Info, popt().Language().Strings(1974));
  EXPECT_EQ(Singles(w, 2), QStringList({"0.3", "0.3", "0.3", "0.3"}));
  // With the check off nothing is asked.
  popt().CheckChange = 0;
  w->a_val_4[2]->click();
  Type(w->vo0[2], "0.7");
  w->a_val_1[2]->click();
  EXPECT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), 3u);
  EXPECT_EQ(Singles(w, 2), QStringList({"0.3", "0.3", "0.3", "0.3"}));
}

TEST_F(KonWallWindow, OkReachesThePendingSetAndTheSummarysOkTheProject) {
  const Single oldEastU = Bv().Bv_Wall(1, 2);
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  QPointer<Kon_wall> facades(w);
  summary->Defval_fas->setChecked(true);
  Type(w->v0[0], "300");
  Type(w->vns0[1], "0.05");
  Type(w->vo0[2], "0.45");
  w->a_val_2[0]->click();
  w->ok->click();
  EXPECT_TRUE(Gone(facades));
  const ConstructionWorkSet& set = Work();
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(set.Bvtt_Wall(k, 0), 300.0f) << k;
  EXPECT_EQ(set.Bvtt_Wall(0, 1), 0.05f);
  EXPECT_EQ(set.Bvtt_Wall(3, 1), 0.05f);
  EXPECT_EQ(set.Bvtt_Wall(1, 2), 0.45f);
  EXPECT_EQ(set.Bltt_Wall[0], 2);
  EXPECT_EQ(set.Bltt_Wall[1], 2);
  EXPECT_EQ(set.Bltt_Wall[2], 4);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Fasader");
  EXPECT_FALSE(summary->Defval_fas->isChecked());
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
  // The figure's line, and what the figure leaves out beneath it.
  EXPECT_TRUE(summary->ua_text[0]->text().endsWith(QString::fromUtf8("W/°C\nutan platta mot mark och köldbryggor")));
  // Not in the project yet, and no run.
  EXPECT_EQ(Bv().Bv_Wall(1, 2), oldEastU);
  EXPECT_NE(Bv().Bv_Wall(0, 0), 300.0f);
  EXPECT_EQ(runs, 0);
  // The summary's OK takes them into the project and runs.
  const double changed = Pv().Pv_ChangeTime;
  summary->OK->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Bv().Bv_Wall(0, 0), 300.0f);
  EXPECT_EQ(Bv().Bv_Wall(2, 0), 300.0f);
  EXPECT_EQ(Bv().Bv_Wall(3, 1), 0.05f);
  EXPECT_EQ(Bv().Bv_Wall(1, 2), 0.45f);
  EXPECT_EQ(Bl().Bl_Wall[0], 2);
  EXPECT_NE(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 2);
}

// Each row's refusal names the box by the row's frame and the caption beside it: the heaviness
// row by pairs of facades, the U-value row by single facades.
TEST_F(KonWallWindow, ARefusalNamesTheFacadeBesideTheBox) {
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  const std::pair<QLineEdit*, QString> cases[] = {
      {w->vov0[1], w->Frame[1]->title().remove('&').simplified() + ", " + QString::fromUtf8("Öster Väster Fasader")},
      {w->vv0[2], w->Frame[2]->title().remove('&').simplified() + ", " + QString::fromUtf8("Väster Fasad")}};
  for (const auto& [box, name] : cases) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(box->isVisible());
    const QString kept = box->text();
    Type(box, "abc");
    boxes.Clear();
    w->ok->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(QString::fromStdString(boxes.Prompts()[0]).section(":\n", 0, 0), name) << boxes.Prompts()[0];
    EXPECT_EQ(Kon_wall::Loaded(), w);
    Type(box, kept.toUtf8().constData());
  }
}

// The area row for opposite facades names each refused box by the row and the pair beside it, the
// pair spelt as the language file spells it: "Öster", not "Oster".
TEST_F(KonWallWindow, TheAreaRowsPairsAreNamedAsTheLanguageSpellsThem) {
  const struct {
    const char *language, *southNorth, *eastWest;
  } cases[] = {{"svenska", "Area, Söder Norr Fasader", "Area, Öster Väster Fasader"},
               {"english", "Area, South North facades", "Area, East West facades"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    Kon_wall* w = OpenFacades();
    ASSERT_NE(w, nullptr);
    w->a_val_2[0]->click();
    for (const auto& [box, name] : {std::pair{w->vns0[0], c.southNorth}, std::pair{w->vov0[0], c.eastWest}}) {
      ASSERT_TRUE(box->isVisible()) << name;
      const QString kept = box->text();
      Type(box, "abc");
      boxes.Clear();
      w->ok->click();
      ASSERT_EQ(boxes.MsgBoxCount(), 1u);
      EXPECT_EQ(boxes.Prompts()[0].substr(0, boxes.Prompts()[0].find(":\n")), name);
      Type(box, kept.toUtf8().constData());
    }
    delete w;
    delete summary.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(KonWallWindow, ARefusedOkKeepsTheDialogOpen) {
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  const Single area = Work().Bvtt_Wall(1, 0);
  Type(w->v0[0], "-5");
  w->ok->click();
  EXPECT_EQ(Kon_wall::Loaded(), w);
  ASSERT_GE(boxes.MsgBoxCount(), 1u);
  // The refusal names the box as the window shows it (the panel it stands in), its unit and its
  // range, and selects the box
  // (the panel's title already names the area: the frame's is not said twice).
  const QString shown = w->Panel1[0]->title().simplified();
  EXPECT_EQ(shown, QString::fromUtf8("Area per fasad [m²]"));
  EXPECT_EQ(boxes.Records().back().prompt, shown.toStdString() + ":\n-5 ligger utanför det tillåtna.\n" +
                                               AllowedRangeText(RangeOf(RangedField::WallArea)) + "\n" +
                                               popt().Language().Strings(9377));
  EXPECT_EQ(w->focusWidget(), w->v0[0]);
  EXPECT_EQ(Work().Bvtt_Wall(1, 0), area);
  EXPECT_FALSE(appState().Ps_InputTouched);
  // Corrected, the same OK stores.
  Type(w->v0[0], "5000");
  w->ok->click();
  EXPECT_EQ(Kon_wall::Loaded(), nullptr);
  EXPECT_EQ(Work().Bvtt_Wall(1, 0), 5000.0f);
}

TEST_F(KonWallWindow, OkByItsKeyTakesTheBoxStillBeingTyped) {
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  w->v0[0]->setFocus();
  ASSERT_EQ(w->focusWidget(), w->v0[0]);
  // Typed, then OK by its access key: the box is never left.
  w->v0[0]->setText("250");
  w->ok->click();
  EXPECT_EQ(Kon_wall::Loaded(), nullptr);
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(Work().Bvtt_Wall(k, 0), 250.0f) << k;
}

TEST_F(KonWallWindow, CancelKeepsThePendingSet) {
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  QPointer<Kon_wall> facades(w);
  const ConstructionWorkSet before = Work();
  Type(w->v0[0], "999");
  w->a_val_4[0]->click();
  w->Command3D1->click();
  EXPECT_TRUE(Gone(facades));
  for (int k = 0; k <= 3; ++k)
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(Work().Bvtt_Wall(k, r), before.Bvtt_Wall(k, r));
  EXPECT_EQ(Work().Bltt_Wall[0], before.Bltt_Wall[0]);
  EXPECT_EQ(appState().Ps_EditedParts, "");
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
}

TEST_F(KonWallWindow, HeavinessClassesAndTheTypedFactors) {
  Pv().Pl_NoSimp = 0;
  Pv().Pv_SimpVal = 2;
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  // Class mode opens with the heavy factor in all seven boxes and counts as an edit.
  EXPECT_TRUE(w->simp_heavy->isVisible());
  EXPECT_TRUE(w->heavyness[2]->isChecked());
  EXPECT_TRUE(w->a_val_1[1]->isChecked());
  for (QLineEdit* box : {w->v0[1], w->vns0[1], w->vov0[1], w->vs0[1], w->vo0[1], w->vv0[1], w->vn0[1]})
    EXPECT_EQ(box->text(), "0.0075") << box->objectName().toStdString();
  EXPECT_FALSE(w->Panel1[1]->isVisible() || w->Panel2[1]->isVisible() || w->Panel4[1]->isVisible());
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_NE(Pv().Pl_WallChange, 0);
  w->heavyness[0]->click();
  EXPECT_EQ(Singles(w, 1), QStringList({"0.05", "0.05", "0.05", "0.05"}));
  // "Ange värde" shows the panel of the stored mode with the class factors in it.
  w->Nonsimp->click();
  EXPECT_FALSE(w->simp_heavy->isVisible());
  EXPECT_TRUE(w->Panel2[1]->isVisible());
  EXPECT_EQ(w->vns0[1]->text(), "0.05");
  w->Nonsimp->click();
  EXPECT_TRUE(w->simp_heavy->isVisible());
  EXPECT_TRUE(w->heavyness[0]->isChecked());
  // OK in class mode: the class factor for all facades, the row's mode kept.
  w->ok->click();
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(Work().Bvtt_Wall(k, 1), 0.05f) << k;
  EXPECT_EQ(Work().Bltt_Wall[1], 2);
  EXPECT_EQ(Work().Pltt_NoSimp, 0);
  EXPECT_EQ(Work().Pvtt_SimpVal, 0);
}

TEST_F(KonWallWindow, AModeOutsideOneTwoFourShowsNoPanelAndHelpButtons) {
  Bl().Bl_Wall[0] = 3;
  Kon_wall* w = OpenFacades();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Panel1[0]->isVisible() || w->Panel2[0]->isVisible() || w->Panel4[0]->isVisible());
  const Integer texts[3] = {1975, 1976, 1977};
  for (int i = 0; i < 3; ++i) {
    w->ask[i]->click();
    ASSERT_FALSE(windows.Records().empty());
    EXPECT_EQ(windows.Records().back().box, ScriptedMessageWindows::Box::Infobox);
    EXPECT_EQ(windows.Records().back().text, popt().Language().Strings(texts[i])) << i;
  }
}

TEST_F(KonWallWindow, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Kon_wall* w = OpenFacades();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Kon_wall_%1.png").arg(language))));
    w->Nonsimp->click();
    ASSERT_TRUE(w->simp_heavy->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Kon_wall_classes_%1.png").arg(language))));
    if (std::string(language) == "english") {
      EXPECT_EQ(w->windowTitle(), "Facades");
      // Every caption of every row, not only the first of a name.
      for (int r = 0; r < Kon_wall::kRows; ++r) {
        EXPECT_EQ(w->Panel4[r]->findChild<QLabel*>("nText")->text(), "North facade") << r;
        EXPECT_EQ(w->Panel2[r]->findChild<QLabel*>("ovText")->text(), "East West facades") << r;
      }
    }
    delete w;
    delete summary.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
