#pragma once
// The constant-air-volume dialog as a user reaches it: the program started in the shipped
// folder, the office type building open (and by default calculated once), the climate-control
// dialog's system button pressed for a kind of system; its SFP dialogs the same way. Later runs are counted, not made; message
// boxes are scripted; the links the tests install are put back.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_cav_sfp.h"
#include "gui/dialogs/hvac/v_cav_small.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::test {

// What a family of tests wants of the start; the defaults suit most.
struct VCavStart {
  bool runOnce = true;            // the building calculated before the dialog opens
  bool clearInputChanged = true;  // the project counted as unchanged after the load
  bool activate = true;           // OpenFor activates the dialog, as a window manager would
  bool closeEveryDialog = false;  // teardown closes every dialog left, not only the two
  bool copyProject = false;       // a copy in the scratch folder opened, for tests that may save
};

class VCavWindowTest : public StateTest {
 protected:
  explicit VCavWindowTest(VCavStart start = {}) : start_(start) {}

  void SetUp() override {
    StateTest::SetUp();
    links_ = hvacWindowLinks();
    sfpLinks_ = gui::vCavSfpLinks();
    scheduleLinks_ = gui::vCavScheduleLinks();
    gui::vCavScheduleLinks() = gui::VCavScheduleLinks{};
    StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    storageState().Ps_QuietLoad = 1;
    std::filesystem::path project = std::filesystem::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7";
    if (start_.copyProject) {
      const std::filesystem::path copy = folder_.path() / "Kontor.QN7";
      std::filesystem::copy_file(project, copy, std::filesystem::copy_options::overwrite_existing);
      project = copy;
    }
    OpenProjectFile(project.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    if (start_.runOnce) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs_; };
    boxes_.Clear();
    if (start_.clearInputChanged) appState().Pl_InputChanged = false;
    AfterLoad();
    gui::InstallKlimateControlLinks();
    gui::InstallV_CAVLinks();
  }
  void TearDown() override {
    if (start_.closeEveryDialog)
      CloseDialogs();
    else
      Close();
    runDriverHook() = nullptr;
    hvacWindowLinks() = links_;
    gui::vCavSfpLinks() = sfpLinks_;
    gui::vCavScheduleLinks() = scheduleLinks_;
    StateTest::TearDown();
  }
  // Edits of the loaded project, or links of its own, before the dialogs' links are installed.
  virtual void AfterLoad() {}

  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The climate-control dialog open with the kind chosen for the weekdays; prepare edits its
  // working set before its system button opens the dialog.
  gui::V_CAV* OpenFor(int kind, const std::function<void()>& prepare = {}) {
    hvacWindowLinks().ShowKlimateControl();
    opener_ = gui::KlimateControl::Loaded();
    if (opener_ == nullptr) return nullptr;
    opener_->SYSTEMVAL[kind]->click();
    if (prepare) prepare();
    opener_->WorkMode->click();
    gui::V_CAV* cav = gui::V_CAV::Loaded();
    if (cav != nullptr && start_.activate) Activate(cav);
    return cav;
  }
  static void Activate(gui::V_CAV* cav) {
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(cav, &activated);
  }
  static void Ok(QPointer<gui::V_CAV>& cav) {
    cav->ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void Close() {
    delete gui::V_CAV::Loaded();
    delete gui::KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void CloseDialogs() {
    std::vector<QPointer<QDialog>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(w)) open.emplace_back(dialog);
    for (QPointer<QDialog>& dialog : open) delete dialog.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static void Shot(QWidget* w, const QString& name) {
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(name + ".png")));
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  int runs_ = 0;
  HvacWindowLinks links_;
  gui::VCavSfpLinks sfpLinks_;
  gui::VCavScheduleLinks scheduleLinks_;
  gui::KlimateControl* opener_ = nullptr;

 private:
  VCavStart start_;
};

}  // namespace qn7::test
