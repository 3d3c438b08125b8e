// A climate-control system read from its file into the office, the project saved and opened again,
// twice: the project is the one read, every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/vent_system_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/supply_air_flows.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class VentSystemFileReopen : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
};

// The open command's read, without its notices.
bool OpenQuietly(const fs::path& file) {
  storageState().Ps_QuietLoad = 1;
  OpenFileByPath(file.string(), 0, 1);
  return storageState().Pl_LoadAborted == 0;
}

// The program's own system files, written from the office with a system of each kind, flow texts
// in two units and typed flows that differ from them, as a run or a measure leaves the typed
// ones (1.48753 where the texts say otherwise). The project file keeps the texts, so the system
// read gives the flows its texts give. Sort 0 is the internal l/(s m²), sort 2 m³/(h m²): 5.4 / 3.6
// = 1.5, 0.72 / 3.6 = 0.2, 1.8 / 3.6 = 0.5.
TEST_F(VentSystemFileReopen, AProjectWithASystemReadIsTheSameAfterEachSaveAndOpen) {
  ASSERT_TRUE(program.loaded());
  const fs::path project = folder.path() / "Kontoret.QN7";
  appState().Ps_AktuelProjectFile = project.string();
  ASSERT_TRUE(WriteProjectFile());
  const std::string office = test::ReadFile(project);
  // The open and the load command each end in runs, whatever links the test program holds.
  const auto calculate = [] {
    for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  };
  const auto open = [&] { return OpenQuietly(project); };

  const struct Case {
    Integer system;
    Integer sort;
    const char *highest, *lowest, *hygiene;
    float highestFlow;  // the day's Bv_SupplyAirFlow_Max after the read; 0: the run sets it
    float lowestFlow, hygieneFlow;
  } cases[] = {
      {1, 0, "1.2", "0.3", "0.35", 1.2f, 0.3f, 0.35f},
      {2, 2, "5.4", "0.72", "1.8", 1.5f, 0.2f, 0.5f},
      {3, 0, "1.1", "0.4", "0.35", 0.0f, 0.4f, 0.35f},
      {4, 2, "5.4", "0.72", "1.8", 1.5f, 0.2f, 0.5f},
      {5, 0, "1.0", "0.25", "0.45", 1.0f, 0.25f, 0.45f},  // the hygiene flows of texts 5 and 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    test::WriteFile(project, office);
    ASSERT_TRUE(open());
    BvInput& bv = Bv();
    for (int u = 1; u <= 2; ++u) {
      bv.Bv_Systemval.at(u) = c.system;
      Bl().Bl_VentDayOption.at(u) = 1;
      for (int i : {0, 1, 2, 3, 4, 5, 6}) bv.Bv_FlowExcSort(u, i) = c.sort;
      bv.Bv_FlowExcData(u, 0) = bv.Bv_FlowExcData(u, 1) = c.highest;
      bv.Bv_FlowExcData(u, 2) = c.lowest;
      bv.Bv_FlowExcData(u, 3) = bv.Bv_FlowExcData(u, 4) = c.hygiene;
      bv.Bv_FlowExcData(u, 5) = bv.Bv_FlowExcData(u, 6) = c.hygiene;
      bv.Bv_SupplyAirFlow_Max.at(u) = bv.Bv_SupplyAirFlow_Dim.at(u) = 1.48753f;
      bv.Bv_HygienFlow(u, 1) = bv.Bv_HygienFlow(u, 2) = 1.48753f;
    }
    const std::string system = (folder.path() / ("system" + std::to_string(c.system) + ".qns")).string();
    ASSERT_TRUE(WriteVentSystemFile(system));

    // Into the office as it was, as the load command reads it: the file, then two runs.
    test::WriteFile(project, office);
    ASSERT_TRUE(open());
    // The maximum flows are the user's: a VAV day on the computed flow would take that instead.
    for (int u = 1; u <= 2; ++u) Bl().Bl_UserFlowSel.at(u) = 1;
    ASSERT_TRUE(ReadVentSystemFile(system));
    calculate();
    const std::vector<float> read = test::SupplyAirFlows();
    for (int u = 1; u <= 2; ++u) {
      if (c.highestFlow != 0.0f) {
        EXPECT_EQ(Bv().Bv_SupplyAirFlow_Max.at(u), c.highestFlow) << u;
      }
      EXPECT_EQ(Bv().Bv_MinFlow(u, 0), c.lowestFlow) << u;
      EXPECT_EQ(Bv().Bv_HygienFlow(u, 1), c.hygieneFlow) << u;
      EXPECT_EQ(Bv().Bv_HygienFlow(u, 2), c.hygieneFlow) << u;
    }

    // Each open gives the flows read, and every save the same file.
    std::string saved[3];
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      appState().Ps_AktuelProjectFile = project.string();
      ASSERT_TRUE(WriteProjectFile());
      saved[round] = test::ReadFile(project);
      ASSERT_TRUE(open());
      calculate();
      EXPECT_EQ(test::SupplyAirFlows(), read);
    }
    EXPECT_TRUE(saved[0] == saved[1]);
    EXPECT_TRUE(saved[1] == saved[2]);
  }
}

// The school's system written to its file with each of the six system choices, read into the
// office, calculated, saved, opened, calculated and saved again: the primary energy number after
// the load is the number after the open, and the two saves are one file. The school's weekdays
// have no highest indoor temperature: the office's highest supply-air temperature is not its
// lowest, and the project's reader makes it so; the load now does too, so the figure does not move
// at the next open (before, 82.41 after the load and 93.81 after the open).
TEST_F(VentSystemFileReopen, TheSchoolsSystemInTheOfficeIsOneFigureAndOneFileForEachChoice) {
  ASSERT_TRUE(program.loaded());
  const fs::path school = folder.path() / "Skolan.QN7";
  const fs::path office = folder.path() / "Kontoret.QN7";
  const auto open = OpenQuietly;
  const auto number = [] {
    for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    RegulationCheck().Calc();
    return RegulationCheck().SpecifikEnergi_ÄrVärde;
  };
  const auto save = [&] {
    appState().Ps_AktuelProjectFile = office.string();
    EXPECT_TRUE(WriteProjectFile());
    return test::ReadFile(office);
  };
  for (Integer system = 0; system <= 5; ++system) {
    SCOPED_TRACE(system);
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / "Skola.QN7", school, fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7", office, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(open(school));
    ASSERT_GE(Lv().Lv_MaxTillatenTemp.at(1, 1), 100.0f);
    for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = system;
    const std::string file = (folder.path() / "skolan.qns").string();
    ASSERT_TRUE(WriteVentSystemFile(file));

    ASSERT_TRUE(open(office));
    ASSERT_NE(Bv().Bv_SupplyAirTemp_high.at(1), Bv().Bv_SupplyAirTemp_low.at(1));
    ASSERT_TRUE(ReadVentSystemFile(file));
    EXPECT_EQ(Bv().Bv_SupplyAirTemp_high.at(1), Bv().Bv_SupplyAirTemp_low.at(1));
    const Single loaded = number();
    const std::string first = save();
    ASSERT_TRUE(open(office));
    EXPECT_EQ(number(), loaded);
    EXPECT_TRUE(save() == first);
  }
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
}

}  // namespace
}  // namespace qn7
