// The window list on the shipped window library, run by its command on the office type building:
// a chosen row written into the project, into the construction summary's pending set while the
// summary is open, and nothing after a scroll has cleared the row; the window key figures through
// the window dialog's link with the summary open; screenshots in both languages.
#include "gui/dialogs/building/window_figures_windows.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/reference_libraries.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Each test starts from the opened office building with the window figures of the four facades
// saved, the change stamp at a known value and the run counter at zero. A choice that is accepted
// must therefore show up as changed figures, a new stamp or a run, and one that is refused as none
// of them. In Bv_Window and Bvtt_Window the first index is the facade 0 to 3; in the second, 2 is
// the U-value and 1 the solar factor.
class WindowFiguresWindows : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    InstallWindowFiguresLinks();
    LoadLanguage("svenska");
    OpenOffice();
    popt().CheckChange = -1;
    RegisterWindowMenuCommands();
    for (int f = 0; f < 4; ++f) {
      // Read only after the project is open, since these are the values a facade left alone must
      // still have.
      before_u[static_cast<std::size_t>(f)] = Bv().Bv_Window(f, 2);
      before_g[static_cast<std::size_t>(f)] = Bv().Bv_Window(f, 1);
    }
    // Stamp and run count are set last, so nothing done earlier in the set-up can pass for an edit
    // by the window list.
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    runs = 0;
  }
  void TearDown() override {
    // A test may end with its windows open or closed, so each is deleted only if still loaded, and
    // deferred deletions are carried out before the base class takes its state down.
    if (WinList* w = WinList::Loaded()) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNUEdit_wincalc", nullptr);
    SummaryWindowTest::TearDown();
  }
  // The language and its window library.
  static void LoadLanguage(const char* name) {
    // Hides the base version, so the library changes together with the texts; the end marker below
    // is itself a text of the loaded language.
    ASSERT_NO_FATAL_FAILURE(SummaryWindowTest::LoadLanguage(name));
    ReadShippedWindowLibrary(std::string(name) == "english" ? "Window [English].QNI" : "Window [Svenska].QNI");
  }
  // The shipped library of the language, as the start reads it: one window type a line (name,
  // U-value, solar factor, tab-separated), then the end marker.
  static void ReadShippedWindowLibrary(const char* fileName) {
    QFile file(QString::fromUtf8(QN7_DATA_DIR) + "/Window_Descript/" + QString::fromUtf8(fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int n = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QStringList fields = QString::fromLatin1(line).trimmed().split('\t');
      // The empty piece after the last line break, and any line with fewer than three fields, is
      // skipped without advancing n, so the entries stay contiguous.
      if (fields.size() < 3) continue;
      WindowLibrary()[n].TypeName = fields[0].toStdString();
      WindowLibrary()[n].UValueText = fields[1].toStdString();
      WindowLibrary()[n].SolarFactorText = fields[2].toStdString();
      ++n;
    }
    // The marker goes right after the last entry read. Entries left from a longer library loaded
    // earlier are not erased; they just lie behind it.
    WindowLibrary()[n].TypeName = popt().Language().Strings(1427);
  }
  // Returns null if the command opened no window, so callers assert on it first. Pending events
  // are processed so that the window is shown and laid out before a test reads it.
  WinList* OpenList() {
    EXPECT_TRUE(RunMenuCommand("MNUEdit_wincalc"));
    WinList* w = WinList::Loaded();
    if (w != nullptr) QApplication::processEvents();
    return w;
  }
  // The user clicks a row of one of the lists.
  static void ChooseRow(WinList* w, int list, int row) {
    QListWidget* l = w->List[static_cast<std::size_t>(list)];
    // setCurrentRow alone does not emit itemClicked, so the signal is sent by hand. The row counts
    // from the top of the visible part, not from the start of the library.
    l->setCurrentRow(row);
    emit l->itemClicked(l->item(row));
  }

  std::array<Single, 4> before_u{}, before_g{};
};

TEST_F(WindowFiguresWindows, TheCommandListsTheShippedLibraryAndWritesAChosenRowIntoTheProject) {
  // No edit dialog counts as open, so OK writes straight to the project.
  appState().Ps_EditDialogs = 0;
  WinList* w = OpenList();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // 13 window types in the shipped Swedish library: eight rows show, the scroll bar goes to 13 - 7.
  EXPECT_EQ(w->TypeCount(), 13);
  EXPECT_EQ(w->List[0]->count(), 8);
  EXPECT_EQ(w->Scroll->maximum(), 6);
  EXPECT_EQ(w->List[0]->item(0)->text(), QString::fromUtf8("Enkelglas, klart glas"));
  EXPECT_FALSE(w->OK_knapp->isEnabled());
  // Row 4: "Tvåglas, lågemissionsskikt, argon", U 1,3, g 0,60; clicked in the name column.
  ChooseRow(w, 0, 4);
  // A click in one list marks the same row in all of them.
  for (QListWidget* l : w->List) EXPECT_EQ(l->currentRow(), 4);
  ASSERT_TRUE(w->OK_knapp->isEnabled());
  // The boxes count from 1 and the facades from 0: Var[1] and Var[4] are facades 0 and 3.
  w->Var[1]->click();
  w->Var[4]->click();
  QPointer<WinList> watch(w);
  w->OK_knapp->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  for (int f : {0, 3}) {
    EXPECT_FLOAT_EQ(Bv().Bv_Window(f, 2), 1.3f) << f;
    EXPECT_FLOAT_EQ(Bv().Bv_Window(f, 1), 0.6f) << f;
  }
  for (int f : {1, 2}) {
    EXPECT_EQ(Bv().Bv_Window(f, 2), before_u[static_cast<std::size_t>(f)]) << f;
    EXPECT_EQ(Bv().Bv_Window(f, 1), before_g[static_cast<std::size_t>(f)]) << f;
  }
  // The list is not scrolled, so the chosen row 4 is also entry 4 of the library.
  EXPECT_EQ(Bl().Bl_Window[1], 4);
  EXPECT_EQ(Bl().Bl_Window[2], 4);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  // Two facades were written, but there is a single run.
  EXPECT_EQ(runs, 1);
}

TEST_F(WindowFiguresWindows, AScrollClearsTheRowAndNothingIsWritten) {
  appState().Ps_EditDialogs = 0;
  WinList* w = OpenList();
  ASSERT_NE(w, nullptr);
  ChooseRow(w, 1, 2);
  ASSERT_TRUE(w->OK_knapp->isEnabled());
  // The scroll position is the first entry shown: from 6, only 13 - 6 = 7 entries remain for the
  // eight rows.
  w->Scroll->setValue(6);
  // Entries 6 to 12 show.
  ASSERT_EQ(w->List[0]->count(), 7);
  EXPECT_EQ(w->List[0]->item(0)->text(), QString::fromUtf8("Treglas, ett lågemissionsskikt, argon"));
  EXPECT_FALSE(w->OK_knapp->isEnabled());
  for (int i = 1; i <= 4; ++i) w->Var[static_cast<std::size_t>(i)]->click();
  // A disabled button ignores click(), so the handler is called directly to show that it also
  // refuses without a row, even with all four facades ticked.
  w->OK_knapp_Click();
  EXPECT_NE(WinList::Loaded(), nullptr);
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(Bv().Bv_Window(f, 2), before_u[static_cast<std::size_t>(f)]) << f;
    EXPECT_EQ(Bv().Bv_Window(f, 1), before_g[static_cast<std::size_t>(f)]) << f;
  }
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(runs, 0);
}

TEST_F(WindowFiguresWindows, WithTheSummaryOpenTheRowGoesIntoThePendingSet) {
  ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
  QPointer<Bygg_kon> summary = Bygg_kon::Loaded();
  ASSERT_FALSE(summary.isNull());
  // This bit is what tells that the summary is open; without it the test would not reach the
  // pending set.
  ASSERT_EQ(appState().Ps_EditDialogs & 2, 2);
  // Cleared after the summary has opened, so that a true value below can only come from what
  // follows.
  appState().Ps_InputTouched = false;
  WinList* w = OpenList();
  ASSERT_NE(w, nullptr);
  // Row 7: "Treglas, två lågemissionsskikt, argon", U 0,8, g 0,50.
  ChooseRow(w, 2, 7);
  for (int i = 1; i <= 4; ++i) w->Var[static_cast<std::size_t>(i)]->click();
  w->OK_knapp->click();
  for (int f = 0; f < 4; ++f) {
    EXPECT_FLOAT_EQ(Work().Bvtt_Window(f, 2), 0.8f) << f;
    EXPECT_FLOAT_EQ(Work().Bvtt_Window(f, 1), 0.5f) << f;
    EXPECT_EQ(Bv().Bv_Window(f, 2), before_u[static_cast<std::size_t>(f)]) << f;
  }
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(runs, 0);
}

TEST_F(WindowFiguresWindows, KeyFiguresThroughTheWindowDialogsLinkWithTheSummaryOpen) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
    QPointer<Bygg_kon> summary = Bygg_kon::Loaded();
    ASSERT_FALSE(summary.isNull());
    const float walls[4] = {100, 50, 50, 100};
    // The walls go directly into the pending set: 100 + 50 + 50 + 100 = 300, the F used below.
    for (int f = 0; f < 4; ++f) Work().Bvtt_Wall(f, 0) = walls[f];
    summary->totyta->setText("200");
    bool seen = false;
    // The driver must exist before the link is called: the key figures window is handled and
    // closed inside that call, and seen proves that the checks in here ran.
    test::ModalDriver<InfoWin> driver([&](InfoWin* info) {
      seen = true;
      // W = 20, F = 300: Int(1000·20/300)/10 = 6.6 %; per floor area 200 m²: 5.0, 2.5, 2.5, 0.0, 10.0 %.
      EXPECT_EQ(info->TotWinArea->text(), "20");
      EXPECT_EQ(info->TotWallArea->text(), "300");
      // 1000·20/300 is 66.67, which Int cuts to 66, hence 6.6 and not a rounded 6.7. The decimal
      // sign is a point in both languages.
      EXPECT_EQ(info->TotWinPart->text(), "6.6");
      const char* perFloor[5] = {"5.0", "2.5", "2.5", "0.0", "10.0"};
      for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(info->Text1[k]->text(), perFloor[k]) << k;
      if (std::string(language) == "english") {
        EXPECT_EQ(info->windowTitle(), "Key figures for windows");
        EXPECT_EQ(info->close_->text(), "&Cancel");
      } else {
        EXPECT_EQ(info->windowTitle(), QString::fromUtf8("Ledtal för fönster"));
      }
      EXPECT_TRUE(SaveShot(info->grab(), Shots().filePath(QString("InfoWin_%1.png").arg(language))));
      info->close_->click();
    });
    ASSERT_TRUE(static_cast<bool>(buildingWindowLinks().ShowWindowKeyFigures));
    // The four texts are the window areas per facade, 20 in all; 10 of 200 gives the first 5.0 %,
    // and the sum gives the last 10.0 %.
    buildingWindowLinks().ShowWindowKeyFigures(summary, {"10", "5", "5", "0"});
    EXPECT_TRUE(seen);
    EXPECT_FALSE(driver.TimedOut());

    WinList* w = OpenList();
    ASSERT_NE(w, nullptr);
    if (std::string(language) == "english") {
      EXPECT_EQ(w->windowTitle(), "WINDOWS - U-value and solar factor");
      EXPECT_EQ(w->OK_knapp->text(), "Put the values into the building");
      EXPECT_EQ(w->Var[1]->text(), "&South facade");
    } else {
      EXPECT_EQ(w->windowTitle(), QString::fromUtf8("FÖNSTER - U-värde och solfaktor"));
    }
    ChooseRow(w, 0, 1);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("WinList_%1.png").arg(language))));
    // Both windows go before the next round, so that it opens new ones under the other language.
    delete w;
    delete summary.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
