// The window dialog opened from the construction summary on the office type building: its OK
// reaches the pending set only and the summary's OK the project, the entry modes carry the values
// over, Cancel and a refused OK keep the pending set, the help texts and screenshots in both
// languages.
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

#include <array>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/building/kon_win_store.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/kon_win.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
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

class KonWinWindow : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Kon_win*>(w) != nullptr) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SummaryWindowTest::TearDown();
  }
  Kon_win* OpenWindows(Bygg_kon* summary) {
    EXPECT_TRUE(summary->WINDOWS->isEnabled());
    summary->WINDOWS->click();
    return Settled(Kon_win::Loaded());
  }
  // Leaves a box as the user does by moving on to another control.
  static void Leave(QLineEdit* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  static void Type(QLineEdit* box, const char* text) {
    box->setText(QString::fromUtf8(text));
    Leave(box);
  }
};


TEST_F(KonWinWindow, OkReachesThePendingSetAndTheSummarysOkTheProject) {
  const double changed = Pv().Pv_ChangeTime;
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  ConstructionWorkSet& w = Work();
  // South 20, east 10, west 12, north 8 m² of window; the area row per facade, the solar factors
  // for all facades, the U-values per pair.
  const Single area[4] = {20.0f, 10.0f, 12.0f, 8.0f};
  for (int k = 0; k <= 3; ++k) {
    w.Bvtt_Window(k, 0) = area[k];
    w.Bvtt_Window(k, 1) = 0.5f;
    w.Bvtt_Window(k, 2) = k == 3 ? 1.5f : 1.2f;  // north differs from south in a pair row
    w.Bvtt_Window(k, 3) = 70.0f;
    w.Bltt_Avskuggning[k] = 0;
  }
  w.Bltt_Window[0] = 4;
  w.Bltt_Window[1] = 1;
  w.Bltt_Window[2] = 2;
  w.Lvtt_InternalShade = 0.8f;
  summary->Defval_fon->setChecked(true);
  const Single projectArea = Bv().Bv_Window(0, 0);
  std::array<std::string, 4> keyFigureAreas{};
  buildingWindowLinks().ShowWindowKeyFigures = [&keyFigureAreas](QWidget*, const std::array<std::string, 4>& areas) {
    keyFigureAreas = areas;
  };
  QPointer<Kon_win> win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  EXPECT_TRUE(win->isVisible());
  EXPECT_EQ(win->windowTitle(), Text(2008));
  EXPECT_FALSE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_EditDialogs & 1, 1);
  EXPECT_EQ(win->focusWidget(), win->Cancel);
  EXPECT_FALSE(win->skf->isEnabled());
  EXPECT_EQ(win->skf->toolTip(), Text(kMenuNotAvailableText));
  // The key figures are shown for the window areas of the per-facade boxes.
  ASSERT_TRUE(win->VisaSnabbRes->isEnabled());
  win->VisaSnabbRes->click();
  EXPECT_EQ(keyFigureAreas[0], win->vs0[0]->text().toStdString());
  EXPECT_EQ(keyFigureAreas[3], win->vn0[0]->text().toStdString());
  // Shown modes as stored; the pair row opens with the south U-value in north.
  EXPECT_TRUE(win->Panel4[0]->isVisibleTo(win) && win->a_val_4[0]->isChecked());
  EXPECT_TRUE(win->Panel1[1]->isVisibleTo(win) && win->a_val_1[1]->isChecked());
  EXPECT_TRUE(win->Panel2[2]->isVisibleTo(win) && win->a_val_2[2]->isChecked());
  EXPECT_EQ(win->vn0[2]->text(), "1.2");
  EXPECT_EQ(win->vs0[0]->text(), "20");
  EXPECT_EQ(win->vv0[0]->text(), "12");
  EXPECT_EQ(win->intshade->text(), "0.8");
  EXPECT_TRUE(win->skugg_af->isEnabled());
  EXPECT_FALSE(win->skugg[0]->isEnabled());

  // Leaving a box rewrites it as its number and copies it to the row's other boxes.
  Type(win->v0[1], "0,45");
  EXPECT_EQ(win->v0[1]->text(), "0.45");
  EXPECT_EQ(win->vn0[1]->text(), "0.45");
  EXPECT_EQ(win->vov0[1]->text(), "0.45");
  Type(win->vov0[2], "1.1");
  EXPECT_EQ(win->vo0[2]->text(), "1.1");
  EXPECT_EQ(win->vv0[2]->text(), "1.1");
  Type(win->vn0[0], "9");
  Type(win->vn0[3], "60");
  win->skugg_af->click();  // shading for all facades
  win->intshade->setText("0.6");
  win->ok->click();
  EXPECT_TRUE(Gone(win));
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_EditDialogs & 1, 0);
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(w.Bvtt_Window(k, 1), 0.45f) << k;
    EXPECT_EQ(w.Bltt_Avskuggning[k], 1) << k;
  }
  EXPECT_EQ(w.Bvtt_Window(3, 0), 9.0f);
  EXPECT_EQ(w.Bvtt_Window(3, 3), 60.0f);
  EXPECT_EQ(w.Bvtt_Window(0, 2), 1.2f);  // the pair row: south and north from vns0
  EXPECT_EQ(w.Bvtt_Window(3, 2), 1.2f);
  EXPECT_EQ(w.Bvtt_Window(1, 2), 1.1f);
  EXPECT_EQ(w.Bvtt_Window(2, 2), 1.1f);
  EXPECT_EQ(w.Lvtt_InternalShade, 0.6f);
  EXPECT_EQ(w.Bltt_Window[0], 4);
  EXPECT_EQ(w.Bltt_Window[2], 2);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Fönster");
  EXPECT_FALSE(summary->Defval_fon->isChecked());
  EXPECT_EQ(Bv().Bv_Window(0, 0), projectArea);  // nothing reached the project yet
  EXPECT_EQ(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 0);

  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  EXPECT_EQ(Bv().Bv_Window(3, 0), 9.0f);
  EXPECT_EQ(Bv().Bv_Window(1, 1), 0.45f);
  EXPECT_EQ(Bv().Bv_Window(3, 2), 1.2f);
  EXPECT_EQ(Lv().Lv_InternalShade, 0.6f);
  EXPECT_NE(Pv().Pv_ChangeTime, changed);
  EXPECT_GT(runs, 0);
}

TEST_F(KonWinWindow, EntryModesCarryTheValuesOver) {
  popt().CheckChange = -1;
  ScopedMessageWindows windows;
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  ConstructionWorkSet& w = Work();
  const Single area[4] = {20.0f, 10.0f, 12.0f, 8.0f};
  for (int k = 0; k <= 3; ++k) {
    w.Bvtt_Window(k, 0) = area[k];
    w.Bvtt_Window(k, 3) = static_cast<Single>(60 + k);
    w.Bltt_Avskuggning[k] = k == 1 ? 1 : 0;
  }
  for (int r = 0; r < 3; ++r) w.Bltt_Window[r] = 4;
  QPointer<Kon_win> win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());

  // Mode 4 to 2, answered no: the per-facade panel and its option stay.
  windows.QueueOkAnswer(kOkAnswerNo);
  win->a_val_2[0]->click();
  ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), 1u);
  EXPECT_EQ(windows.Records().back().question.Info, popt().Language().Strings(2037));
  EXPECT_TRUE(win->Panel4[0]->isVisibleTo(win));
  EXPECT_TRUE(win->a_val_4[0]->isChecked());
  EXPECT_EQ(win->vn0[0]->text(), "8");
  // Answered yes: north takes south, west takes east, the glass share row with them.
  windows.QueueOkAnswer(kOkAnswerYes);
  win->a_val_2[0]->click();
  EXPECT_TRUE(win->Panel2[0]->isVisibleTo(win));
  EXPECT_FALSE(win->Panel4[0]->isVisibleTo(win));
  EXPECT_EQ(win->vn0[0]->text(), "20");
  EXPECT_EQ(win->vv0[0]->text(), "10");
  EXPECT_EQ(win->vns0[0]->text(), "20");
  EXPECT_EQ(win->vov0[0]->text(), "10");
  EXPECT_EQ(win->vn0[3]->text(), "60");
  EXPECT_EQ(win->vv0[3]->text(), "61");
  // Mode 2 to 1 (question with its reference) keeps the north-south value for all facades.
  windows.QueueOkAnswer(kOkAnswerYes);
  win->a_val_1[0]->click();
  EXPECT_EQ(windows.Records().back().question.Info, popt().Language().Strings(2036));
  EXPECT_EQ(windows.Records().back().question.Rtext, "fon_1");
  EXPECT_TRUE(win->Panel1[0]->isVisibleTo(win));
  for (QLineEdit* box : {win->v0[0], win->vs0[0], win->vo0[0], win->vv0[0], win->vn0[0]}) EXPECT_EQ(box->text(), "20");
  for (QLineEdit* box : {win->v0[3], win->vo0[3], win->vn0[3]}) EXPECT_EQ(box->text(), "60");
  // Mode 1 to 2 asks nothing; 2 back to 4 neither.
  const std::size_t asked = windows.Count(ScriptedMessageWindows::Box::Ok_Form);
  win->a_val_2[0]->click();
  EXPECT_TRUE(win->Panel2[0]->isVisibleTo(win));
  win->a_val_4[0]->click();
  EXPECT_TRUE(win->Panel4[0]->isVisibleTo(win));
  EXPECT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), asked);

  // The solar-factor row carries the shading: east ticked, to pairs makes west ticked and north
  // like south.
  windows.QueueOkAnswer(kOkAnswerYes);
  win->a_val_2[1]->click();
  EXPECT_TRUE(win->skugg[2]->isChecked());
  EXPECT_FALSE(win->skugg[3]->isChecked());
  EXPECT_TRUE(win->skugg_ov->isChecked() && win->skugg_ov->isEnabled());
  EXPECT_FALSE(win->skugg_ns->isChecked());
  EXPECT_FALSE(win->skugg[1]->isEnabled());
  win->skugg_ns->click();
  EXPECT_TRUE(win->skugg[0]->isChecked() && win->skugg[3]->isChecked());

  // Without the change check no question is asked; mode 4 to 1 keeps the south value.
  popt().CheckChange = 0;
  Type(win->vs0[2], "1.3");
  win->a_val_1[2]->click();
  EXPECT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), asked + 1);
  for (QLineEdit* box : {win->v0[2], win->vo0[2], win->vv0[2], win->vn0[2]}) EXPECT_EQ(box->text(), "1.3");

  // Letters, and a number beyond a Single, stay as typed also when the box is left: the OK
  // refuses them by name instead of reading a silent 0.
  win->vs0[1]->setText("abc");
  EXPECT_EQ(win->vs0[1]->text(), "abc");
  Leave(win->vs0[1]);
  EXPECT_EQ(win->vs0[1]->text(), "abc");
  win->vo0[1]->setText("1e300");
  EXPECT_EQ(win->vo0[1]->text(), "1e300");
  // A number the program's form would write with an exponent stays as typed when the box is
  // left: 1e30 is not echoed as "1E+30" (the OK names it and its range).
  for (const char* typed : {"1e30", "2E-9"}) {
    win->vo0[2]->setText(typed);
    Leave(win->vo0[2]);
    EXPECT_EQ(win->vo0[2]->text().toStdString(), typed);
  }
  Type(win->vo0[2], "1.30");
  Leave(win->vo0[2]);
  EXPECT_EQ(win->vo0[2]->text(), "1.3");
  win->Cancel->click();
  EXPECT_TRUE(Gone(win));
}

TEST_F(KonWinWindow, TheWindowListWritesIntoTheOpenDialogsRows) {
  popt().CheckChange = 0;
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  QPointer<Kon_win> win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  InstallKonWinLinks();
  const auto& write = buildingWindowLinks().WinListIntoWindowDialog;
  ASSERT_TRUE(static_cast<bool>(write));
  // South and north ticked: per facade, those two boxes of each row.
  write(1.1f, 0.55f, true, {true, false, false, true});
  EXPECT_TRUE(win->a_val_4[2]->isChecked());
  EXPECT_TRUE(win->a_val_4[1]->isChecked());
  EXPECT_EQ(win->vs0[2]->text(), "1.1");
  EXPECT_EQ(win->vn0[2]->text(), "1.1");
  EXPECT_EQ(win->vs0[1]->text(), "0.55");
  EXPECT_NE(win->vo0[2]->text(), "1.1");
  // All four: the common box and every facade; the solar-factor row one value for all first.
  write(0.9f, 0.5f, false, {true, true, true, true});
  EXPECT_EQ(win->v0[2]->text(), "0.9");
  for (QLineEdit* box : {win->vs0[2], win->vo0[2], win->vv0[2], win->vn0[2]}) EXPECT_EQ(box->text(), "0.9");
  EXPECT_TRUE(win->a_val_1[1]->isChecked());
  EXPECT_EQ(win->v0[1]->text(), "0.5");
  EXPECT_TRUE(win->a_val_4[2]->isChecked());  // the U-value row keeps its option
}

TEST_F(KonWinWindow, CancelAndARefusedOkKeepThePendingSet) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  for (int k = 0; k <= 3; ++k) Work().Bvtt_Window(k, 3) = 70.0f;
  const ConstructionWorkSet pending = Work();
  auto same = [&] {
    for (int k = 0; k <= 3; ++k)
      for (int r = 0; r <= 3; ++r) EXPECT_EQ(Work().Bvtt_Window(k, r), pending.Bvtt_Window(k, r)) << k << "," << r;
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Work().Bltt_Window[r], pending.Bltt_Window[r]);
    EXPECT_EQ(Work().Lvtt_InternalShade, pending.Lvtt_InternalShade);
  };
  // Opening and OK without leaving a box is no edit.
  QPointer<Kon_win> win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  win->ok->click();
  EXPECT_TRUE(Gone(win));
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Fönster");
  same();

  appState().Ps_EditedParts.clear();
  win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  win->a_val_4[0]->click();
  Type(win->vs0[0], "-2");
  Type(win->vn0[3], "50");
  win->intshade->setText("0.1");
  const std::size_t before = boxes.Records().size();
  win->ok->click();
  ASSERT_EQ(boxes.Records().size(), before + 1);
  // The refusal names the box as the window shows it (its row's frame and the facade beside it),
  // its unit and its range, and selects the box.
  const QString shown = win->Frame[0]->title().remove('&').simplified() + ", " +
                        win->findChild<QLabel*>(QStringLiteral("sText"))->text().simplified();
  EXPECT_EQ(shown, QString::fromUtf8("Area, Söder Fasad"));
  EXPECT_EQ(boxes.Records().back().prompt, shown.toStdString() + ":\n-2 ligger utanför det tillåtna.\n" +
                                               AllowedRangeText(RangeOf(RangedField::WindowArea)) + "\n" +
                                               popt().Language().Strings(9377));
  EXPECT_EQ(boxes.Records().back().title, win->windowTitle().toStdString());
  EXPECT_EQ(win->focusWidget(), win->vs0[0]);
  EXPECT_FALSE(Gone(win));
  same();
  EXPECT_TRUE(appState().Ps_EditedParts.empty());
  EXPECT_FALSE(appState().Ps_InputTouched);
  win->Cancel->click();
  EXPECT_TRUE(Gone(win));
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_EditDialogs & 1, 0);
  same();
  EXPECT_FALSE(appState().Ps_InputTouched);
  // A box left since the summary's load counts as an edit at the next OK, its value unchanged.
  win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  win->ok->click();
  EXPECT_TRUE(Gone(win));
  EXPECT_TRUE(appState().Ps_InputTouched);
  same();
}

TEST_F(KonWinWindow, ReflectionChoicesFollowTheClimatesSolarTables) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  // One decimal digit per choice: units "ingen Reflektion", tens ordinary glass, hundreds glass
  // with solar protection. The frame shows only when there is a choice to make.
  struct Case {
    Integer options;
    std::array<bool, 3> shown;
    bool frame;
    int selected;  // RefFak selected at load for coefficient set 2, -1 none
  };
  const Case cases[] = {
      {1, {true, false, false}, false, -1},   {10, {false, true, false}, false, -1},
      {100, {false, false, true}, false, -1}, {11, {true, true, false}, true, 1},
      {101, {true, false, true}, true, 1},    {110, {false, true, true}, true, 1},
      {111, {true, true, true}, true, 1},     {0, {false, false, false}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    climateTables().Kv_SolarTableVersion = c.options;
    climateTables().Kv_SolarCoefSet = 2;
    QPointer<Kon_win> win = OpenWindows(summary);
    ASSERT_FALSE(win.isNull());
    EXPECT_EQ(win->GlasReflectionFrame->isVisibleTo(win), c.frame);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(win->RefFak[i]->isVisibleTo(win->GlasReflectionFrame), c.shown[i]) << i;
      EXPECT_EQ(win->RefFak[i]->isChecked(), i == c.selected) << i;
    }
    win->Cancel->click();
    ASSERT_TRUE(Gone(win));
  }

  // OK stores the choice as the coefficient set, and the choice alone is an edit.
  climateTables().Kv_SolarTableVersion = 111;
  climateTables().Kv_SolarCoefSet = 3;
  appState().Ps_InputTouched = false;
  QPointer<Kon_win> win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  EXPECT_TRUE(win->RefFak[2]->isChecked());
  win->RefFak[0]->click();
  win->ok->click();
  ASSERT_TRUE(Gone(win));
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 1);
  EXPECT_TRUE(appState().Ps_InputTouched);
  // Cancel keeps the set as it was.
  win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  win->RefFak[1]->click();
  win->Cancel->click();
  ASSERT_TRUE(Gone(win));
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 1);
}

TEST_F(KonWinWindow, TheCoverHidesTheSolarProtectionButtonWhileNoFacadeIsShaded) {
  popt().CheckChange = 0;
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  ConstructionWorkSet& w = Work();
  for (int k = 0; k <= 3; ++k) w.Bltt_Avskuggning[k] = 0;
  w.Bltt_Window[1] = 4;
  QPointer<Kon_win> win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  EXPECT_TRUE(win->shmarkis->isVisibleTo(win));
  // It lies over skf and the help button beside it.
  const QRect cover = win->shmarkis->geometry();
  EXPECT_TRUE(cover.contains(win->skf->geometry()));
  EXPECT_TRUE(cover.contains(win->ask[5]->geometry()));
  EXPECT_FALSE(win->skf->isVisibleTo(win));
  EXPECT_FALSE(win->ask[5]->isVisibleTo(win));
  // The east box alone in mode 4 uncovers it; clearing it covers it again.
  win->skugg[1]->click();
  EXPECT_FALSE(win->shmarkis->isVisibleTo(win));
  EXPECT_TRUE(win->skf->isVisibleTo(win));
  EXPECT_TRUE(win->ask[5]->isVisibleTo(win));
  win->skugg[1]->click();
  EXPECT_TRUE(win->shmarkis->isVisibleTo(win));
  EXPECT_FALSE(win->skf->isVisibleTo(win));
  // The solar-protection dialog is not there: uncovered, skf stays disabled and says so.
  win->skugg[3]->click();
  EXPECT_FALSE(win->shmarkis->isVisibleTo(win));
  EXPECT_FALSE(win->skf->isEnabled());
  EXPECT_EQ(win->skf->toolTip(), Text(kMenuNotAvailableText));
  // In mode 2 the east-west box ticks east and west.
  win->skugg[3]->click();
  win->a_val_2[1]->click();  // no question: the change check is off
  ASSERT_TRUE(win->Panel2[1]->isVisibleTo(win));
  EXPECT_TRUE(win->shmarkis->isVisibleTo(win));
  win->skugg_ov->click();
  EXPECT_TRUE(win->skugg[1]->isChecked() && win->skugg[2]->isChecked());
  EXPECT_FALSE(win->skugg[0]->isChecked() || win->skugg[3]->isChecked());
  EXPECT_FALSE(win->shmarkis->isVisibleTo(win));
  win->skugg_ov->click();
  EXPECT_TRUE(win->shmarkis->isVisibleTo(win));
  // In mode 1 the box for all facades.
  win->a_val_1[1]->click();
  ASSERT_TRUE(win->Panel1[1]->isVisibleTo(win));
  win->skugg_af->click();
  for (QCheckBox* box : win->skugg) EXPECT_TRUE(box->isChecked());
  EXPECT_FALSE(win->shmarkis->isVisibleTo(win));
  win->Cancel->click();
  ASSERT_TRUE(Gone(win));

  // With the dialog installed: a shaded facade at load leaves the button uncovered and usable;
  // it opens the dialog for the facade windows.
  int shown = 0;
  Integer slot = -9;
  buildingWindowLinks().ShowSolSkParModal = [&] {
    ++shown;
    slot = Bv().Bv_ShadeSlotWork;
  };
  w.Bltt_Avskuggning[2] = 1;
  win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  EXPECT_FALSE(win->shmarkis->isVisibleTo(win));
  ASSERT_TRUE(win->skf->isEnabled());
  EXPECT_TRUE(win->skf->toolTip().isEmpty());
  win->skf->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(slot, 1);
  // Covered again, it cannot be pressed.
  win->skugg[2]->click();
  EXPECT_TRUE(win->shmarkis->isVisibleTo(win));
  EXPECT_FALSE(win->skf->isEnabled());
  win->skf->click();
  EXPECT_EQ(shown, 1);
  win->Cancel->click();
  ASSERT_TRUE(Gone(win));
}

TEST_F(KonWinWindow, ThePresetWritesThePendingSetAtOnceAndCancelKeepsIt) {
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  ConstructionWorkSet& w = Work();
  for (int k = 0; k <= 3; ++k) w.Bltt_Avskuggning[k] = 0;
  w.Bltt_Window[1] = 1;
  for (int s = -1; s <= 4; ++s) {
    for (int step = 0; step <= 1; ++step) {
      w.Bvtt_ShadeOnTemp(s, step) = 20.0f + static_cast<Single>(step);
      w.Bvtt_ShadeFaktorDir(s, step) = 0.5f;
      w.Bvtt_ShadeFaktorDiff(s, step) = 0.6f;
    }
  }
  appState().Ps_InputTouched = false;
  QPointer<Kon_win> win = OpenWindows(summary);
  ASSERT_FALSE(win.isNull());
  EXPECT_FALSE(win->BenBTSAV_Pic->isVisibleTo(win));
  ASSERT_TRUE(win->BenAd->isVisibleTo(win));

  // The panel's own Cancel hides it and writes nothing.
  win->BenAd->click();
  ASSERT_TRUE(win->BenBTSAV_Pic->isVisibleTo(win));
  EXPECT_TRUE(win->rect().contains(win->BenBTSAV_Pic->geometry()));
  win->BenBTSAV_Cancel->click();
  EXPECT_FALSE(win->BenBTSAV_Pic->isVisibleTo(win));
  EXPECT_EQ(w.Bvtt_ShadeOnTemp(1, 0), 20.0f);
  EXPECT_FALSE(win->skugg[0]->isChecked());

  win->BenAd->click();
  win->BenBTSAV_OK->click();
  EXPECT_FALSE(win->BenBTSAV_Pic->isVisibleTo(win));
  for (QCheckBox* box : win->skugg) EXPECT_TRUE(box->isChecked());
  EXPECT_FALSE(win->shmarkis->isVisibleTo(win));
  // Mode 1 shows its own box, which keeps its state until the mode is switched.
  EXPECT_FALSE(win->skugg_af->isChecked());
  // Facade surfaces 1..4: 5 and 10 °C, factors 1 and 0.71; the roof (0) and ConstructSpec's
  // slot (-1) as they were.
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(w.Bvtt_ShadeOnTemp(s, 0), 5.0f);
    EXPECT_EQ(w.Bvtt_ShadeOnTemp(s, 1), 10.0f);
    EXPECT_EQ(w.Bvtt_ShadeFaktorDir(s, 0), 1.0f);
    EXPECT_EQ(w.Bvtt_ShadeFaktorDir(s, 1), 0.71f);
    EXPECT_EQ(w.Bvtt_ShadeFaktorDiff(s, 0), 1.0f);
    EXPECT_EQ(w.Bvtt_ShadeFaktorDiff(s, 1), 0.71f);
  }
  for (int s : {-1, 0}) {
    EXPECT_EQ(w.Bvtt_ShadeOnTemp(s, 0), 20.0f);
    EXPECT_EQ(w.Bvtt_ShadeOnTemp(s, 1), 21.0f);
    EXPECT_EQ(w.Bvtt_ShadeFaktorDir(s, 1), 0.5f);
    EXPECT_EQ(w.Bvtt_ShadeFaktorDiff(s, 1), 0.6f);
  }
  EXPECT_TRUE(appState().Ps_InputTouched);

  // Cancel of the window dialog keeps the preset's values but not the ticked boxes.
  win->Cancel->click();
  ASSERT_TRUE(Gone(win));
  EXPECT_EQ(w.Bvtt_ShadeFaktorDir(2, 1), 0.71f);
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.Bltt_Avskuggning[k], 0);
  // The summary's OK takes them into the project.
  summary->OK->click();
  ASSERT_TRUE(Gone(summary));
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(4, 1), 10.0f);
  EXPECT_EQ(Bv().Bv_ShadeFaktorDiff(3, 1), 0.71f);
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(0, 0), 20.0f);
}

TEST_F(KonWinWindow, HelpTextsAndScreenshotsInBothLanguages) {
  ScopedMessageWindows windows;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Bygg_kon* summary = OpenSummary();
    ASSERT_NE(summary, nullptr);
    climateTables().Kv_SolarTableVersion = 111;
    Kon_win* win = OpenWindows(summary);
    ASSERT_NE(win, nullptr);
    windows.Clear();
    win->ask[3]->click();
    win->skugg[0]->setChecked(true);  // a shaded facade uncovers the solar-protection help
    ASSERT_TRUE(win->ask[5]->isVisibleTo(win));
    win->ask[5]->click();
    std::vector<std::string> help;
    for (const auto& record : windows.Records())
      if (record.box == ScriptedMessageWindows::Box::Infobox) help.push_back(record.text);
    ASSERT_EQ(help.size(), 2u);
    const Language& t = popt().Language();
    EXPECT_EQ(help[0], t.Strings(1072) + "\r" + t.Strings(2038));
    EXPECT_EQ(help[1], t.Strings(2040) + "\r\r" + t.Strings(2041) + t.Strings(2042) + "\r" +
                                             t.Strings(2043) + "\r" + t.Strings(2044) + "\r" + t.Strings(2045) + "\r" +
                                             t.Strings(2046) + "\r\r" + t.Strings(2047) + "\r");
    EXPECT_TRUE(SaveShot(win->grab(), Shots().filePath(QString("Kon_win_%1.png").arg(language))));
    EXPECT_EQ(win->GlasReflectionFrame->title(), Text(7531));
    EXPECT_EQ(win->RefFak[2]->text(), Text(7533));
    win->BenAd->click();
    EXPECT_TRUE(SaveShot(win->grab(), Shots().filePath(QString("Kon_win_preset_%1.png").arg(language))));
    EXPECT_EQ(win->windowTitle(), Text(2008));
    EXPECT_EQ(win->a_val_2[1]->text(), Text(1931));
    EXPECT_EQ(win->skugg[0]->text(), Text(2504));
    win->Cancel->click();
    delete summary;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
