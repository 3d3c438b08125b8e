// Completing a month set: extra electricity and hot water by the month's days and operating
// shares, the heat, cooling and electricity totals, the cooling flags and the combined cooling
// factor, and the step's own error message.
#include "calc/month_component_results.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/result_summing.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A CAV system cooling with a chiller of factor 3 on both user days, 100 m2, no extra users,
// hot water 3.65 kWh/m2 a year (3650 Wh/m2, 10 a day), 40 % of it by day, the record's powers 1
// and 5 W/m2 (its use would size premises 2 W/m2: the results carry the record's).
class MonthComponents : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // Marker texts stand in for the two message strings, so the error test can tell which number
    // became the prompt and which the title, whatever the language files say.
    popt().Language().SetStrings(1307, "<1307>");
    popt().Language().SetStrings(1308, "<1308>");
    runTables().USERDAY_I = 1;
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    for (int u = 1; u <= 2; ++u) {
      bv.Bv_Systemval.at(u) = 1;
      bv.Bv_SupplyAirTemp_high.at(u) = 18.0f;
      bv.Bv_CoolFactor.at(u) = 3.0f;
    }
    Bl().HVACDAY = 0;
    MonthDistrub().MonthDistrub_Control.at(1) = 0;
    QVV().SetEff(1, 1.0f);
    QVV().SetEff(2, 5.0f);
    // 3.65 kWh/m2 a year is 3650 Wh/m2 / 365 = 10 Wh/m2 a day, so January holds 310, split by
    // `ford` into 124 by day and 186 by night.
    QVV().SetEne(0, 3.65f);
    RegulationCheck().Byggnads_Index = 2;
    QVV().ford = 40.0f;
    hotWater().Menu = 0;
    projectInput().DistSTAR_Aktiv = 0;
  }
  // Spread over the fixture's 100 m2 the 1 kW is 10 W/m2, and 3650 hours of it make 36500 Wh/m2 a
  // year. The result depends on Bv_Totalyta, which the floor-area test sets to 0.
  static void OneKilowattFor3650Hours() {
    Bv().Bv_Antal_ExtraEl = 1;
    Bv().Bv_ExtraEl.at(0).Effekt = 1.0f;
    Bv().Bv_ExtraEl.at(0).Drifttid = 3650.0f;
  }
  // Switches the operating shares on as well as filling them. Group 0 and month 0 are filled too,
  // so a test that wants another share must overwrite its own rows after this call.
  static void AllShares(Single value) {
    MonthDistrub().MonthDistrub_Control.at(1) = 1;
    for (int g = 0; g <= 10; ++g)
      for (int m = 0; m <= 12; ++m) MonthDistrub().MonthDistrub_Factors.at(g, m) = value;
  }
  // Fills day parts 1 and 2 only and gives the peak the same value as the power. Part 0 is left
  // alone, so a total read from it after the step is the step's own work.
  static void Parts(FysikalClass& c, Single p1, Single p2, Single e1, Single e2) {
    c.SetEff(1, p1), c.SetEff(2, p2), c.SetMaxEff(1, p1), c.SetMaxEff(2, p2);
    c.SetEne(1, e1), c.SetEne(2, e2);
  }
  static ResultatClass& Jan(int u = 1) { return MonthResults(u, 1); }

  // Records the message boxes that the step shows, so that a test can count them and read prompt,
  // title and buttons.
  ScriptedMessageBoxes boxes;
};

TEST_F(MonthComponents, ExtraElectricityByTheMonthsDaysAndShares) {
  // 10 W/m2 for 3650 h: 36500 Wh/m2 a year, January 31/365 of it, 10/24 and 14/24 by day part.
  const double january = 36500.0 * 31.0 / 365.0;
  // `energyFactor` is the expected part of the full January energy. A share of 0.5 in all months
  // gives 0.25, that is 775 of 3100 Wh/m2, while the power stays at 10 W/m2.
  struct Case {
    bool users;
    int shareMode;
    Single extraShare;
    double energyFactor;
  } cases[] = {{false, 0, 1.0f, 0.0}, {true, 0, 1.0f, 1.0}, {true, 1, 1.0f, 1.0}, {true, 1, 0.5f, 0.25}};
  for (const Case& c : cases) {
    // The cases share one state, so the user count and the share switch are put back before each;
    // otherwise the shares of an earlier case would still apply.
    Bv().Bv_Antal_ExtraEl = 0;
    if (c.users) OneKilowattFor3650Hours();
    MonthDistrub().MonthDistrub_Control.at(1) = 0;
    if (c.shareMode == 1) {
      AllShares(1.0f);
      for (int m = 0; m <= 12; ++m) MonthDistrub().MonthDistrub_Factors.at(6, m) = c.extraShare;
    }
    SumComponentResultsForMonth(1, 1);
    const FysikalClass& x = Jan().ExtraEl();
    const Single power = c.users ? 10.0f : 0.0f;
    EXPECT_EQ(x.Eff(1), power);
    EXPECT_EQ(x.MaxEff(2), power);
    // The whole day's power is 10 as in each day part, not the 20 that a sum would give; only the
    // energies add up.
    EXPECT_EQ(x.Eff(0), power);
    EXPECT_NEAR(x.Ene(1), january * 10 / 24 * c.energyFactor, 0.01);
    EXPECT_NEAR(x.Ene(2), january * 14 / 24 * c.energyFactor, 0.01);
    EXPECT_NEAR(x.Ene(0), january * c.energyFactor, 0.01);
  }
}

TEST_F(MonthComponents, HotWaterByTheDayShareTheMonthlyProfileAndTheDetailedInput) {
  // Each call below recomputes the same month on top of the settings made so far. Results are
  // replaced, not added to, but the settings accumulate: the profile of 1.5 stays in force to the
  // end of the test.
  SumComponentResultsForMonth(1, 1);
  EXPECT_FLOAT_EQ(Jan().HotWater().Ene(1), 124.0f);
  EXPECT_FLOAT_EQ(Jan().HotWater().Ene(2), 186.0f);
  EXPECT_FLOAT_EQ(Jan().HotWater().Eff(1), 1.0f);
  EXPECT_FLOAT_EQ(Jan().HotWater().Eff(2), 5.0f);

  projectInput().DistSTAR_Aktiv = 1;
  Pv().Pv_HotWaterMonthProfile.at(1) = 1.5f;
  SumComponentResultsForMonth(1, 1);
  EXPECT_FLOAT_EQ(Jan().HotWater().Ene(1), 186.0f);
  EXPECT_FLOAT_EQ(Jan().HotWater().Ene(2), 279.0f);

  AllShares(1.0f);  // shares of 1: the profile enters once more through the shares' mean
  SumComponentResultsForMonth(1, 1);
  EXPECT_FLOAT_EQ(Jan().HotWater().Ene(1), 186.0f * 1.5f);

  // The detailed input takes the place of the yearly figure, and the factor 1.5 still applies
  // once: night energy 4 x 1.5 = 6, both day parts (3 + 4) x 1.5 = 10.5, night power 2 x 1.5 = 3.
  hotWater().Menu = 1;
  for (int k = 1; k <= 4; ++k) hotWater().SetQm(1, k, static_cast<Single>(k));
  SumComponentResultsForMonth(1, 1);
  EXPECT_FLOAT_EQ(Jan().HotWater().Eff(2), 3.0f);
  EXPECT_FLOAT_EQ(Jan().HotWater().Ene(2), 6.0f);
  EXPECT_FLOAT_EQ(Jan().HotWater().Ene(0), 10.5f);
  EXPECT_FLOAT_EQ(Jan().TotalHeat().Eff(2), 5.0f);  // the power of the total stays the record's
}

TEST_F(MonthComponents, HeatTotalsAndTheRadiatorsSources) {
  Parts(Jan().BuildingHeat(), -7.0f, 4.0f, 100.0f, 200.0f);
  Parts(Jan().SecHeat(), 2.0f, 1.0f, 10.0f, 20.0f);
  Parts(Jan().HeatBatt(), 0.0f, 3.0f, 5.0f, 6.0f);
  SumComponentResultsForMonth(1, 1);
  ResultatClass& w = Jan();
  // The radiators carry building heat and SecHeat together: -7 + 2 = -5 by day, 4 + 1 = 5 by
  // night, energies 110 + 220 = 330. A negative sum is kept here; only the total heat power has
  // the hot water as its floor.
  EXPECT_EQ(w.HeatRad().Eff(1), -5.0f);
  EXPECT_EQ(w.HeatRad().MaxEff(2), 5.0f);
  EXPECT_EQ(w.HeatRad().Ene(0), 330.0f);
  EXPECT_FLOAT_EQ(w.TotalHeat().Eff(1), 1.0f);  // -5 + 0 + 1 is below the hot water's 1 alone: 1
  EXPECT_FLOAT_EQ(w.TotalHeat().Eff(2), 13.0f);  // 5 + 3 + 5
  EXPECT_FLOAT_EQ(w.TotalHeat().Ene(1), 110.0f + 5.0f + 124.0f);
  EXPECT_EQ(w.BuildingHeat().MaxEff(1), -7.0f);
  EXPECT_EQ(w.BuildingHeat().Ene(0), 300.0f);
}

TEST_F(MonthComponents, LockedDimensioningPowersReplaceTheBalancesPowers) {
  EffDimRecord& dim = Bv().EffDim;
  // With `Fixed` set, the first index of the tables picks the day part (0 is part 1, 1 is part 2).
  // DUTEffA replaces the building heat's powers, EUTEff those of HeatBatt and EUTEffA those of
  // HeatHX.
  dim.Fixed = 1;
  dim.DUTEffA.at(0, 0) = 30.0f, dim.DUTEffA.at(1, 0) = 25.0f;
  dim.EUTEff.at(0, 0) = 8.0f, dim.EUTEff.at(1, 0) = 6.0f;
  dim.EUTEffA.at(0, 0) = 4.0f, dim.EUTEffA.at(1, 0) = 3.0f;
  Parts(Jan().BuildingHeat(), 1.0f, 1.0f, 100.0f, 100.0f);
  Parts(Jan().SecHeat(), 2.0f, 0.0f, 0.0f, 0.0f);
  SumComponentResultsForMonth(1, 1);
  ResultatClass& r = Jan();
  EXPECT_EQ(r.BuildingHeat().MaxEff(1), 30.0f);
  EXPECT_EQ(r.BuildingHeat().Eff(2), 25.0f);
  // Only powers are replaced; the energies remain those of the balance.
  EXPECT_EQ(r.BuildingHeat().Ene(1), 100.0f);
  EXPECT_EQ(r.HeatRad().Eff(1), 32.0f);
  EXPECT_EQ(r.HeatBatt().MaxEff(2), 6.0f);
  // The larger of the day parts' 4 and 3. This power stays out of the total heat below, which is
  // radiators 32, coil 8 and hot water 1.
  EXPECT_EQ(r.HeatHX().Eff(0), 4.0f);
  EXPECT_FLOAT_EQ(r.TotalHeat().Eff(1), 32.0f + 8.0f + 1.0f);
}

TEST_F(MonthComponents, SystemWithoutAirUnitClearsCoolingAfterTheHeatTotalButKeepsBuildingCool) {
  // System 5 shows the order of the step: the heat total is formed while the coil still has its 5
  // W/m2, and BuildingCool takes CoolCh with its sign turned (-20 and -10 become 30) before both
  // sources are cleared. Clearing earlier would lose these figures.
  Bv().Bv_Systemval.at(1) = 5;
  Parts(Jan().HeatBatt(), 5.0f, 5.0f, 50.0f, 50.0f);
  Parts(Jan().CoolCh(), -2.0f, -1.0f, -20.0f, -10.0f);
  Parts(Jan().CoolMachEl(), 1.0f, 1.0f, 10.0f, 10.0f);
  Parts(Jan().CoolBatt(), 1.0f, 1.0f, 10.0f, 10.0f);
  SumComponentResultsForMonth(1, 1);
  ResultatClass& r = Jan();
  EXPECT_FLOAT_EQ(r.TotalHeat().Eff(1), 6.0f);  // the coil's 5 and the hot water's 1
  EXPECT_EQ(r.HeatBatt().Ene(0), 0.0f);
  EXPECT_EQ(r.BuildingCool().Eff(1), 2.0f);
  EXPECT_EQ(r.BuildingCool().Ene(0), 30.0f);
  for (FysikalClass* c : {&r.CoolCh(), &r.CoolMach(), &r.CoolMachEl(), &r.CoolBatt(), &r.CoolTotal(), &r.CoolDistrict()})
    EXPECT_EQ(c->Ene(0), 0.0f);
  // The chiller's 10 Wh/m2 of electricity was cleared before the electricity total was formed.
  EXPECT_FLOAT_EQ(r.ElTotal().Ene(1), 0.0f);
}

TEST_F(MonthComponents, ChillerAndDistrictCooling) {
  struct Case {
    Single factor;
    Integer system;
    Single coolMach, coolMachWater, elTotal, district, coolTotal;  // energies of day part 1
  } cases[] = {
      // chiller electricity 10 and 4 (water-borne) back to cooling with the factor 3
      {3.0f, 1, 30.0f, 0.0f, 10.0f, 0.0f, 7.0f},
      {3.0f, 3, 30.0f, 12.0f, 14.0f, 0.0f, 19.0f},
      // district cooling: no chiller electricity, the district parts 5 and 2 instead
      {1.0f, 1, 5.0f, 0.0f, 0.0f, 5.0f, 7.0f},
      {1.0f, 3, 5.0f, 2.0f, 0.0f, 7.0f, 9.0f},
  };
  for (const Case& c : cases) {
    for (int u = 1; u <= 2; ++u) Bv().Bv_CoolFactor.at(u) = c.factor, Bv().Bv_Systemval.at(u) = c.system;
    ResultatClass& r = Jan();
    // The step clears some of these components, such as the chiller electricity at factor 1, so
    // the inputs must be filled again for each case.
    Parts(r.CoolMachEl(), 1.0f, 1.0f, 10.0f, 10.0f);
    Parts(r.CoolMachWaterEl(), 1.0f, 1.0f, 4.0f, 4.0f);
    Parts(r.CoolMachDi(), 1.0f, 1.0f, 5.0f, 5.0f);
    Parts(r.CoolMachWaterDi(), 1.0f, 1.0f, 2.0f, 2.0f);
    Parts(r.CoolMachWaterFree(), 1.0f, 1.0f, 3.0f, 3.0f);
    Parts(r.CoolBatt(), 1.0f, 1.0f, 7.0f, 7.0f);
    SumComponentResultsForMonth(1, 1);
    SCOPED_TRACE(testing::Message() << c.factor << " " << c.system);
    EXPECT_FLOAT_EQ(r.CoolMach().Ene(1), c.coolMach);
    EXPECT_FLOAT_EQ(r.CoolMachWater().Ene(1), c.coolMachWater);
    EXPECT_FLOAT_EQ(r.ElTotal().Ene(1), c.elTotal);
    EXPECT_FLOAT_EQ(r.CoolDistrict().Ene(1), c.district);
    // Cooling total is the coil's 7 plus the water-borne part of system 3: 7 + 12 = 19 with the
    // chiller, 7 + 2 = 9 with district cooling. The free cooling's 3 is not in it.
    EXPECT_FLOAT_EQ(r.CoolTotal().Ene(1), c.coolTotal);
    EXPECT_FLOAT_EQ(r.CoolTotal().Ene(0), 2 * c.coolTotal);
    if (c.system != 3) {
      EXPECT_EQ(r.CoolMachWaterFree().Ene(0), 0.0f);
    }
    if (c.factor == 1.0f) {
      EXPECT_EQ(r.CoolMachEl().Ene(0), 0.0f);
    }
  }
}

TEST_F(MonthComponents, SplitWeekCombinesTheFactorsAndEachUserDayUsesItsOwn) {
  Bl().HVACDAY = 1;
  Bv().Bv_CoolFactor.at(2) = 2.0f;
  for (int u = 1; u <= 2; ++u) Parts(Jan(u).CoolMachEl(), 1.0f, 1.0f, 10.0f, 10.0f);
  SumComponentResultsForMonth(1, 1);
  // While Lv_ChillerElUserDay is not yet filled by the test, the factors weigh by days of the
  // week: (5 x 3 + 2 x 2) / 7 = 19 / 7.
  EXPECT_FLOAT_EQ(runTables().Bv_CoolFactorCombined, 19.0f / 7.0f);
  EXPECT_FLOAT_EQ(Jan(1).CoolMach().Ene(1), 30.0f);
  SumComponentResultsForMonth(2, 1);
  EXPECT_FLOAT_EQ(Jan(2).CoolMach().Ene(1), 20.0f);

  // Once the user days have chiller electricity, that is the weight instead of the days: (1 x 3 +
  // 3 x 2) / 4 = 9 / 4.
  runTables().Lv_ChillerElUserDay.at(1) = 1.0f;
  runTables().Lv_ChillerElUserDay.at(2) = 3.0f;
  SetCombinedCoolFactor();
  EXPECT_FLOAT_EQ(runTables().Bv_CoolFactorCombined, 9.0f / 4.0f);

  Bv().Bv_CoolFactor.at(1) = 1.0f;  // district cooling on weekdays: the holidays' chiller counts
  SetCombinedCoolFactor();
  EXPECT_EQ(runTables().Bv_CoolFactorCombined, 2.0f);
  Bv().Bv_CoolFactor.at(2) = 1.0f;  // both district cooling: left as it was
  SetCombinedCoolFactor();
  EXPECT_EQ(runTables().Bv_CoolFactorCombined, 2.0f);
}

TEST_F(MonthComponents, OperatingSharesScaleLightingPersonsAndAppliances) {
  AllShares(1.0f);
  auto& energy = runTables().Lv_GroupMonthEnergy;
  for (int g = 1; g <= 3; ++g) {
    // Group g keeps day part 1 at row 3g + 1 and day part 2 at 3g + 2. Lighting (1) gets 10 and
    // 20, persons (2) 20 and 40, appliances (3) 30 and 60, each then halved by its January share.
    energy.at(3 * g + 1, 1) = 10.0f * g;
    energy.at(3 * g + 2, 1) = 20.0f * g;
    MonthDistrub().MonthDistrub_Factors.at(g, 1) = 0.5f;
  }
  Parts(Jan().FanPart(), 1.0f, 1.0f, 3.0f, 3.0f);
  SumComponentResultsForMonth(1, 1);
  ResultatClass& r = Jan();
  EXPECT_FLOAT_EQ(r.LightPart().Ene(0), 15.0f);
  EXPECT_FLOAT_EQ(r.PersonPart().Ene(2), 20.0f);
  EXPECT_FLOAT_EQ(r.AuxPart().Ene(1), 15.0f);
  // Lighting 5, fans 3 and appliances 15. The persons' 10 is heat, not electricity, and does not
  // count.
  EXPECT_FLOAT_EQ(r.ElTotal().Ene(1), 5.0f + 3.0f + 15.0f);
}

TEST_F(MonthComponents, NoFloorAreaShowsTheStepsMessageEachMonthAndLeavesTheRestUndone) {
  OneKilowattFor3650Hours();
  Bv().Bv_Totalyta = 0.0f;
  // Values set beforehand show how far the step got: the radiators are summed, then the division
  // by the floor area fails, so ExtraEl keeps its 9 and the hot water stays at 0.
  Parts(Jan().BuildingHeat(), 1.0f, 1.0f, 100.0f, 100.0f);
  Parts(Jan().ExtraEl(), 9.0f, 9.0f, 9.0f, 9.0f);
  SumComponentResultsForMonth(1, 1);
  SumComponentResultsForMonth(1, 2);
  // One box for each of the two months: the error ends the step for its month but does not silence
  // the next.
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<1307>Division by zero");
  EXPECT_EQ(boxes.Records()[0].title, "<1308>");
  EXPECT_EQ(MsgBoxIcon(boxes.Records()[0].buttons), vbInformation);
  EXPECT_EQ(Jan().HeatRad().Ene(1), 100.0f);  // done before the error
  EXPECT_EQ(Jan().ExtraEl().Ene(1), 9.0f);
  EXPECT_EQ(Jan().HotWater().Ene(0), 0.0f);
}

// The fixture overwrites both texts with markers, so the test above would pass even if a language
// file lacked them; this one checks the files themselves.
TEST_F(MonthComponents, TheMessagesTextsShip) {
  for (const char* file : {"english.cod", "svenska.cod"}) {
    const auto numbers = test::ShippedTextNumbers(file);
    EXPECT_TRUE(numbers.count(1307) && numbers.count(1308)) << file;
  }
}

TEST_F(MonthComponents, AnInstalledHookRunsInPlaceOfTheStep) {
  std::vector<int> calls;
  // The hook holds a reference to the local `calls` and outlives the test unless removed, so it is
  // reset before the checks. User day 2 and month 7 are recorded as 27.
  resultSummingHooks().sumComponentResultsForMonth = [&](Integer u, Integer m) { calls.push_back(10 * u + m); };
  SumComponentResultsForMonth(2, 7);
  resultSummingHooks().sumComponentResultsForMonth = nullptr;
  EXPECT_EQ(calls, std::vector<int>{27});
  // The fixture's hot water would have given this month a positive energy, so 0 shows that the
  // step itself did not run.
  EXPECT_EQ(MonthResults(2, 7).HotWater().Ene(0), 0.0f);
}

}  // namespace
}  // namespace qn7
