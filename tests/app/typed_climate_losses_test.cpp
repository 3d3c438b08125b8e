// The climate system's typed losses of the shipped buildings, each kind alone against the same
// building without it: a loss of X kWh/m2 a year on A m2 is X x A kWh in the record of its use and
// in the total heat, the heat supply delivers it for that use and buys it at the unit's
// efficiency (fuel = heat / (efficiency x the fuel's energy)); nothing else moves.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

constexpr Integer kLossTestSolarCells = 14;

// The heat of one run, kWh over the floor.
struct LossRunHeat {
  double radiators, supplyAir, coil, hotWater, total;
  double delivered[4], bought[4];  // heat and fuel by use: 1 heating, 2 supply air, 3 hot water
};

LossRunHeat RunForLossHeat() {
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const double area = Bv().Bv_Totalyta;
  ResultatClass& year = YearResult();
  const auto kWh = [area](const FysikalClass& r) { return r.Ene(0) * area / 1000.0; };
  LossRunHeat h{kWh(year.BuildingHeat()), kWh(year.SecHeat()), kWh(year.HeatBatt()), kWh(year.HotWater()),
         kWh(year.TotalHeat()), {}, {}};
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer use = 1; use <= 3; ++use)
    for (Integer b = 1; b <= supply.UnitNr; ++b) {
      if (!supply.HasUnit(b) || supply.Unit(b).Heater_TypeNr == kLossTestSolarCells) continue;
      h.delivered[use] += supply.Energy(0, use, 2, b);
      // The fuel's energy, kWh.
      h.bought[use] += supply.Energy(0, use, 3, b) * supply.Unit(b).Energy;
    }
  return h;
}

enum class LossRecord { Radiators, SupplyAir, Coil, HotWater };

struct LossBuilding {
  const char* file;
  bool startPanel;
  bool twoUserDays;
  // Where the supply air's loss belongs: the coil of a unit that heats after its recovery, else
  // the supply air's heat of the room.
  LossRecord supplyAirLoss;
};

void ExpectLossesBookedAsTyped(const LossBuilding& b) {
  test::StartedProgram program(b.startPanel ? "Kontor.QN7" : b.file, true);
  ASSERT_TRUE(program.loaded()) << b.file;
  ScriptedMessageBoxes boxes;
  if (b.startPanel) { ASSERT_TRUE(test::OpenFromStartPanel(b.file)) << b.file; }
  // A unit that loses a fifth of what it buys, so that the efficiency shows.
  MyPrimEnergy()->Unit(1).Efficiency = 0.8f;
  Bv().Bv_LossisSet = 0;
  const LossRunHeat without = RunForLossHeat();
  ASSERT_EQ(runTables().Bl_TwoUserDays, b.twoUserDays) << b.file;
  const double area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 0.0);

  struct Kind {
    const char* name;
    int place;  // of the whole day's value in the inputs
    LossRecord record;
    int use;
  } const kinds[] = {{"radiators", 0, LossRecord::Radiators, 1},
                     {"supply air", 16, b.supplyAirLoss, b.supplyAirLoss == LossRecord::Coil ? 2 : 1},
                     {"hot water", 20, LossRecord::HotWater, 3}};
  for (const Kind& kind : kinds)
    for (Integer spreading = 0; spreading <= 1; ++spreading) {
      BvInput& bv = Bv();
      bv.Bv_LossisFactor.fill(0.0f);
      bv.Bv_LossisSet = 1;
      bv.Bv_LossisChoice1 = spreading;
      bv.Bv_LossisChoice2 = 0;
      bv.Bv_LossisChoice3 = 0;
      bv.Bv_LossisFactor[static_cast<std::size_t>(kind.place)] = 2.0f;
      const LossRunHeat with = RunForLossHeat();
      const std::string what = std::string(b.file) + ", " + kind.name + (spreading ? " by degree-hours" : " by hours");
      // 2 kWh/m2 on the floor.
      const double typed = 2.0 * area;
      const double tolerance = 1e-3 * typed;
      const auto moved = [&](LossRecord r) {
        return r == kind.record ? typed : 0.0;
      };
      EXPECT_NEAR(with.radiators - without.radiators, moved(LossRecord::Radiators), tolerance) << what;
      EXPECT_NEAR(with.supplyAir - without.supplyAir, moved(LossRecord::SupplyAir), tolerance) << what;
      EXPECT_NEAR(with.coil - without.coil, moved(LossRecord::Coil), tolerance) << what;
      EXPECT_NEAR(with.hotWater - without.hotWater, moved(LossRecord::HotWater), tolerance) << what;
      EXPECT_NEAR(with.total - without.total, typed, tolerance) << what;
      for (int use = 1; use <= 3; ++use) {
        const double want = use == kind.use ? typed : 0.0;
        EXPECT_NEAR(with.delivered[use] - without.delivered[use], want, tolerance) << what << ", use " << use;
        EXPECT_NEAR(with.bought[use] - without.bought[use], want / 0.8, tolerance) << what << ", use " << use;
      }
    }
}

// The office and the school of the start panel run two user days and heat the supply air with a
// coil; the flats' exhaust-air system has none; the catalogue office runs one user day.
TEST(TypedClimateLosses, AreBoughtOnceAsTypedInTheRecordOfTheirUse) {
  const LossBuilding buildings[] = {{"Kontor.QN7", true, true, LossRecord::Coil},
                                {"Skola.QN7", true, true, LossRecord::Coil},
                                {"Hyresfast.QN7", true, false, LossRecord::SupplyAir},
                                {"TypicalBuildings/Kontor/Typkontor.qn7", false, false, LossRecord::Coil}};
  for (const LossBuilding& b : buildings) ExpectLossesBookedAsTyped(b);
}

}  // namespace
}  // namespace qn7
