/*
 * Checks how one solar-cell unit's free electricity is shared among consumers that hold the same
 * priority. Tests set priorities on the supply unit and put demand and free electricity into a
 * BBR_Class. They then call CheckPrior, which moves electricity from the free amount to the
 * delivered table and lowers the demand, or ask GETPRI directly whether a consumer holds a given
 * priority. The unit is passed by its place number, so the fixture must have filled the heat
 * supply before either call. The remaining tests cover the property and user shares and the error
 * raised for indexes out of range.
 */
#include "regulation/regulation_solar.h"

#include <gtest/gtest.h>

#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr Integer kDay = 1;
// A negative class is a valid index here, so the tables must not be assumed to start at zero.
constexpr Integer kClass = -10;

// One solar-cell unit in place 2 of the heat supply (an electric boiler in place 1), giving every
// consumer priority 9 until a test says otherwise.
class SolarShareTest : public test::StateTest {
 protected:
  // Resetting the count before adding makes the order of the two calls decide the places: the
  // solar unit comes second, hence the 2 passed as first argument throughout. The base SetUp has
  // to run first.
  void SetUp() override {
    StateTest::SetUp();
    Primärenergi& supply = *MyPrimEnergy();
    supply.UnitNr = 0;
    test::AddSupplyUnit(supply, 3);
    cells_ = &test::AddSupplyUnit(supply, 14);
    for (Integer* p : {&cells_->Solceller_UseForLight_U, &cells_->Solceller_UseForLight_B, &cells_->Solceller_UseForAux_U,
                       &cells_->Solceller_UseForAux_B, &cells_->Solceller_UseForExtra_U, &cells_->Solceller_UseForExtra_B,
                       &cells_->Solceller_UseForCool_A, &cells_->Solceller_UseForCool_W, &cells_->Solceller_UseForFan})
      *p = 9;
    cells_->Solceller_UseForRad.Fill(9);
    cells_->Solceller_UseForVent.Fill(9);
    cells_->Solceller_UseForHotWater.Fill(9);
  }
  // Demand and Free return references into the tables, so a test can both set an amount and read
  // what CheckPrior left. Delivered returns a copy, for reading only.
  Single& Demand(Integer consumer) { return check_.Solceller_Behov.at(consumer, kDay, kClass); }
  Single& Free() { return check_.Solceller_Tillgång.at(kDay, kClass); }
  Single Delivered(Integer consumer) { return check_.Solceller_Levererat.at(consumer, kDay, 2); }

  BBR_Class check_;
  // Not owned. It points at the unit inside the heat supply, so a priority written through it is
  // what CheckPrior and GETPRI see for place 2.
  PrimärEnergiUnits* cells_ = nullptr;
};

TEST_F(SolarShareTest, ConsumersOfOnePriorityShareByTheirUncoveredDemand) {
  cells_->Solceller_UseForLight_B = 2;  // consumer 1
  cells_->Solceller_UseForFan = 2;      // consumer 6
  struct Case {
    Single free;
    Single got1, got6, left1, left6, freeAfter;
  };
  const Case cases[] = {
      {20.0f, 15.0f, 5.0f, 15.0f, 5.0f, 0.0f},  // 20 shared 30 : 10
      {50.0f, 30.0f, 10.0f, 0.0f, 0.0f, 10.0f},  // all covered, 10 free for the next priority
      {40.0f, 30.0f, 10.0f, 0.0f, 0.0f, 0.0f},   // exactly enough
  };
  for (const Case& c : cases) {
    // CheckPrior changes deliveries, demand and free electricity in place, so all three are set
    // anew for each case.
    check_.Solceller_Levererat.Fill(0.0f);
    Demand(1) = 30.0f;
    Demand(6) = 10.0f;
    Demand(7) = 25.0f;  // another priority: untouched
    Free() = c.free;
    // With 20 free and a total demand of 40, consumer 1 gets 20 * 30 / 40 = 15 and consumer 6 gets
    // 20 * 10 / 40 = 5. With 50 free, each share is capped at its demand and 10 remains.
    check_.CheckPrior(2, 2, 0, kDay, kClass);
    EXPECT_FLOAT_EQ(Delivered(1), c.got1) << c.free;
    EXPECT_FLOAT_EQ(Delivered(6), c.got6) << c.free;
    EXPECT_FLOAT_EQ(Demand(1), c.left1) << c.free;
    EXPECT_FLOAT_EQ(Demand(6), c.left6) << c.free;
    EXPECT_FLOAT_EQ(Free(), c.freeAfter) << c.free;
    EXPECT_EQ(Demand(7), 25.0f);
    EXPECT_EQ(Delivered(7), 0.0f);
    EXPECT_EQ(check_.Solceller_Levererat.at(1, kDay, 0), 0.0f);  // the sum row is the caller's
  }
  EXPECT_TRUE(check_.Solceller_PrioTräff.at(1));
  EXPECT_TRUE(check_.Solceller_PrioTräff.at(6));
  EXPECT_FALSE(check_.Solceller_PrioTräff.at(7));
}

TEST_F(SolarShareTest, NothingMovesWithoutFreeElectricityOrMarkedDemand) {
  cells_->Solceller_UseForLight_B = 1;
  Demand(1) = 30.0f;
  Free() = 0.0f;
  check_.CheckPrior(2, 1, 0, kDay, kClass);
  EXPECT_EQ(Demand(1), 30.0f);
  EXPECT_EQ(Delivered(1), 0.0f);
  // The hit flag records that a consumer holds the priority, even when nothing was delivered to
  // it.
  EXPECT_TRUE(check_.Solceller_PrioTräff.at(1));

  Free() = 20.0f;
  // Consumer 1 still matches but the matching demand totals zero, so there is nothing to divide by
  // when shares are formed; the free 20 must survive unchanged.
  Demand(1) = 0.0f;
  Demand(2) = 40.0f;  // demand, but another priority
  check_.CheckPrior(2, 1, 0, kDay, kClass);
  EXPECT_EQ(Free(), 20.0f);
  EXPECT_EQ(Demand(2), 40.0f);
  EXPECT_EQ(Delivered(2), 0.0f);
}

TEST_F(SolarShareTest, AHeatersPriorityAtIndexZeroCountsForEveryHeaterOnlyWhenSaidSo) {
  cells_->Solceller_UseForRad.Fill(0);
  cells_->Solceller_UseForRad.at(0) = 4;
  cells_->Solceller_UseAllHeater = 1;
  EXPECT_TRUE(check_.GETPRI(2, 4, kSolarRadiatorHeat, 0));
  EXPECT_TRUE(check_.GETPRI(2, 4, kSolarRadiatorHeat, 3));
  cells_->Solceller_UseAllHeater = 0;
  EXPECT_TRUE(check_.GETPRI(2, 4, kSolarRadiatorHeat, 0));
  EXPECT_FALSE(check_.GETPRI(2, 4, kSolarRadiatorHeat, 3));
  cells_->Solceller_UseForRad.at(3) = 4;
  EXPECT_TRUE(check_.GETPRI(2, 4, kSolarRadiatorHeat, 3));
  // Ventilation has its own table, still filled with 9, so radiator entries do not affect it.
  EXPECT_FALSE(check_.GETPRI(2, 4, kSolarVentilationHeat, 3));

  // The same rule when the electricity is shared.
  cells_->Solceller_UseForRad.at(3) = 0;
  // Heater 3 has entry 0, so the first call moves nothing and leaves 8 and 5 in place for the
  // second. Once index 0 counts for all heaters, the second call delivers the 5 available and
  // leaves a demand of 3.
  Demand(kSolarRadiatorHeat) = 8.0f;
  Free() = 5.0f;
  check_.CheckPrior(2, 4, 3, kDay, kClass);
  EXPECT_EQ(Delivered(kSolarRadiatorHeat), 0.0f);
  cells_->Solceller_UseAllHeater = 1;
  check_.CheckPrior(2, 4, 3, kDay, kClass);
  EXPECT_EQ(Delivered(kSolarRadiatorHeat), 5.0f);
  EXPECT_EQ(Demand(kSolarRadiatorHeat), 3.0f);
}

TEST_F(SolarShareTest, PrioritiesOfTheFixedConsumers) {
  struct Case {
    Integer consumer;
    Integer PrimärEnergiUnits::*field;
  };
  const Case cases[] = {
      {1, &PrimärEnergiUnits::Solceller_UseForLight_B}, {2, &PrimärEnergiUnits::Solceller_UseForAux_B},
      {3, &PrimärEnergiUnits::Solceller_UseForExtra_B}, {4, &PrimärEnergiUnits::Solceller_UseForCool_A},
      {5, &PrimärEnergiUnits::Solceller_UseForCool_W},  {6, &PrimärEnergiUnits::Solceller_UseForFan},
      {7, &PrimärEnergiUnits::Solceller_UseForLight_U}, {8, &PrimärEnergiUnits::Solceller_UseForAux_U},
      {9, &PrimärEnergiUnits::Solceller_UseForExtra_U},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(check_.GETPRI(2, 5, c.consumer, 0)) << c.consumer;
    // Only this field differs from 9, so a match for any other consumer would mean that two
    // numbers read the same field. It is put back to 9 before the next round.
    cells_->*c.field = 5;
    EXPECT_TRUE(check_.GETPRI(2, 5, c.consumer, 0)) << c.consumer;
    for (Integer other = 1; other <= 9; ++other) {
      if (other != c.consumer) {
        EXPECT_FALSE(check_.GETPRI(2, 5, other, 0)) << c.consumer << " " << other;
      }
    }
    cells_->*c.field = 9;
  }
  // Every consumer priority is 9 again, so false can only come from the consumer numbers 0 and 13
  // themselves.
  EXPECT_FALSE(check_.GETPRI(2, 9, 0, 0));
  EXPECT_FALSE(check_.GETPRI(2, 9, 13, 0));
}

TEST_F(SolarShareTest, ALoneConsumerOfAPriorityGetsWhatTheCellHasFree) {
  cells_->Solceller_UseForFan = 3;
  cells_->Solceller_UseForHotWater.at(0) = 3;
  struct Case {
    Integer consumer;
    Single demand, free;
    Single got, demandAfter, freeAfter;
  };
  const Case cases[] = {
      {kSolarFans, 12.0f, 12.0f, 12.0f, 0.0f, 0.0f},  // equal: all of it, nothing left
      {kSolarFans, 20.0f, 12.0f, 12.0f, 8.0f, 0.0f},
      {kSolarFans, 5.0f, 12.0f, 5.0f, 0.0f, 7.0f},
      {kSolarHotWaterHeat, 5.0f, 12.0f, 5.0f, 0.0f, 7.0f},
  };
  for (const Case& c : cases) {
    check_.Solceller_Levererat.Fill(0.0f);
    // Fans and hot water both hold priority 3; clearing all demand leaves just one of them
    // competing, which then gets the smaller of its demand and the free amount.
    check_.Solceller_Behov.Fill(0.0f);
    Demand(c.consumer) = c.demand;
    Free() = c.free;
    check_.CheckPrior(2, 3, 0, kDay, kClass);
    EXPECT_EQ(Delivered(c.consumer), c.got) << c.consumer;
    EXPECT_EQ(Demand(c.consumer), c.demandAfter) << c.consumer;
    EXPECT_EQ(Free(), c.freeAfter) << c.consumer;
  }
  // Not the priority asked for: nothing changes.
  Demand(kSolarFans) = 4.0f;
  Free() = 6.0f;
  check_.CheckPrior(2, 1, 0, kDay, kClass);
  EXPECT_EQ(Demand(kSolarFans), 4.0f);
  EXPECT_EQ(Free(), 6.0f);
}

TEST_F(SolarShareTest, PropertyAndUserSharesOfLightingAppliancesAndExtraElectricity) {
  struct Case {
    Single property, user;
    Single fast, bruk;
  };
  // Each share is its own part of the sum, as in 30 / (30 + 70) = 0.3. When both are zero, both
  // shares are 0 instead of a division by zero.
  const Case cases[] = {{30.0f, 70.0f, 0.3f, 0.7f}, {30.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},
                        {0.0f, 5.0f, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    check_.Fastighetsel_Belysning_ÄrVärde = c.property;
    check_.Brukarel_Belysning_ÄrVärde = c.user;
    check_.Fastighetsel_Maskiner_ÄrVärde = c.property;
    check_.Brukarel_Maskiner_ÄrVärde = c.user;
    check_.Fastighetsel_Extra_ÄrVärde = c.property;
    check_.Brukarel_Extra_ÄrVärde = c.user;
    for (Integer use = 1; use <= 3; ++use) {
      EXPECT_FLOAT_EQ(check_.GETFASTPART(use), c.fast) << use << " " << c.property << "/" << c.user;
      EXPECT_FLOAT_EQ(check_.GETBRUKPART(use), c.bruk) << use << " " << c.property << "/" << c.user;
    }
  }
  // The last case left the property value at 0; a nonzero value shows that the 0 returned for use
  // 4 comes from the unknown use.
  check_.Fastighetsel_Belysning_ÄrVärde = 30.0f;
  EXPECT_EQ(check_.GETFASTPART(4), 0.0f);
  EXPECT_EQ(check_.GETBRUKPART(0), 0.0f);
}

TEST_F(SolarShareTest, IndexesOutsideTheTablesAreSubscriptErrors) {
  // No consumer holds priority 1 yet, so the index error must arise even when nothing matches.
  EXPECT_EQ(ErrorNumberOf([&] { check_.CheckPrior(2, 1, 0, 3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { check_.CheckPrior(2, 1, 0, 1, 101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { check_.CheckPrior(26, 1, 0, 1, 0); }), 9);
  // From here radiators match priority 1 through index 0, and that match must not hide a heater
  // index or class that is out of range.
  cells_->Solceller_UseForRad.at(0) = 1;
  EXPECT_EQ(ErrorNumberOf([&] { check_.GETPRI(2, 1, kSolarRadiatorHeat, 26); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { check_.CheckPrior(2, 1, 0, 1, -101); }), 9);
}

}  // namespace
}  // namespace qn7
