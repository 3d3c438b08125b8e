// The coupled drive, folder and file lists and the windows built on them: the two folder pickers
// (Filesearch's mask and captions, FileFetcher's mask) and the program folder window StartQN7,
// with screenshots.
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "gui/shots.h"
#include "gui/app/start_qn7.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/dialogs/common/folder_pickers.h"
#include "platform/drive_list.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace folder_pickers {

namespace fs = std::filesystem;

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Picks the drive as a user does in the list.
void ChooseDrive(DriveListBox* drive, const fs::path& path) {
  const int index = drive->findText(Q(path));
  ASSERT_GE(index, 0) << path;
  drive->setCurrentIndex(index);
  emit drive->activated(index);
}

// Enters a folder of the list as a double click does.
void EnterFolder(DirListBox* dir, const fs::path& path) {
  for (int i = 0; i < dir->count(); ++i)
    if (DirListBox::EntryFolder(dir->item(i)) == Q(path)) {
      emit dir->itemActivated(dir->item(i));
      return;
    }
  ADD_FAILURE() << "no entry " << path;
}

class GuiFolderLists : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    previousFolder_ = fs::current_path();
    for (const fs::path& p : {a(), a() / "Klimat", a() / "Tom", b()}) fs::create_directories(p);
    test::WriteFile(a() / "Klimat" / "Stockholm.clm", "x");
    test::WriteFile(a() / "Klimat" / "Lund.CLM", "x");
    test::WriteFile(a() / "Klimat" / "anteckning.txt", "x");
    test::WriteFile(b() / "projekt.qn7", "x");
    // The drives: the root, two of ours and one that cannot be read.
    SetDriveListOverride(std::vector<std::string>{"/", a().string(), b().string(), (folder_ / "borta").string()});
    fs::current_path(a());
  }
  void TearDown() override {
    fs::current_path(previousFolder_);
    SetDriveListOverride(std::nullopt);
    StateTest::TearDown();
  }
  fs::path a() const { return folder_ / "A"; }
  fs::path b() const { return folder_ / "B"; }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static void Language(const char* file) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string name = file;
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
  }

  test::ScratchFolder folder_;
  fs::path previousFolder_;
};

TEST_F(GuiFolderLists, ADriveMovesTheFoldersWhichMoveTheFiles) {
  FileFetcher window;
  window.show();
  EXPECT_EQ(window.Dir->Path(), Q(a()));
  EXPECT_EQ(window.Drive->Drive(), Q(a()));
  EnterFolder(window.Dir, a() / "Klimat");
  EXPECT_EQ(window.FileList->Path(), Q(a() / "Klimat"));
  // "*.*" lists every file, by name without regard to case.
  EXPECT_EQ(window.FileList->Entries(), (QStringList{"anteckning.txt", "Lund.CLM", "Stockholm.clm"}));
  EXPECT_EQ(window.OutPuts->text(), Q(a() / "Klimat"));

  // A narrower mask narrows at once, its letter case not counted; the output shows the folder.
  window.mask->setText("*.clm");
  EXPECT_EQ(window.FileList->Entries(), (QStringList{"Lund.CLM", "Stockholm.clm"}));
  EXPECT_EQ(window.OutPuts->text(), Q(a() / "Klimat"));
  EXPECT_TRUE(SaveShot(window.grab(), Shots().filePath("FileFetcher.png")));

  // Another drive: the folder list and the file list follow.
  ChooseDrive(window.Drive, b());
  EXPECT_EQ(window.Dir->Path(), Q(b()));
  EXPECT_EQ(window.FileList->Path(), Q(b()));
  EXPECT_EQ(window.OutPuts->text(), Q(b()));
  EXPECT_TRUE(window.FileList->Entries().isEmpty());  // still "*.clm"

  // A drive that cannot be read leaves the lists, the drive list among them, as they were.
  ChooseDrive(window.Drive, folder_ / "borta");
  EXPECT_EQ(window.Dir->Path(), Q(b()));
  EXPECT_EQ(window.Drive->Drive(), Q(b()));

  // OK with any request, known or not, only closes.
  const std::string climate = popt().Adress().Climate().Dir;
  window.Inputs->setText("OptionForm.DirText(1)");
  window.ok->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(popt().Adress().Climate().Dir, climate);
  EXPECT_EQ(window.OutPuts->text(), Q(b()));
}

TEST_F(GuiFolderLists, FilesearchTakesTheMaskAtAFolderChangeAndStoresTheClimateFolder) {
  for (const char* language : {"svenska.cod", "english.cod"}) {
    SCOPED_TRACE(language);
    Language(language);
    appState().ResultCaptionPrefix = "Resultat: ";
    appState().Ps_ProjectFileName = "Kontor.QN7";
    auto* window = new Filesearch;
    window->show();
    // Translated at load; OK only with a file in the list.
    EXPECT_EQ(window->InfoText->text().toStdString(), std::string(language) == "svenska.cod" ? "Var finns klimatfiler" : "Where are the climate files");
    EXPECT_FALSE(window->okbutt->isEnabled());  // the current folder A holds folders only
    window->Filter->setText("*.clm");
    EnterFolder(window->Dirx, a() / "Tom");
    EXPECT_FALSE(window->okbutt->isEnabled());
    EXPECT_EQ(window->Res->text().toStdString(), "Resultat: Kontor.QN7");
    EnterFolder(window->Dirx, a());
    EnterFolder(window->Dirx, a() / "Klimat");
    EXPECT_TRUE(window->okbutt->isEnabled());
    EXPECT_EQ(window->Filex->Entries(), (QStringList{"Lund.CLM", "Stockholm.clm"}));
    // The mask alone changes nothing until the next folder change.
    window->Filter->setText("*.txt");
    EXPECT_EQ(window->Filex->count(), 2);
    // Mode 1 keeps the captions.
    window->Mode->setText("1");
    appState().Ps_ProjectFileName = "Skola.QN7";
    ChooseDrive(window->Drivex, b());
    EXPECT_EQ(window->Res->text().toStdString(), "Resultat: Kontor.QN7");
    EXPECT_FALSE(window->okbutt->isEnabled());
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(QString("Filesearch_%1.png").arg(language))));
    window->Filter->setText("*.qn7");
    EnterFolder(window->Dirx, b());
    ASSERT_TRUE(window->okbutt->isEnabled());
    window->okbutt->click();
    EXPECT_EQ(popt().Adress().Climate().Dir, b().string());
    EXPECT_EQ(fs::current_path(), b());
    EXPECT_FALSE(window->isVisible());
    delete window;
    fs::current_path(a());
  }
}

TEST_F(GuiFolderLists, StartQN7EditsOneRowByFolderOrNetworkPath) {
  StartQN7 window;
  window.show();
  EXPECT_EQ(window.Anser->text(), "running");
  EXPECT_FALSE(window.Change_Menu->isVisible());

  // A row of "*.*" names no folder: the folder list stays where it was.
  window.change[1]->click();
  EXPECT_TRUE(window.Change_Menu->isVisible());
  EXPECT_EQ(window.Change_Dir->Path(), Q(a()));
  // The drive list moves the folder list.
  ChooseDrive(window.Change_Drive, b());
  EXPECT_EQ(window.Change_Dir->Path(), Q(b()));
  EXPECT_TRUE(SaveShot(window.grab(), Shots().filePath("StartQN7.png")));
  window.Change_ok->click();
  EXPECT_EQ(window.Directory[1]->text(), Q(b()));
  EXPECT_FALSE(window.Change_Menu->isVisible());

  // The network option writes the typed path into row 3 alone.
  window.change[3]->click();
  window.Where[1]->click();
  EXPECT_TRUE(window.sets[1]->isVisible());
  EXPECT_FALSE(window.sets[0]->isVisible());
  window.NetAdress->setText("//server/qn7");
  window.Change_ok->click();
  const QString rows[] = {"*.*", Q(b()), "*.*", "//server/qn7", "*.*", "*.*"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(window.Directory[i]->text(), rows[i]) << i;

  // Cancel after moving the folder list leaves the row; the editor starts at the row's folder.
  window.Where[0]->click();
  window.change[1]->click();
  EXPECT_EQ(window.Change_Dir->Path(), Q(b()));
  ChooseDrive(window.Change_Drive, a());
  window.Change_Cancel->click();
  EXPECT_EQ(window.Directory[1]->text(), Q(b()));

  window.ok->click();
  window.ok->click();
  EXPECT_EQ(window.Anser->text(), "ok");
  EXPECT_TRUE(window.isVisible());
}

}  // namespace folder_pickers
}  // namespace
}  // namespace qn7::gui
