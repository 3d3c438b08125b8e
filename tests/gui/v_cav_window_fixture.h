#pragma once
// The constant-air-volume dialog as a user reaches it: the program started in the shipped
// folder, the office type building open and calculated once, the climate-control dialog's
// system button pressed for a kind of system. Later runs are counted, not made; message boxes
// are scripted.
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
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

class VCavWindowTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    links_ = hvacWindowLinks();
    StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((std::filesystem::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7").string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs_; };
    boxes_.Clear();
    appState().Pl_InputChanged = false;
    gui::InstallKlimateControlLinks();
    gui::InstallV_CAVLinks();
  }
  void TearDown() override {
    delete gui::V_CAV::Loaded();
    delete gui::KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverHook() = nullptr;
    hvacWindowLinks() = links_;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The climate-control dialog open with the kind chosen for the weekdays; prepare edits its
  // working set before its system button opens the dialog, activated as a window manager would.
  gui::V_CAV* OpenFor(int kind, const std::function<void()>& prepare = {}) {
    hvacWindowLinks().ShowKlimateControl();
    opener_ = gui::KlimateControl::Loaded();
    if (opener_ == nullptr) return nullptr;
    opener_->SYSTEMVAL[kind]->click();
    if (prepare) prepare();
    opener_->WorkMode->click();
    gui::V_CAV* cav = gui::V_CAV::Loaded();
    if (cav != nullptr) {
      QEvent activated(QEvent::WindowActivate);
      QApplication::sendEvent(cav, &activated);
    }
    return cav;
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  int runs_ = 0;
  HvacWindowLinks links_;
  gui::KlimateControl* opener_ = nullptr;
};

}  // namespace qn7::test
