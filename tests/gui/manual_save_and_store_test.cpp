// The plain load-and-save window from the developer test window's entry on the office type
// building: a save that writes a project file a real reader opens and makes it the project's
// file, a failed save that keeps the project's names and its unsaved state, a load that offers
// the unsaved work first, a missing file, and the place remembered for the next opening.
#include "gui/dialogs/common/manual_save_and_store_window.h"
#include "gui/shots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "common/app_state.h"
#include "dialogs/common/manual_save_and_store.h"
#include "gui/app/grunden.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/envelope_window_fixture.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiManualSaveandStore : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    RegisterWindowMenuCommands();
    manualFileMemory() = {};
    boxes.Clear();
  }
  void TearDown() override {
    delete ManualSaveandStore::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    manualFileMemory() = {};
    OfficeWindowTest::TearDown();
  }
  // As the test window's entry opens it.
  ManualSaveandStore* Open() {
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) return nullptr;
    QPushButton* entry = menu->Meny[kManualEntry];
    EXPECT_EQ(menu->StoredCaption(kManualEntry), "Manuell Lagra / Spara");
    EXPECT_EQ(entry->text(), IsEnglishLanguage() ? QStringLiteral("Store and save manually")
                                                 : QStringLiteral("Lagra och spara manuellt"));
    EXPECT_TRUE(entry->isEnabled());
    entry->click();
    return Settled(ManualSaveandStore::Loaded());
  }
  static constexpr std::size_t kManualEntry = 4;
};

TEST_F(GuiManualSaveandStore, SaveWritesTheProjectUnderTheNameAndMakesItTheProjectsFile) {
  Bv().Bv_Totalyta = 1234.5f;
  MarkProjectChanged();
  ASSERT_TRUE(ProjectHasUnsavedChanges());
  ManualSaveandStore* w = Open();
  ASSERT_NE(w, nullptr);
  const fs::path target = folder_.path() / "Manuell.QN7";
  w->Dir1->SetPath(QString::fromStdString(folder_.path().string()));
  w->Text1->setText(QString::fromStdString(target.string()));
  QPointer<ManualSaveandStore> open = w;
  boxes.QueueAnswer(vbYes);
  w->Save->click();
  ASSERT_TRUE(Gone(open));
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Vill du spara till fil vid namn:" + target.string());
  ASSERT_TRUE(fs::exists(target));
  EXPECT_EQ(appState().Ps_AktuelProjectFile, target.string());
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  // The file is a project file a real reader opens, with the value typed before the save.
  Bv().Bv_Totalyta = 1.0f;
  {
    ScriptedMessageBoxes reading;
    OpenFileByPath(target.string(), 0, 1);
  }
  EXPECT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 1234.5f);
  // A second save to it asks about overwriting; the window opens where the first save was.
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Text1->text().toStdString(), target.string());
  EXPECT_EQ(w->Dir1->Path().toStdString(), folder_.path().string());
  boxes.Clear();
  boxes.QueueAnswer(vbNo);
  w->Save->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "FILEN EXISTERAR! Vill du skriva över fil vid namn:" + target.string());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(GuiManualSaveandStore, AFailedSaveKeepsTheProjectsNamesAndItsUnsavedWork) {
  MarkProjectChanged();
  const std::string before = appState().Ps_AktuelProjectFile;
  ManualSaveandStore* w = Open();
  ASSERT_NE(w, nullptr);
  const fs::path target = folder_.path() / "no such folder" / "x.QN7";
  w->Text1->setText(QString::fromStdString(target.string()));
  boxes.QueueAnswer(vbYes);
  w->Save->click();
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(appState().Ps_AktuelProjectFile, before);
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_TRUE(w->isVisible());
  EXPECT_GE(boxes.Prompts().size(), 2u);  // the question and the writer's own message
}

TEST_F(GuiManualSaveandStore, LoadAsksForTheFileThenOffersTheUnsavedWork) {
  ManualSaveandStore* w = Open();
  ASSERT_NE(w, nullptr);
  // A name that is no file: its message, and the window stays.
  w->Text1->setText(QString::fromStdString((folder_.path() / "saknas.QN7").string()));
  w->Load->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Kan inte hitta filen! Du måste ange hela sökvägen t.ex C:\\xxxx\\fil.qn7");
  EXPECT_TRUE(w->isVisible());
  // The project's own file, after a change: Yes to the load, Cancel to saving the change.
  const std::string own = appState().Ps_AktuelProjectFile;
  Bv().Bv_Totalyta = 777.0f;
  MarkProjectChanged();
  w->Text1->setText(QString::fromStdString(own));
  boxes.Clear();
  boxes.QueueAnswers({vbYes, vbCancel});
  w->Load->click();
  EXPECT_EQ(boxes.PendingAnswers(), 0u);
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 777.0f);  // nothing loaded over the unsaved work
  EXPECT_TRUE(w->isVisible());
  // Yes, then No to saving: the file is loaded and the window closes.
  QPointer<ManualSaveandStore> open = w;
  boxes.QueueAnswers({vbYes, vbNo});
  w->Load->click();
  ASSERT_TRUE(Gone(open));
  EXPECT_NE(Bv().Bv_Totalyta, 777.0f);
  EXPECT_EQ(storageState().Pl_FileOpened, 1);
  EXPECT_EQ(manualFileMemory().FileName, own);
}

TEST_F(GuiManualSaveandStore, TheWindowInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    ManualSaveandStore* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Save->text().toStdString(), popt().Language().Strings(36));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("manual_save_and_store_%1.png").arg(language))));
    QPointer<ManualSaveandStore> open = w;
    w->Cancel->click();
    ASSERT_TRUE(Gone(open));
  }
}

}  // namespace
}  // namespace qn7::gui
