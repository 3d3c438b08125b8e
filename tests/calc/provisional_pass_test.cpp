// An inner pass that another follows leaves out what the next pass's start clears or puts back:
// gains, peaks, month bookings, the heat supply's energies. Each case is run as the program runs
// it and again with every pass booking all, as a pass no other follows does; the two must leave
// the same results to the bit. The heat supplies are chosen where the first pass's answers reach
// the last: limited heat pumps, whose maxima the second user day carries over, and a collector
// whose store's surplus the sums hand on to the units after it: the next pass's start clears or
// puts back that too, so such a pass books none of it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/main_flow_calc.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "run_driver_fixture.h"
#include "support/run_dump_writer.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

enum class ProvisionalSupply { AsShipped, LimitedHeatPumps, CollectorWithStore, CollectorWithStoreInTwoZones };

struct ProvisionalCase {
  const char* file;
  ProvisionalSupply supply;
};

void PrintTo(const ProvisionalCase& c, std::ostream* os) {
  static const char* const kinds[] = {"as shipped", "limited heat pumps", "collector with store",
                                      "collector with store in two heating zones"};
  *os << c.file << ", " << kinds[static_cast<int>(c.supply)];
}

class ProvisionalPassBookings : public test::RunDriverFixture,
                                public ::testing::WithParamInterface<ProvisionalCase> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = [this](Primärenergi* heatSupply) {
      bool& provisional = runTables().Pl_ProvisionalPass;
      const bool unbooked = provisional && !bookEveryPass_;
      if (provisional) ++provisionalPasses_;
      if (bookEveryPass_) provisional = false;
      BalanceUserDay(heatSupply);
      // User day 1's pass starts from empty tables: what an unbooked pass leaves in them it booked.
      if (unbooked && runTables().USERDAY_I == 1)
        for (Integer u = 1; u <= heatSupply->UnitNr; ++u)
          if (heatSupply->Energy(0, 0, 1, u) != 0.0f) ++bookedProvisionalPasses_;
    };
  }

  // The building's own unit last, after a collector of 300 m2 whose store serves the hot water.
  void PutCollectorFirst() {
    Primärenergi& supply = *MyPrimEnergy();
    PrimEnergyData& catalogue = HeatCatalogue();
    Integer row = 0;
    for (Integer h = catalogue.Heaters.IndexStart; h <= catalogue.Heaters.IndexStop && row == 0; ++h)
      if (catalogue.Heaters.Unit(h).HeatersChoise() == 3) row = h;
    ASSERT_NE(row, 0) << "the catalogue has no solar collector";
    const Primärenergi::UnitRef own = supply.UnitPtr(1);
    for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
    supply.UnitNr = 0;
    PrimärEnergiUnits& collector = test::AddSupplyUnit(supply, row);
    collector.SetStandardValues(catalogue, row);
    collector.SolarArea = 300.0f;
    collector.SolarOptimation = 1.0f;
    supply.UnitNr = static_cast<Integer>(supply.UnitNr + 1);
    supply.SetUnit(supply.UnitNr, own);
    supply.NrOfUnits = supply.UnitNr;
  }

  // Two heating zones of half of every use, both units serving both: the store's surplus is handed
  // on by the zones' own hot water.
  static void SplitIntoTwoHeatingZones() {
    Primärenergi& supply = *MyPrimEnergy();
    supply.UseZone = 1;
    supply.ZoneNrOf = 2;
    for (Integer c = 1; c <= 3; ++c)
      for (Integer z = 1; z <= 2; ++z) {
        supply.ZoneSize(z, c) = 0.5f;
        for (Integer u = 1; u <= supply.UnitNr; ++u) supply.ZoneCrossValue(z, c, u) = 1;
      }
  }

  // The dump of the second of two runs, with the boxes of that run.
  std::string DumpOfSecondRun() {
    Run();
    boxes_.Clear();
    Run();
    return test::WithoutRunStars(test::RunDump([this] { return boxes_.Prompts(); }));
  }

  bool bookEveryPass_ = false;
  int provisionalPasses_ = 0;
  int bookedProvisionalPasses_ = 0;
};

TEST_P(ProvisionalPassBookings, LeaveEveryResultAsBookingEveryPassDoes) {
  const ProvisionalCase k = GetParam();
  // The building read afresh for each way, as a user would read it.
  const auto dumpOfSecondRun = [&](bool bookEveryPass) {
    bookEveryPass_ = bookEveryPass;
    EXPECT_TRUE(LoadTypeBuilding(k.file));
    if (k.supply == ProvisionalSupply::LimitedHeatPumps) test::GiveSupplyUnits(*MyPrimEnergy(), 3);
    if (k.supply == ProvisionalSupply::CollectorWithStore || k.supply == ProvisionalSupply::CollectorWithStoreInTwoZones)
      PutCollectorFirst();
    if (k.supply == ProvisionalSupply::CollectorWithStoreInTwoZones) SplitIntoTwoHeatingZones();
    return DumpOfSecondRun();
  };
  const std::string asRun = dumpOfSecondRun(false);
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  // Without a pass that another follows the case would prove nothing.
  ASSERT_GT(provisionalPasses_, 0);
  EXPECT_EQ(bookedProvisionalPasses_, 0);
  const std::string booked = dumpOfSecondRun(true);
  EXPECT_TRUE(asRun == booked) << test::FirstDumpDifference(asRun, booked);
}

INSTANTIATE_TEST_SUITE_P(
    TypeBuildings, ProvisionalPassBookings,
    ::testing::Values(ProvisionalCase{"Kontor.QN7", ProvisionalSupply::AsShipped},
                      ProvisionalCase{"Kontor.QN7", ProvisionalSupply::LimitedHeatPumps},
                      ProvisionalCase{"Kontor.QN7", ProvisionalSupply::CollectorWithStore},
                      ProvisionalCase{"Kontor.QN7", ProvisionalSupply::CollectorWithStoreInTwoZones},
                      ProvisionalCase{"Skola.QN7", ProvisionalSupply::LimitedHeatPumps},
                      ProvisionalCase{"Skola.QN7", ProvisionalSupply::CollectorWithStore}));

// The coil, exchanger, room-heat and cooling parts that a pass which another follows books nothing
// into: each pass's start must clear their power and energy in the year's and in every month's
// set of the user day, or leaving the bookings out would change what the last pass adds to.
class ProvisionalPassParts : public test::StateTest {};

TEST_F(ProvisionalPassParts, EveryPartLeftUnbookedIsClearedAtAPassStart) {
  const ResultPart parts[] = {ResultPart::CoolMachDi,      ResultPart::CoolMachEl,      ResultPart::CoolBatt,
                              ResultPart::CoolHX,          ResultPart::HeatHX,          ResultPart::HeatBatt,
                              ResultPart::BuildingHeat,    ResultPart::SecHeat,         ResultPart::CoolCh,
                              ResultPart::CoolMach,        ResultPart::CoolMachWater,   ResultPart::CoolMachWaterEl,
                              ResultPart::CoolMachWaterDi, ResultPart::CoolMachWaterFree};
  for (const Integer u : {1, 2}) {
    std::vector<ResultatClass*> sets = {&YearResult()};
    for (int m = 0; m <= 12; ++m) sets.push_back(&MonthResults(u, m));
    for (ResultatClass* set : sets)
      for (const ResultPart part : parts)
        for (int p = 0; p <= 2; ++p) {
          set->Part(part).SetEff(p, 5.0);
          set->Part(part).SetEne(p, 7.0);
        }
    // What a pass's start does to the sets.
    YearResult().SetNew();
    for (int m = 0; m <= 12; ++m) MonthResults(u, m).SetNew();
    for (ResultatClass* set : sets)
      for (const ResultPart part : parts)
        for (int p = 0; p <= 2; ++p) {
          EXPECT_EQ(set->Part(part).Eff(p), 0.0f) << "user day " << u << ", part " << static_cast<int>(part);
          EXPECT_EQ(set->Part(part).Ene(p), 0.0f) << "user day " << u << ", part " << static_cast<int>(part);
        }
  }
}

}  // namespace
}  // namespace qn7
