// The project search window on an open project: the lists under the mask, the preview of a
// clicked file, a file that is no project file, a file gone since the list was made, and the
// open project as it was; screenshots in Swedish and English.
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "app/storage_link_services.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/dialogs/common/sok_projekt.h"
#include "gui/platform/window_registry.h"
#include "model/input/bs_input.h"
#include "model/loads/shema_grupp.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_file_reader.h"
#include "storage/storage_links.h"
#include "support/file_bytes.h"
#include "support/project_reading_fixture.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace project_search_window {

namespace fs = std::filesystem;

class GuiSokProjekt : public test::ProjectReadingTest {
 protected:
  void SetUp() override {
    ProjectReadingTest::SetUp();
    fs::create_directories(folder_ / "Projekt");
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7", folder_ / "Projekt" / "Kontor.QN7");
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / "Skola.QN7", folder_ / "Projekt" / "Skola.qn7");
    test::WriteFile(folder_ / "Projekt" / "Brev.txt", "Hej, ingen projektfil.");
    popt().Adress().Project().Dir = (folder_ / "Projekt").string();
    // The open project: the rented house.
    Open((fs::path(QN7_BUILD_DATA_DIR) / "Hyresfast.QN7").string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single V = 0.0f;
    Get(kProjectFileNumber, V);
    EXPECT_EQ(ReadProjectFileBody(V), 0);
    Close(kProjectFileNumber);
    Bs().Bs_beskriv.at(0) = "Öppet projekt";
    appState().Pl_InputChanged = true;
  }
  static void Language(const char* file) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string name = file;
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static void ClickFile(SökProjekt& window, const QString& name) {
    const QList<QListWidgetItem*> found = window.File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    emit window.File1->itemClicked(found.front());
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(GuiSokProjekt, PreviewsLeaveTheOpenProjectAsItWas) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Language((std::string(language) + ".cod").c_str());
    const bool swedish = std::string(language) == "svenska";
    SökProjekt* window = SökProjekt::ShowModeless();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), swedish ? "Leta efter fil" : "Find file");
    // At the project folder, only project files.
    EXPECT_EQ(window->Dir1->Path().toStdString(), (folder_ / "Projekt").string());
    EXPECT_EQ(window->Pattern->text(), "*.qn7");
    EXPECT_EQ(window->File1->Entries(), (QStringList{"Kontor.QN7", "Skola.qn7"}));

    ClickFile(*window, "Kontor.QN7");
    EXPECT_EQ(window->MainVersion->text(), "2017");
    EXPECT_EQ(window->PartVersion->text(), "5");
    // A type building is a new project: its identification fields are empty, not their labels.
    EXPECT_EQ(window->beskriv[0]->text(), "");
    EXPECT_EQ(window->beskriv[4]->text().toStdString(), "");
    EXPECT_EQ(window->ClimateFilename->text(), "37405");
    EXPECT_EQ(window->Actklimatort->text().toStdString(), "Göteborg");
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(QString("SokProjekt_%1.png").arg(language))));

    // Every file, then the project files again.
    window->PatternIsAll->click();
    EXPECT_EQ(window->File1->Entries(), (QStringList{"Brev.txt", "Kontor.QN7", "Skola.qn7"}));
    ClickFile(*window, "Brev.txt");
    EXPECT_EQ(window->MainVersion->text().toStdString(), swedish ? "Inte en projektfil" : "Not a project file");
    EXPECT_EQ(window->PartVersion->text(), "");
    EXPECT_EQ(window->ClimateFilename->text(), "37405");  // what the file lacks keeps its text

    // A file removed after the list was made: the message, and no label changes.
    fs::remove(folder_ / "Projekt" / "Skola.qn7");
    boxes_.Clear();
    const QString before = window->MainVersion->text();
    ClickFile(*window, "Skola.qn7");
    ASSERT_EQ(boxes_.Prompts().size(), 1u);
    EXPECT_EQ(boxes_.Prompts()[0], "No File: " + (folder_ / "Projekt" / "Skola.qn7").string());
    EXPECT_EQ(window->MainVersion->text(), before);
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / "Skola.QN7", folder_ / "Projekt" / "Skola.qn7");

    window->PatternIsQn7->click();
    EXPECT_EQ(window->File1->Entries(), (QStringList{"Kontor.QN7", "Skola.qn7"}));
    // Typing a mask lists by it at once.
    window->Pattern->setText("S*");
    EXPECT_EQ(window->File1->Entries(), (QStringList{"Skola.qn7"}));

    // Cancel closes the one window, which goes.
    const QPointer<SökProjekt> closing = window;
    EXPECT_EQ(SökProjekt::ShowModeless(), window);
    window->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(OpenWindow<SökProjekt>("SökProjekt"), nullptr);
  }
  EXPECT_EQ(Bs().Bs_beskriv.at(0), "Öppet projekt");
  EXPECT_TRUE(appState().Pl_InputChanged);
}

TEST_F(GuiSokProjekt, WithoutAProjectFolderTheListsStartAtTheCurrentFolder) {
  popt().Adress().Project().Dir = (folder_ / "saknas").string();
  SökProjekt window;
  EXPECT_EQ(window.Dir1->Path(), QDir::currentPath());
}

}  // namespace project_search_window
}  // namespace
}  // namespace qn7::gui
