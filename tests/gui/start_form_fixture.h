#pragma once
// A start of the program from a fresh machine on a program folder of the test's own: the shipped
// data of the build linked and copied into a scratch folder, a user of the test's own (settings,
// registry store, backups), the start forms' timers at 0 and a fixed program version. Start()
// runs a start form's load and acts on the form once its start panel waits.
//
// Also the start forms' version check against a site on 127.0.0.1 (VersionCheckFixture), and the
// pieces other start tests build their own folders with.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/version_check.h"
#include "calc/run_driver.h"
#include "common/registry_helpers.h"
#include "gui/app/grunden.h"
#include "gui/app/present_2017.h"
#include "gui/platform/safe_application.h"
#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/run_backups.h"
#include "settings/settings_state.h"
#include "settings/version_information.h"
#include "support/local_http_server.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui::test_start {

inline QDir Shots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  return shots;
}

// The shipped data of the build in a program folder: folders linked, files copied, QN7.INI left
// out.
inline void LinkShippedData(const std::filesystem::path& program) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(QN7_BUILD_DATA_DIR)) {
    const fs::path target = program / entry.path().filename();
    if (entry.is_directory())
      fs::create_directory_symlink(entry.path(), target);
    else if (entry.path().filename() != "QN7.INI")
      fs::copy_file(entry.path(), target);
  }
}

// The folders of a user of the test's own below `root`; none is made.
inline SystemFolders OwnUserFolders(const std::filesystem::path& root) {
  SystemFolders own;
  own.home = root / "home";
  own.config = root / "config";
  own.appData = root / "data";
  own.documents = root / "docs";
  own.temp = root / "temp";
  return own;
}

// The version check against a local site that answers what the test queues, its downloads in a
// scratch TMP, a fixed program version and the start forms' timers at 0.
class VersionCheckFixture : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    previousTmp_ = std::getenv("TMP") != nullptr ? std::getenv("TMP") : "";
    ::setenv("TMP", folder_.path().c_str(), 1);
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, server_.Base());
    // The local server answers at once; the limit only ends a request that would hang.
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 60);
    SetProgramVersionOverride(ProgramVersionInfo{2017, 11, 1, "2020 nov 17"});
    startFormTimings() = StartFormTimings{0, 0, 0, 0};
    mainWindowServices().DoEvents = [] { PumpEvents(); };
  }
  void TearDown() override {
    mainWindowServices().DoEvents = nullptr;
    startFormTimings() = StartFormTimings{};
    SetProgramVersionOverride(std::nullopt);
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 0);
    if (previousTmp_.empty())
      ::unsetenv("TMP");
    else
      ::setenv("TMP", previousTmp_.c_str(), 1);
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }

  test::ScratchFolder folder_;
  test::LocalHttpServer server_;
  std::string previousTmp_;
};

class StartFormFixture : public test::StateTest {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    StateTest::SetUp();
    ClearProgramEnd();
    // The start takes the host's decimal and thousands signs; the tests after this one keep theirs.
    previousSigns = currentLocaleSigns();
    previousBoxes = setMessageBoxProvider(&boxes);
    previousFolder = fs::current_path();
    LinkShippedData(folder.path());
    fs::current_path(folder.path());
    const SystemFolders own = OwnUserFolders(user.path());
    fs::create_directories(own.temp);
    SetSystemFolders(own);
    ResetRegistry();
    startFormTimings() = StartFormTimings{0, 0, 0, 0};
    SetProgramVersionOverride(ProgramVersionInfo{2017, 11, 1, "2020 nov 17"});
    runDriverLinks().SetCalcTimer = [this](bool enabled) { runs += enabled ? 1 : 0; };
  }
  void TearDown() override {
    // Each start ends as a normal end does, so the next one offers no resume.
    programBackup().QuitSafe();
    SetHostLocaleOverride(std::nullopt);
    delete chooser;
    chooser = nullptr;
    if (deleteForm) deleteForm();
    delete LoadedGrunden();
    Settle();
    runDriverLinks().SetCalcTimer = nullptr;
    SetProgramVersionOverride(std::nullopt);
    startFormTimings() = StartFormTimings{};
    ResetSystemFolders();
    ResetRegistry();
    std::filesystem::current_path(previousFolder);
    setMessageBoxProvider(previousBoxes);
    setLocaleSigns(previousSigns);
    ClearProgramEnd();
    StateTest::TearDown();
  }
  // A program end that reached the application leaves every later event loop at once; a short
  // run of the application's own loop clears it.
  static void ClearProgramEnd() {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
  }
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Runs the start of a new Form; `atPanel` acts on the form once its start panel is shown and
  // waits; `whileLoading` sees it at every turn of the events before that.
  template <class Form>
  Form* Start(const std::function<void(Form&)>& atPanel, const char* language = "Svenska",
              const std::string& commandLine = "", const std::function<void(Form&)>& whileLoading = nullptr) {
    HostLocale locale = CurrentHostLocale();
    locale.languageName = language;
    SetHostLocaleOverride(locale);
    auto* form = new Form;
    deleteForm = [] { delete Form::Loaded(); };
    delete chooser;
    chooser = new QTimer;
    chooser->setInterval(1);
    // A start that never shows its panel (a file named on the command line) unloads the form
    // itself: the chooser goes quiet with it rather than look at a form that is gone.
    QObject::connect(form, &QObject::destroyed, chooser, &QTimer::stop);
    QObject::connect(chooser, &QTimer::timeout, [form, atPanel, whileLoading, this] {
      if (form->TextIn[0]->isVisible() && form->SelType == 0) {
        chooser->stop();
        atPanel(*form);
      } else if (whileLoading) {
        whileLoading(*form);
      }
    });
    chooser->start();
    form->Form_Load(commandLine);
    return form;
  }

  test::ScratchFolder folder;
  test::ScratchFolder user;
  ScriptedMessageBoxProvider boxes;
  MessageBoxProvider* previousBoxes = nullptr;
  LocaleSigns previousSigns;
  std::filesystem::path previousFolder;
  QTimer* chooser = nullptr;
  std::function<void()> deleteForm;
  int runs = 0;
};

}  // namespace qn7::gui::test_start
