// The check sequence of regulation versions 15 to 24: limits, additions and verdicts written into
// the owning check, then the automatic choices that take effect at the next check.
#include <gtest/gtest.h>

#include <memory>

#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "regulation/versions/bbr16.h"
#include "regulation/versions/bbr19.h"
#include "regulation/versions/bbr22.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class OldVersionCheck : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    v16.Mother = &check;
    v19.Mother = &check;
    v22.Mother = &check;
    Bv().Bv_Totalyta = 200.0f;
    // The automatic choices stay out of the way unless a test turns them on.
    check.ElUppvärmt_Auto = 0;
    check.NormalStorlek_Auto = 0;
  }
  static void SetElectricPower(Single kW) { MyPrimEnergy()->InstalledElectricPower = kW; }

  BBR_Class check;
  BBR16 v16;
  BBR19 v19;
  BBR22 v22;
};

TEST_F(OldVersionCheck, PremisesWithHighAirFlowsGetEnergyAndPowerAdditions) {
  // Version 16, premises electrically heated, zone II, 200 m², 1.2 l/s,m² both mean and design.
  check.Byggnads_Kod = 211;
  check.zon = 2;
  check.Luftflöde_ÄrVärde = 1.2f;
  check.Luftflöde_DVUT_ÄrVärde = 1.2f;
  v16.Calc();
  EXPECT_EQ(check.SpecifikEnergi_Max_UtanTillägg, 75.0f);
  EXPECT_EQ(check.UM_Max, 0.6f);
  EXPECT_EQ(check.Effekt_MaxInstallerad_UtanTillägg, 5.0f);
  EXPECT_EQ(check.Luftläckage_Max, -9999.0f);
  EXPECT_EQ(check.A_Temp_ÖverGräns, 70.0f);
  EXPECT_FLOAT_EQ(check.TillLägg_Area_Effekt, 2.1f);  // 0.030 x 70
  // The energy excess is capped at 0.65, the power excess is not: 0.85.
  EXPECT_FLOAT_EQ(check.Luftflöde_Övergräns, 0.65f);
  EXPECT_FLOAT_EQ(check.Luftflöde_Tillskott, 35.75f);  // 55 x 0.65
  EXPECT_FLOAT_EQ(check.Luftflöde_DVUT_Övergräns, 0.85f);
  EXPECT_FLOAT_EQ(check.Luftflöde_DVUT_tillskott, 4.42f);  // 0.026 x 0.85 x 200
  EXPECT_FLOAT_EQ(check.SpecifikEnergi_Max, 110.75f);      // 75 + 35.75
  EXPECT_FLOAT_EQ(check.Effekt_MaxInstallerad, 11.52f);    // 2.1 + 5.0 + 4.42
}

TEST_F(OldVersionCheck, AirFlowOfExactly035AndAreaOf130GiveNoAdditions) {
  Bv().Bv_Totalyta = 130.0f;
  check.Byggnads_Kod = 300;
  check.zon = 1;
  check.Luftflöde_ÄrVärde = 0.35f;
  check.Luftflöde_DVUT_ÄrVärde = 0.35f;
  v19.Calc();
  EXPECT_EQ(check.A_Temp_ÖverGräns, 0.0f);
  EXPECT_EQ(check.TillLägg_Area_Effekt, 0.0f);
  EXPECT_EQ(check.Luftflöde_Övergräns, 0.0f);
  EXPECT_EQ(check.Luftflöde_Tillskott, 0.0f);
  EXPECT_EQ(check.Luftflöde_DVUT_tillskott, 0.0f);
  EXPECT_EQ(check.SpecifikEnergi_Max, 120.0f);
  EXPECT_EQ(check.Effekt_MaxInstallerad, 5.5f);
}

TEST_F(OldVersionCheck, TheAreaAdditionCountsTheAreaAbove130) {
  // Version 16, dwelling, zone I, 200 m²: 0.035 x 70 = 2.45 kW.
  check.Byggnads_Kod = 110;
  check.zon = 1;
  v16.Calc();
  EXPECT_FLOAT_EQ(check.TillLägg_Area_Effekt, 2.45f);
  EXPECT_FLOAT_EQ(check.Effekt_MaxInstallerad, 7.95f);
}

TEST_F(OldVersionCheck, EqualityMeetsEveryRequirement) {
  check.Byggnads_Kod = 110;
  check.zon = 1;
  check.SpecifikEnergi_ÄrVärde = 150.0f;
  check.UM_Ärvärde = 0.5f;
  Bv().Bv_Totalyta = 100.0f;
  check.Effekt_ÄrVärde = 5.5f;
  v16.Calc();
  EXPECT_TRUE(check.Energi_Ok);
  EXPECT_TRUE(check.UM_Godkänd);
  EXPECT_EQ(check.Effekt_MaxInstallerad_Godkänd, -1.0f);

  check.SpecifikEnergi_ÄrVärde = 150.01f;
  check.UM_Ärvärde = 0.51f;
  check.Effekt_ÄrVärde = 5.51f;
  v16.Calc();
  EXPECT_FALSE(check.Energi_Ok);
  EXPECT_FALSE(check.UM_Godkänd);
  EXPECT_EQ(check.Effekt_MaxInstallerad_Godkänd, 0.0f);
}

TEST_F(OldVersionCheck, MarkersAndNoRequirementAreWrittenUnchanged) {
  // Zone 4 is outside version 16; the owner's clamp would have caught it. -(1100 + 100 + 4).
  check.Byggnads_Kod = 110;
  check.zon = 4;
  v16.Calc();
  EXPECT_EQ(check.SpecifikEnergi_Max_UtanTillägg, -1204.0f);
  EXPECT_EQ(check.SpecifikEnergi_Max, -1204.0f);
  EXPECT_EQ(check.UM_Max, -1304.0f);
  // Version 22's small one-family house: 9999 with no additions.
  check.Byggnads_Kod = 100;
  check.zon = 1;
  v22.Calc();
  EXPECT_EQ(check.SpecifikEnergi_Max, 9999.0f);
  EXPECT_EQ(check.Effekt_MaxInstallerad, 9999.0f);
  EXPECT_EQ(check.Luftläckage_Max, 0.6f);
}

TEST_F(OldVersionCheck, ElectricHeatingIsDecidedPerSquareMetreOfTheJudgedPowerInVersions16And19) {
  // The judged power (a typed one where the user typed it), never the supply's own draw, which is
  // set far off each case here: 1.5 kW / 150 m² = 10 W/m² is not above 10; 1.6 kW is 10.7 W/m².
  Bv().Bv_Totalyta = 150.0f;
  check.ElUppvärmt_Auto = 1;
  check.Byggnads_Kod = 110;
  check.zon = 1;
  struct Case {
    BBRVersionData* version;
    Single judged, supply;
    Integer heated;
  };
  for (const Case& c : {Case{&v16, 1.5f, 500.0f, 0}, Case{&v19, 1.6f, 0.0f, 1}, Case{&v16, 1.6f, 0.0f, 1},
                        Case{&v19, 1.5f, 500.0f, 0}}) {
    check.Effekt_ÄrVärde = c.judged;
    SetElectricPower(c.supply);
    check.ElUppvärmt = 1 - c.heated;
    c.version->Calc();
    EXPECT_EQ(check.ElUppvärmt, c.heated) << c.judged << " kW judged";
  }
  // The code of this check was formed before: its limits are still those of 110.
  EXPECT_EQ(check.SpecifikEnergi_Max_UtanTillägg, 130.0f);
  // Switched off, the flag stays as it is.
  check.ElUppvärmt_Auto = 0;
  check.Effekt_ÄrVärde = 0.0f;
  v16.Calc();
  EXPECT_EQ(check.ElUppvärmt, 0);
}

TEST_F(OldVersionCheck, Version22DecidesElectricHeatingPerSquareMetreOfTheJudgedPower) {
  Bv().Bv_Totalyta = 10000.0f;
  check.ElUppvärmt_Auto = 1;
  check.Byggnads_Kod = 210;
  check.zon = 1;
  // The power the check judges: 100 kW / 10000 m² = 10 W/m², not above 10; the supply's own
  // 500 kW is not the judged figure here.
  check.Effekt_ÄrVärde = 100.0f;
  SetElectricPower(500.0f);
  v22.Calc();
  EXPECT_EQ(check.ElUppvärmt, 0);
  check.Effekt_ÄrVärde = 0.02f;  // above 0.01 kW, but 0.002 W/m²
  v22.Calc();
  EXPECT_EQ(check.ElUppvärmt, 0);
  check.Effekt_ÄrVärde = 101.0f;  // 10.1 W/m²
  v22.Calc();
  EXPECT_EQ(check.ElUppvärmt, 1);
}

TEST_F(OldVersionCheck, ABuildingOf50SquareMetresIsSmall) {
  check.NormalStorlek_Auto = 1;
  check.Byggnads_Kod = 110;
  check.zon = 1;
  check.NormalStorlek = 1;
  Bv().Bv_Totalyta = 50.0f;
  v22.Calc();
  EXPECT_EQ(check.NormalStorlek, 0);
  Bv().Bv_Totalyta = 50.5f;
  v22.Calc();
  EXPECT_EQ(check.NormalStorlek, 1);
  check.NormalStorlek_Auto = 0;
  Bv().Bv_Totalyta = 20.0f;
  v22.Calc();
  EXPECT_EQ(check.NormalStorlek, 1);
}

TEST_F(OldVersionCheck, TheZoneSwitchIsTurnedOffIn16And19AndTakesTheSitesZoneIn22) {
  check.Byggnads_Kod = 110;
  check.zon = 2;
  check.Zon_Auto = 1;
  projectInput().SVEBY16 = 3;  // Ale, zone 4 of the site table
  v16.Calc();
  EXPECT_EQ(check.Zon_Auto, 0);
  EXPECT_EQ(check.zon, 2);
  check.Zon_Auto = 1;
  v19.Calc();
  EXPECT_EQ(check.Zon_Auto, 0);

  // Without a site the zone stays; with one it becomes the site's, for the next check.
  check.Zon_Auto = 1;
  projectInput().SVEBY16 = 0;
  v22.Calc();
  EXPECT_EQ(check.zon, 2);
  EXPECT_EQ(check.Zon_Auto, 1);
  projectInput().SVEBY16 = 3;
  v22.Calc();
  EXPECT_EQ(check.zon, 4);
  EXPECT_EQ(check.SpecifikEnergi_Max_UtanTillägg, 110.0f);  // zone II's limit of this check
  EXPECT_EQ(check.Zon_Auto, 1);
  check.Zon_Auto = 0;
  projectInput().SVEBY16 = 8;  // Arjeplog, zone 1
  v22.Calc();
  EXPECT_EQ(check.zon, 4);
}

TEST_F(OldVersionCheck, TheAutomaticChoicesRunOnTheirOwnBeforeTheCodeIsFormed) {
  check.ElUppvärmt_Auto = 1;
  check.NormalStorlek_Auto = 1;
  check.Zon_Auto = 1;
  check.Effekt_ÄrVärde = 3.0f;
  check.SpecifikEnergi_Max = 123.0f;
  projectInput().SVEBY16 = 8;
  v22.AutoRules();
  EXPECT_EQ(check.ElUppvärmt, 1);
  EXPECT_EQ(check.NormalStorlek, 1);
  EXPECT_EQ(check.zon, 1);
  EXPECT_EQ(check.Kylmultiplikator_Eluppvärmd, 1.0f);
  EXPECT_EQ(check.Kylmultiplikator_EjEluppvärmd, 3.0f);
  EXPECT_EQ(check.SpecifikEnergi_Max, 123.0f);  // no limit touched
}

TEST_F(OldVersionCheck, FailuresReachTheCaller) {
  // Without an owner.
  BBR22 orphan;
  EXPECT_EQ(test::ErrorNumberOf([&] { orphan.Calc(); }), 91);
  // The electric power per m² of no floor area.
  Bv().Bv_Totalyta = 0.0f;
  check.ElUppvärmt_Auto = 1;
  check.Byggnads_Kod = 110;
  check.zon = 1;
  check.Effekt_ÄrVärde = 2.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { v16.Calc(); }), 11);
  // A power addition beyond the Single range.
  check.ElUppvärmt_Auto = 0;
  Bv().Bv_Totalyta = 200.0f;
  check.Byggnads_Kod = 300;
  check.Luftflöde_DVUT_ÄrVärde = 3e38f;
  EXPECT_EQ(test::ErrorNumberOf([&] { v19.Calc(); }), 6);
}

// The check selects these objects by version number and they write into it.
TEST_F(OldVersionCheck, TheChecksVersionObjectWritesIntoTheCheck) {
  struct RestoreLinks {
    RegulationVersionLinks saved = regulationVersionLinks();
    ~RestoreLinks() { regulationVersionLinks() = saved; }
  } restore;
  regulationVersionLinks().Create = [](Integer version) -> std::unique_ptr<BBRVersionData> {
    switch (version) {
      case 16: return MakeBBR16();
      case 19: return MakeBBR19();
      case 22: return MakeBBR22();
      default: return nullptr;
    }
  };
  BBR_Class& owner = RegulationCheck();
  const struct {
    Integer version;
    Integer classVersion;
    Single energy;  // code 110, zone I
  } cases[] = {{15, 16, 150.0f}, {18, 16, 150.0f}, {20, 19, 130.0f}, {24, 22, 130.0f}};
  for (const auto& c : cases) {
    owner.SetVersion(c.version);
    BBRVersionData* v = owner.VERSIONSDATA();
    ASSERT_NE(v, nullptr) << c.version;
    EXPECT_EQ(v->Version, c.classVersion);
    owner.Byggnads_Kod = 110;
    owner.zon = 1;
    v->Calc();
    EXPECT_EQ(owner.SpecifikEnergi_Max, c.energy) << c.version;
  }
}

}  // namespace
}  // namespace qn7
