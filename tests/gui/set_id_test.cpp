// The project identification window on a real project, opened by its menu command: what it
// shows, its edit mode, renaming a label, storing a header file, and what OK and Avbryt leave in
// the project and the settings; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/common/set_id.h"
#include "gui/dialogs/sheet/optional_blankett.h"
#include "gui/modal_driver.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/form_header.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// Opens the modal window set_id on a real project and checks both its widgets and what it leaves
// in the global settings and project data. An opening does not return until the window closes, so
// the steps for it sit in a ModalDriver created beforehand, and checks on stored values follow the
// call that opened it. State is prepared in a fixed order: language, then header labels, then the
// project. Message boxes go to a scripted recorder, which supplies queued answers and keeps the
// prompts for later checks.
class GuiSetId : public test::StateTest {
 protected:
  // The registration makes MNUFile_id0 findable; without it the first test's lookup fails and
  // RunMenuCommand has no window to open.
  void SetUp() override {
    StateTest::SetUp();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    // A null handler replaces the window's command, so the entry registered in SetUp does not stay
    // behind for a later test.
    RegisterMenuCommand("MNUFile_id0", nullptr);
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // its language; the same holds for the one in OpenOffice.
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The office type building, as a project opened from its file.
  static void OpenOffice() {
    // This local recorder takes the prompts raised while the project opens, keeping them out of
    // boxes_, whose list the first test later expects to be empty.
    ScriptedMessageBoxes loading;  // its climate is not looked for here
    OpenProjectFile((fs::path(QN7_DATA_DIR) / "Kontor.QN7").string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // Only the press is sent, since the window acts on that alone. sendEvent delivers it before
  // returning, so the caller can check the result on its next line.
  static void RightClick(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  // setText produces no key event, so a test that fills a box this way sends the release itself to
  // make the window take up the new text. With no press before it, no letter is typed.
  static void KeyUp(QWidget* w) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(GuiSetId, TheMenuCommandOpensTheWindowAndOkStoresWhatWasTyped) {
  ASSERT_NE(FindMenuCommand("MNUFile_id0"), nullptr);  // the item is no longer greyed
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    // The first pass leaves a renamed label and changed texts behind. The reset must come before
    // the three loading steps below, because they fill the state it clears.
    ResetAllState();
    boxes_.Clear();
    LoadLanguage(language);
    // Runs after the language is loaded because the default labels follow it: the window is
    // expected to show "Projekt" in the Swedish pass and "Project" in the English one.
    popt().ResetBlanket();
    OpenOffice();
    const bool english = std::string(language) == "english";
    const std::string text0 = Bs().Bs_beskriv.at(0);
    const double stamp = Pv().Pv_ChangeTime;
    const std::string header = (folder_.path() / (std::string(language) + ".qn7head")).string();

    // Nothing in this lambda runs yet; it is called once the window is up. It captures by
    // reference, so the locals above must outlive ShowModal.
    test::ModalDriver<set_id> driver([&](set_id* w) {
      // The settings' labels, the project's texts; edit mode off hides the keep flags and panels.
      EXPECT_EQ(w->windowTitle().toStdString(), english ? "Project id" : "Projekt id");
      EXPECT_EQ(w->Beskr[0]->text().toStdString(), english ? "Project" : "Projekt");
      EXPECT_EQ(w->Beskr[7]->text().toStdString(), "ID1");
      EXPECT_EQ(w->Texter[0]->text().toStdString(), text0);
      EXPECT_FALSE(w->DontChange[0]->isVisible());
      EXPECT_FALSE(w->Filer->isVisible());
      EXPECT_FALSE(w->Help[0]->isVisible());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("set_id_%1.png").arg(language))));
      w->SetAdvaced->click();
      EXPECT_TRUE(w->DontChange[10]->isVisible());
      EXPECT_TRUE(w->Filer->isVisible());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("set_id_edit_%1.png").arg(language))));
      // The form-sheet header button opens the header window over this one; typed texts stay.
      ASSERT_TRUE(w->BlanketHeader->isEnabled());
      EXPECT_NE(w->BlanketHeader->toolTip().toStdString(), popt().Language().Strings(kMenuNotAvailableText));
      w->Texter[2]->setText(QStringLiteral("Typed before the header"));
      bool headerShown = false;
      // The inner driver has to exist before the click on BlanketHeader, which returns only when
      // the sheet is closed. The sheet's state is copied to headerShown while the sheet is still
      // open.
      test::ModalDriver<OptionalBlankett> sheetDriver([&](OptionalBlankett* sheet) {
        headerShown = sheet->isModal() && sheet->isVisible();
        sheet->cancel->click();
      });
      w->BlanketHeader->click();
      EXPECT_TRUE(sheetDriver.Acted());
      EXPECT_TRUE(headerShown);
      EXPECT_EQ(w->Texter[2]->text(), QStringLiteral("Typed before the header"));
      EXPECT_TRUE(w->isVisible());

      w->Texter[1]->setText(QStringLiteral("Kv. Ugglan 3"));
      w->DontChange[1]->setChecked(true);
      // A right click on a label opens the rename panel on that field; typing renames the entry.
      RightClick(w->Beskr[4]);
      EXPECT_TRUE(w->RenameField->isVisible());
      // OK is locked while the rename panel is open and comes back once RenameFieldOk closes it.
      EXPECT_FALSE(w->okbutt->isEnabled());
      EXPECT_EQ(w->SelectFieldText->text(), w->Beskr[4]->text());
      w->SelectFieldText->setText(QStringLiteral("Kontakt"));
      KeyUp(w->SelectFieldText);
      // List rows and label fields share one index: the right click on Beskr[4] makes typing
      // change row 4.
      EXPECT_EQ(w->SelectFieldList->item(4)->text().toStdString(), "Kontakt");
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("set_id_rename_%1.png").arg(language))));
      w->RenameFieldOk->click();
      EXPECT_EQ(w->Beskr[4]->text().toStdString(), "Kontakt");
      EXPECT_TRUE(w->okbutt->isEnabled());
      // Help shows its text over the window.
      w->Help[2]->click();
      EXPECT_EQ(w->ZeroBeskrivC->text().toStdString(), popt().Language().Strings(7091));
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("set_id_help_%1.png").arg(language))));
      w->ZeroBeskrivOk->click();
      // Store with the data: the file holds the labels and texts shown.
      w->Filer->click();
      EXPECT_TRUE(w->StorLoadView->isVisible());
      w->MyFilename->setText(QString::fromStdString(header));
      // Loading is offered only for a file that exists. Nothing has been stored under this name
      // yet; the second opening enters the same path and finds the button enabled.
      EXPECT_FALSE(w->StorLoad_load->isEnabled());
      // Complete adds the project's texts to the labels, which is why the file is later searched
      // for both "Kontakt" and "Kv. Ugglan 3".
      w->Complete->setChecked(true);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("set_id_file_%1.png").arg(language))));
      w->StorLoad_Store->click();
      EXPECT_FALSE(w->StorLoadView->isVisible());
      EXPECT_NE(popt().BlanketOriginal(4), "Kontakt");  // the store put the settings' own back
      // Only this click makes the rename permanent: entry 4 of the settings differs from "Kontakt"
      // just before it and equals it after the window has closed.
      w->okbutt->click();
    });
    set_id::ShowModal();
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(Bs().Bs_beskriv.at(1), "Kv. Ugglan 3");
    EXPECT_EQ(Bl().Bl_beskriv.at(1), 1);
    EXPECT_EQ(Bs().Bs_beskriv.at(0), text0);
    EXPECT_EQ(popt().BlanketOriginal(4), "Kontakt");
    EXPECT_NE(Pv().Pv_ChangeTime, stamp);
    const std::string bytes = test::ReadFile(header);
    // Each stored line ends in one line feed, so counting them gives the number of lines in a
    // complete header.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kHeaderCompleteLines);
    EXPECT_NE(bytes.find("Kontakt\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Kv. Ugglan 3\r\n"), std::string::npos);
    EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
    EXPECT_EQ(set_id::Loaded(), nullptr);

    // The header file brings the texts back into a project that has others.
    Bs().Bs_beskriv.at(1) = "annat";
    // The text, its keep flag and the label are all moved away from what the file holds, so
    // finding the old values again proves that they came from the file.
    Bl().Bl_beskriv.at(1) = 0;
    popt().BlanketOriginal(4) = "Vår ref";
    test::ModalDriver<set_id> loader([&](set_id* w) {
      EXPECT_EQ(w->Texter[1]->text().toStdString(), "annat");
      w->SetAdvaced->click();
      w->Filer->click();
      w->MyFilename->setText(QString::fromStdString(header));
      EXPECT_TRUE(w->StorLoad_load->isEnabled());
      w->Complete->setChecked(true);
      // The answer must be queued before the click, because the confirmation box is raised and
      // answered while the click is still running.
      boxes_.QueueAnswer(vbYes);
      w->StorLoad_load->click();
      EXPECT_EQ(w->Texter[1]->text().toStdString(), "Kv. Ugglan 3");
      EXPECT_TRUE(w->DontChange[1]->isChecked());
      EXPECT_EQ(w->Beskr[4]->text().toStdString(), "Kontakt");
      // Loading has filled only the widgets checked above; OK carries them into the project and
      // the settings.
      w->okbutt->click();
    });
    RunMenuCommand("MNUFile_id0");
    EXPECT_TRUE(loader.Acted());
    EXPECT_EQ(Bs().Bs_beskriv.at(1), "Kv. Ugglan 3");
    EXPECT_EQ(Bl().Bl_beskriv.at(1), 1);
    EXPECT_EQ(popt().BlanketOriginal(4), "Kontakt");
    // The list was cleared at the start of this pass and was empty after the first opening, so the
    // single prompt is the confirmation of the load.
    ASSERT_EQ(boxes_.Prompts().size(), 1u);
    EXPECT_EQ(boxes_.Records()[0].title, "Läs in data från fil ...");
  }
}

// Opens the window twice on the same project: first edited and cancelled, then confirmed
// untouched. Neither may alter the change stamp.
TEST_F(GuiSetId, AvbrytStoresNothingAndOkWithoutAChangeMarksNothing) {
  LoadLanguage("svenska");
  popt().ResetBlanket();
  OpenOffice();
  const std::string label = popt().BlanketOriginal(2);
  const std::string text = Bs().Bs_beskriv.at(2);
  const double stamp = Pv().Pv_ChangeTime;
  {
    test::ModalDriver<set_id> driver([&](set_id* w) {
      w->Texter[2]->setText(QStringLiteral("annat"));
      // The label is overwritten directly, without the rename panel, so cancelling has both a
      // label and a text to discard.
      w->Beskr[2]->setText(QStringLiteral("Gata"));
      w->Cancel->click();
    });
    RunMenuCommand("MNUFile_id0");
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(popt().BlanketOriginal(2), label);
  EXPECT_EQ(Bs().Bs_beskriv.at(2), text);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  {
    test::ModalDriver<set_id> driver([&](set_id* w) { w->okbutt->click(); });
    RunMenuCommand("MNUFile_id0");
    EXPECT_TRUE(driver.Acted());
  }
  // Exact comparison of the doubles is right here: an OK that finds no difference must not write
  // the stamp at all.
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

}  // namespace
}  // namespace qn7::gui
