// The small choice windows as a user meets them: the conflict chooser the ventilation dialogs put
// their question to, the settings-file question of the start-up, the input-mode notice of the
// main window's options, and the recent-files list editor of the File menu.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "gui/dialogs/common/fixit.h"
#include "gui/dialogs/common/helper_window_links.h"
#include "gui/dialogs/common/ini_fileselector_window.h"
#include "gui/dialogs/common/last_file_edit_window.h"
#include "gui/dialogs/common/select_num_or_graph.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "model/input/ps_input.h"
#include "settings/ini_fileselector.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/language_number_signs.h"
#include "support/recent_file_list.h"

namespace qn7::gui {
namespace {

using test::ModalDriver;

// Drives four small choice windows through the hooks and menu commands that the program itself
// uses, and checks the answer or the stored setting that comes back. The fixture installs those
// links on top of an opened office project and puts the replaced hooks back afterwards, because
// they are shared by the whole process. A window that blocks its caller needs its scripted clicks
// in place first, through a ModalDriver or a queued call, and that script must also close it. The
// input-mode notice does not block, so it is fetched after its command has returned and closed
// explicitly.
class GuiChooserWindows : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    // Copied before InstallHelperWindowLinks below, so that TearDown can put back the hooks as
    // they stood before this fixture touched them.
    savedVent_ = ventDialogWindows();
    // The setter hands back the provider it replaces, so setting an empty one is how the current
    // one is read; the next line puts it straight back.
    savedSelector_ = setIniFileselectorProvider({});
    setIniFileselectorProvider(savedSelector_);
    InstallHelperWindowLinks();
    RegisterHelperWindowMenuCommands();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT can leave the notice open. When none is loaded, this
    // deletes a null pointer, which does nothing.
    delete SelectNumOrGraph::Loaded();
    // Windows closed with deleteLater wait for an event loop that no longer runs here, so their
    // deletion is forced before the hooks are restored.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ventDialogWindows() = savedVent_;
    setIniFileselectorProvider(savedSelector_);
    RegisterMenuCommand("MNUOptionB", nullptr);
    RegisterMenuCommand("LineBeforLastdesc", nullptr);
    OfficeWindowTest::TearDown();
  }
  // Runs `act` on the editor the File menu's item opens; false when none opened.
  bool EditRecentFiles(const std::function<void(LastFileEdit*)>& act) {
    // Must exist before the command runs: the command returns only when the editor has closed, so
    // `act` has to end with a click that closes it.
    ModalDriver<LastFileEdit> driver(act);
    EXPECT_TRUE(RunMenuCommand("LineBeforLastdesc"));
    // Also false when the driver gave up waiting, so a script that left the editor open does not
    // count as a success.
    return driver.Acted() && !driver.TimedOut();
  }
  void SetRecentFiles(Long max, const std::vector<std::string>& files) { test::SetRecentFileList(popt(), max, files); }
  std::vector<std::string> RecentFiles() { return test::RecentFileList(popt()); }

  VentDialogWindows savedVent_;
  IniFileselectorProvider savedSelector_;
};

TEST_F(GuiChooserWindows, TheChooserAnswersThePressedButtonsIndexWhicheverAreHidden) {
  ASSERT_TRUE(ventDialogWindows().Fixit);
  // The temperature conflict's second set: three answers, the fourth left out, "back" on the fifth.
  const std::array<std::string, 5> answers = {"Sänk", "Höj", "Byt", "", "Tillbaka"};
  // The pressed buttons lie on both sides of the hidden fourth. The last one must answer 4, not 3:
  // the index counts places in the answer array, not visible buttons.
  for (const int pressed : {0, 2, 4}) {
    // Starts as true, the failing value, so the check below cannot pass unless the script really
    // looked at the button.
    bool fourthShown = true;
    QString question;
    ModalDriver<Fixit> driver([&](Fixit* box) {
      fourthShown = box->Select[3]->isVisible();
      question = box->Texts->text();
      box->Select[static_cast<std::size_t>(pressed)]->click();
    });
    EXPECT_EQ(ventDialogWindows().Fixit("Lägsta är högre än högsta", answers), pressed);
    ASSERT_TRUE(driver.Acted());
    EXPECT_FALSE(fourthShown);
    EXPECT_EQ(question.toStdString(), "Lägsta är högre än högsta");
  }
  // Escape closes it without an answer; the dialog then tells why nothing goes on.
  ModalDriver<Fixit> escape([](Fixit* box) { box->reject(); });
  // -1 keeps "no answer" apart from 0, which is the first button.
  EXPECT_EQ(ventDialogWindows().Fixit("?", answers), -1);
}

TEST_F(GuiChooserWindows, TheSettingsFileQuestionShowsTheStartUpsTextsAndAnswersTheChoice) {
  IniFileselectorRequest request;
  request.Info = {"Osäkert", "Välj!", "/reg/QN7.INI", "/cur/QN7.INI"};
  request.Chois = {"Använd /reg", "Använd /cur", "Gör /cur till standard"};
  request.Force = "Fråga ej detta mer";
  struct Case {
    int choice;
    bool tick;
  };
  // The ticks vary with the choices, so an answer that ignored the tick box or always returned the
  // same value would fail in at least one case.
  for (const Case c : {Case{2, true}, Case{1, false}, Case{0, true}}) {
    QString shown;
    // Posted before the question is shown: it runs once the start-up waits for the answer.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          // The locals captured by reference are still alive here, because ShowIniFileselector has
          // not returned while this runs.
          IniFileselector* w = IniFileselector::Loaded();
          if (w == nullptr) return;
          shown = w->Info[2]->text() + "|" + w->Chois[2]->text() + "|" + w->Force->text();
          w->Force->setChecked(c.tick);
          w->Chois[static_cast<std::size_t>(c.choice)]->click();
        },
        Qt::QueuedConnection);
    const IniFileselectorAnswer answer = ShowIniFileselector(request);
    // The choice comes back as the button's index in text form: the third button gives "2".
    EXPECT_EQ(answer.StatusString, std::to_string(c.choice));
    EXPECT_EQ(answer.Force, c.tick);
    EXPECT_EQ(shown.toStdString(), "/reg/QN7.INI|Gör /cur till standard|Fråga ej detta mer");
    EXPECT_EQ(settingsStartupState().DialogAnswered, 1);
  }
  // Closed without a choice: the registered folder's file, and the question stays.
  QMetaObject::invokeMethod(
      qApp, [] { if (IniFileselector* w = IniFileselector::Loaded()) { w->Force->setChecked(true); w->close(); } },
      Qt::QueuedConnection);
  const IniFileselectorAnswer closed = ShowIniFileselector(request);
  EXPECT_EQ(closed.StatusString, "0");
  // The box was ticked before closing, yet the answer says false: the tick counts only together
  // with a pressed choice.
  EXPECT_FALSE(closed.Force);
}

TEST_F(GuiChooserWindows, TheInputModeNoticeFollowsTheProjectsModeAndFallsBackToItsOwnTexts) {
  struct Case {
    Long graphic;
    const char* convert;
    const char* keep;
  };
  // The convert button names the mode the project is not in: mode 1 offers the numeric one, mode 0
  // the graphic one, and the other button offers to stay.
  for (const Case c : {Case{1, "Ändra till numeriskt läge", "Fortsätt använda grafiskt läge"},
                       Case{0, "Ändra till grafiskt läge", "Fortsätt använda numeriskt läge"}}) {
    Ps().Ps_ArchSetMade = c.graphic;
    ASSERT_TRUE(RunMenuCommand("MNUOptionB"));
    SelectNumOrGraph* w = Settled(SelectNumOrGraph::Loaded());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Convert->text().toStdString(), c.convert);
    EXPECT_EQ(w->Cancel->text().toStdString(), c.keep);
    EXPECT_TRUE(w->Label->text().startsWith("OBS!"));
    QPointer<SelectNumOrGraph> open = w;
    w->Convert->click();
    // The notice must be destroyed before the next round, or Loaded() could return the old one
    // with the previous mode's captions.
    ASSERT_TRUE(Gone(open));
  }
  // A language file without the texts: the notice's own Swedish texts.
  popt().Language().SetStrings(5256, "<5256>");
  Ps().Ps_ArchSetMade = 0;
  ASSERT_TRUE(RunMenuCommand("MNUOptionB"));
  SelectNumOrGraph* w = Settled(SelectNumOrGraph::Loaded());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Convert->text().toStdString(), "Ändra till grafiskt läge");
}

TEST_F(GuiChooserWindows, TheRecentFilesEditorStoresItsListOnlyOnOk) {
  SetRecentFiles(10, {"/p/a.QN7", "/p/b.QN7", "/p/c.QN7", "/p/d.QN7", "/p/e.QN7"});
  // Cancel after editing keeps the list.
  ASSERT_TRUE(EditRecentFiles([](LastFileEdit* w) {
    w->M_ProjectFileMemory->setCurrentRow(0);
    w->sub->click();
    w->cancel->click();
  }));
  EXPECT_EQ(RecentFiles().size(), 5u);
  // Delete the third, change the first, add one and type over its placeholder.
  ASSERT_TRUE(EditRecentFiles([](LastFileEdit* w) {
    EXPECT_EQ(w->M_ProjectFileMemoryNrAct->text(), "5");
    EXPECT_EQ(w->M_ProjectFileMemory->count(), 5);
    EXPECT_FALSE(w->Edit_Frame->isVisibleTo(w));
    // Rows count from 0, so row 2 is "/p/c.QN7"; the count then falls from 5 to 4.
    w->M_ProjectFileMemory->setCurrentRow(2);
    w->sub->click();
    EXPECT_EQ(w->M_ProjectFileMemoryNrAct->text(), "4");
    w->M_ProjectFileMemory->setCurrentRow(0);
    w->Edit_Frame->show();
    w->Edit->click();
    EXPECT_EQ(w->M_SelectedText->toPlainText(), "/p/a.QN7");
    w->M_SelectedText->setPlainText("/q/a2.QN7");
    w->ChangeIt->click();
    w->add->click();
    EXPECT_EQ(w->M_ProjectFileMemoryNrAct->text(), "5");
    // The added entry is last, at row 4 of five. It has to be selected first, since ChangeIt
    // writes the text into the selected row.
    w->M_ProjectFileMemory->setCurrentRow(4);
    w->M_SelectedText->setPlainText("/q/new.QN7");
    w->ChangeIt->click();
    w->ok->click();
  }));
  EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/q/a2.QN7", "/p/b.QN7", "/p/d.QN7", "/p/e.QN7", "/q/new.QN7"}));
  // A maximum of 20 shows as 14 on leaving the box; a maximum of 3 keeps three entries.
  ASSERT_TRUE(EditRecentFiles([](LastFileEdit* w) {
    w->M_ProjectFileMemoryNrMax->setText("20");
    // setText does not emit editingFinished, so leaving the box is imitated by hand; without it
    // the 20 would not be cut to 14 here.
    emit w->M_ProjectFileMemoryNrMax->editingFinished();
    EXPECT_EQ(w->M_ProjectFileMemoryNrMax->text(), "14");
    w->M_ProjectFileMemoryNrMax->setText("3");
    // Here the test emits no editingFinished, so OK has to take the 3 from the box itself. The
    // first three of the five entries stay and the last two are dropped.
    w->ok->click();
  }));
  EXPECT_EQ(popt().ProjectFileMemoryNrMax(), 3);
  EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/q/a2.QN7", "/p/b.QN7", "/p/d.QN7"}));
}

TEST_F(GuiChooserWindows, ARefusedMaximumKeepsTheEditorOpenAndTheListUnchanged) {
  SetRecentFiles(10, {"/p/a.QN7", "/p/b.QN7"});
  boxes.Clear();
  bool stayedOpen = false;
  ASSERT_TRUE(EditRecentFiles([&](LastFileEdit* w) {
    // An entry is removed before the bad maximum is typed, to show that a refused OK does not
    // store half of the edits.
    w->M_ProjectFileMemory->setCurrentRow(0);
    w->sub->click();
    w->M_ProjectFileMemoryNrMax->setText("tolv");
    w->ok->click();
    // Read before the cancel click, which closes the editor.
    stayedOpen = w->isVisible();
    w->cancel->click();
  }));
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("tolv"), std::string::npos);
  EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/p/a.QN7", "/p/b.QN7"}));
  EXPECT_EQ(popt().ProjectFileMemoryNrMax(), 10);
}

// Leaving the maximum's box asks about a number typed with the other decimal sign: Yes writes
// the language's sign into the box, No leaves the text. A number above 14 then shows as 14.
TEST_F(GuiChooserWindows, TheMaximumTypedWithTheOtherDecimalSignIsAskedAbout) {
  struct Case {
    const char* typed;  // its comma the language's sign, its point the other one
    // Queued replies to the question; their number is also how many questions are expected, so an
    // empty list means none may be asked.
    std::vector<int> answers;
    const char* shown;  // the box after leaving it
  };
  // "20.5" passes both steps: Yes turns it into 20,5, which is above 14 and so shows as 14. Empty
  // text and "tolv" are left alone here; the complaint about a non-number comes at OK.
  const Case cases[] = {{"20", {}, "14"},           {"3,5", {}, "3,5"},  {"3.5", {vbYes}, "3,5"},
                        {"3.5", {vbNo}, "3.5"},     {"20.5", {vbYes}, "14"}, {"", {}, ""},
                        {"tolv", {}, "tolv"}};
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "english" : "svenska");
    LoadLanguage(english ? "english" : "svenska");
    const test::LanguageNumberSigns signs(english);
    for (const Case& c : cases) {
      // Turns the case into the signs of the language in use, so one table serves both; the
      // expected text goes through the same step.
      const std::string typed = signs.Written(c.typed);
      SCOPED_TRACE(typed);
      signs.Answer(boxes, c.answers);
      std::string shown;
      ASSERT_TRUE(EditRecentFiles([&](LastFileEdit* w) {
        w->M_ProjectFileMemoryNrMax->setText(QString::fromStdString(typed));
        emit w->M_ProjectFileMemoryNrMax->editingFinished();
        shown = w->M_ProjectFileMemoryNrMax->text().toStdString();
        w->cancel->click();
      }));
      EXPECT_EQ(shown, signs.Written(c.shown));
      signs.ExpectAsked(boxes, c.answers.size());
    }
    // Corrected, the maximum three and a half is stored as 4 (halves to even).
    SetRecentFiles(10, {"/p/a.QN7"});
    boxes.Clear();
    boxes.QueueAnswer(vbYes);
    ASSERT_TRUE(EditRecentFiles([&](LastFileEdit* w) {
      w->M_ProjectFileMemoryNrMax->setText(QString::fromStdString(signs.Written("3.5")));
      emit w->M_ProjectFileMemoryNrMax->editingFinished();
      w->ok->click();
    }));
    EXPECT_EQ(popt().ProjectFileMemoryNrMax(), 4);
  }
}

TEST_F(GuiChooserWindows, TheWindowsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUOptionB"));
    SelectNumOrGraph* notice = Settled(SelectNumOrGraph::Loaded());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(SaveShot(notice->grab(), Shots().filePath(QString("select_num_or_graph_%1.png").arg(language))));
    QPointer<SelectNumOrGraph> closing = notice;
    notice->close();
    ASSERT_TRUE(Gone(closing));
    ModalDriver<Fixit> chooser([&](Fixit* box) {
      EXPECT_TRUE(SaveShot(box->grab(), Shots().filePath(QString("fixit_%1.png").arg(language))));
      // The click also ends the blocking call below; its answer is of no interest here.
      box->Select[0]->click();
    });
    ventDialogWindows().Fixit(popt().Language().Strings(3357), {"1", "2", "3", "", popt().Language().Strings(3361)});
    SetRecentFiles(10, {"/p/a.QN7"});
    ASSERT_TRUE(EditRecentFiles([&](LastFileEdit* w) {
      EXPECT_EQ(w->windowTitle().toStdString(), popt().Language().Strings(3523));
      w->add->click();
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("last_file_edit_%1.png").arg(language))));
      w->cancel->click();
    }));
  }
  // Outside the language loop because the window's texts come from the request, so one picture is
  // enough.
  IniFileselectorRequest request;
  request.Info = {"Det är osäkert var rätt program information är lagrad", "Välj!", "/a/QN7.INI", "/b/QN7.INI"};
  request.Chois = {"Använd /a", "Använd /b", "Använd /b som standard"};
  request.Force = "Fråga ej detta mer";
  QMetaObject::invokeMethod(
      qApp,
      [] {
        if (IniFileselector* w = IniFileselector::Loaded()) {
          EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ini_fileselector.png")));
          w->Chois[0]->click();
        }
      },
      Qt::QueuedConnection);
  ShowIniFileselector(request);
}

}  // namespace
}  // namespace qn7::gui
