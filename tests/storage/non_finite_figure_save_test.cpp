// A building whose envelope figures are finite but give a mean U no Single holds: the figure is
// not made (no infinity stored), the regulation frame says why it gives no verdict, and the
// project saved then opens again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "calc/mean_u_value.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "regulation/verdict_basis.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "support/envelope_of_no_mean_u.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

bool Open(const fs::path& file) {
  storageState().Ps_QuietLoad = 1;
  OpenFileByPath(file.string(), 0, 1);
  appState().Ps_SaveFile = appState().Ps_AktuelProjectFile;
  return storageState().Pl_LoadAborted == 0;
}

void RunAndCheck() {
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
  RegulationCheck().Calc();
}

// One wall of 1 m² at U 3e38 W/m²K and a ground part of -0.5 m² at U 0, nothing else: the
// run's transmission loss of the wall over the year's degree-hours is beyond any Single, and so
// are the energies made of it.
void GiveAnEnvelopeOfNoEnergy(BvInput& bv) {
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Wall.at(f, 0) = 0.0f;
    bv.Bv_Window.at(f, 0) = 0.0f;
    bv.Bv_PortArea.at(f) = 0.0f;
  }
  bv.Bv_Roof.at(0) = 0.0f;
  bv.Bv_Roof.at(3) = 0.0f;
  bv.Bv_Wall.at(0, 0) = 1.0f;
  bv.Bv_Wall.at(0, 2) = 3.0e38f;
  bv.Bv_Base.at(0) = -0.5f;
  bv.Bv_Base.at(2) = 0.0f;
}

class NonFiniteFigureSave : public ::testing::Test {
 protected:
  test::StartedProgram program_{"Hyresfast.QN7"};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// The flats given that envelope: run and checked, the mean U is no figure (-1) while the
// energies are figures, and the frame's reason names a figure that is no finite number; saved,
// the project opens again and gives the same.
TEST_F(NonFiniteFigureSave, AMeanUNoSingleHoldsIsNoFigureAndTheSaveOpensAgain) {
  ASSERT_TRUE(program_.loaded());
  const std::string notFinite = "A calculated figure is not a finite number.";
  popt().Language().SetStrings(9379, notFinite);
  const fs::path saved = folder_.path() / "sparad.QN7";
  appState().Ps_AktuelProjectFile = saved.string();
  test::GiveAnEnvelopeOfNoMeanU(Bv(), Um());
  for (const char* road : {"made", "saved and opened again"}) {
    SCOPED_TRACE(road);
    if (std::string(road) != "made") {
      boxes_.Clear();
      ASSERT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes_.Prompts());
      ASSERT_TRUE(Open(saved)) << testing::PrintToString(boxes_.Prompts());
    }
    ASSERT_EQ(Bv().Bv_Roof.at(0), std::numeric_limits<float>::denorm_min());
    RunAndCheck();
    EXPECT_FALSE(MeanUValueIsANumber());
    EXPECT_EQ(RegulationCheck().UM_Ärvärde, -1.0f);
    EXPECT_TRUE(std::isfinite(RegulationCheck().SpecifikEnergi_ÄrVärde));
    const std::optional<std::string> reason = NoVerdictReason(RegulationCheck());
    ASSERT_TRUE(reason.has_value());
    EXPECT_NE(reason->find(notFinite), std::string::npos) << *reason;
  }
}

// Figures the run made that are no number are not saved: the save says so in one message, in the
// language shown, and the project's last good file stays byte for byte; it opens again.
TEST_F(NonFiniteFigureSave, ASaveOfFiguresThatAreNoNumberIsRefusedAndTheLastFileStays) {
  ASSERT_TRUE(program_.loaded());
  const std::string refused = "The project was not saved: a calculated figure is not a finite number.";
  popt().Language().SetStrings(9696, refused);
  const fs::path project = folder_.path() / "Hyresfast.QN7";
  appState().Ps_AktuelProjectFile = project.string();
  RunAndCheck();
  ASSERT_TRUE(Lp_Save_exp());
  const std::string good = test::ReadFile(project);

  GiveAnEnvelopeOfNoEnergy(Bv());
  RunAndCheck();
  ASSERT_FALSE(std::isfinite(RegulationCheck().SpecifikEnergi_ÄrVärde));
  boxes_.Clear();
  EXPECT_FALSE(Lp_Save_exp());
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u) << testing::PrintToString(boxes_.Prompts());
  EXPECT_NE(boxes_.Prompts().front().find(refused), std::string::npos) << boxes_.Prompts().front();
  EXPECT_TRUE(test::ReadFile(project) == good);
  EXPECT_TRUE(Open(project)) << testing::PrintToString(boxes_.Prompts());
}

}  // namespace
}  // namespace qn7
