#pragma once
// The plumbing of the envelope dialogs' window tests, in three layers a suite derives from:
//   EnvelopeWindowTest   the language files of the source tree, texts by number, the shipped
//                        office building read in place, a summary table's cells, the screenshot
//                        folder, typing key by key, the wait for a window's activation, and
//                        whether a closed window is deleted yet
//   OfficeWindowTest     a copy of the office type building in a scratch folder, opened as the
//                        current project; runs counted instead of made
//   SummaryWindowTest    the construction summary's links installed and restored, and the
//                        summary opened as the main window's item opens it
// A suite keeps what is its own: its windows' deletes, further links, menu items and boxes.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/event_wait.h"
#include "model/envelope/construction_work_set.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::test {

class EnvelopeWindowTest : public StateTest {
 protected:
  static void LoadLanguage(const char* name) { ASSERT_EQ(SetLanguageOfSourceTree(name), 2); }
  // The shipped office building read where it lies (so never written), in a language, its
  // pending set loaded.
  static void ReadShippedOffice(const char* language) {
    EXPECT_EQ(SetLanguageOfSourceTree(language), 2);
    {
      ScriptedMessageBoxes loading;  // its climate is not looked for here
      OpenProjectFile((std::filesystem::path(QN7_DATA_DIR) / "Kontor.QN7").string(), 0);
    }
    EXPECT_EQ(storageState().Pl_LoadAborted, 0);
    LoadConstructionWorkSet();
  }
  // The label `name` of a summary table's column `index` below `root`; null when none.
  static QLabel* IndexedLabel(const QWidget* root, const char* name, int index) {
    for (QLabel* l : root->findChildren<QLabel*>(name))
      if (l->property("Index").toInt() == index) return l;
    return nullptr;
  }
  static QString Text(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // Typed key by key, as a user changes a box: every keystroke is a change of it.
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // Until the window has had its activation (its handler runs on that event).
  static void Settle(QWidget* w) {
    if (!w->isActiveWindow()) {
      ActivationWait wait(w);
      QTimer::singleShot(kHangGuardMs, &wait.loop, &QEventLoop::quit);
      wait.loop.exec();
    }
    QApplication::processEvents();
  }
  // `w` once it has had its activation; a window that did not open stays null.
  template <class W>
  static W* Settled(W* w) {
    if (w != nullptr) Settle(w);
    return w;
  }
  // A window closed by the user is deleted later; true once it is.
  template <class W>
  static bool Gone(const QPointer<W>& w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }

 private:
  // The language file `name`.cod of the source tree; what SetLanguage answers (2 when read).
  static Long SetLanguageOfSourceTree(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    return popt().Language().SetLanguage(file);
  }
  struct ActivationWait : QObject {
    explicit ActivationWait(QWidget* w) : window(w) { w->installEventFilter(this); }
    ~ActivationWait() override {
      if (window) window->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::WindowActivate) QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
      return false;
    }
    QPointer<QWidget> window;
    QEventLoop loop;
  };
};

class OfficeWindowTest : public EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    EnvelopeWindowTest::TearDown();
  }
  // A copy of the office type building in the test's folder, opened as the current project.
  void OpenOffice() {
    ASSERT_TRUE(OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    appState().Ps_AktuelProjectFile = (folder_.path() / "Kontor.QN7").string();
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  int runs = 0;
};

class SummaryWindowTest : public OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    savedLinks_ = buildingWindowLinks();
    gui::InstallByggKonLinks();
  }
  void TearDown() override {
    buildingWindowLinks() = savedLinks_;
    RegisterMenuCommand("MNUBuilding_kon", nullptr);
    OfficeWindowTest::TearDown();
  }
  // The summary as the main window's item opens it, shown and active.
  gui::Bygg_kon* OpenSummary() {
    gui::RegisterWindowMenuCommands();
    EXPECT_TRUE(RunMenuCommand("MNUBuilding_kon"));
    return Settled(gui::Bygg_kon::Loaded());
  }

  BuildingWindowLinks savedLinks_;
};

}  // namespace qn7::test
