// The older rule sets: names, limits per version, zone and heating, the inputs taken from the
// old-format record, and the energy figures of the last run.
#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "regulation/swedish_rules.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using R = Swedish_Roules_Class;

// The BBR 16 and BBR 19 limits take zone, type, electric heating, area and flow in that order; BBR
// 15 takes the first three. Zone and type are both small integers, so swapping them compiles and
// picks another limit.
TEST(OlderRuleSetsTest, LimitsFollowVersionZoneTypeHeatingAreaAndFlow) {
  struct Case {
    const char* what;
    double got, want;
  };
  // -999 marks a combination without a limit, such as type 2, or a zone outside the table. BBR 15
  // already ends before zone 2, while the FEBY12 MaxVFT limit still answers 0 there. In the type 1
  // electric row only the area above 130 m² counts: 230 - 130 = 100, times 0.025, gives 55 + 2.5 =
  // 57.5.
  const Case cases[] = {
      {"BBR 16 type 0 zone 1 electric A 1000 q 0.5", R::MaxEnergy_BBR16(1, 0, true, 1000, 0.5), 105.0},
      {"BBR 19 same building", R::MaxEnergy_BBR19(1, 0, true, 1000, 0.5), 105.0},
      {"BBR 19 type 1 zone 2 not electric", R::MaxEnergy_BBR19(2, 1, false, 5000, 3.0), 130},
      {"BBR 16 type 1 zone 2 not electric", R::MaxEnergy_BBR16(2, 1, false, 5000, 3.0), 150},
      {"BBR 19 type 0 zone 0 not electric", R::MaxEnergy_BBR19(0, 0, false, 100, 0.1), 80},
      {"type 1 electric: no flow addition", R::MaxEnergy_BBR19(0, 1, true, 230, 1.35), 55 + 100 * 0.025},
      {"area exactly 130 and flow exactly 0.35 add nothing", R::MaxEnergy_BBR16(2, 0, true, 130, 0.35), 95},
      {"type 2", R::MaxEnergy_BBR19(0, 2, true, 100, 0.1), -999},
      {"zone 3", R::MaxEnergy_BBR16(3, 0, false, 100, 0.1), -999},
      {"zone -1", R::MaxEnergy_BBR19(-1, 1, false, 100, 0.1), -999},
      {"BBR 15 zone 0 electric", R::MaxEnergy_BBR15(0, 7, true), 75},
      {"BBR 15 zone 1 not electric", R::MaxEnergy_BBR15(1, 0, false), 130},
      {"BBR 15 zone 2 electric", R::MaxEnergy_BBR15(2, 0, true), -999},
      {"BBR 15 zone 2 not electric", R::MaxEnergy_BBR15(2, 0, false), -999},
      {"FEBY12 zone 2", R::MaxVFT_FEB12(2), 0},
      {"FEBY12 zone 3", R::MaxEnergy_Passivhus_FEB12(3, 1, true), -999},
      {"FEBY12 adjusted zone -1", R::MaxEnergyAdj_Passivhus_FEB12(-1), -999},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9) << c.what;
}

TEST(OlderRuleSetsTest, TheCurrentRuleSetPicksItsLimitOrTheMarker) {
  R r;
  r.SiteIndex_ = 1;
  r.BuildingType_ = 0;
  // Set through the method, because it also updates the cooling machine factor that belongs to the
  // heating type.
  r.ElectricHeat(true);
  r.AreaATemp = 1000;
  r.OutdoorAirFlow_ = 0.5;
  // Indexed by rule set: 0 is BBR 15, 1 to 4 give the same 105 for this building, and from 5
  // upwards there is only the marker.
  const double want[] = {95, 105.0, 105.0, 105.0, 105.0, -999, -999, -999, -999, -999};
  for (Integer i = 0; i <= 9; ++i) {
    r.RouleIndex_ = i;
    // -1 means the rule set in RouleIndex_; an index of 0 or more names one directly. Both ways
    // must agree.
    EXPECT_NEAR(r.MaxAloud_Energy(-1), want[i], 1e-9) << i;
    EXPECT_NEAR(r.MaxAloud_Energy(i), want[i], 1e-9) << i;
  }
  r.ElectricHeat(false);
  r.RouleIndex_ = 3;
  EXPECT_EQ(r.MaxAloud_Energy(-1), 100);  // BBR 20 uses the BBR 19 table
  // The explicit index wins over the current 3, so this is the BBR 16 limit.
  EXPECT_EQ(r.MaxAloud_Energy(1), 120);
}

TEST(OlderRuleSetsTest, NamesShortNamesAndTheViewTable) {
  R r;
  EXPECT_EQ(r.RouleNrOf, 8);
  EXPECT_EQ(r.RouleName(4), "SVERIGE BBR 21 (2014)");
  // The text goes in before the closing bracket. It stays set for the names below, and those
  // without a bracket come out unchanged.
  r.PreliminärText = " prel.";
  EXPECT_EQ(r.RouleName(4), "SVERIGE BBR 21 (2014 prel.)");
  EXPECT_EQ(r.RouleName(0), "SVERIGE BBR 15");
  EXPECT_EQ(r.RouleName(7), "Nollenergihus FEBY12");
  // An unknown index yields a text containing the number, not an error, so a caller can show it as
  // it stands.
  EXPECT_EQ(r.RouleName(9), "nr9 är icke implementerat!");
  EXPECT_EQ(r.RouleName(-2), "nr-2 är icke implementerat!");
  EXPECT_EQ(r.RouleNameShort(1), "BBR 16");
  EXPECT_EQ(r.RouleNameShort(2), "BBR 19\r(2012)");
  EXPECT_EQ(r.RouleNameShort(6), "Passivhus\rFEBY12");
  EXPECT_EQ(r.RouleNameShort(12), "nr12 är icke implementerat!");
  const Integer firstKind[] = {3, 4, 5, 7};
  for (Integer i = 0; i <= 3; ++i) {
    EXPECT_EQ(r.ViewedDiagram(i, 1), firstKind[i]);
    EXPECT_EQ(r.ViewedDiagram(i, 2), 0);
  }
  // The three-argument form stores a value in the table; the two-argument form reads it.
  r.ViewedDiagram(2, 2, 9);
  EXPECT_EQ(r.ViewedDiagram(2, 2), 9);
  // Error 9 is Visual Basic's subscript out of range. The first index runs from 0 to 3 and the
  // second from 1 to 2, and neither is clamped.
  EXPECT_EQ(test::ErrorNumberOf([&] { r.ViewedDiagram(4, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { r.ViewedDiagram(0, 3); }), 9);
  EXPECT_FALSE(r.FEBY12_Passivhus(0));
  EXPECT_FALSE(r.FEBY12_Nollenergihus(0));
}

TEST(OlderRuleSetsTest, TheCoolingMachineCountsThreeTimesUnlessHeatedByElectricity) {
  R r;
  // The factor is 0 until a setter has run, and cooling energy multiplied by it would vanish.
  EXPECT_EQ(r.CountUppOfCoolMashine, 0);
  r.ElectricHeat(false);
  r.BuildingType(1);
  EXPECT_EQ(r.CountUppOfCoolMashine, 3);
  r.ElectricHeat(true);
  EXPECT_EQ(r.CountUppOfCoolMashine, 1);
  r.BuildingType(0);
  EXPECT_EQ(r.CountUppOfCoolMashine, 1);
}

class OlderRuleSetsStateTest : public test::StateTest {};

TEST_F(OlderRuleSetsStateTest, InputsComeFromTheOldRecordAndTheFloorArea) {
  BvInput& bv = Bv();
  bv.BBRMinne.at(1) = 40;   // lighting %
  bv.BBRMinne.at(2) = 25;   // appliances %
  bv.BBRMinne.at(4) = 7.5f; // installed power
  bv.BBRMinne.at(5) = 2.5f; // version index: halves to even
  bv.BBRMinne.at(8) = 1;    // electric
  bv.BBRMinne.at(12) = 0.6f;
  bv.BBR_Text.at(0) = 1;
  bv.BBR_Text.at(1) = 2;
  bv.Bv_Totalyta = 420;
  R r;
  // A leftover value, to show that reading the old record resets the operation time.
  r.OperationTime = 5;
  // Percentages become fractions here, 40 to 0.4, and the heating flag also settles the cooling
  // machine factor.
  r.Set_from_old();
  EXPECT_TRUE(r.ElectricHeat_);
  EXPECT_EQ(r.CountUppOfCoolMashine, 1);
  EXPECT_EQ(r.BuildingType_, 1);
  EXPECT_NEAR(r.LightPart, 0.4, 1e-6);
  EXPECT_NEAR(r.AuxPart_, 0.25, 1e-6);
  EXPECT_EQ(r.AreaATemp, 420);
  EXPECT_NEAR(r.OutdoorAirFlow_, 0.6, 1e-6);
  EXPECT_EQ(r.SiteIndex_, 2);
  EXPECT_EQ(r.RouleIndex_, 2);
  EXPECT_EQ(r.OperationTime, 0);
  EXPECT_EQ(r.InstalledElecticalHeat_, 7.5);
  // The object holds copies, so a change in the record counts only after another Set_from_old.
  bv.BBRMinne.at(8) = 0;
  r.Set_from_old();
  EXPECT_EQ(r.CountUppOfCoolMashine, 3);
}

TEST_F(OlderRuleSetsStateTest, EnergyFiguresAreTheYearValuesInKWhPerSquareMetre) {
  auto set = [](ResultPart part, double wh) { YearResult().Part(part).SetEne(0, wh); };
  set(ResultPart::CoolMachWaterEl, 1000);
  set(ResultPart::CoolMachEl, 2000);
  set(ResultPart::LightPart, 10000);
  set(ResultPart::FanPart, 4000);
  set(ResultPart::ExtraEl, 500);
  set(ResultPart::AuxPart, 8000);
  R r;
  // Needed before the energy figures are read, as it sets the factor to 3: (1000 + 2000) / 1000 x
  // 3 = 9.
  r.ElectricHeat(false);
  r.LightPart = 0.5;
  r.AuxPart_ = 0.25;
  r.AreaATemp = 100;
  EXPECT_NEAR(r.Energy_CoolMashine(), 9.0, 1e-6);
  EXPECT_NEAR(r.Energy_Light(), 5.0, 1e-6);
  EXPECT_NEAR(r.Energy_Fan(), 4.0, 1e-6);
  EXPECT_NEAR(r.Energy_ExtraEl(), 0.5, 1e-6);
  EXPECT_NEAR(r.Energy_Aux(), 2.0, 1e-6);
  // 9 + 5 + 4 + 0.5 + 2 = 20.5. Heat is read from the object itself, as the test sets no heat
  // part.
  EXPECT_NEAR(r.Energy_Total(), 20.5 + r.Energy_Heat(), 1e-6);
  r.AreaATemp = 0;
  // Error 11 is Visual Basic's division by zero. The total includes the heat, so it fails in the
  // same way.
  EXPECT_EQ(test::ErrorNumberOf([&] { r.Energy_Heat(); }), 11);
  EXPECT_EQ(test::ErrorNumberOf([&] { r.Energy_Total(); }), 11);
}

}  // namespace
}  // namespace qn7
