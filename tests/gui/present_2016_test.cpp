// The older start form: its whole start from a fresh machine (the start menu in both languages,
// the dwelling and the restore choices made into the first project, four runs, the main window),
// presses that must not unload it while the start waits in it, the restore offer counting kept
// run backups, and its update notice and installer against a site on 127.0.0.1.
#include "gui/app/present_2016.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/version_check.h"
#include "calc/activ_cool.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "common/registry_helpers.h"
#include "gui/app/grunden.h"
#include "gui/common/form_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/calc_show.h"
#include "gui/event_wait.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/picture_box.h"
#include "gui/start_form_fixture.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/first_project_choice.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/start_environment.h"
#include "settings/version_information.h"
#include "support/file_bytes.h"
#include "support/local_http_server.h"
#include "support/throwaway_signing_key.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

using test_start::Shots;

class GuiOlderStartForm : public test_start::StartFormFixture {
 protected:
  Present_2016* Start(const std::function<void(Present_2016&)>& atPanel, const char* language = "Svenska",
                      const std::function<void(Present_2016&)>& whileLoading = nullptr) {
    return StartFormFixture::Start<Present_2016>(atPanel, language, "", whileLoading);
  }
  static fs::path BackupArea() { return DefaultBackupFileArea(); }
};

TEST_F(GuiOlderStartForm, TheStartMenuInBothLanguages) {
  struct Language {
    const char* name;
    const char* shutDown;
    const char* lastSaved;
    const char* instruction;
  };
  for (const Language& language :
       {Language{"Svenska", "Avsluta QN7", "senaste sparade",
                 "Välj typhus att starta simuleringen med genom att klicka på något av valen nedan"},
        Language{"English", "Exit QN7", "last saved",
                 "Choose a type building to start the simulation with by clicking one of the choices below"}}) {
    SCOPED_TRACE(language.name);
    std::string shutDown, lastSaved, instruction, names[3], caption, step;
    bool frontGone = false, panelGone = false, checkShown = false;
    QPointer<Present_2016> form = Start(
        [&](Present_2016& f) {
          EXPECT_TRUE(SaveShot(f.grab(), Shots().filePath(QString("Present_2016_%1.png").arg(language.name))));
          shutDown = f.ShutDown->text().toStdString();
          lastSaved = f.TextIn[3]->text().toStdString();
          instruction = f.DERST[0]->text().toStdString();
          for (int i = 0; i < 3; ++i) names[i] = f.TextIn[i]->text().toStdString();
          caption = f.NewVersionX[1]->text().toStdString();
          step = f.Label2Programstart_step_2->text().toStdString();
          frontGone = !f.MyFront->isVisible();
          panelGone = !f.Panel3D1->isVisible();
          checkShown = f.DERSTCheck->isVisible();
          f.TextIn_Click(kStartOffice);
        },
        language.name);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->windowTitle(), "QN7 2016 Start");
    EXPECT_EQ(shutDown, language.shutDown);
    EXPECT_EQ(lastSaved, language.lastSaved);
    EXPECT_EQ(instruction, language.instruction);
    EXPECT_EQ(names[0], "Kontorshus");
    EXPECT_EQ(names[1], "Flerbostadshus");
    EXPECT_EQ(names[2], "Skola");
    EXPECT_EQ(caption, "Version 2017:11:1");
    // The wait's step text in the form's language.
    EXPECT_EQ(step.rfind(popt().Language().Strings(4355) + " I", 0), 0u) << step;
    EXPECT_TRUE(frontGone);
    EXPECT_TRUE(panelGone);
    EXPECT_TRUE(checkShown);
    // The work-mode lamp is green in the normal mode.
    EXPECT_EQ(form->pip[1]->property("FillColor").value<QColor>(), QColor(0, 255, 0));
    // The office from the start file, run, and the main window shown with its timer.
    EXPECT_EQ(appState().StartOrigin, 1);
    EXPECT_EQ(appState().StartOriginName, "Kontorshus");
    EXPECT_EQ(Bv().BBR_Text.at(0), 0);
    ASSERT_NE(LoadedGrunden(), nullptr);
    EXPECT_TRUE(LoadedGrunden()->isVisible());
    QTimer* grunTimer = LoadedGrunden()->findChild<QTimer*>("grunTimer");
    ASSERT_NE(grunTimer, nullptr);
    EXPECT_TRUE(grunTimer->isActive());
    // The main window's timer unloads the older form as it does the start form.
    QMetaObject::invokeMethod(grunTimer, "timeout");
    Settle();
    EXPECT_TRUE(form.isNull());
    delete LoadedGrunden();
    Settle();
    programBackup().QuitSafe();
    fs::remove(fs::path(UserSettingsFolder()) / "QN7.INI");
  }
}

// Without a start file the dwelling is the built-in one: a dwelling for the regulation check and
// the old-format record, captioned "Ny bostad" (never "Nytt kontor"), without a file of its own so
// that Save asks for a name; four runs before the main window, and the activation's own after.
TEST_F(GuiOlderStartForm, TheDwellingStartsAsADwellingWithoutAFileOfItsOwn) {
  fs::remove(folder.path() / "QN7start.ini");
  int barsWhileHidden = 0, barsShown = 0;
  InstallCalcShow();
  const CalcShowLink shown = calcShowLink();
  calcShowLink().SetBarWidth = [&](double width) {
    shown.SetBarWidth(width);
    (CALCSHOW::Loaded()->isVisible() ? barsShown : barsWhileHidden) += 1;
  };
  QPointer<Present_2016> form = Start([&](Present_2016& f) { f.TextIn_Click(kStartResidence); });
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  const AppState& s = appState();
  EXPECT_EQ(form->SetMode, kStartResidence);
  EXPECT_EQ(s.StartOrigin, 4);
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), 2);
  EXPECT_EQ(RegulationCheck().Byggnads_Index, 1);
  EXPECT_EQ(Bv().BBR_Text.at(0), 1);
  EXPECT_EQ(projectInput().SVEBY16, 63);
  EXPECT_EQ(s.Ps_AktuelProjectFile, "");
  EXPECT_EQ(s.Ps_SaveFile, "");
  EXPECT_EQ(s.Ps_ProjectFileTitle, "Ny bostad");
  EXPECT_GE(runs, 5);
  // The progress window of the climate-system calculation was loaded hidden and is gone again.
  EXPECT_GT(barsWhileHidden, 0);
  EXPECT_EQ(barsShown, 0);
  EXPECT_EQ(CALCSHOW::Loaded(), nullptr);
  calcShowLink() = {};
}

// The work-mode lamp: green, blue (&HFF0000) with the test mode's notice titled text 2389 and
// naming the program folder, red (255) in the debug mode.
TEST_F(GuiOlderStartForm, TheWorkModeLamp) {
  struct Case {
    const char* mode;
    QColor lamp;
    bool notice;
  };
  for (const Case& c : {Case{"", QColor(0, 255, 0), false}, Case{"test", QColor(0, 0, 255), true},
                        Case{"debug", QColor(255, 0, 0), false}}) {
    SCOPED_TRACE(c.mode);
    boxes.Clear();
    appState().Ps_WorkMode = c.mode;
    QColor lamp;
    std::vector<std::string> prompts;
    QPointer<Present_2016> form = Start([&](Present_2016& f) {
      lamp = f.pip[1]->property("FillColor").value<QColor>();
      prompts = boxes.Prompts();
      f.TextIn_Click(kStartOffice);
    });
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(lamp, c.lamp);
    ASSERT_EQ(prompts.size(), c.notice ? 1u : 0u) << testing::PrintToString(prompts);
    if (c.notice) {
      EXPECT_NE(prompts[0].find("\nQN7direktory = " + popt().ProgramDir), std::string::npos) << prompts[0];
      EXPECT_EQ(boxes.Records()[0].title, popt().Language().Strings(2389));
    }
    delete form.data();
    delete LoadedGrunden();
    Settle();
    programBackup().QuitSafe();
  }
}

// A key, a press on the form, a click on the start panel or its label and the file commands'
// close do nothing while the start waits in the form; once the main window is shown a key
// unloads it.
TEST_F(GuiOlderStartForm, PressesWhileTheStartWaitsDoNothing) {
  bool stillThere = false;
  QPointer<Present_2016> form = Start(
      [&](Present_2016& f) {
        f.Form_KeyDown();
        f.Form_MouseDown();
        f.Panel3D1_Click();
        f.VadSker_Click();
        UnloadForm(&f);
        f.close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.SelType, 0);
        stillThere = true;
        f.TextIn_Click(kStartSchool);
      },
      "Svenska",
      [](Present_2016& f) {
        // Before the menu too.
        f.Form_KeyDown();
        f.Panel3D1_Click();
      });
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(stillThere);
  EXPECT_EQ(form->SetMode, kStartSchool);
  EXPECT_EQ(appState().StartOrigin, 5);
  form->Form_KeyDown();
  Settle();
  EXPECT_TRUE(form.isNull());
}

// The restore offer counts the run backups the pruning keeps: with one kept ".qnb" and no project
// copy the entry shows before the menu. The restore reads copy 1, which then has no file of its
// own ("Namnlöst projekt").
TEST_F(GuiOlderStartForm, TheRestoreOfferCountsKeptRunBackupsAndReadsTheChosenCopy) {
  fs::create_directories(BackupArea());
  test::WriteFile(BackupArea() / "QN7_20990101-000000&Kontor&Starting QN7.qnb", "x");
  bool restoreOffered = false, seenBeforeMenu = false;
  QPointer<Present_2016> form = Start(
      [&](Present_2016& f) {
        // The copy the restore chooses; the runs of the start would otherwise write it first.
        fs::copy_file(folder.path() / "Kontor.QN7", BackupArea() / kBackupCopy1, fs::copy_options::overwrite_existing);
        f.TextIn_Click(kStartRestore);
      },
      "Svenska",
      [&](Present_2016& f) {
        if (!f.isVisible() || seenBeforeMenu) return;
        seenBeforeMenu = true;
        restoreOffered = f.TextIn[6]->isVisibleTo(&f);
      });
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(seenBeforeMenu);
  EXPECT_TRUE(restoreOffered);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  const AppState& s = appState();
  EXPECT_GT(Bv().Bv_Totalyta, 0.0f);
  EXPECT_EQ(s.Ps_AktuelProjectFile, "");
  EXPECT_EQ(s.Ps_ProjectFileTitle, "Namnlöst projekt");
}

// ---- The update notice and the installer ---------------------------------------------------

class GuiOlderUpdate : public test_start::VersionCheckFixture {
 protected:
  void SetUp() override {
    VersionCheckFixture::SetUp();
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "https://qn7.example");
    fs::create_directories(folder_.path() / "program");
    popt().SROOTDIR = (folder_.path() / "program").string();
    test::WriteFile(folder_.path() / "program" / kUpdateKeyFileName, maker_.PublicKeyPem());
  }
  void TearDown() override {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "");
    ResetVersionCheckState();
    VersionCheckFixture::TearDown();
  }
  static void ShowMenu(Present_2016& form) {
    form.MyFront->setVisible(false);
    form.Panel3D1->setVisible(false);
    for (QLineEdit* box : form.TextIn) box->setVisible(true);
    form.show();
  }
  fs::path Downloads() const { return folder_.path() / "QN7 2017"; }

  test::ThrowawaySigningKey maker_;
};

TEST_F(GuiOlderUpdate, ANewerReleaseShowsTheNoticeInBothLanguages) {
  for (int i = 0; i < 2; ++i)
    server_.Queue({200, "[QN7 2017]\r\nMajor=2017\r\nMinor=11\r\nRevision=2\r\nDatum=2021-03-01\r\n"});
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Present_2016 form;
    start_form_parts::RegisterStartTexts();
    TranslateForm(&form, "en");
    ShowMenu(form);
    form.UpdateText = "Skapad tidigare";
    form.CheckAndUpdate();
    EXPECT_TRUE(form.NewVersionSquar->isVisible());
    // 2017000000 + 11 x 1000 + 1 below 2017 x 1000000 + 11 x 1000 + 2.
    EXPECT_EQ(form.Label4[1]->text().toStdString(), "Tillgänglig version 2017.11.2. Tillverkad:2021-03-01");
    EXPECT_TRUE(form.UppdateDO->isVisible());
    EXPECT_EQ(form.UpdateText, "");
    EXPECT_TRUE(SaveShot(form.grab(), Shots().filePath(QString("Present_2016_notice_%1.png").arg(language))));
    ResetVersionCheckState();
  }
}

// An old local copy of the information file that cannot be deleted gives the error notice, which
// its timer takes away; the check returns to the start, which goes on.
TEST_F(GuiOlderUpdate, ALockedLocalCopyGivesTheErrorNoticeAndTheStartGoesOn) {
  fs::create_directories(Downloads() / "Infofile.txt" / "held");
  Present_2016 form;
  ShowMenu(form);
  form.UpdateText = "Skapad tidigare";
  form.CheckAndUpdate();
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(form.NewVersionSquar->isVisible());
  EXPECT_EQ(form.Label4[1]->text().toStdString(), "Kan inte få kontakt med versionserver! ");
  EXPECT_FALSE(form.UppdateDO->isVisible());
  EXPECT_EQ(form.UpdateText, "Skapad tidigare");
  ASSERT_TRUE(form.NoInternetTimer->isActive());
  ASSERT_TRUE(test::WaitForSignal(form.NoInternetTimer, &QTimer::timeout));
  EXPECT_FALSE(form.NewVersionSquar->isVisible());
}

// "UPPDATERA" starts only an installer that carries the maker's signature; the web-site button
// shows and opens the maker's address.
TEST_F(GuiOlderUpdate, OnlyASignedInstallerIsStarted) {
  RecordingShell shell;
  ScopedShellService scope{shell};
  const std::string installer = "#!/bin/sh\necho QN7 2017.11.2\n";
  const test::ThrowawaySigningKey stranger;
  server_.Queue({200, installer});
  server_.Queue({200, stranger.Sign(installer)});
  server_.Queue({200, installer});
  server_.Queue({200, maker_.Sign(installer)});
  Present_2016 form;
  form.UppdateDO->click();
  EXPECT_TRUE(shell.Calls().empty());
  EXPECT_FALSE(fs::exists(Downloads() / "Qn7_Update_2017.exe"));
  EXPECT_FALSE(form.TimerToEnd->isActive());
  form.UppdateDO->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].target, (Downloads() / "Qn7_Update_2017.exe").string());
  EXPECT_TRUE(form.TimerToEnd->isActive());
  form.TimerToEnd->stop();

  form.Updateto2018_Click();
  ASSERT_EQ(shell.Calls().size(), 2u);
  EXPECT_TRUE(shell.Calls()[1].open);
  EXPECT_EQ(shell.Calls()[1].target, "https://qn7.example");
}

TEST(OlderStartFormParts, HourStampsAndTheAddressText) {
  // 10:59 and 11:00 of 14 March fall in different hours: 31410 and 31411.
  EXPECT_EQ(Present_2016::HourRes(DateSerial(2024, 3, 14) + TimeSerial(10, 59, 0)), 31410);
  EXPECT_EQ(Present_2016::HourRes(DateSerial(2024, 3, 14) + TimeSerial(11, 0, 0)), 31411);
  // "AB" and "cd": 65.66.99.100.
  EXPECT_EQ(Present_2016::IpText("ABcd"), "65.66.99.100");
  ScriptedMessageBoxes boxes;
  EXPECT_EQ(Present_2016::IpText("AB"), "65.66");
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Error Getting IP");
  EXPECT_EQ(boxes.Records()[0].title, "RereruzOvu");
}

// ---- The calculation's progress window ---------------------------------------------------

class GuiCalcShow : public test::StateTest {
 protected:
  void TearDown() override {
    delete CALCSHOW::Loaded();
    calcShowLink() = {};
    StateTest::TearDown();
  }
};

TEST_F(GuiCalcShow, TheBarLoadsTheWindowHiddenAndTheEndUnloadsIt) {
  InstallCalcShow();
  ASSERT_EQ(CALCSHOW::Loaded(), nullptr);
  calcShowLink().SetBarWidth(0.0);
  CALCSHOW* window = CALCSHOW::Loaded();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->FV->width(), 0);
  // Half of the class range: 3735 / 2 twips.
  calcShowLink().SetBarWidth(1867.5);
  EXPECT_EQ(CALCSHOW::Loaded(), window);
  EXPECT_EQ(window->BarWidth(), 1867.5);
  EXPECT_EQ(window->FV->width(), LayoutPixels(1867.5));
  EXPECT_LE(window->FV->width(), window->Fr->width());
  calcShowLink().SetBarWidth(3735.0);
  EXPECT_EQ(window->FV->width(), window->Fr->width());
  EXPECT_FALSE(window->isVisible());
  calcShowLink().Unload();
  EXPECT_EQ(CALCSHOW::Loaded(), nullptr);
}

TEST_F(GuiCalcShow, TheTextIsTheLanguagesOrTheBuiltInOne) {
  Language& texts = popt().Language();
  texts.SetStrings(5298, "RÄKNAR");
  {
    CALCSHOW window;
    EXPECT_EQ(window.descr->text().toStdString(), "RÄKNAR");
  }
  EXPECT_EQ(texts.Strings(5298), "RÄKNAR");
  texts.SetStrings(5298, "<5298>");
  {
    CALCSHOW window;
    EXPECT_EQ(window.descr->text().toStdString(), "BERÄKNING PÅGÅR");
    EXPECT_TRUE(SaveShot(window.grab(), Shots().filePath("CALCSHOW.png")));
  }
  // Requested anywhere afterwards.
  EXPECT_EQ(texts.Strings(5298), "BERÄKNING PÅGÅR");
}

}  // namespace
}  // namespace qn7::gui
