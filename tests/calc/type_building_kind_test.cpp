// The shipped type buildings are new Swedish buildings of their kind: what they hold, and what
// their year comes to, from the physics of their inputs and the ranges real buildings lie in.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calc/run_driver_fixture.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/envelope/um_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

struct KindCase {
  const char* file;
  Integer category;        // 1 a multi-dwelling building, 2 premises
  bool holidays;           // working days and holidays apart
  float fanLow, fanHigh;   // specific fan power, kW/(m3/s)
  double specificLow, specificHigh;  // kWh/m2 a year of new buildings of the kind
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.file; }

// Offices and schools built to the regulation of 2020 lie near 50 to 90 kWh/m2 bought a year,
// the best of them, with little to cool, in the 40s (so from 45); new blocks of flats, hot water of 25 kWh/m2 included, near 60 to 95. A balanced unit's fans
// take 1.5 to 2.0 kW per m3/s, a lone exhaust fan 0.5 to 0.7.
const KindCase kShippedKinds[] = {{"Kontor.QN7", 2, true, 1.5f, 2.0f, 45.0, 90.0},
                           {"Skola.QN7", 2, true, 1.5f, 2.0f, 45.0, 90.0},
                           {"Hyresfast.QN7", 1, false, 0.5f, 0.7f, 60.0, 95.0}};

class TypeBuildingKind : public test::RunDriverFixture, public ::testing::WithParamInterface<KindCase> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
    ASSERT_TRUE(LoadTypeBuilding(GetParam().file));
  }
};

TEST_P(TypeBuildingKind, ItsEnvelopeIsOfANewBuilding) {
  const BvInput& bv = Bv();
  for (int f = 0; f <= 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_GE(bv.Bv_Window.at(f, 2), 0.9f);
    EXPECT_LE(bv.Bv_Window.at(f, 2), 1.2f);
    // A frame: the glass is a part of the window's area.
    EXPECT_GT(bv.Bv_Window.at(f, 3), 50.0f);
    EXPECT_LT(bv.Bv_Window.at(f, 3), 90.0f);
  }
  // The thermal bridges are 10 to 20 % of the transmission to the outdoor air.
  UmClass& um = Um();
  ASSERT_EQ(um.IntegratedCalc(0), 1);
  double bridges = 0.0, total = 0.0;
  for (Integer d = 0; d <= 4; ++d) {
    bridges += um.AllCoolBridge_Direction_UA(d);
    total += um.Total_UA(d);
  }
  EXPECT_GT(bridges, 0.10 * total);
  EXPECT_LT(bridges, 0.20 * total);
  // The leakage at 50 Pa is about twenty times the leakage in normal weather; over the
  // envelope (walls, roof and slab) it is 0.3 to 0.6 l/s per m2.
  double envelope = bv.Bv_Roof.at(0) + bv.Bv_Base.at(0);
  for (int f = 0; f <= 3; ++f) envelope += bv.Bv_Wall.at(f, 0);
  const double q50 = 20.0 * bv.Bv_Leaking * bv.Bv_VOLYM / 3.6 / envelope;
  EXPECT_GT(q50, 0.3);
  EXPECT_LT(q50, 0.6);
}

TEST_P(TypeBuildingKind, ItIsUsedAsBuildingsOfItsKindAreAndCheckedInItsOwnCategory) {
  const KindCase k = GetParam();
  const LvInput& lv = Lv();
  EXPECT_EQ(Bl().HVACDAY == 1, k.holidays);
  EXPECT_EQ(lv.Lv_DaysPerWeek.at(1), 5.0f);
  EXPECT_EQ(lv.Lv_DaysPerWeek.at(2), 2.0f);
  for (int u = 1; u <= 2; ++u) {
    EXPECT_GE(Bv().Bv_Fantal.at(u), k.fanLow) << u;
    EXPECT_LE(Bv().Bv_Fantal.at(u), k.fanHigh) << u;
  }
  if (k.holidays) {
    // Holidays: nobody in, the heating set back, the ventilation at a minimum.
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= 2; ++b) EXPECT_EQ(lv.Lv_Load.at(2, 2, a, b, 1), 0.0f) << a << b;
    EXPECT_LT(lv.Lv_MinTillatenTemp.at(2, 1), lv.Lv_MinTillatenTemp.at(1, 1));
    EXPECT_LE(Bv().Bv_HygienFlow.at(2, 1), 0.35f);
    EXPECT_LT(Bv().Bv_HygienFlow.at(2, 1), Bv().Bv_HygienFlow.at(1, 1));
  }
  const BBR_Class& check = RegulationCheck();
  EXPECT_EQ(check.Version, 29);
  EXPECT_EQ(check.Byggnads_Index, k.category);
}

// Fans and lights take their power over their hours: the specific fan power times each user
// day's flow in each day part (10 and 14 hours a day) over the days it stands for, and the
// lights' load likewise. Then the year lies where new buildings of the kind lie, within the
// regulation's limit.
TEST_P(TypeBuildingKind, ItsYearIsItsPowersOverTheirHoursAndLiesWhereNewBuildingsLie) {
  const KindCase k = GetParam();
  Run();
  for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const BvInput& bv = Bv();
  const LvInput& lv = Lv();
  const int lastDay = k.holidays ? 2 : 1;
  const double partHours[3] = {0.0, 3650.0, 5110.0};
  double fans = 0.0, lights = 0.0;
  for (int u = 1; u <= lastDay; ++u) {
    const double share = k.holidays ? lv.Lv_DaysPerWeek.at(u) / 7.0 : 1.0;
    for (int d = 1; d <= 2; ++d) {
      fans += bv.Bv_Fantal.at(u) * bv.Bv_HygienFlow.at(u, d) * partHours[d] * share;
      // Summer and winter alike in the office's and the flats' lights; the school's differ.
      lights += lv.Lv_Load.at(u, 1, d, 2, 1) * partHours[d] * share;
    }
  }
  ResultatClass& year = YearResult();
  EXPECT_NEAR(year.FanPart().Ene(0), fans, 1e-3 * fans);
  if (std::string(k.file) != "Skola.QN7") {
    EXPECT_NEAR(year.LightPart().Ene(0), lights, 1e-3 * lights);
  }

  BBR_Class& check = RegulationCheck();
  check.Calc();
  const double specific = year.BBR().Ene(0);
  EXPECT_GT(specific, k.specificLow);
  EXPECT_LT(specific, k.specificHigh);
  EXPECT_LT(check.Byggnadens_primärenergital, check.SpecifikEnergi_Max);
  RecordProperty("SpecificEnergy", std::to_string(specific));
  RecordProperty("PrimaryEnergyNumber", std::to_string(check.Byggnadens_primärenergital));
}

// The hot water's cold-water line reads each month's mean outdoor temperature: the mean of the
// month's hours in the site's climate year (the year the program made for the site, whose hours
// its climate file's statistics hold), to within the half-degree classes.
TEST_P(TypeBuildingKind, TheHotWatersMonthMeansAreTheClimateYearsMonthMeans) {
  const OlderClimateSite* site = nullptr;
  for (const OlderClimateSite& s : OlderClimateSites())
    if (std::abs(s.latitude - MyClimate().Latitude) < 0.01 && std::abs(s.longitude - MyClimate().Longitude) < 0.01)
      site = &s;
  ASSERT_NE(site, nullptr) << MyClimate().Name;
  projectInput().DistSTAR_Aktiv = 1;
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const SyntheticClimateYear year = GenerateClimateYear(BlendClimateNormals(site->latitude, site->longitude).normals,
                                                        site->latitude, site->longitude, kSyntheticSiteSeed);
  double sum[13] = {}, hours[13] = {};
  for (int i = 0; i < static_cast<int>(year.temperature.size()); ++i) {
    const int m = ClimateYearMonthOfHour(i);
    sum[m] += year.temperature[static_cast<std::size_t>(i)];
    hours[m] += 1.0;
  }
  for (int m = 1; m <= 12; ++m) {
    ASSERT_GT(hours[m], 0.0) << m;
    EXPECT_NEAR(runTables().Lv_MonthOutdoorTemp.at(m), sum[m] / hours[m], 0.25) << "month " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingKind, ::testing::ValuesIn(kShippedKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           const std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace qn7
