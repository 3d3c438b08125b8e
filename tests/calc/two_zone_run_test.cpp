#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "support/started_program.h"
#include "support/two_zone_project.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {

void RunProject() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// The year's lighting and machine energies and the internal-load records of both load types and
// seasons: what a second zone at half the first's loads weighs by its days of the week.
std::vector<double> LoadFigures() {
  ResultatClass& year = YearResult();
  std::vector<double> figures = {year.Part(ResultPart::LightPart).Ene(0), year.Part(ResultPart::AuxPart).Ene(0)};
  for (int type : {1, 3})
    for (int season = 1; season <= 2; ++season) figures.push_back(year.User(type, season)->Ene(0));
  return figures;
}

class TwoZoneRun : public ::testing::TestWithParam<const char*> {};

// Lighting and machines follow their schedules alone, so with the holiday zone at exactly half
// the weekday's loads the week's figure is (d1 + d2 / 2) / 7 of the one-zone figure, d the days
// of each zone. It is so at every run: a run does not carry the user days of the run before it.
TEST_P(TwoZoneRun, TheWeekWeighsEachZoneByItsDaysAtEveryRun) {
  test::StartedProgram program(GetParam());
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  // One zone first: the office's and the school's own holidays would be a second zone already.
  test::WorkingDayAllWeek();
  RunProject();
  const std::vector<double> oneZone = LoadFigures();
  test::SwitchToTwoZones();
  const double d1 = Lv().Lv_DaysPerWeek.at(1), d2 = Lv().Lv_DaysPerWeek.at(2);
  ASSERT_EQ(d1 + d2, 7.0);
  const double share = (d1 + d2 / 2.0) / 7.0;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    RunProject();
    const std::vector<double> twoZones = LoadFigures();
    for (std::size_t i = 0; i < oneZone.size(); ++i) {
      ASSERT_GT(oneZone[i], 0.0) << i;
      EXPECT_NEAR(twoZones[i], share * oneZone[i], 1e-6 * oneZone[i]) << i;
    }
  }
  EXPECT_EQ(boxes.Records().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(TypeBuildings, TwoZoneRun, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const auto& info) {
                           const std::string file = info.param;
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace qn7
