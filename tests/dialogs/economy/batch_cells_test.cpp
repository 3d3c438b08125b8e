// Co-run cells calculated from the type buildings: each kept result is the building's own year,
// the combination by hand-worked area and time weights gives back the energy that went in, side
// by side gives the results of one after another bit for bit, and a file that cannot be read or
// calculated keeps no result while the open project stays as it was.
#include "dialogs/economy/batch_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "dialogs/results/co_run.h"
#include "economy/measures/case_copies.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/zone_own_run.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class BatchCellsTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  fs::path data = QN7_BUILD_DATA_DIR;
  std::vector<std::string> files = {(data / "Kontor.QN7").string(), (data / "Skola.QN7").string(),
                                    (data / "Hyresfast.QN7").string()};
  CoRunCellStore store;
  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    // The texts the cells' messages and identities use (the language folder is not copied).
    popt().Language().SetStrings(2470, "Ej sparad");
    popt().Language().SetStrings(kCoRunCellUnreadableText, "Unreadable:");
    popt().Language().SetStrings(kCoRunCellFailedText, "Failed:");
  }
};

// The open project's own figures, to see that nothing of it changed.
struct OpenProjectFigures {
  std::string path;
  Single area = 0;
  double heat = 0;
  bool operator==(const OpenProjectFigures&) const = default;
};
OpenProjectFigures OpenProject() {
  return {appState().Ps_AktuelProjectFile, Bv().Bv_Totalyta, YearResult().TotalHeat().Ene(0)};
}

TEST_F(BatchCellsTest, CellsKeepTheirBuildingsOwnYearAndCombineByHandWorkedWeights) {
  std::vector<test::ZoneOwnFigures> own;
  for (const std::string& f : files) own.push_back(test::ZoneOwnRun(f));
  for (const auto& o : own) ASSERT_GT(o.heat, 0.0);
  const OpenProjectFigures before = OpenProject();

  // Three area zones in the files' own areas, one time zone.
  BvInput& bv = Bv();
  bv.Bv_BatchFiler = {};
  bv.Bv_ZonAntalTime = 1;
  bv.Bv_ZonAntalArea = 3;
  ScriptedMessageBoxes shown;
  for (Integer a = 1; a <= 3; ++a) {
    bv.Bv_BatchFiler(0, a).Area = 100;
    ASSERT_TRUE(CalculateCoRunCell(bv, {1, a}, files[static_cast<std::size_t>(a - 1)], store)) << a;
    // The cell and its zone take the file's floor area; the kept heat is the building's own.
    EXPECT_FLOAT_EQ(bv.Bv_BatchFiler(1, a).TotArea, static_cast<Single>(own[static_cast<std::size_t>(a - 1)].area));
    EXPECT_FLOAT_EQ(bv.Bv_BatchFiler(0, a).TotArea, static_cast<Single>(own[static_cast<std::size_t>(a - 1)].area));
    EXPECT_NEAR(store.Result(1, a).TotalHeat().Ene(0), own[static_cast<std::size_t>(a - 1)].heat,
                own[static_cast<std::size_t>(a - 1)].heat * 1e-5);
    EXPECT_FALSE(bv.Bv_BatchFiler(1, a).FileId.empty());
  }
  EXPECT_EQ(shown.MsgBoxCount(), 0u);
  EXPECT_EQ(OpenProject(), before);

  // T = A1 + A2 + A3; each building weighs A_i / T: the combined heat per m² times T is the sum of
  // the buildings' own heat (per m² times their area): energy in = energy out.
  const double T = own[0].area + own[1].area + own[2].area;
  bv.Bv_BatchFiler(0, 0).TotArea = static_cast<Single>(T);
  Single S = 0;
  ASSERT_TRUE(RunCoRunCombination(bv, store, S));
  double heatIn = 0, elIn = 0;
  for (const auto& o : own) {
    heatIn += o.heat * o.area;
    elIn += o.el * o.area;
  }
  EXPECT_NEAR(store.Combined().TotalHeat().Ene(0) * T, heatIn, heatIn * 1e-5);
  EXPECT_NEAR(store.Combined().ElTotal().Ene(0) * T, elIn, elIn * 1e-5);
  EXPECT_NEAR(S, T, T * 1e-6);
  EXPECT_NEAR(CoRunZoneAreas()[0], T, T * 1e-6);
  EXPECT_FLOAT_EQ(CoRunZoneAreas()[2], static_cast<Single>(own[1].area));
  // The floor area of the open project stays its own.
  EXPECT_EQ(OpenProject(), before);

  // The school as two time zones of 5 and 2 days of one area zone: 5/7 and 2/7 of its own year.
  bv.Bv_ZonAntalArea = 1;
  bv.Bv_ZonAntalTime = 2;
  bv.Bv_BatchFiler(1, 0) = {5, 0, 0, 0, {}, 0, {}, 0};
  bv.Bv_BatchFiler(2, 0) = {2, 0, 0, 0, {}, 0, {}, 0};
  ASSERT_TRUE(CalculateCoRunCell(bv, {1, 1}, files[1], store));
  ASSERT_TRUE(CalculateCoRunCell(bv, {2, 1}, files[2], store));
  ASSERT_TRUE(RunCoRunCombination(bv, store, S));
  const double expected = 5.0 / 7 * own[1].heat + 2.0 / 7 * own[2].heat;
  EXPECT_NEAR(store.Combined().TotalHeat().Ene(0), expected, expected * 1e-5);
  EXPECT_NEAR(store.Combined().TotalHeat().MaxEff(0), std::max(own[1].heatP, own[2].heatP), 1e-3);
}

// Every energy and power of the combination list, as the bits of the Singles.
std::vector<std::uint32_t> ResultBits(ResultatClass& r) {
  std::vector<std::uint32_t> bits;
  const ResultPart parts[] = {ResultPart::TotalHeat, ResultPart::ElTotal,   ResultPart::CoolTotal, ResultPart::HotWater,
                              ResultPart::FanPart,   ResultPart::LightPart, ResultPart::HeatRad,   ResultPart::HeatHX};
  for (ResultPart p : parts)
    for (int period = 0; period < 3; ++period)
      for (Single v : {r.Part(p).Ene(period), r.Part(p).MaxEff(period), r.Part(p).Eff(period)}) {
        std::uint32_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        bits.push_back(b);
      }
  return bits;
}

TEST_F(BatchCellsTest, SideBySideGivesTheResultsOfOneAfterAnotherBitForBit) {
  BvInput& bv = Bv();
  bv.Bv_BatchFiler = {};
  bv.Bv_ZonAntalTime = 1;
  bv.Bv_ZonAntalArea = 3;
  std::vector<std::vector<std::uint32_t>> oneByOne;
  for (Integer a = 1; a <= 3; ++a) {
    ASSERT_TRUE(CalculateCoRunCell(bv, {1, a}, files[static_cast<std::size_t>(a - 1)], store));
    oneByOne.push_back(ResultBits(store.Result(1, a)));
  }
  // The same three runs of each file (twice, then once more) on three workers at once.
  std::vector<std::unique_ptr<SideRunCopy>> copies;
  std::vector<SideRunCopy*> raw;
  for (const std::string& f : files) {
    copies.push_back(sideRunner().ReadCopy(f));
    ASSERT_TRUE(copies.back());
    raw.push_back(copies.back().get());
  }
  RunCaseCopies(raw, 3, "Sammankörning");
  sideRunner().Run(raw, 3);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const ContextScope scope(copies[i]->Context());
    EXPECT_EQ(ResultBits(YearResult()), oneByOne[i]) << files[i];
  }
}

TEST_F(BatchCellsTest, AFileThatCannotBeReadOrIsMissingKeepsNoResultAndChangesNothing) {
  test::ScratchFolder scratch;
  const fs::path damaged = scratch / "damaged.qn7";
  std::ofstream(damaged, std::ios::binary) << "not a project file at all";
  BvInput& bv = Bv();
  bv.Bv_BatchFiler = {};
  bv.Bv_ZonAntalTime = 1;
  bv.Bv_ZonAntalArea = 2;
  ASSERT_TRUE(CalculateCoRunCell(bv, {1, 1}, files[0], store));
  const double kept = store.Result(1, 1).TotalHeat().Ene(0);
  const OpenProjectFigures before = OpenProject();
  const std::string unreadable = popt().Language().Strings(kCoRunCellUnreadableText);
  ASSERT_FALSE(unreadable.empty());
  for (const fs::path& bad : {damaged, scratch / "missing.qn7"}) {
    ScriptedMessageBoxes shown;
    EXPECT_FALSE(CalculateCoRunCell(bv, {1, 2}, bad.string(), store));
    ASSERT_EQ(shown.MsgBoxCount(), 1u) << bad;
    EXPECT_EQ(shown.Prompts()[0], unreadable + " " + bad.string());
    EXPECT_FALSE(store.Has(1, 2));
    // The cell names the file the user chose; the other cell keeps its result.
    EXPECT_EQ(bv.Bv_BatchFiler(1, 2).Filname, bad.string());
    EXPECT_EQ(store.Result(1, 1).TotalHeat().Ene(0), kept);
    EXPECT_EQ(OpenProject(), before);
  }
  // RUN then refuses, naming the cell without a result; an empty path keeps none either.
  {
    ScriptedMessageBoxes shown;
    Single S = 0;
    EXPECT_FALSE(RunCoRunCombination(bv, store, S));
    ASSERT_EQ(shown.MsgBoxCount(), 1u);
    EXPECT_EQ(shown.Prompts()[0], CoRunMissingFileMessage({1, 2}));
  }
  EXPECT_FALSE(CalculateCoRunCell(bv, {1, 1}, "", store));
  EXPECT_FALSE(store.Has(1, 1));

  // The watched folder's calculation: a type building passes, the damaged file says why.
  EXPECT_EQ(CalculateWatchedFile(files[1]), "Passed");
  EXPECT_EQ(CalculateWatchedFile(damaged), unreadable + " " + damaged.string());
  EXPECT_EQ(OpenProject(), before);
}

}  // namespace
}  // namespace qn7
