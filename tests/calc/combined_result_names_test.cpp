// The names of the year result after runs: a run of two user days combines its days into the
// year result, which marks every combined name with one "*"; a run of one user day combines
// nothing. Whatever ran before, a run must end with the same names.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "storage/project_open.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

constexpr ResultPart kShownParts[] = {ResultPart::HeatRad, ResultPart::TotalHeat, ResultPart::ElTotal,
                                      ResultPart::HotWater, ResultPart::FanPart};

void RunTheProject() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// Names of the user's choosing, so that a mark shows whatever texts the language gives.
std::string NameOf(ResultPart part) { return "Part " + std::to_string(static_cast<int>(part)); }
std::string ShortNameOf(ResultPart part) { return "P" + std::to_string(static_cast<int>(part)); }

void NameTheShownParts() {
  for (ResultPart part : kShownParts) {
    YearResult().Part(part).SetNamn(NameOf(part));
    YearResult().Part(part).SetsNamn(ShortNameOf(part));
  }
}

void ExpectTheNamesFollowedBy(const std::string& mark) {
  for (ResultPart part : kShownParts) {
    SCOPED_TRACE(static_cast<int>(part));
    EXPECT_EQ(std::string(YearResult().Part(part).Namn()), NameOf(part) + mark);
    EXPECT_EQ(std::string(YearResult().Part(part).sNamn()), ShortNameOf(part) + mark);
  }
}

TEST(CombinedResultNames, EveryRunEndsWithTheNamesOfItsOwnCombination) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  NameTheShownParts();
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    RunTheProject();
    ASSERT_TRUE(runTables().Bl_TwoUserDays);
    ExpectTheNamesFollowedBy("*");
  }
  // A project of one user day opened after it: nothing combined, no mark. Its results start
  // with names of their own, which are given the same texts.
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(std::string(QN7_BUILD_DATA_DIR) + "/Hyresfast.QN7", 0);
  NameTheShownParts();
  RunTheProject();
  ASSERT_FALSE(runTables().Bl_TwoUserDays);
  ExpectTheNamesFollowedBy("");
  EXPECT_EQ(boxes.Records().size(), 0u);
}

}  // namespace
}  // namespace qn7
