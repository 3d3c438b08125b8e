// The passive and mini-energy house criteria: the two requirements over a table of cases, the
// heat-recovery efficiency, the leakage flow, the weekly means of the last run, the heat-loss
// factor of a small building worked by hand, the bought energy per carrier and the markers that
// stay markers.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/regulation/feby12_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "regulation/feby12_criteria.h"
#include "regulation/verdict.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

class Feby12CriteriaTest : public test::StateTest {
 protected:
  // Criteria of a style with every site value entered, so no climate site is read.
  static FEBY12_PAM_Class Criteria(const char* style, Integer zone, Integer locality = 1) {
    FEBY12_PAM_Class c;
    c.Style = style;
    c.Klimatzon(zone);
    c.Ort(locality);
    return c;
  }

  // A heat-supply unit of fuel `fuel` that bought `bought` of its unit of measure `sort`.
  static void AddUnit(Integer fuel, const char* sort, Single bought, Single perUnit = 0.0f) {
    Primärenergi& supply = *MyPrimEnergy();
    PrimärEnergiUnits& unit = test::AddSupplyUnit(supply);
    unit.FuelNr = fuel;
    unit.Fuel.nr = fuel;
    unit.Sort = sort;
    unit.Energy = perUnit;
    supply.SetEnergy(0, 0, 3, supply.UnitNr, bought);
  }

  // The run of a building whose coldest classes with hours are -20 °C by day (class -40) and
  // -22 °C at night (class -44): supply-air flow l/(s m²) and exhaust-air temperature after heat
  // recovery chosen for efficiencies of 0.8 / 0.75 on user day 1 and 0.5 / 1 on user day 2. The
  // climate's coldest class, -25 °C, has no hours of the run's year: the run left nothing in it.
  static void SetRun() {
    RunTables& t = runTables();
    BalanceTables& b = balanceTables();
    t.Kv_LowestClass.at(1) = t.Kv_LowestClass.at(2) = -50;
    t.Kv_LowestTemp.at(1) = t.Kv_LowestTemp.at(2) = -25.0f;
    b.Kv_LowestUsedClass.at(1) = -40;
    b.Kv_LowestUsedClass.at(2) = -44;
    t.Kv_LowestUsedTemp.at(1) = -20.0f;
    t.Kv_LowestUsedTemp.at(2) = -22.0f;
    b.Lv_SupplyAirFlow.at(1, 1, -40) = 0.5f;
    b.Lv_SupplyAirFlow.at(1, 2, -44) = 0.35f;
    b.Lv_SupplyAirFlow.at(2, 1, -40) = 0.2f;
    b.Lv_SupplyAirFlow.at(2, 2, -44) = 0.1f;
    // E = 1 - (P - T) / (21 - T)
    t.ReturnTemp_2.at(1, 1, -40) = -11.8f;   // 1 - 8.2 / 41 = 0.8
    t.ReturnTemp_2.at(1, 2, -44) = -11.25f;  // 1 - 10.75 / 43 = 0.75
    t.ReturnTemp_2.at(2, 1, -40) = 0.5f;     // 1 - 20.5 / 41 = 0.5
    t.ReturnTemp_2.at(2, 2, -44) = -22.0f;   // 1 - 0 / 43 = 1
    // Neighbouring classes hold other values, so a wrong class shows.
    b.Lv_SupplyAirFlow.at(1, 1, -39) = 9.0f;
    t.ReturnTemp_2.at(1, 1, -39) = 21.0f;
  }
};

struct RequirementCase {
  const char* name;
  const char* style;
  Integer calcMethod;
  Integer zone;
  Integer locality;
  Integer mixed;
  Integer electric;
  Single area;
  Single hours;
  Single maxEnergy;
  Single heatLoss;
};

TEST_F(Feby12CriteriaTest, RequirementsByZoneOrDesignTemperatureWithTheirAdditions) {
  const RequirementCase cases[] = {
      {"zone 2 other passive 300", "Passivhus", 0, 2, 1, 0, 0, 300, 40, 54, 16},
      {"mixed zone 1 mini 500", "MiniEnergihus", 0, 1, 1, 1, 0, 500, 40, 98, 24},
      {"electric zone 3 mini 500", "MiniEnergihus", 0, 3, 1, 0, 1, 500, 40, 35, 22},
      {"mixed wins over electric", "Passivhus", 0, 2, 1, 1, 1, 300, 40, 68, 16},
      {"zone 1 passive 300 40 h", "Passivhus", 0, 1, 1, 0, 0, 300, 40, 58, 17},
      // 17 + 2 + (70 - 60) x 0.04 + 5
      {"zone 1 mini 450 70 h", "MiniEnergihus", 0, 1, 1, 0, 0, 450, 70, 83, 24.4f},
      {"exactly 400 m2 no addition", "MiniEnergihus", 0, 2, 1, 1, 0, 400, 40, 88, 21},
      {"above 400 m2", "MiniEnergihus", 0, 2, 1, 1, 0, 400.5f, 40, 93, 23},
      {"exactly 60 h no addition", "Passivhus", 0, 3, 1, 0, 0, 300, 60, 50, 15},
      {"61 h", "Passivhus", 0, 3, 1, 0, 0, 300, 61, 50, 15.04f},
      // 12.3 + 0.227 x 24.3, about 17.82
      {"design temperature Kiruna", "Passivhus", 1, 1, 1, 0, 0, 300, 40, 58, 17.8161f},
      {"design temperature Lund mini 500", "MiniEnergihus", 1, 3, 26, 0, 1, 500, 40, 35, 21.0933f},
      // 50 + 5 and 15 + 2
      {"zone 3 passive 500", "Passivhus", 0, 3, 1, 0, 0, 500, 40, 55, 17},
      {"zone 1 passive 500", "Passivhus", 0, 1, 1, 0, 0, 500, 40, 63, 19},
      // 12.3 + 0.227 x 7.9 + 2
      {"design temperature Lund passive 500", "Passivhus", 1, 1, 26, 0, 0, 500, 40, 63, 16.0933f},
  };
  for (const RequirementCase& c : cases) {
    Bv().Bv_Totalyta = c.area;
    FEBY12_PAM_Class f = Criteria(c.style, c.zone, c.locality);
    f.CalcMethod_I = c.calcMethod;
    f.Blandade = c.mixed;
    f.El_värmd = c.electric;
    f.Verksamhetstid = c.hours;
    EXPECT_EQ(f.Krav_MaxElFörbrukning(), c.maxEnergy) << c.name;
    EXPECT_NEAR(f.Krav_Värmeförlusttal(), c.heatLoss, 1e-4) << c.name;
  }
}

TEST_F(Feby12CriteriaTest, AMarkerBaseStaysTheMarkerAndGetsNoVerdict) {
  const RequirementCase cases[] = {
      // Zone outside 1..3: the heat-loss base -999 and the energy base -9999, additions or not.
      {"zone 0", "MiniEnergihus", 0, 0, 1, 0, 0, 500, 70, -9999, -999},
      {"zone 4", "Passivhus", 0, 4, 1, 1, 0, 500, 70, -9999, -999},
      {"style of another name", "Passiv", 0, 1, 1, 0, 0, 500, 70, -9999, -9999},
      {"style names are case sensitive", "passivhus", 0, 1, 1, 0, 0, 300, 40, -9999, -9999},
      // A locality outside the table has no design temperature (-9999), not 12.3 + 0.227 x 9999.
      {"locality 27", "MiniEnergihus", 1, 1, 27, 0, 0, 500, 70, 83, -9999},
      {"site not found", "Passivhus", 1, 1, 0, 0, 0, 300, 40, 58, -9999},
  };
  for (const RequirementCase& c : cases) {
    Bv().Bv_Totalyta = c.area;
    FEBY12_PAM_Class f = Criteria(c.style, c.zone, c.locality);
    f.CalcMethod_I = c.calcMethod;
    f.Blandade = c.mixed;
    f.Verksamhetstid = c.hours;
    EXPECT_EQ(f.Krav_MaxElFörbrukning(), c.maxEnergy) << c.name;
    EXPECT_EQ(f.Krav_Värmeförlusttal(), c.heatLoss) << c.name;
    if (c.heatLoss < 0) {
      EXPECT_EQ(Judge(20.0f, f.Krav_Värmeförlusttal()), Verdict::NoVerdict) << c.name;
    }
  }
}

TEST_F(Feby12CriteriaTest, HeatRecoveryEfficiencyFromTheExhaustAirAfterRecovery) {
  FEBY12_PAM_Class f = Criteria("Passivhus", 1);
  RunTables& t = runTables();
  t.ReturnTemp_2.at(1, 1, -40) = 30.0f;
  t.ReturnTemp_2.at(2, 2, -40) = -25.0f;
  t.ReturnTemp_2.at(1, 2, 0) = 5.0f;
  // At the reference temperature the answer is the Integer 1, whatever the exhaust air.
  const Variant at21 = f.Efficiency(1, 1, 21.0f, -40);
  EXPECT_EQ(at21.Type(), VbVarType::Integer);
  EXPECT_EQ(CSng(at21), 1.0f);
  EXPECT_EQ(CSng(f.Efficiency(1, 1, 21.00005f, -40)), 1.0f);
  // Exhaust air warmer than the room: 0; colder than outdoors: 1; between: the share.
  EXPECT_EQ(CSng(f.Efficiency(1, 1, -20.0f, -40)), 0.0f);
  EXPECT_EQ(CSng(f.Efficiency(2, 2, -20.0f, -40)), 1.0f);
  const Variant between = f.Efficiency(1, 2, 0.0f, 0);
  EXPECT_EQ(between.Type(), VbVarType::Single);
  EXPECT_FLOAT_EQ(CSng(between), 0.7619048f);  // 1 - 5 / 21
}

// The typed leakage is the building's flow at 50 Pa in l/s, the box's unit and the automatic
// value's: 0.5 l/s a m² of 400 m² of envelope is 200 l/s, and the envelope scales it no more.
TEST_F(Feby12CriteriaTest, LeakageFlowWithAndWithoutUnbalancedFlow) {
  FEBY12_PAM_Class f = Criteria("Passivhus", 1);
  f.Aomslut(400.0f);
  f.LäckageFlöde(200.0f);
  EXPECT_FLOAT_EQ(f.QLäck(), 14.0f);  // 200 x 0.07 (400 x 0.5 x 0.07)
  EXPECT_FLOAT_EQ(f.QLäck_Energy(), 18.28302f);  // 14 x 1.01 x 1.293
  // Another envelope moves nothing: the flow is the whole building's.
  f.Aomslut(800.0f);
  EXPECT_FLOAT_EQ(f.QLäck(), 14.0f);
  // d = 10: L = (10 / 200) x (20 / 0.07) + 1 = 15.285714, 14 / 15.285714² = 0.0599169
  f.OBalans_LäckageFlöde = 10.0f;
  EXPECT_NEAR(f.QLäck(), 14.0 / (15.285714 * 15.285714), 1e-6);
  f.LäckageFlöde(0.0f);
  EXPECT_EQ(f.QLäck(), -9999.0f);
  EXPECT_EQ(f.QLäck_Energy(), -9999.0f);
  f.OBalans_LäckageFlöde = 0.0f;
  f.Koefficient_E = 0.0f;
  EXPECT_EQ(f.QLäck(), -9999.0f);

  // Automatic: the envelope of walls, roof and slab, and volume x leakage figure / 3.6.
  BvInput& bv = Bv();
  for (int d = 0; d <= 3; ++d) bv.Bv_Wall(d, 0) = 50.0f + d;
  bv.Bv_Wall(0, 1) = 1000.0f;
  bv.Bv_Roof.at(0) = 100.0f;
  bv.Bv_Roof.at(3) = 1000.0f;
  bv.Bv_Base.at(0) = 90.0f;
  bv.Bv_VOLYM = 600.0f;
  bv.Bv_Leaking = 0.6f;
  FEBY12_PAM_Class a = Criteria("Passivhus", 1);
  EXPECT_EQ(a.Aomslut(), 396.0f);  // 50 + 51 + 52 + 53 + 100 + 90
  EXPECT_FLOAT_EQ(a.LäckageFlöde(), 100.0f);  // 600 x 0.6 / 3.6
  EXPECT_EQ(a.AOMSLUT_, 0.0f);  // not stored
  // The automatic leakage is the heat balance's own, a flow of the whole building already: counted
  // once, not over the envelope again (396 x 100 x 0.07 = 2772 l/s), and already natural leakage,
  // which no shielding coefficient or unbalanced flow scales.
  a.DVUT_12(-20.0f);
  a.OBalans_LäckageFlöde = 10.0f;
  EXPECT_NEAR(a.QLäck(), 100.0, 1e-3);
  EXPECT_NEAR(a.QLäck_Energy(), 130.593, 1e-3);  // 100 x 1.01 x 1.293
  // With a leakage of 0.6 an hour without driving force and 0.6 x 1.5 at 20 K (a factor
  // 50 / sqrt(20) = 11.18 per root kelvin in the balance), at the design temperature -20 °C:
  // 100 x (1 + 11.18034 x sqrt(41) / 100) = 171.589 l/s, on both user days alike.
  bv.Bv_Leakfakt = static_cast<Single>(50.0 / std::sqrt(20.0));
  EXPECT_NEAR(a.QLäck(), 171.589, 1e-2);
  Bl().HVACDAY = 1;
  EXPECT_NEAR(a.QLäck(), 171.589, 1e-2);
  Bl().HVACDAY = 0;
  // Typed, it is the 50 Pa flow through the coefficients: 198 l/s (0.5 a m² of 396 m²) x 0.07.
  a.LäckageFlöde(198.0f);
  a.OBalans_LäckageFlöde = 0.0f;
  EXPECT_FLOAT_EQ(a.QLäck(), 13.86f);
}

TEST_F(Feby12CriteriaTest, WeeklyMeansTakeUserDayTwoOnlyWithTwoUserDays) {
  SetRun();
  Bv().Bv_Totalyta = 200.0f;
  FEBY12_PAM_Class f = Criteria("Passivhus", 1);
  // One user day: (night x 14 + day x 10) / 24.
  EXPECT_FLOAT_EQ(f.VentilationsFlöde(), 82.5f);  // (0.35 x 14 + 0.5 x 10) / 24 x 200
  EXPECT_FLOAT_EQ(f.VentilationsEfficiency(), 0.7708333f);  // (0.75 x 14 + 0.8 x 10) / 24
  EXPECT_FLOAT_EQ(f.VentilationsFlöde_, 82.5f);  // stored by the read
  // (0.25 x 0.35 x 14 + 0.2 x 0.5 x 10) / 24 x 200 x 1.30593
  EXPECT_NEAR(f.Qvent(), 24.214119, 1e-4);

  for (const auto set : {+[] { Bl().HVACDAY = 1; }, +[] { Bl().Bl_TwoZone = 1; }}) {
    Bl().HVACDAY = 0;
    Bl().Bl_TwoZone = 0;
    set();
    // (0.35 x 70 + 0.5 x 50 + 0.2 x 20 + 0.1 x 28) / 168 x 200
    EXPECT_NEAR(f.VentilationsFlöde(), 67.02381, 1e-4);
    // (0.75 x 70 + 0.8 x 50 + 0.5 x 20 + 1 x 28) / 168
    EXPECT_NEAR(f.VentilationsEfficiency(), 0.7767857, 1e-6);
    // (0.25 x 0.35 x 70 + 0.2 x 0.5 x 50 + 0.5 x 0.2 x 20 + 0 x 0.1 x 28) / 168 x 200 x 1.30593
    EXPECT_NEAR(f.Qvent(), 20.405156, 1e-4);
  }

  // Entered values stay.
  f.VentilationsFlöde(40.0f);
  f.VentilationsEfficiency(0.6f);
  EXPECT_EQ(f.VentilationsFlöde(), 40.0f);
  EXPECT_EQ(f.VentilationsEfficiency(), 0.6f);
  EXPECT_EQ(f.VentilationsFlöde_Auto, 0);
}

TEST_F(Feby12CriteriaTest, HeatLossFactorOfASmallBuildingWorkedByHand) {
  SetRun();
  Bv().Bv_Totalyta = 200.0f;
  FEBY12_PAM_Class f = Criteria("Passivhus", 1);
  f.Aomslut(400.0f);
  f.UM(0.2f);
  f.LäckageFlöde(200.0f);
  f.DVUT_12(-20.0f);
  // HT = 400 x 0.2 + 200 x 0.07 x 1.30593 + 18.541667 x 1.30593 = 80 + 42.497139
  EXPECT_NEAR(f.HT(), 122.497139, 1e-3);
  // (21 + 20) x 122.497139 / 200
  EXPECT_NEAR(f.VFTdvut(), 25.111914, 1e-3);
  EXPECT_EQ(Judge(f.VFTdvut(), f.Krav_Värmeförlusttal()), Verdict::NotMet);  // limit 17

  // A design temperature that cannot be given, a leakage flow that cannot be given and a floor
  // area of 0 give no factor.
  f.DVUT_12(-9999.0f);
  EXPECT_EQ(f.VFTdvut(), -9999.0f);
  f.DVUT_12(-20.0f);
  f.Koefficient_E = 0.0f;
  EXPECT_EQ(f.HT(), -9999.0f);
  EXPECT_EQ(f.VFTdvut(), -9999.0f);
  f.Koefficient_E = 0.07f;
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(f.VFTdvut(), -9999.0f);
}

TEST_F(Feby12CriteriaTest, BoughtEnergyPerCarrierFromTheRunAndTheUnits) {
  Bv().Bv_Totalyta = 200.0f;
  ResultatClass& r = YearResult();
  // Wh per m²; the year value is not added to its parts.
  r.LightPart().SetEne(1, 3000.0);
  r.LightPart().SetEne(2, 1000.0);
  r.LightPart().SetEne(0, 4000.0);
  r.FanPart().SetEne(1, 2000.0);
  r.CoolMachEl().SetEne(2, 500.0);
  r.ExtraEl().SetEne(1, 500.0);
  r.AuxPart().SetEne(1, 1000.0);
  r.CoolMachWaterEl().SetEne(2, 1000.0);
  r.CoolDistrict().SetEne(1, 7000.0);  // district cooling is entered, never taken
  r.HotWater().SetEne(1, 9000.0);
  Primärenergi& supply = *MyPrimEnergy();
  supply.UnitNr = 0;
  AddUnit(3, "kWh", 2000.0f);                // heat pump: 10 kWh/m²
  AddUnit(2, "MWh", 3.0f);                   // district heating: 15
  AddUnit(4, "m3", 0.5f, 9960.0f);           // oil: 4980 kWh, 24.9
  AddUnit(6, "WH", 1000000.0f);              // pellets in Wh: 5
  AddUnit(1, "kWh", 4000.0f);                // no fuel: bought nothing of any carrier
  AddUnit(12, "gwh", 0.0001f);               // electricity as well: 0.5
  // The run's electricity: 3 + 1 + 2 + 0.5 + 0.5 + 1 + 1 = 9.
  EXPECT_FLOAT_EQ(Feby12BoughtEnergy(Feby12Carrier::Electricity), 19.5f);
  EXPECT_FLOAT_EQ(Feby12BoughtEnergy(Feby12Carrier::DistrictHeating), 15.0f);
  EXPECT_FLOAT_EQ(Feby12BoughtEnergy(Feby12Carrier::OtherFuels), 29.9f);
  EXPECT_EQ(Feby12BoughtEnergy(Feby12Carrier::None), 0.0f);

  FEBY12_PAM_Class f = Criteria("Passivhus", 1);
  f.E_kyla(5.0f);
  f.Blandade = 1;
  f.SetSumEnergy();
  EXPECT_NEAR(f.E_sum_, 92.65, 1e-4);  // 0.8 x 15 + 2.5 x 19.5 + 29.9 + 0.4 x 5
  EXPECT_FLOAT_EQ(f.E_el_, 19.5f);  // stored by the automatic reads
  f.Blandade = 0;
  f.SetSumEnergy();
  // Neither electric nor mixed: every fuel bought for heat, the district heating and the oil and
  // pellets, 15 + 24.9 + 5.
  EXPECT_FLOAT_EQ(f.E_sum_, 44.9f);
  f.El_värmd = 1;
  f.SetSumEnergy();
  EXPECT_FLOAT_EQ(f.E_sum_, 19.5f);
  // An entered value keeps its flag and stays while the flag is 0.
  f.E_el(7.0f);
  EXPECT_FLOAT_EQ(f.E_el(), 19.5f);
  f.E_el_Auto = 0;
  f.E_el(7.0f);
  EXPECT_EQ(f.E_el(), 7.0f);

  // Without floor area a unit's energy cannot be spread: a division error.
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { Feby12BoughtEnergy(Feby12Carrier::DistrictHeating); }), 11);
  f.E_fjv_Auto = 0;
  f.Blandade = 1;
  f.El_värmd = 0;
  f.E_fjv(1.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { f.SetSumEnergy(); }), 11);  // electricity and oil still automatic
}

TEST_F(Feby12CriteriaTest, HeatLossFactorOfTheEnvelopeAloneWithoutARun) {
  Bv().Bv_Totalyta = 500.0f;
  FEBY12_PAM_Class f = Criteria("Passivhus", 3);
  f.Aomslut(100.0f);
  f.UM(0.5f);
  f.LäckageFlöde(0.0f);
  f.DVUT_12(-19.0f);
  EXPECT_FLOAT_EQ(f.VFTdvut(), 4.0f);  // (21 + 19) x 100 x 0.5 / 500
}

}  // namespace
}  // namespace qn7
