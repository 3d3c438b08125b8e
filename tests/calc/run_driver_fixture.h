#pragma once
// A started program on a data folder of its own (the shipped libraries and the generated
// climates), its default project or a shipped type building loaded, and the run's neighbours
// that are not built yet (the energy balance, the aggregation steps) recording what the run
// asks of them. Message boxes are scripted; the run's clock is fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "calc/main_flow_calc.h"
#include "calc/result_summing.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/date.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/shipped_data_links.h"
#include "support/state_fixture.h"

namespace qn7::test {

// One call of the energy balance: the user day, whether it was the repeated outer pass, and the
// run's phase.
struct BalanceCall {
  Integer userDay;
  bool secondOuterPass;
  double step;
};

class RunDriverFixture : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const std::filesystem::path root = folder_.path();
    // The climates of the sites without the large hourly files no run here reads.
    PlaceShippedData(root);
    popt().Adress().reset(root.string());
    popt().Language().DefinedLanguage = "English";
    popt().DontUseReg = -1;
    InitProgram();
    popt().NewStart = 0;
    // A start that could not read a data file has said so; every test here would then see the
    // program without that file.
    ASSERT_EQ(boxes_.MsgBoxCount(), 0u) << boxes_.Prompts()[0];
    // The new project's heat source is the catalogue's standard unit: without the catalogue it
    // could buy no fuel, and every run would stop at once.
    const PrimärEnergiUnits& source = MyPrimEnergy()->Unit(1);
    ASSERT_GT(source.Efficiency * source.Energy, 0.0f) << "the heat-production catalogue was not read: " << source.Name;
    runDriverHook() = nullptr;
    runDriverLinks() = RunDriverLinks{};
    runDriverLinks().Now = [this] { return clock_; };
    resultSummingHooks() = ResultSummingHooks{};
    mainFlowCalcHook() = [this](Primärenergi*) {
      const RunTables& rt = runTables();
      balanceCalls_.push_back({rt.USERDAY_I, rt.Ps_SecondOuterPass, rt.Ps_RunStep});
      if (onBalance_) onBalance_();
    };
  }
  void TearDown() override {
    mainFlowCalcHook() = nullptr;
    runDriverLinks() = RunDriverLinks{};
    resultSummingHooks() = ResultSummingHooks{};
    StateTest::TearDown();
  }

  // Reads a shipped type building as the current project, with its climate.
  bool LoadTypeBuilding(const std::string& name) {
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((std::filesystem::path(QN7_SOURCE_DIR) / "data" / name).string(), 0);
    return storageState().Pl_LoadAborted == 0;
  }

  void Run(Integer endingMode = 0) {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, endingMode);
  }
  // The runs asked for from here on are counted instead of made, with the operation each names.
  void CountRunsInstead() {
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++countedRuns_;
      countedOperations_.push_back(appState().CurrentOperation);
    };
  }
  // Moves the run's clock on by whole seconds.
  void Wait(double seconds) { clock_ = clock_ + seconds / 86400.0; }
  // No fan heat in the supply air (the motors in the heated space): one inner pass.
  void FansOutsideTheAirStream() {
    for (int u = 1; u <= 2; ++u) {
      Bv().Bv_Details(u, 3, 4) = 1;
      Bv().Bv_Details(u, 4, 4) = 1;
    }
  }

  // The message boxes of the run with this title.
  std::vector<ScriptedMessageBoxProvider::Record> BoxesTitled(const std::string& title) const {
    std::vector<ScriptedMessageBoxProvider::Record> found;
    for (const auto& r : boxes_.Records())
      if (r.title == title) found.push_back(r);
    return found;
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  Date clock_ = DateSerial(2026, 3, 5) + TimeSerial(10, 0, 0);
  std::vector<BalanceCall> balanceCalls_;
  std::function<void()> onBalance_;
  int countedRuns_ = 0;
  std::vector<std::string> countedOperations_;
};

}  // namespace qn7::test
