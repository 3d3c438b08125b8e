// The start-up windows on the settings' waits: the first-start window and the program location
// prompt, each wait's exits as a table (an answer, the title bar's close, the main window's
// close) and the first-start window's folder fields, with screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "gui/shots.h"
#include "common/program_end.h"
#include "common/registry_helpers.h"
#include "dialogs/common/first_window_dialog.h"
#include "gui/app/curt.h"
#include "gui/app/first_window.h"
#include "gui/app/flag_picture.h"
#include "gui/platform/layout_scale.h"
#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "settings/adress.h"
#include "settings/curt.h"
#include "settings/first_window.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/scratch_registry.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

QDir StartShots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  return shots;
}

// Runs `act` once the events run: inside the wait of the window shown.
void WhenStartDialogWaits(std::function<void()> act) { QTimer::singleShot(0, qApp, std::move(act)); }

void StartDialogKeyUp(QWidget* widget) {
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

class GuiStartDialogs : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    previousFirst_ = setFirstWindowProvider(nullptr);
    previousCurt_ = setCurtProvider(nullptr);
    InstallFirstWindow();
    InstallCurt();
    popt().Language().DefinedLanguage = "SVENSKA";
    popt().Language().SetInitLanguage("SVENSKA");
    popt().SROOTDIR = folder_.path().string();
  }
  void TearDown() override {
    setFirstWindowProvider(previousFirst_);
    setCurtProvider(previousCurt_);
    StateTest::TearDown();
  }
  FirstWindowRequest Request() const {
    FirstWindowRequest r;
    r.Settings = &popt();
    r.DefaultWindowInfo1 = folder_.path().string();
    r.RootDir = folder_.path().string();
    return r;
  }

  // The first-start window's default place is stored for good; a store of the test's own keeps
  // it from the tests after.
  test::ScratchRegistry registry_;
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  FirstWindowProvider previousFirst_;
  CurtProvider previousCurt_;
};

TEST_F(GuiStartDialogs, TheFirstStartWaitEndsOnEachOfItsExits) {
  struct Case {
    const char* exit;
    std::function<void(FirstWindow&)> act;
    const char* status;  // nothing: the program ends
    Integer answered;
  };
  const std::vector<Case> cases = {
      {"Ja", [](FirstWindow& w) { w.DefaultWindowOk->click(); }, "Start", 1},
      {"Ok", [](FirstWindow& w) {
         w.DefaultWindowNo->click();
         w.ok->click();
       }, "Selected", 0},
      {"Avsluta QN7", [](FirstWindow& w) {
         w.DefaultWindowNo->click();
         w.ends->click();
       }, "End", 0},
      // The title bar's close ends the wait as the end button does.
      {"title bar", [](FirstWindow& w) { w.close(); }, "End", 0},
      // The main window's close sets the answer flag.
      {"main window closed", [](FirstWindow&) { settingsStartupState().DialogAnswered = 1; }, "Start", 1},
      {"End", [](FirstWindow& w) {
         w.DefaultWindowNo->click();
         w.EndProgram->click();
       }, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exit);
    bool acted = false;
    WhenStartDialogWaits([&] {
      FirstWindow* w = FirstWindow::Loaded();
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      acted = true;
      c.act(*w);
    });
    std::optional<FirstWindowAnswer> answer;
    bool ended = false;
    try {
      answer = ShowFirstWindow(Request());
    } catch (const ProgramEndRequest&) {
      ended = true;
    }
    EXPECT_TRUE(acted);
    EXPECT_EQ(FirstWindow::Loaded(), nullptr);
    if (c.status == nullptr) {
      EXPECT_TRUE(ended);
      continue;
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->StatusString, c.status);
    EXPECT_EQ(answer->RootDir, folder_.path().string());
    EXPECT_EQ(settingsStartupState().DialogAnswered, c.answered);
  }
  // None of the exits wrote the program's place.
  EXPECT_EQ(GetRegString(HKEY_LOCAL_MACHINE, kFirstWindowAppPathKey, ""), "");
}

// The question's own OK accepts the language the window shows, as the window's OK does: a
// system language without texts shows English, and the program must not start in Swedish.
TEST_F(GuiStartDialogs, TheFirstStartQuestionsOkKeepsTheLanguageItShows) {
  struct Case {
    const char* system;
    const char* accepted;
  };
  for (const Case& c : {Case{"", "ENGLISH"}, Case{"Deutsch", "ENGLISH"}, Case{"svenska", "svenska"}}) {
    SCOPED_TRACE(c.system);
    popt().Language().DefinedLanguage = c.system;
    WhenStartDialogWaits([] {
      FirstWindow* w = FirstWindow::Loaded();
      ASSERT_NE(w, nullptr);
      w->DefaultWindowOk->click();
    });
    const FirstWindowAnswer answer = ShowFirstWindow(Request());
    EXPECT_EQ(answer.StatusString, "Start");
    EXPECT_EQ(popt().Language().DefinedLanguage, c.accepted);
  }
}

TEST_F(GuiStartDialogs, TheFirstStartWindowsFoldersAndLanguage) {
  fs::create_directories(folder_.path() / "projekt");
  const fs::path chosen = folder_.path() / "annan";
  fs::create_directories(chosen);
  FirstWindowAnswer answer;
  WhenStartDialogWaits([&] {
    FirstWindow* w = FirstWindow::Loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DefaultWindowInfo[0]->text().toStdString(), "Vill du starta QN7 i bibliotek");
    EXPECT_EQ(w->DefaultWindowInfo[1]->text().toStdString(), folder_.path().string());
    EXPECT_TRUE(w->SelectLanguage[1]->isVisible());
    EXPECT_FALSE(w->SelectLanguage[0]->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), StartShots().filePath("FirstWindow_question_svenska.png")));
    w->DefaultWindowNo->click();
    EXPECT_FALSE(w->DefaultWindow->isVisible());
    // The folder list follows the root-folder field.
    EXPECT_EQ(w->ShowDirPath(), folder_.path().string());
    EXPECT_EQ(w->ShowDir->count(), 3);  // "..", "annan", "projekt"
    w->Change->click();
    EXPECT_TRUE(w->ChangeWindow->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), StartShots().filePath("FirstWindow_folders_svenska.png")));
    // A network path typed in the drive field: the panel, and a share that cannot be listed.
    w->ShowDrive->setText(QStringLiteral("\\\\srv"));
    StartDialogKeyUp(w->ShowDrive);
    EXPECT_TRUE(w->NetAdress->isVisible());
    w->confirm->click();
    EXPECT_EQ(w->confirmInfo->text().toStdString(), "Felaktigt bibliotek!");
    EXPECT_TRUE(w->NetAdress->isVisible());
    w->ShowDrive->setText(QString::fromStdString(chosen.string()));
    w->confirm->click();
    EXPECT_FALSE(w->NetAdress->isVisible());
    EXPECT_EQ(w->ShowDirPath(), chosen.string());
    // A click in the folder list takes its folder into the root-folder field.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w->ShowDir->viewport(), &release);
    EXPECT_EQ(w->RootDir->text().toStdString(), chosen.string());
    w->ChangeWindowOk->click();
    // The Swedish flag while Swedish: nothing; the British flag: every caption in English.
    emit w->flag[1]->clicked();
    EXPECT_EQ(w->ok->text().toStdString(), "Ok");
    emit w->flag[0]->clicked();
    EXPECT_EQ(w->ends->text().toStdString(), "End QN7");
    EXPECT_EQ(w->ok->text().toStdString(), "OK");
    EXPECT_EQ(w->DefaultCheck->text().toStdString(), "Make this the default place for QN7");
    EXPECT_TRUE(w->SelectLanguage[0]->isVisible());
    EXPECT_FALSE(w->SelectLanguage[1]->isVisible());
    EXPECT_EQ(w->RootDir->text().toStdString(), chosen.string());
    EXPECT_TRUE(SaveShot(w->grab(), StartShots().filePath("FirstWindow_english.png")));
    w->DefaultCheck->setChecked(true);
    w->ok->click();
  });
  answer = ShowFirstWindow(Request());
  EXPECT_EQ(answer.StatusString, "Selected");
  EXPECT_EQ(answer.RootDir, chosen.string());
  EXPECT_EQ(popt().Language().DefinedLanguage, "ENGLISH");
  EXPECT_EQ(popt().SROOTDIR, chosen.string());
  EXPECT_EQ(popt().SROOTDIRTOT, chosen.string() + "/QN7.EXE");
  EXPECT_EQ(GetRegString(HKEY_LOCAL_MACHINE, kFirstWindowAppPathKey, ""), chosen.string() + "/QN7.EXE");
}

// The end button and the raised panel it sits on stand inside the first-start window, their foot
// as far from the window's foot as the window's controls keep from its left edge (240 twips, as
// the other start-up dialogs keep at their feet), and the button's caption fits it: in both
// languages of the window.
TEST_F(GuiStartDialogs, TheFirstStartWindowsEndButtonStandsInsideWithItsMargin) {
  for (const char* language : {"SVENSKA", "ENGLISH"}) {
    SCOPED_TRACE(language);
    popt().Language().DefinedLanguage = language;
    popt().Language().SetInitLanguage(language);
    FirstWindow window(popt());
    window.show();
    QApplication::processEvents();
    const int margin = LayoutPixels(240, &window);
    const QRect inside = window.rect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const QRect panel = window.Panel3D1->geometry();
    const QRect button(window.EndProgram->mapTo(&window, QPoint(0, 0)), window.EndProgram->size());
    EXPECT_TRUE(inside.contains(panel)) << "panel " << panel.top() << ".." << panel.bottom() << " in "
                                        << inside.top() << ".." << inside.bottom();
    EXPECT_TRUE(panel.contains(button));
    EXPECT_EQ(window.EndProgram->text().toStdString(), std::string(language) == "SVENSKA" ? "Avsluta" : "End");
    EXPECT_LE(window.EndProgram->sizeHint().width(), button.width());
    EXPECT_LE(window.EndProgram->fontMetrics().height(), button.height());
  }
}

TEST_F(GuiStartDialogs, TheProgramLocationPromptsExits) {
  struct Case {
    const char* exit;
    std::vector<std::function<void(Curt&)>> acts;  // one per prompt shown
    std::optional<std::string> answer;             // nothing: the program ends
  };
  const auto type = [](const char* text) {
    return [text](Curt& p) {
      p.Cuif->setText(QString::fromUtf8(text));
      p.ok->click();
    };
  };
  const std::vector<Case> cases = {
      {"Ok", {type("\\\\srv\\qn7\\qn7_2017.exe")}, "\\\\srv\\qn7\\qn7_2017.exe"},
      // An empty answer asks again, in a new prompt with an empty field.
      {"empty, then typed", {type(""), type("S:\\QN7\\QN7_2017.EXE")}, "S:\\QN7\\QN7_2017.EXE"},
      {"End program", {[](Curt& p) { p.EndP->click(); }}, std::nullopt},
      {"title bar", {[](Curt& p) { p.close(); }}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exit);
    std::size_t shown = 0;
    std::function<void()> next = [&] {
      Curt* p = Curt::Loaded();
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->Cuif->text().toStdString(), "");
      // The Swedish program asks in Swedish.
      EXPECT_EQ(p->info->text().toStdString(),
                "Registret anger en plats för programmet som inte kan användas. Ange programfilens rätta plats.");
      EXPECT_EQ(p->EndP->text().toStdString(), "Avsluta programmet");
      if (shown == 0) {
        EXPECT_TRUE(SaveShot(p->grab(), StartShots().filePath("Curt.png")));
      }
      const std::size_t i = shown++;
      if (i + 1 < c.acts.size()) WhenStartDialogWaits(next);
      if (i < c.acts.size()) c.acts[i](*p);
    };
    WhenStartDialogWaits(next);
    std::optional<std::string> answer;
    bool ended = false;
    try {
      answer = ShowCurt("\\\\srv\\qn7\\QN7_2017.EXE");
    } catch (const ProgramEndRequest&) {
      ended = true;
    }
    EXPECT_EQ(shown, c.acts.size());
    EXPECT_EQ(ended, !c.answer.has_value());
    if (c.answer) {
      EXPECT_EQ(answer, c.answer);
    }
    EXPECT_EQ(Curt::Loaded(), nullptr);
  }
}

}  // namespace
}  // namespace qn7::gui
