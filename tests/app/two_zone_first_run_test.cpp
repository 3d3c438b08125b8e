// Two zones without a weekday split of the ventilation: the second zone runs on the first one's
// ventilation and indoor temperatures from the first run on. Its own typed temperatures are
// overwritten, not read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <algorithm>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "storage/project_file_writer.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/two_zone_project.h"

namespace qn7 {
namespace {

struct Heat {
  double total;    // TotalHeat, kWh a year
  double persons;  // PersonPart, kWh a year
};

Heat RunOnce() {
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  return {YearResult().TotalHeat().Ene(0), YearResult().PersonPart().Ene(0)};
}

// The second zone a copy of the first in loads and schedules, but typed 15 °C lowest and set-point
// temperatures of its own.
void MakeTwoEqualZonesWithOwnTemperatures() {
  test::SwitchToTwoZones();
  LvInput& lv = Lv();
  const int rooms = static_cast<int>(lv.Ll_Max_rumstyper);
  for (int I = 1; I <= rooms; ++I)
    for (int t = -2; t <= 5; ++t)
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) lv.Lv_Load.at(2, t, a, b, I) = lv.Lv_Load.at(1, t, a, b, I);
  ShemaGrupp& gs = popt().GS();
  for (int I = 1; I <= rooms; ++I)
    for (int t = 1; t <= 3; ++t)
      for (int s = 1; s <= 2; ++s)
        if (gs.ExistShema(1, t, s, I) != 0)
          if (const Shema* weekday = gs.LShema(1, t, s, I)) gs.Tilldela_PShema(2, t, s, I, *weekday);
  for (int p = 1; p <= 2; ++p) {
    lv.Lv_MinTillatenTemp.at(2, p) = 15.0f;
    lv.Lv_BörTemp.at(2, p) = 15.0f;
  }
}

// Split the year into two equal parts and the building's heat is the heat of the whole:
// w·Q + (1 − w)·Q = Q. Before the mend the first run took the second zone's class temperature
// limits from its own 15 °C (office: total heat 11,471 kWh, 7 % below one zone's 12,349) and every
// rerun from the first zone's.
TEST(TwoZoneFirstRun, TwoEqualZonesGiveTheOneZoneHeatOnTheFirstRunAndEveryRerun) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  // The office's holidays have a ventilation and temperatures of their own: one zone first.
  Bl().Bl_TwoZone = 0;
  Bl().HVACDAY = 0;
  Bl().Bl_HotWaterWeekSplit = 0;
  const Heat oneZone = RunOnce();
  ASSERT_GT(oneZone.total, 5.0);

  MakeTwoEqualZonesWithOwnTemperatures();
  ASSERT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), 15.0f);
  const Heat first = RunOnce();
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), Lv().Lv_MinTillatenTemp.at(1, 1)) << "the second zone's takes the first's";
  EXPECT_NEAR(first.total, oneZone.total, 1e-5 * oneZone.total) << first.total << " against " << oneZone.total;
  EXPECT_NEAR(first.persons, oneZone.persons, 1e-5 * oneZone.persons);

  const Heat again = RunOnce();
  EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0)
      << "first run " << first.total << ", again " << again.total << " kWh";
}


// The project saved after the first run is the project saved after the second, to the byte: the
// second zone runs on the first zone's fan powers of the hygiene flow from the first run on (the
// office's system 3 with 1.5 kW/(m³/s) fans: 1.5 / 2 = 0.75 by day and by night). Before the mend
// the backup the first run writes, after the copy, gave the second zone its own fan count, 1.5,
// for that run and the save after it.
TEST(TwoZoneFirstRun, TheProjectSavedAfterTheFirstRunIsTheOneSavedAfterTheSecond) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  test::ScratchFolder folder;
  test::SwitchToTwoZones();
  ASSERT_EQ(Bv().Bv_Fantal.at(1), 1.5f);
  ASSERT_EQ(Bv().Bv_Systemval.at(1), 3);
  // One path: the file's header holds it.
  const std::string path = (folder.path() / "Kontor.QN7").string();
  auto runAndSave = [&path](const char* run) {
    const Heat heat = RunOnce();
    for (int u = 1; u <= 2; ++u) {
      EXPECT_EQ(Bv().Bv_Sfp_HygDay.at(u), 0.75f) << run << " run, user day " << u;
      EXPECT_EQ(Bv().Bv_SFP_HygNight.at(u), 0.75f) << run << " run, user day " << u;
    }
    appState().Ps_AktuelProjectFile = path;
    EXPECT_TRUE(WriteProjectFile());
    return std::pair{heat, test::ReadFile(path)};
  };
  const auto [firstHeat, afterFirst] = runAndSave("first");
  const auto [secondHeat, afterSecond] = runAndSave("second");
  const auto [thirdHeat, afterThird] = runAndSave("third");
  ASSERT_GT(afterFirst.size(), 1000u);
  EXPECT_TRUE(afterFirst == afterSecond)
      << "first byte apart: "
      << std::mismatch(afterFirst.begin(), afterFirst.end(), afterSecond.begin(), afterSecond.end()).first -
             afterFirst.begin();
  EXPECT_TRUE(afterSecond == afterThird);
  EXPECT_EQ(std::memcmp(&firstHeat, &secondHeat, sizeof firstHeat), 0)
      << "first run " << firstHeat.total << ", second " << secondHeat.total << " kWh";
  EXPECT_EQ(std::memcmp(&secondHeat, &thirdHeat, sizeof secondHeat), 0);
}
}  // namespace
}  // namespace qn7
