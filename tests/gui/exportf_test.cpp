// The input-data export dialog from the File menu of the started program on the office type
// building: the main window waits while it is open, the layout choices follow the internal-heat
// option, the clipboard gets the text that the file gets with one more line end, and the window
// in both languages (screenshots).
#include "gui/export/exportf.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/shipped_office_fixture.h"
#include "model/input/bs_input.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace {

class GuiExportf : public test::ShippedOfficeWindowTest {
 protected:
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    main_ = std::make_unique<Grunden>();
    main_->show();
    QApplication::processEvents();
    boxes.Clear();
  }
  void TearDown() override {
    delete Exportf::Loaded();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShippedOfficeWindowTest::TearDown();
  }
  // Through the File menu's item, as the user opens it.
  Exportf* Open() {
    auto* item = main_->findChild<QAction*>(QStringLiteral("MNUFileExportIndata"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(item->isEnabled());
    EXPECT_NE(item->toolTip().toStdString(), popt().Language().Strings(9780));
    item->trigger();
    return Settled(Exportf::Loaded());
  }

  std::unique_ptr<Grunden> main_;
  MemoryClipboard clip_;
  ScopedClipboard clipScope_{clip_};
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogScope_{dialogs_};
};

TEST_F(GuiExportf, ClipboardThenFileFromTheMenuAndTheMainWindowWaits) {
  appState().Pl_InputChanged = false;
  Exportf* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<Exportf> window = w;
  EXPECT_FALSE(main_->menuBar()->isEnabled());
  EXPECT_TRUE(w->POption[0]->isChecked() && w->KOption[0]->isChecked() && w->IVOption[0]->isChecked() &&
              w->KHOption[0]->isChecked());
  EXPECT_FALSE(w->EDOption->isChecked() || w->TVVOption->isChecked() || w->EEOption->isChecked());
  // Split by day and night: the layout boxes are greyed but keep what they show.
  w->Rumsfordelning->click();
  w->IVOption[1]->click();
  EXPECT_FALSE(w->sammanlagring->isEnabled() || w->Rumsfordelning->isEnabled());
  EXPECT_TRUE(w->sammanlagring->isChecked());
  EXPECT_FALSE(w->Rumsfordelning->isChecked());
  w->IVOption[0]->click();
  EXPECT_TRUE(w->sammanlagring->isEnabled() && w->Rumsfordelning->isEnabled());
  w->TVVOption->click();

  w->Minne->click();
  const std::string clip = clip_.GetText();
  // The office's identity first: label 832, a tab and the assignment number as stored.
  ASSERT_EQ(clip.rfind(popt().Language().Strings(832) + "\t" + Bs().Bs_beskriv.at(0) + "\r\n", 0), 0u)
      << clip.substr(0, 80);
  EXPECT_NE(clip.find("\r\n" + popt().Language().Strings(818) + "\r\n"), std::string::npos);
  EXPECT_FALSE(window.isNull());

  const std::filesystem::path file = folder_.path() / "indata.txt";
  dialogs_.QueueSave(file);
  w->ok->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_TRUE(main_->menuBar()->isEnabled());
  EXPECT_EQ(test::ReadFile(file), clip + "\r\n");  // UTF-8, as the clipboard's text
  // An export reads the project and changes nothing in it.
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(GuiExportf, CancelWritesNothingAndTheWindowInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Exportf* w = Open();
    ASSERT_NE(w, nullptr);
    QPointer<Exportf> window = w;
    EXPECT_EQ(w->ok->text().toStdString(), popt().Language().Strings(827));
    EXPECT_EQ(w->Rumsfordelning->text().toStdString(), popt().Language().Strings(3420));
    EXPECT_EQ(w->windowTitle().toStdString(), popt().Language().Strings(9606));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("exportf_%1.png").arg(language))));
    // A cancelled save dialog keeps the window open.
    dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
    w->ok->click();
    EXPECT_FALSE(window.isNull());
    w->cancel->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_TRUE(main_->menuBar()->isEnabled());
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

}  // namespace
}  // namespace qn7::gui
