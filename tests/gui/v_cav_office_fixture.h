#pragma once
// The constant-air-volume dialog on the office type building after one run, opened as the user
// opens it: the climate-control dialog, a kind of system chosen, its system button pressed. Runs
// that the dialogs start are counted, not made; the links the tests install are put back.
#include <QApplication>
#include <QEvent>
#include <QPointer>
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

namespace qn7::gui::test_vcav {

class VCavOfficeTest : public qn7::test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    links_ = hvacWindowLinks();
    scheduleLinks_ = vCavScheduleLinks();
    vCavScheduleLinks() = VCavScheduleLinks{};
    qn7::test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((std::filesystem::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7").string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs_; };
    boxes_.Clear();
    appState().Pl_InputChanged = false;
    Pv().Pv_ChangeTime = 100.0;
    InstallKlimateControlLinks();
    InstallV_CAVLinks();
  }
  void TearDown() override {
    delete V_CAV::Loaded();
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverHook() = nullptr;
    hvacWindowLinks() = links_;
    vCavScheduleLinks() = scheduleLinks_;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The climate-control dialog with the kind chosen, the working set prepared, its system button
  // pressed and the dialog activated as the window manager does when it shows (the offscreen
  // platform does not).
  V_CAV* OpenFor(int kind, const std::function<void()>& prepare = {}) {
    hvacWindowLinks().ShowKlimateControl();
    opener_ = KlimateControl::Loaded();
    if (opener_ == nullptr) return nullptr;
    opener_->SYSTEMVAL[kind]->click();
    if (prepare) prepare();
    opener_->WorkMode->click();
    V_CAV* cav = V_CAV::Loaded();
    if (cav != nullptr) Activate(cav);
    return cav;
  }
  static void Activate(V_CAV* cav) {
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(cav, &activated);
  }
  static void Ok(QPointer<V_CAV>& cav) {
    cav->ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  qn7::test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  int runs_ = 0;
  HvacWindowLinks links_;
  VCavScheduleLinks scheduleLinks_;
  KlimateControl* opener_ = nullptr;
};

}  // namespace qn7::gui::test_vcav
