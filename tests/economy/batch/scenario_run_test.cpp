// Scenario runs on the type buildings placed as the scenario's files: each calculation's heat is
// the same variant run alone bit for bit, the stock-weighted heat is the hand sum of shares times
// heats, the log holds what the counts ask, a missing, damaged or too old file runs nothing for
// its type building and says so, a stop keeps the finished prefix, refused counts run nothing,
// and the open project, its values and its results stay as they were throughout.
#include "economy/batch/scenario_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

std::uint32_t ScenarioBits(Single v) {
  std::uint32_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

std::string ScenarioFileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the open project holds and a scenario must leave alone.
struct ScenarioOpenState {
  std::string path;
  Single area = 0;
  Single heat = 0;
  Integer trimOn6 = 0;
  Single trimFactor6 = 0;
  Integer quality = 0;
  Long site = 0;
  bool running = false;
  bool operator==(const ScenarioOpenState&) const = default;
};
ScenarioOpenState ScenarioOpenNow() {
  return {appState().Ps_AktuelProjectFile, Bv().Bv_Totalyta,    YearResult().TotalHeat().Ene(0),
          appState().PrimTrimOn.at(6),     appState().PrimTrimFactor.at(6), runTables().Ps_CalcQuality,
          MyClimate().SiteNr,              appState().ScenarioRunning};
}

class ScenarioRunTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  fs::path data = QN7_BUILD_DATA_DIR;
  test::ScratchFolder folder;
  ScenarioPlan plan;
  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    popt().Language().SetStrings(kScenarioNoFileText, "No type-building file");
    popt().Language().SetStrings(kScenarioUnreadableText, "Unreadable file");
    popt().Language().SetStrings(kScenarioRunFailedText, "Failed");
    popt().Language().SetStrings(kScenarioRefusedText, "Refused");
    popt().Language().SetStrings(kScenarioVersionText, "Old version");
    popt().Language().SetStrings(kScenarioClimateText, "No climate");
    popt().Language().SetStrings(kScenarioLogText, "No log");
    fs::copy_file(data / "Kontor.QN7", folder / "aca1.qn7");
    fs::copy_file(data / "Skola.QN7", folder / "aca2.qn7");
    plan.folder = folder.path().string();
    plan.counts = {1, 2, 1, 1, 1, 3, 1, 1, 1, 1, 1, 2};
    // Three facade variants by the standard values.
    ScenarioVariantTable& t = PrimTrimData();
    t[5][1] = {0.3f, 0.9f};
    t[5][2] = {0.4f, 1.0f};
    t[5][3] = {0.3f, 1.1f};
  }

  // The same variant calculated alone: the file read and placed at the scenario's site with its
  // climate, the factors set, one run.
  struct AloneRun {
    Single heat = 0;
    std::string climate;
  };
  AloneRun RunAlone(const std::string& file, Long site, Single envelopeFactor, Integer quality) {
    std::unique_ptr<SideRunCopy> base = sideRunner().ReadCopy(file);
    EXPECT_TRUE(base) << file;
    if (!base) return {};
    const ContextScope baseScope(base->Context());
    projectInput().SVEBY16 = 0;
    projectInput().Kv_ProjectSiteNr = site;
    LoadClimateFile(site);
    std::unique_ptr<SideRunCopy> copy = CopyCurrentCase();
    {
      const ContextScope scope(copy->Context());
      appState().PrimTrimOn.at(6) = 1;
      appState().PrimTrimFactor.at(6) = envelopeFactor;
      runTables().Ps_CalcQuality = quality;
    }
    SideRunCopy* one[] = {copy.get()};
    sideRunner().Run(one, 1);
    EXPECT_TRUE(CaseRanCleanly(*copy));
    const ContextScope scope(copy->Context());
    return {YearResult().TotalHeat().Ene(0), MyClimate().Name};
  }
};

TEST_F(ScenarioRunTest, EachCalculationIsItsVariantRunAloneWithItsShareOfTheStock) {
  const ScenarioOpenState before = ScenarioOpenNow();
  ScriptedMessageBoxes shown;
  std::vector<ScenarioStage> stages;
  const ScenarioRunResult r =
      RunScenario(plan, nullptr, [&](const ScenarioProgress& p) { stages.push_back(p.stage); });
  EXPECT_EQ(shown.MsgBoxCount(), 0u);
  EXPECT_FALSE(r.stopped);
  // 1 climate × 2 buildings × 3 facades × 2 steps.
  ASSERT_EQ(r.calculations.size(), 12u);
  EXPECT_EQ(ScenarioOpenNow(), before);
  EXPECT_EQ(stages.front(), ScenarioStage::ClimateStart);
  EXPECT_EQ(stages.back(), ScenarioStage::ClimateEnd);

  // Envelope factor f × (1 - (s - 1) / 10): 0.9, 0.81; 1.0, 0.9; 1.1, 0.99.
  const Single factors[3][2] = {{0.9f, 0.81f}, {1.0f, 0.9f}, {1.1f, 0.99f}};
  const Single shares[3] = {0.3f, 0.4f, 0.3f};
  const char* files[] = {"aca1.qn7", "aca2.qn7"};
  std::size_t k = 0;
  for (int b = 1; b <= 2; ++b) {
    Single heat[3][2] = {};
    for (int v = 1; v <= 3; ++v)
      for (int s = 1; s <= 2; ++s, ++k) {
        const ScenarioCalculation& c = r.calculations[k];
        ASSERT_EQ(c.building, b);
        ASSERT_EQ(c.variant, v);
        ASSERT_EQ(c.step, s);
        EXPECT_NEAR(c.envelopeFactor, factors[v - 1][s - 1], 1e-6);
        EXPECT_FLOAT_EQ(c.share, shares[v - 1]) << k;
        ASSERT_TRUE(c.heat) << k;
        const AloneRun alone =
            RunAlone((folder / files[b - 1]).string(), 37401, c.envelopeFactor, 2);
        EXPECT_EQ(ScenarioBits(*c.heat), ScenarioBits(alone.heat)) << b << " " << v << " " << s;
        heat[v - 1][s - 1] = alone.heat;
        // Climate name, the file as "C:\aca<b>.qn7", the variant, the heat in MWh with two decimals.
        const char* variantText[] = {"\tFasadarea(0.3;0.9)", "\tFasadarea(0.4;1)", "\tFasadarea(0.3;1.1)"};
        const std::string head =
            alone.climate + "\tC:\\aca" + std::to_string(b) + ".qn7" + variantText[v - 1] + "\tResultat =";
        ASSERT_EQ(c.line.substr(0, head.size()), head);
        const std::string mwh = c.line.substr(head.size());
        ASSERT_EQ(mwh.size() - mwh.find('.'), 3u) << mwh;  // two decimals
        // Half a last decimal, and a Single's quotient written from its 7 significant digits.
        EXPECT_NEAR(std::stod(mwh), alone.heat / 1000.0, 0.005 + 1e-4) << mwh;
      }
    // A smaller envelope conductance needs less heat.
    EXPECT_LT(heat[0][0], heat[1][0]);
    EXPECT_LT(heat[1][0], heat[2][0]);
    EXPECT_LT(heat[1][1], heat[1][0]);
  }
  EXPECT_EQ(ScenarioOpenNow(), before);
  // One primary heating system: the log is there and empty.
  EXPECT_EQ(ScenarioFileText(folder / kScenarioLogName), "");
}

TEST_F(ScenarioRunTest, QualityZeroRepeatsTheHeldResultAndRepeatedRowsRepeatTheirLines) {
  // The start counts: 5 climates × 2 buildings × 5 steps = 50 lines, every one the held result.
  plan.counts = {5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5};
  plan.quality = 0;
  const ScenarioOpenState before = ScenarioOpenNow();
  const ScenarioRunResult r = RunScenario(plan);
  EXPECT_EQ(r.calculations.size(), 100u);  // row 10 counts 2: each input twice
  for (const ScenarioCalculation& c : r.calculations) {
    ASSERT_TRUE(c.heat);
    EXPECT_EQ(*c.heat, before.heat);
  }
  EXPECT_EQ(ScenarioOpenNow(), before);
  // Two primary heating systems: the one log line.
  EXPECT_EQ(ScenarioFileText(folder / kScenarioLogName), "Senariostep \r\n");
  // Row 10 repeats inside the facade row: steps 1..5, 1..5 of the same input.
  EXPECT_EQ(r.calculations[4].step, 5);
  EXPECT_EQ(r.calculations[5].step, 1);

  const struct {
    int c;
    Long site;
  } sites[] = {{1, 37401}, {2, 37403}, {3, 37405}, {4, 37407}, {5, 37408}, {6, 37409}, {7, 37410}, {8, 37411},
               {20, 37411}};
  for (const auto& s : sites) EXPECT_EQ(ScenarioSite(s.c), s.site) << s.c;
  EXPECT_EQ(fs::path(ScenarioFilePath("/t", 5)).filename(), "aca5.qn7");
  EXPECT_EQ(fs::path(ScenarioFilePath("/t", 7)).filename(), "aca5.qn7");
  EXPECT_EQ(fs::path(ScenarioFilePath("/t", 2)).filename(), "aca2.qn7");
}

TEST_F(ScenarioRunTest, AMissingDamagedOrOldFileRunsNothingForItsBuildingAndSaysSo) {
  plan.counts = {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const ScenarioOpenState before = ScenarioOpenNow();
  const Single own = RunAlone((folder / "aca1.qn7").string(), 37401, 1.0f, 2).heat;
  // A version then nothing a reader can use.
  const auto versioned = [](Single v) {
    std::string bytes = "....not a project file at all";
    std::memcpy(bytes.data(), &v, sizeof v);
    return bytes;
  };
  const std::string oldVersion = versioned(199700.0f);
  const struct {
    const char* name;
    std::optional<std::string> content;  // nothing: no file
    const char* told;
    std::size_t boxes;
  } cases[] = {{"missing", std::nullopt, "No type-building file", 1},
               {"damaged", versioned(201603.0f), "Unreadable file", 0},
               {"no version", std::string("not a project file at all"), "Old version", 0},
               {"old", oldVersion, "Old version", 0}};
  for (const auto& c : cases) {
    fs::remove(folder / "aca2.qn7");
    if (c.content) std::ofstream(folder / "aca2.qn7", std::ios::binary) << *c.content;
    ScriptedMessageBoxes shown;
    const ScenarioRunResult r = RunScenario(plan);
    ASSERT_EQ(r.calculations.size(), 2u) << c.name;
    ASSERT_TRUE(r.calculations[0].heat) << c.name;
    EXPECT_EQ(*r.calculations[0].heat, own) << c.name;
    EXPECT_FALSE(r.calculations[1].heat) << c.name;
    const std::string& line = r.calculations[1].line;
    EXPECT_EQ(line.substr(line.size() - std::string(c.told).size()), c.told) << c.name;
    EXPECT_NE(line.find("\tC:\\aca2.qn7\t"), std::string::npos) << line;
    ASSERT_EQ(shown.MsgBoxCount(), c.boxes) << c.name;
    if (c.boxes != 0) {
      EXPECT_EQ(shown.Prompts()[0], "No file");
    }
    EXPECT_EQ(ScenarioOpenNow(), before) << c.name;
  }
}

TEST_F(ScenarioRunTest, AStopKeepsTheFinishedPrefixAndRefusedCountsRunNothing) {
  const ScenarioOpenState before = ScenarioOpenNow();
  std::atomic<bool> stop{false};
  plan.threads = 2;
  // Stopped once the first round of two inputs is calculated.
  const ScenarioRunResult r = RunScenario(plan, &stop, [&](const ScenarioProgress& p) {
    if (p.stage == ScenarioStage::Calculated) stop = true;
  });
  EXPECT_TRUE(r.stopped);
  ASSERT_EQ(r.calculations.size(), 2u);
  for (const ScenarioCalculation& c : r.calculations) {
    EXPECT_EQ(c.building, 1);
    EXPECT_TRUE(c.heat);
  }
  EXPECT_EQ(ScenarioOpenNow(), before);

  fs::remove(folder / kScenarioLogName);
  const struct {
    std::size_t row;
    double count;
  } refused[] = {{0, 0}, {1, 2.5}, {11, 0.5}, {0, 111}, {1, 111}, {5, 6}, {3, 1000}, {7, -1}};
  for (const auto& c : refused) {
    ScenarioPlan p = plan;
    p.counts[c.row] = c.count;
    if (c.row == 3) p.counts[4] = 1000;  // 3 × 2 × 10⁶ calculations a building
    ScriptedMessageBoxes shown;
    const ScenarioRunResult rr = RunScenario(p);
    EXPECT_TRUE(rr.refused) << c.row << " " << c.count;
    EXPECT_TRUE(rr.calculations.empty());
    ASSERT_EQ(shown.MsgBoxCount(), 1u);
    EXPECT_EQ(shown.Prompts()[0], "Refused");
  }
  EXPECT_FALSE(fs::exists(folder / kScenarioLogName));
  EXPECT_EQ(ScenarioOpenNow(), before);
}

}  // namespace
}  // namespace qn7
