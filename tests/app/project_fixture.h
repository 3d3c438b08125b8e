/*
 * Calls made by the code under test land in lambdas that append to four vectors, so a test acts
 * first and then compares those vectors with the entries it expects. SetUp empties the shared
 * hooks, fills in texts and building data, opens the two windows and only then installs the
 * recorders. The lambdas hold the fixture's address, so TearDown has to empty the hooks again
 * before the fixture goes away.
 */
#pragma once
// A project ready to be activated, saved and drawn: a building with an envelope and a floor area,
// scripted boxes and dialogs, a main window "Grunden" and a result window "Res" as map-backed
// forms, and every neighbouring step (run, solar factors, saves, diagram routines, main-window
// services) replaced by a recorder. Each test starts and ends with those hooks empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "calc/diagram_pane.h"
#include "calc/run_driver.h"
#include "calc/solar_factors.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "printing/diagram_routines.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "storage/project_save.h"
#include "support/state_fixture.h"

namespace qn7::test {

// Runs at both ends of a test: in SetUp against leftovers of an earlier test, in TearDown to drop
// the recorders. It also resets the climate and balance tables.
inline void ClearNeighbourHooks() {
  runDriverHook() = nullptr;
  solarFactorsHook() = nullptr;
  prepareDiagramPaneHook() = nullptr;
  // SetUp installs no recorder for these, so they stay empty unless a test sets its own.
  diagramRoutineHooks() = DiagramRoutineHooks{};
  projectSaveHooks() = ProjectSaveHooks{};
  mainWindowServices() = MainWindowServices{};
  resetClimateTables();
  resetBalanceTables();
  // The pointer is only set to null; what it pointed to is not deleted here.
  MyPrimEnergy() = nullptr;
}

class ProjectFixture : public StateTest {
 protected:
  // A derived fixture must call this before it installs hooks of its own, since the clearing below
  // would remove them.
  void SetUp() override {
    StateTest::SetUp();
    ClearNeighbourHooks();
    Language& texts = popt().Language();
    texts.SetStrings(215, "QN7-projekt (*.qn7)|*.qn7|Alla filer (*.*)|*.*");
    texts.SetStrings(216, "Spara projekt som");
    texts.SetStrings(222, "Namnlöst projekt");
    texts.SetStrings(408, "Byggnaden saknar omslutande ytor: ");
    texts.SetStrings(409, "Ingen beräkning görs.");
    texts.SetStrings(410, "Byggnaden saknar golvarea.");
    texts.SetStrings(1179, "Present_2017");
    texts.SetStrings(1189, "Redigeringen kunde inte utföras.");
    texts.SetStrings(1190, "Redigera - ");
    texts.SetStrings(1191, "Filen hittades inte");
    texts.SetStrings(1192, "Ett fel har uppstått:");
    texts.SetStrings(1742, "Projektet har ändrats. Vill du spara?");
    popt().SetProjectFileMemoryNrMax(5);

    BvInput& bv = Bv();
    bv.Bv_Roof[0] = 120.0f;
    // Four walls of 60 and the roof of 120 give an envelope of 360 in all.
    for (int d = 0; d <= 3; ++d) bv.Bv_Wall(d, 0) = 60.0f;
    bv.Bv_Totalyta = 240.0f;

    grunden = &forms.Open("Grunden");
    grunden->Add("MNUHelp_ShowResInSiff", "Menu").enabled = false;
    res = &forms.Open("Res");
    res->Add("Varak", "PictureBox", 1);
    res->Add("Varak", "PictureBox", 2);

    // Nothing is calculated: the run only leaves its operation name, read at the moment of the
    // call. Any run asked for with arguments other than true, 1 and 0 fails the test.
    runDriverHook() = [this](const Variant&, const Variant&, bool show, Primärenergi*&, Integer a, Integer b) {
      runs.push_back(appState().CurrentOperation);
      EXPECT_TRUE(show);
      EXPECT_EQ(a, 1);
      EXPECT_EQ(b, 0);
    };
    solarFactorsHook() = [this] { log.push_back("solar"); };
    // The path is read when the save happens, so a later change of project does not alter the
    // entry.
    projectSaveHooks().SaveProject = [this] { saves.push_back("project " + appState().Ps_AktuelProjectFile); };
    projectSaveHooks().SaveTemplate = [this] { saves.push_back("template " + appState().Ps_AktuelProjectFile); };
    prepareDiagramPaneHook() = [this](Integer pane, Long, Long, Long) { log.push_back("pane " + std::to_string(pane)); };
    MainWindowServices& main = mainWindowServices();
    main.SetMousePointer = [this](Integer p) { pointers.push_back(p); };
    main.Resize = [this] { log.push_back("Resize"); };
    main.MDIForm_Activate = [this] { log.push_back("MDIForm_Activate"); };
    main.EnableMainMenus = [this](bool show) { log.push_back(show ? "menus shown" : "menus hidden"); };
    main.DoEvents = [this] { log.push_back("DoEvents"); };
  }

  void TearDown() override {
    ClearNeighbourHooks();
    StateTest::TearDown();
  }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  std::string MainCaption() const { return grunden->Caption(ControlId("")); }
  std::string ResultCaption() const { return res->Caption(ControlId("")); }
  // Compares whole entries: "pane 1" does not match "pane 12". It tells neither how often nor in
  // which order a step ran.
  bool Logged(const std::string& entry) const {
    for (const std::string& e : log)
      if (e == entry) return true;
    return false;
  }

  ScriptedMessageBoxes boxes;
  ScriptedDialogs dialogs;
  // Declared after the dialogs it refers to, so it is destroyed before them; formScope follows
  // forms for the same reason.
  ScopedCommonDialogs dialogScope{dialogs};
  MapForms forms;
  ScopedForms formScope{forms};
  ScratchFolder folder;
  // Points into forms, which owns the window; null until SetUp has run.
  MapFormAccess* grunden = nullptr;
  MapFormAccess* res = nullptr;

  std::vector<std::string> runs;   // CurrentOperation at each run
  std::vector<std::string> saves;  // "project <path>" / "template <path>"
  std::vector<std::string> log;    // other neighbouring steps, in order
  std::vector<Integer> pointers;   // main window pointer changes
};

}  // namespace qn7::test
