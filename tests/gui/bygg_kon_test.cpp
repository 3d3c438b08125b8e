// The construction summary on the office type building: opened from the main window's item, its
// fields as loaded, the storey and heaviness handlers, the U-value panel's buttons, Cancel that
// leaves the project as it was, and OK that stores.
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/regulation/bbr_text_viewer.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/uval_base_type.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/run_tables.h"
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

class ByggKonWindow : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
  }
  void TearDown() override {
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == kBbrViewerFormName) delete w;
    SummaryWindowTest::TearDown();
  }
  // What the working set's load takes from the project and these tests read (the load is the
  // store's; until it fills the set, the tests fill it the same way).
  static void PendingFromProject() {
    ConstructionWorkSet& w = Work();
    const BvInput& bv = Bv();
    for (int i = 0; i <= 8; ++i) w.Bvtt_Roof[i] = bv.Bv_Roof[i];
    for (int d = 0; d <= 3; ++d) {
      for (int k = 0; k <= 3; ++k) w.Bvtt_Wall(d, k) = bv.Bv_Wall(d, k);
      for (int k = 0; k <= 4; ++k) w.Bvtt_Window(d, k) = bv.Bv_Window(d, k);
      w.Bvtt_PortArea[d] = bv.Bv_PortArea[d];
      w.Bvtt_PortUVal[d] = bv.Bv_PortUVal[d];
    }
    for (int i = 0; i <= 4; ++i) w.Bvtt_Floor[i] = bv.Bv_Floor[i];
    w.Bvtt_HeavySelect = bv.Bv_HeavySelect;
    w.Bvtt_HeavySelectValue = bv.Bv_HeavySelectValue;
  }
  // The summary as the main window's item opens it, shown and active.
  Bygg_kon* OpenFromMenu() {
    PendingFromProject();
    return OpenSummary();
  }
  static double Number(const QLineEdit* box) { return box->text().replace(',', '.').trimmed().toDouble(); }
};

TEST_F(ByggKonWindow, OpensFromTheMenuWithTheProjectsFieldsAndNothingTouched) {
  const BvInput& bv = Bv();
  ASSERT_GT(bv.Bv_Totalyta, 0.0f);
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Byggnaden"));
  EXPECT_DOUBLE_EQ(Number(w->totyta), bv.Bv_Totalyta);
  EXPECT_DOUBLE_EQ(Number(w->voltext), bv.Bv_VOLYM);
  EXPECT_FLOAT_EQ(static_cast<float>(Number(w->leaking)), bv.Bv_Leaking);
  EXPECT_FLOAT_EQ(static_cast<float>(Number(w->leakfakt)), bv.Bv_Leaking2);
  EXPECT_FLOAT_EQ(static_cast<float>(Number(w->floor_ov)), bv.Bv_Floor[3]);
  EXPECT_FLOAT_EQ(static_cast<float>(Number(w->fvarde[0])), Work().Bvtt_Floor[0]);
  // The load's own change handlers do not count as an edit.
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditDialogs, 2);
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
  EXPECT_EQ(popt().UvalBase().Mode, 2);
  // The activation's summary line from the pending copies of the office's envelope.
  EXPECT_GT(runTables().Lv_EnvelopeUA[6], 0.0f);
  // The U-value summary's total holds the ground slab: this line says that it leaves it out.
  EXPECT_TRUE(w->ua_text[0]->text().endsWith(QString::fromUtf8("W/°C\nutan platta mot mark och köldbryggor")))
      << w->ua_text[0]->text().toStdString();
  EXPECT_FALSE(w->ua_text[1]->text().contains("actv")) << w->ua_text[1]->text().toStdString();
  // The envelope dialogs not there yet are greyed with the program's tool tip.
  for (QPushButton* b : w->envelopeButtons) {
    const bool built = b != w->BRIGES;
    EXPECT_EQ(b->isEnabled(), built) << b->objectName().toStdString();
    EXPECT_EQ(b->toolTip() == QString::fromUtf8("Inte tillgängligt ännu"), !built) << b->objectName().toStdString();
  }
  EXPECT_EQ(w->BRIGES->text(), QString::fromUtf8("KÖLDBRYGGOR"));
  EXPECT_FALSE(w->Command3D3->isEnabled());
}

TEST_F(ByggKonWindow, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Bygg_kon* w = OpenFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Bygg_kon_%1.png").arg(language))));
    w->FLOOR->click();
    EXPECT_TRUE(w->AREAS->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Bygg_kon_areas_%1.png").arg(language))));
    if (std::string(language) == "english") {
      EXPECT_EQ(w->windowTitle(), "Building");
    }
    delete w;
  }
}

TEST_F(ByggKonWindow, CancelAfterEditsLeavesTheProjectAsItWas) {
  const Single area = Bv().Bv_Totalyta;
  const Single leak = Bv().Bv_Leaking;
  const Single roof = Bv().Bv_Roof[0];
  const double changed = Pv().Pv_ChangeTime;
  QPointer<Bygg_kon> w = OpenFromMenu();
  ASSERT_FALSE(w.isNull());
  w->totyta->setText("1234");
  w->leaking->setText("3");
  w->Tyngd[0]->click();
  Work().Bvtt_Roof[0] = roof + 50.0f;  // as an envelope dialog would
  w->cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Bv().Bv_Totalyta, area);
  EXPECT_EQ(Bv().Bv_Leaking, leak);
  EXPECT_EQ(Bv().Bv_Roof[0], roof);
  EXPECT_EQ(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(appState().Ps_EditDialogs, 0);
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 0);
  EXPECT_EQ(popt().UvalBase().Mode, 0);
  // The next opening starts from the project again.
  Bygg_kon* again = OpenFromMenu();
  ASSERT_NE(again, nullptr);
  EXPECT_DOUBLE_EQ(Number(again->totyta), area);
}

TEST_F(ByggKonWindow, AnUnloadByAnotherWindowDropsThePendingSet) {
  const Single area = Bv().Bv_Totalyta;
  QPointer<Bygg_kon> w = OpenFromMenu();
  ASSERT_FALSE(w.isNull());
  w->totyta->setText("999");
  ASSERT_TRUE(buildingWindowLinks().UnloadBygg_kon);
  buildingWindowLinks().UnloadBygg_kon();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Bv().Bv_Totalyta, area);
  EXPECT_EQ(runs, 0);
}

TEST_F(ByggKonWindow, StoreyModeDerivesTheTotalAreaFromTheStoreys) {
  Bl().Bl_AreaPerPlane = 1;
  Bv().Bv_Floor[3] = 3;
  Bv().Bv_Floor[2] = 1;
  Bv().Bv_Floor[0] = 200;
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  w->FLOOR->click();
  EXPECT_TRUE(w->kant[1]->isVisible());
  EXPECT_TRUE(w->kant[4]->isVisible());
  // Above ground only: 3 x 200.
  EXPECT_EQ(w->totyta->text(), "600");
  EXPECT_FALSE(w->totyta->isEnabled());
  EXPECT_FALSE(appState().Ps_InputTouched);
  // The storeys dialog's way: the hidden field, above and below ground, (4 + 1) x 200.
  w->floor_ov->setText("4");
  EXPECT_EQ(w->totyta->text(), "1000");
  EXPECT_TRUE(appState().Ps_InputTouched);
  w->floor_un->setText("-2");
  EXPECT_EQ(w->floor_un->text(), "0");
  // "Ange area" gives the box back to the user.
  w->AreaPerPlane[1]->click();
  EXPECT_FALSE(w->AreaPerPlane[0]->isChecked());
  EXPECT_FALSE(w->kant[1]->isVisible());
  EXPECT_TRUE(w->totyta->isEnabled());
}

TEST_F(ByggKonWindow, HeavinessOptionsAndTheOwnValue) {
  Bv().Bv_HeavySelect = 3;
  Bv().Bv_HeavySelectValue = 12;
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Tyngd[3]->isChecked());
  EXPECT_EQ(w->EValIM->text(), "12");
  EXPECT_TRUE(w->EValIM->isVisible());
  // Beyond a 16-bit whole number the typed value is refused and the previous one kept.
  w->EValIM->setText("40000");
  EXPECT_EQ(w->EValIM->text(), "12");
  EXPECT_EQ(Work().Bvtt_HeavySelectValue, 12);
  w->EValIM->setText("20");
  EXPECT_EQ(Work().Bvtt_HeavySelectValue, 20);
  // A fixed option presets the capacity and stays chosen.
  w->Tyngd[1]->click();
  EXPECT_TRUE(w->Tyngd[1]->isChecked());
  EXPECT_EQ(w->fleffekt->text(), "500000");
  EXPECT_EQ(Work().Bvtt_HeavySelect, 1);
  EXPECT_FALSE(w->EValIM->isVisible());
  EXPECT_TRUE(appState().Ps_InputTouched);
  delete w;

  // The option from the capacity when no own value is chosen.
  const struct {
    Single capacity;
    int option;
  } cases[] = {{1250000.0f, 1}, {1250001.0f, 0}, {299999.0f, 2}};
  for (const auto& c : cases) {
    Bv().Bv_HeavySelect = 1;
    Bv().Bv_HeavySelectValue = 0;
    Lv().Lv_MaxStoreEffekt = c.capacity;
    Bygg_kon* v = OpenFromMenu();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Tyngd[c.option]->isChecked()) << c.capacity;
    if (c.option == 1) {
      // "Medel" then "Eget värde" with no own value: Int(500000 / 36000 + 0.99) = 14 hours.
      v->Tyngd[1]->click();
      v->Tyngd[3]->click();
      EXPECT_EQ(v->EValIM->text(), "14");
    }
    delete v;
  }
}

TEST_F(ByggKonWindow, OrientationAndTheNaturalVentilationCover) {
  Omgivning().ByggnadsVinkel = 350.0f;
  Bv().Bv_Systemval[1] = 5;
  runTables().USERDAY_I = 1;
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->vink->text(), "-10");
  EXPECT_TRUE(w->HideLeakage->isVisible());
  delete w;
  Omgivning().ByggnadsVinkel = 314.9f;
  Bv().Bv_Systemval[1] = 1;
  w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->vink->text(), "314.9");
  EXPECT_FALSE(w->HideLeakage->isVisible());
}

TEST_F(ByggKonWindow, TheAreasPanelKeepsVolumeAndRoomHeightInStep) {
  Bl().Bl_AreaPerPlane = 0;
  Bl().Bl_VolChange = 0;
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  w->FLOOR->click();
  // Derived volume: Int(area x height).
  w->totyta->setText("100");
  w->hpp->setText("2.5");
  EXPECT_EQ(w->voltext->text(), "250");
  w->hpp->setText("2.555");
  EXPECT_EQ(w->voltext->text(), "255");
  w->totyta->setText("120.5");
  w->hpp->setText("2.5");
  EXPECT_EQ(w->voltext->text(), "301");  // 301.25 cut
  // Double-click: a room height of 2.7 m on 120 m², 324 m³, derived mode.
  w->totyta->setText("120");
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->voltext, &dbl);
  EXPECT_EQ(w->voltext->text(), "324");
  EXPECT_EQ(Bl().Bl_VolChange, 0);
  // A click types the volume: the room height follows it, 260 / 100 = 2.6.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->voltext, &release);
  EXPECT_EQ(Bl().Bl_VolChange, 1);
  w->totyta->setText("100");
  w->voltext->setText("260");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w->voltext, &out);
  EXPECT_EQ(w->hpp->text(), "2.6");
  // A typed room height leaves the typed volume alone.
  w->hpp->setText("3");
  EXPECT_EQ(w->voltext->text(), "260");
  // "." becomes "0.".
  w->totyta->setText(".");
  EXPECT_EQ(w->totyta->text(), "0.");
  // OK of the panel hides it and opening it again no longer recomputes.
  w->OK_AREAS->click();
  EXPECT_FALSE(w->AREAS->isVisible());
  EXPECT_TRUE(w->AreasConfirmed);
}

// A room height typed with a decimal point on a Swedish machine: no question while the keys come,
// which would take the next keys ("0.05" became "0,"); the value is read as typed, and the
// question comes once, when the box is left.
TEST_F(ByggKonWindow, TheOtherDecimalSignIsAskedAboutOnceWhenTheBoxIsLeft) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  Bl().Bl_AreaPerPlane = 0;
  Bl().Bl_VolChange = 0;
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  w->FLOOR->click();
  w->totyta->setText("100");
  QApplication::setActiveWindow(w);
  w->hpp->setFocus(Qt::OtherFocusReason);
  if (!w->hpp->hasFocus()) GTEST_SKIP() << "the platform gives the box no focus";
  w->hpp->clear();
  const std::size_t before = boxes.MsgBoxCount();
  for (const char key : std::string("2.75")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(w->hpp, &press);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), before) << "no question while typing";
  EXPECT_EQ(w->hpp->text(), "2.75");
  EXPECT_EQ(w->voltext->text(), "275") << "read as typed: 100 m² x 2.75 m";
  boxes.QueueAnswer(vbYes);
  w->totyta->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(boxes.MsgBoxCount(), before + 1) << "one question as the box is left";
  EXPECT_EQ(w->hpp->text(), "2,75");
  EXPECT_EQ(w->voltext->text(), "275");
}

TEST_F(ByggKonWindow, TheOrientationBoxRefusesOnceThenGivesZero) {
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  const std::size_t before = boxes.MsgBoxCount();  // the office's load may have had its own
  auto leave = [w] {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w->vink, &out);
  };
  w->vink->setText("330");
  leave();
  EXPECT_EQ(w->vink->text(), "-30");
  EXPECT_EQ(boxes.MsgBoxCount(), before);
  w->vink->setText("46");
  leave();
  EXPECT_EQ(w->vink->text(), "46");
  ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
  EXPECT_EQ(boxes.Records().back().prompt, popt().Language().Strings(422));
  leave();
  EXPECT_EQ(w->vink->text(), "0");
  EXPECT_EQ(boxes.MsgBoxCount(), before + 1);
  // Leaving the window for another one is no leaving of the box.
  w->vink->setText("100");
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(w->vink, &away);
  EXPECT_EQ(w->vink->text(), "100");
}

TEST_F(ByggKonWindow, TheSummaryPanelsButtons) {
  int fills = 0;
  buildingWindowLinks().MakeUValueSummaryPanel = [](QWidget* parent) -> QWidget* {
    auto* panel = new QFrame(parent);
    panel->setObjectName("GraphicdataActive");
    (new QLabel("warning", panel))->setObjectName("GraphicdataActiveL");
    (new QPushButton("numeric", panel))->setObjectName("GraphicdataActiveCom");
    (new QPushButton("back", panel))->setObjectName("Return");
    return panel;
  };
  buildingWindowLinks().FillUValueSummaryPanel = [&fills](QWidget*) { ++fills; };
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->GraphicdataActive, nullptr);
  EXPECT_FALSE(w->GraphicdataActive->isVisible());
  w->RefView->click();
  EXPECT_TRUE(w->GraphicdataActive->isVisible());
  EXPECT_EQ(fills, 1);
  EXPECT_FALSE(w->GraphicdataActive->findChild<QWidget*>("GraphicdataActiveL")->isVisible());
  w->GraphicdataActive->findChild<QPushButton*>("Return")->click();
  EXPECT_FALSE(w->GraphicdataActive->isVisible());
  EXPECT_EQ(Bygg_kon::Loaded(), w);
  delete w;

  // With the drawn building in use the activation shows the panel with its warning, and Return
  // closes the whole dialog without storing.
  Bl().BL_ArchFileUsed = 1;
  PendingFromProject();
  Bygg_kon::ShowModeless();
  QPointer<Bygg_kon> drawn = Bygg_kon::Loaded();
  ASSERT_FALSE(drawn.isNull());
  Settle(drawn);
  EXPECT_TRUE(drawn->GraphicdataActive->isVisible());
  EXPECT_TRUE(drawn->GraphicdataActive->findChild<QWidget*>("GraphicdataActiveL")->isVisible());
  const Single area = Bv().Bv_Totalyta;
  drawn->totyta->setText("77");
  drawn->GraphicdataActive->findChild<QPushButton*>("Return")->click();
  EXPECT_TRUE(Gone(drawn));
  EXPECT_EQ(Bv().Bv_Totalyta, area);
}

TEST_F(ByggKonWindow, TheMenuOpensTheShapeEditorWhileTheDrawnBuildingIsInUse) {
  int editor = 0;
  buildingWindowLinks().ShowGraph_Menu = [&editor] { ++editor; };
  Bl().BL_ArchFileUsed = 1;
  RegisterWindowMenuCommands();
  EXPECT_TRUE(RunMenuCommand("MNUBuilding_kon"));
  EXPECT_EQ(editor, 1);
  EXPECT_EQ(Bygg_kon::Loaded(), nullptr);
}

// The 2006 passages speak for a project checked against them; a later version opens the sheet
// of its own requirements.
TEST_F(ByggKonWindow, BbrOpensTheRegulationVersionOfTheProject) {
  struct Case {
    Integer version;
    const char* opens;
  };
  for (const Case& c : {Case{12, kBbrViewerFormName}, Case{28, "BBRText25"}, Case{29, "BBRText29"}}) {
    RegulationCheck().Version = c.version;
    Bygg_kon* w = OpenFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->bbr->text(), QString::fromUtf8("BBR-krav"));
    w->bbr->click();
    QWidget* opened = WindowRegistry::Instance().Find(c.opens);
    EXPECT_NE(opened, nullptr) << c.version;
    for (const char* other : {kBbrViewerFormName, "BBRText25", "BBRText29"}) {
      if (std::string(other) != c.opens) {
        EXPECT_EQ(WindowRegistry::Instance().Find(other), nullptr) << c.version << other;
      }
    }
    delete opened;
    delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ByggKonWindow, HelpButtonsDefaultFillsAndTheCalculator) {
  ScopedMessageWindows windows;
  RecordingShell shell;
  ScopedShellService scopedShell(shell);
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Calculator", "sh");
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  // Each "?" shows its text in the information window.
  const struct {
    int index;
    Integer text;
  } helps[] = {{0, 387}, {1, 3631}, {2, 389}, {3, 390}, {4, 391}, {9, 393}, {10, 3632}};
  for (const auto& h : helps) {
    w->ask[h.index]->click();
    ASSERT_FALSE(windows.Records().empty());
    EXPECT_EQ(windows.Records().back().box, ScriptedMessageWindows::Box::Infobox);
    EXPECT_EQ(windows.Records().back().text, popt().Language().Strings(h.text)) << h.index;
  }
  // The hidden default flags: Yes to text 401 fills the pending windows or roof.
  Work().Bvtt_Roof[0] = 100.0f;
  Work().Bvtt_Window(0, 0) = 1.0f;
  windows.QueueOkAnswer(kOkAnswerNo);
  w->Defval_tak_MouseDown();
  EXPECT_EQ(Work().Bvtt_Roof[0], 100.0f);
  appState().Ps_InputTouched = false;
  windows.QueueOkAnswer(kOkAnswerYes);
  w->Defval_tak_MouseDown();
  EXPECT_EQ(Work().Bvtt_Roof[0], 237.0f);
  EXPECT_EQ(windows.Records().back().question.Info, popt().Language().Strings(401));
  EXPECT_TRUE(appState().Ps_InputTouched);
  windows.QueueOkAnswer(kOkAnswerYes);
  w->Defval_fon_MouseDown();
  EXPECT_FLOAT_EQ(Work().Bvtt_Window(0, 0), 40.3f);
  // Both calculator buttons start the calculator, the areas panel's too.
  ASSERT_TRUE(w->Calc[1]->isEnabled());
  w->Calc[1]->click();
  w->FLOOR->click();
  w->Calc[0]->click();
  ASSERT_EQ(shell.Calls().size(), 2u);
  EXPECT_FALSE(shell.Calls()[0].open);
  EXPECT_EQ(fs::path(shell.Calls()[0].target).filename(), "sh");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Calculator", "");
}

TEST_F(ByggKonWindow, TheExplorationMarkerRenamesTheGroundButton) {
  popt().SROOTDIR = folder_.path().string();
  { std::ofstream(folder_.path() / "Exploreing_qn7.txt") << "x"; }
  popt().MenyLanguageNr = 0;
  Bygg_kon* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->BFLOOR->text(), "GRUNDKONSTRUKTION");
  delete w;
  fs::remove(folder_.path() / "Exploreing_qn7.txt");
  w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->BFLOOR->text(), "Platta mot mark");  // text 441
}

TEST_F(ByggKonWindow, OkStoresTheTotalAreaAndMarksTheProjectChanged) {
  const double changed = Pv().Pv_ChangeTime;
  QPointer<Bygg_kon> w = OpenFromMenu();
  ASSERT_FALSE(w.isNull());
  w->FLOOR->click();
  w->totyta->setFocus();
  w->totyta->setText("");
  w->totyta->insert("432");  // typed by the user
  w->OK_AREAS->click();
  EXPECT_TRUE(appState().Ps_InputTouched);
  w->OK->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Bv().Bv_Totalyta, 432.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace qn7::gui
