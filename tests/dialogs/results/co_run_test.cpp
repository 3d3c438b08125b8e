// The co-run of zone projects: the combined result is the zones' own results (each project run
// alone) weighed by floor area within a time zone and by time share across time zones, powers by
// their maximum; a zone that cannot be read stops it with nothing changed.
#include "dialogs/results/co_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "regulation/regulation_zones.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "storage/project_file_writer.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/zone_own_run.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

using test::ZoneOwnFigures;

class CoRunTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  fs::path office, school;
  Long pause = 0;
  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string();
    const fs::path data = QN7_BUILD_DATA_DIR;
    office = data / "Kontor.QN7";
    school = data / "Skola.QN7";
    pause = CoRunPauseMs();
    CoRunPauseMs() = 0;
  }
  void TearDown() override { CoRunPauseMs() = pause; }
  static void Layout(const std::vector<std::vector<std::string>>& cells) {
    BvInput& bv = Bv();
    bv.Bv_BatchFiler = {};
    bv.Bv_ZonAntalTime = static_cast<Single>(cells.size());
    bv.Bv_ZonAntalArea = static_cast<Single>(cells[0].size());
    for (std::size_t t = 0; t < cells.size(); ++t)
      for (std::size_t a = 0; a < cells[t].size(); ++a) bv.Bv_BatchFiler.at(t + 1, a + 1).Filname = cells[t][a];
  }
  // Two time zones of one area zone: the first file five days a week, the second two.
  static void FiveAndTwoDays(const fs::path& first, const fs::path& second) {
    Layout({{first.string()}, {second.string()}});
    BvInput& bv = Bv();
    bv.Bv_BatchFiler.at(1, 0).TimeSort = 0;
    bv.Bv_BatchFiler.at(1, 0).Time = 5;
    bv.Bv_BatchFiler.at(2, 0).TimeSort = 0;
    bv.Bv_BatchFiler.at(2, 0).Time = 2;
  }
};

void ExpectCoRunNear(Single actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::max(1e-3, std::abs(expected) * 2e-5)) << what;
}

// Office and school as two area zones of a 1000 m² building: per m² of the building each
// quantity is w1 × the office's own + w2 × the school's own. In m² (400 + 600) the weights are
// 0.4 and 0.6; the office as 100 % takes its own floor area (A/1000) where the area pass takes the
// table's area for it (777), the school as 25 % weighs 0.25 with 250 m².
TEST_F(CoRunTest, AreaZonesAddTheirOwnFiguresByFloorArea) {
  const ZoneOwnFigures o = test::ZoneOwnRun(office.string());
  const ZoneOwnFigures s = test::ZoneOwnRun(school.string());
  ASSERT_GT(o.heat, 0.0);
  ASSERT_GT(s.heat, 0.0);
  ASSERT_GT(o.area, 0.0);
  ASSERT_GT(o.unit1, 0.0);
  struct Case {
    Integer sort;
    Single area1, area2;
    double w1, w2;
    Single sum, zone1, zone2, floorAfter;
  };
  const Case cases[] = {
      {1, 400, 600, 0.4, 0.6, 1000, 400, 600, 1000},
      {0, 100, 25, o.area / 1000, 0.25, 777 + 250, static_cast<Single>(o.area), 250, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    ScriptedMessageBoxes shown;
    Layout({{office.string(), school.string()}});
    BvInput& bv = Bv();
    bv.Bv_BatchFiler.at(0, 0).TotArea = 1000;
    bv.Bv_BatchFiler.at(0, 1).AreaSort = c.sort;
    bv.Bv_BatchFiler.at(0, 1).Area = c.area1;
    bv.Bv_BatchFiler.at(0, 1).TotArea = 777;
    bv.Bv_BatchFiler.at(0, 2).AreaSort = c.sort;
    bv.Bv_BatchFiler.at(0, 2).Area = c.area2;
    // A second co-run asked for during a zone's pause is refused.
    CoRunPauseMs() = 1;
    int pauses = 0;
    bool secondRan = true;
    CoRunPace pace;
    pace.Pause = [&](Long) {
      ++pauses;
      secondRan = CombineZoneProjects({}).combined;
    };
    const Integer units = MyPrimEnergy()->NrOfUnits;
    const CoRunOutcome out = CombineZoneProjects(pace);
    ASSERT_TRUE(out.combined) << (shown.Prompts().empty() ? "" : shown.Prompts()[0]);
    EXPECT_EQ(pauses, 2);
    EXPECT_FALSE(secondRan);
    ASSERT_EQ(shown.MsgBoxCount(), 2u);
    EXPECT_EQ(shown.Prompts()[0], popt().Language().Strings(kCoRunUnderWayText));
    EXPECT_FLOAT_EQ(out.areaSum, c.sum);
    ResultatClass& r = YearResult();
    ExpectCoRunNear(r.TotalHeat().Ene(0), c.w1 * o.heat + c.w2 * s.heat, "heat");
    ExpectCoRunNear(r.ElTotal().Ene(0), c.w1 * o.el + c.w2 * s.el, "electricity");
    ExpectCoRunNear(r.CoolTotal().Ene(0), c.w1 * o.cool + c.w2 * s.cool, "cooling");
    ExpectCoRunNear(r.TotalHeat().MaxEff(0), c.w1 * o.heatP + c.w2 * s.heatP, "heat power");
    // The heat supply's production: each zone's year is for its project's whole floor, scaled to
    // the zone's area in the building; the open project's units stay listed.
    ExpectCoRunNear(MyPrimEnergy()->Energy(0, 0, 2, 1), o.unit1 * c.zone1 / o.area + s.unit1 * c.zone2 / s.area, "unit 1");
    EXPECT_EQ(MyPrimEnergy()->NrOfUnits, units);
    // The floor area the last zone left: the total for m², the zone's own share for per cent.
    EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, c.floorAfter);
    EXPECT_FLOAT_EQ(CoRunZoneAreas()[0], c.sum);
    EXPECT_FLOAT_EQ(CoRunZoneAreas()[1], c.zone1);
    EXPECT_FLOAT_EQ(CoRunZoneAreas()[2], c.zone2);
    EXPECT_TRUE(RegulationZones().zone(1, 1));
    EXPECT_TRUE(RegulationZones().zone(1, 2));
    EXPECT_TRUE(RegulationZones().zone(0, 0));
    EXPECT_FALSE(CoRunUnderWay());
  }
  // The co-run's identity, "<text 3236>:yyyymmdd-hhnnss", and its log, made empty.
  const std::string id = CoRunId();
  const std::string head = popt().Language().Strings(3236) + ":";
  ASSERT_EQ(id.size(), head.size() + 15) << id;
  EXPECT_EQ(id.substr(0, head.size()), head);
  EXPECT_EQ(id[head.size() + 8], '-');
  const fs::path log = fs::path(settingsStartupState().Ps_TempFolder) / "QN7_Multi.log";
  ASSERT_TRUE(fs::exists(log));
  EXPECT_EQ(fs::file_size(log), 0u);
}

// Office five days and school two days a week, one area zone: energies 5/7 and 2/7 of each own,
// powers the larger of the two; one area zone leaves the area box at 0.
TEST_F(CoRunTest, TimeZonesAddEnergiesByShareAndKeepTheLargerPower) {
  ScriptedMessageBoxes shown;
  const ZoneOwnFigures o = test::ZoneOwnRun(office.string());
  const ZoneOwnFigures s = test::ZoneOwnRun(school.string());
  FiveAndTwoDays(office, school);
  const CoRunOutcome out = CombineZoneProjects({});
  ASSERT_TRUE(out.combined);
  EXPECT_EQ(out.areaSum, 0.0f);
  ResultatClass& r = YearResult();
  ExpectCoRunNear(r.TotalHeat().Ene(0), 5.0 / 7 * o.heat + 2.0 / 7 * s.heat, "heat");
  ExpectCoRunNear(r.ElTotal().Ene(0), 5.0 / 7 * o.el + 2.0 / 7 * s.el, "electricity");
  ExpectCoRunNear(r.TotalHeat().MaxEff(0), std::max(o.heatP, s.heatP), "heat power");
  ExpectCoRunNear(r.ElTotal().MaxEff(0), std::max(o.elP, s.elP), "electricity power");
  EXPECT_NEAR(RegulationZones().TimePart(1), 5.0 / 7, 1e-6);
  EXPECT_NEAR(RegulationZones().TimePart(2), 2.0 / 7, 1e-6);
}

// A zone whose project lies at another site is calculated on that site's climate: the co-run
// tells that the climates differ and counts the zone. Office five days at its own site, the school
// moved to another site two days: 5/7 of the office's own figures and 2/7 of the moved school's.
TEST_F(CoRunTest, AZoneAtAnotherSiteRunsOnItsOwnClimateAndIsCountedWithAWarning) {
  test::ScratchFolder folder;
  const fs::path moved = folder.path() / "Skola norr.QN7";
  const Long here = MyClimate().SiteNr;
  const Long there = here == 37411 ? 37409 : 37411;
  {
    std::unique_ptr<SideRunCopy> copy = sideRunner().ReadCopy(school.string());
    ASSERT_TRUE(copy);
    const ContextScope scope(copy->Context());
    projectInput().SVEBY16 = 0;
    projectInput().Kv_ProjectSiteNr = there;
    LoadClimateFile(there);
    ASSERT_EQ(MyClimate().SiteNr, there);
    appState().Ps_AktuelProjectFile = moved.string();
    ASSERT_TRUE(WriteProjectFile());
  }
  const ZoneOwnFigures o = test::ZoneOwnRun(office.string());
  const ZoneOwnFigures n = test::ZoneOwnRun(moved.string());
  const ZoneOwnFigures s = test::ZoneOwnRun(school.string());
  // The moved school is colder: its own run needs more heat than the school at home.
  ASSERT_GT(n.heat, 1.05 * s.heat);

  ScriptedMessageBoxes shown;
  FiveAndTwoDays(office, moved);
  const CoRunOutcome out = CombineZoneProjects({});
  ASSERT_TRUE(out.combined) << (shown.Prompts().empty() ? "" : shown.Prompts()[0]);
  EXPECT_EQ(shown.Prompts(), std::vector<std::string>{"Inte samma klimatfil!"});
  ResultatClass& r = YearResult();
  ExpectCoRunNear(r.TotalHeat().Ene(0), 5.0 / 7 * o.heat + 2.0 / 7 * n.heat, "heat");
  ExpectCoRunNear(r.ElTotal().Ene(0), 5.0 / 7 * o.el + 2.0 / 7 * n.el, "electricity");
  ExpectCoRunNear(r.TotalHeat().MaxEff(0), std::max(o.heatP, n.heatP), "heat power");
  // The open project keeps its own climate.
  EXPECT_EQ(MyClimate().SiteNr, here);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, here);
}

// A zone file that is no project, a missing one, or several area zones without a total: a
// message (naming the file) and nothing changed — result, table and floor area as they were.
TEST_F(CoRunTest, AZoneThatCannotBeReadStopsTheCoRunWithNothingChanged) {
  const fs::path bad = fs::temp_directory_path() / "qn7_corun_damaged.QN7";
  {
    std::ofstream f(bad, std::ios::binary);
    f << "not a project";
  }
  const fs::path missing = fs::temp_directory_path() / "qn7_corun_missing.QN7";
  fs::remove(missing);
  struct Case {
    std::string second;
    Single total;
    Integer text;
    bool namesFile;
  };
  const Case cases[] = {{bad.string(), 1000, kCoRunUnreadableZoneText, true},
                        {missing.string(), 1000, kCoRunNoZoneFileText, true},
                        {school.string(), 0, kCoRunNoTotalAreaText, false}};
  for (const Case& c : cases) {
    ScriptedMessageBoxes shown;
    Layout({{office.string(), c.second}});
    BvInput& bv = Bv();
    bv.Bv_BatchFiler.at(0, 0).TotArea = c.total;
    for (int a = 1; a <= 2; ++a) {
      bv.Bv_BatchFiler.at(0, a).AreaSort = 0;
      bv.Bv_BatchFiler.at(0, a).Area = 50;
    }
    const Single heatBefore = YearResult().TotalHeat().Ene(0);
    const Single areaBefore = bv.Bv_Totalyta;
    const CoRunOutcome out = CombineZoneProjects({});
    EXPECT_FALSE(out.combined) << c.second;
    ASSERT_EQ(shown.MsgBoxCount(), 1u) << c.second;
    const std::string prompt = shown.Prompts()[0];
    EXPECT_EQ(prompt.rfind(popt().Language().Strings(c.text), 0), 0u) << prompt;
    if (c.namesFile) {
      EXPECT_NE(prompt.find(c.second), std::string::npos) << prompt;
    }
    EXPECT_EQ(YearResult().TotalHeat().Ene(0), heatBefore);
    EXPECT_EQ(Bv().Bv_Totalyta, areaBefore);
    EXPECT_EQ(Bv().Bv_BatchFiler(1, 1).FileId, "");
    EXPECT_FALSE(CoRunUnderWay());
  }
  fs::remove(bad);
}

TEST(CoRunTable, UnitsAreaBoxAndHelpTexts) {
  struct UnitCase {
    bool whole, prefix;
    const char* power;
    const char* energy;
    Integer mode, pExp, eExp;
  };
  const UnitCase units[] = {{true, true, "[?W]", "[?Wh/år]", 2, 3, 6},
                            {true, false, "[kW]", "[MWh/år]", 2, 3, 6},
                            {false, true, "[?W/m²,år]", "[?Wh/m²,år]", 1, 0, 3},
                            {false, false, "[W/m²]", "[kWh/m²,år]", 1, 0, 3}};
  for (const UnitCase& c : units) {
    const CoRunUnits u = CoRunUnitsFor(c.whole, c.prefix, "år");
    EXPECT_EQ(u.powerHeader, c.power);
    EXPECT_EQ(u.energyHeader, c.energy);
    EXPECT_EQ(u.mode, c.mode);
    EXPECT_EQ(u.powerExponent, c.pExp);
    EXPECT_EQ(u.energyExponent, c.eExp);
  }
  // Either decimal sign; 0.001 itself, texts that are no number and an area beyond any building's
  // (10 million m² the most) change nothing.
  struct AreaCase {
    const char* text;
    double area;  // 0: nothing taken
  };
  const AreaCase areas[] = {{"150,5", 150.5}, {"150.5", 150.5}, {"150", 150}, {"0.001", 0},
                            {"0,0011", 0.0011}, {"abc", 0}, {"", 0}, {"-5", 0},
                            {"1e7", 1e7},       {"1e30", 0}, {"10000001", 0}};
  for (const AreaCase& c : areas) {
    const std::optional<Single> a = CoRunTypedArea(c.text);
    if (c.area == 0) {
      EXPECT_FALSE(a) << c.text;
    } else {
      ASSERT_TRUE(a) << c.text;
      EXPECT_NEAR(*a, c.area, 1e-6) << c.text;
    }
  }
}

}  // namespace
}  // namespace qn7
