// The zero-energy balance: bought energy per carrier taken from the last run while automatic,
// the balance plain and weighted, the copy that brings the source up to date, and the record.
#include <gtest/gtest.h>

#include "model/envelope/envelope_test_support.h"
#include "model/input/bv_input.h"
#include "model/regulation/feby12_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

// The run is written straight into the global model instead of being calculated, so each test
// decides whether the balance meets it before or after its records are first read.
class Feby12ZeroEnergyTest : public test::EnvelopeFileTest {
 protected:
  // 100 m²; the run used 2 kWh/m² of lighting and bought 1 MWh of district heat and 500 kWh of
  // pellets.
  static void SetRun() {
    Bv().Bv_Totalyta = 100.0f;
    // Lighting is already per m²: 2000 Wh/m² becomes 2 kWh/m² without using the area. The bought
    // energy below is a total and is divided by the 100 m².
    YearResult().LightPart().SetEne(1, 2000.0);
    Primärenergi& supply = *MyPrimEnergy();
    supply.UnitNr = 0;
    PrimärEnergiUnits& heat = test::AddSupplyUnit(supply);
    // The fuel number decides which carrier the bought energy lands on: 2 ends up in E_fjv, 6 in
    // E_ö.
    heat.FuelNr = heat.Fuel.nr = 2;
    heat.Sort = "MWh";
    // The unit is addressed through UnitNr, so this must come before the next AddSupplyUnit moves
    // it on.
    supply.SetEnergy(0, 0, 3, supply.UnitNr, 1.0f);
    PrimärEnergiUnits& pellets = test::AddSupplyUnit(supply);
    pellets.FuelNr = pellets.Fuel.nr = 6;
    pellets.Sort = "kWh";
    supply.SetEnergy(0, 0, 3, supply.UnitNr, 500.0f);
  }
};

TEST_F(Feby12ZeroEnergyTest, ACleardBalanceHoldsNothingAndTheStandardWeights) {
  FEBY12_Nollenergihus_Class z;
  z.DataChecked = -1;
  z.E_kyla().Till = 3.0f;
  z.E_kyla().Från_Auto = 0;
  z.Clear();
  EXPECT_EQ(z.DataChecked, 0);
  const Single weights[] = {2.5f, 1.0f, 0.8f, 0.4f};
  int i = 0;
  // The accessors return references into z. No run is set here, so records on automatic still read
  // 0.
  for (FEBY12_Nollenergihus_E_Class* e : {&z.E_el(), &z.E_ö(), &z.E_fjv(), &z.E_kyla()}) {
    EXPECT_EQ(e->Till, 0.0f) << i;
    EXPECT_EQ(e->Från, 0.0f) << i;
    EXPECT_EQ(e->Till_Auto, 1) << i;
    EXPECT_EQ(e->Från_Auto, 1) << i;
    EXPECT_EQ(e->Qvote, weights[i]) << i;
    ++i;
  }

  FEBY12_Nollenergihus_E_Class r;
  r.Clear(2.5f);
  r.Till = 10.0f;
  r.Från = 4.0f;
  EXPECT_EQ(r.Balans(), 6.0f);
  EXPECT_EQ(r.Balans_Qvote(), 15.0f);
}

TEST_F(Feby12ZeroEnergyTest, AutomaticRecordsTakeTheRunEnteredOnesStay) {
  SetRun();
  FEBY12_Nollenergihus_Class z;
  EXPECT_FLOAT_EQ(z.E_el().Till, 2.0f);
  EXPECT_FLOAT_EQ(z.E_fjv().Till, 10.0f);  // 1 MWh over 100 m²
  EXPECT_FLOAT_EQ(z.E_ö().Till, 5.0f);
  // Entered with Till_Auto still 1, and yet it must survive the later reads.
  z.E_kyla().Till = 4.0f;
  z.E_el().Från = 6.0f;
  EXPECT_FLOAT_EQ(z.E_el().Balans_Qvote(), -10.0f);  // (2 - 6) x 2.5

  YearResult().LightPart().SetEne(1, 5000.0);
  // The flag has to go first: the accessor refills an automatic record, so a value typed before it
  // would be back at 10 on the next E_fjv() call.
  z.E_fjv().Till_Auto = 0;
  z.E_fjv().Till = 8.0f;
  EXPECT_EQ(z.E_fjv().Till, 8.0f);
  EXPECT_FLOAT_EQ(z.E_el().Till, 5.0f);
  EXPECT_EQ(z.E_kyla().Till, 4.0f);  // district cooling is never filled
}

TEST_F(Feby12ZeroEnergyTest, ACopyBringsTheSourceUpToDateFirst) {
  FEBY12_Nollenergihus_Class source;
  source.DataChecked = -1;
  // Differs from the 1.0 that Clear gives, so finding 1.2 in the copy proves that the weight
  // travels with the record.
  source.E_ö().Qvote = 1.2f;
  source.E_kyla().Till = 3.0f;
  SetRun();  // after the source last read its records
  FEBY12_Nollenergihus_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.DataChecked, -1);
  EXPECT_FLOAT_EQ(copy.E_kyla().Till, 3.0f);
  EXPECT_EQ(copy.E_ö().Qvote, 1.2f);
  EXPECT_EQ(copy.E_el().Till_Auto, 1);  // still automatic
}

TEST_F(Feby12ZeroEnergyTest, TheRecordKeepsChangedWeightsAndEnteredValues) {
  FEBY12_class f;
  f.Nollenergihus.DataChecked = -1;
  f.Nollenergihus.E_el().Qvote = 2.0f;
  f.Nollenergihus.E_kyla().Qvote = 0.5f;
  FEBY12_Nollenergihus_E_Class heat;
  heat.Clear(0.7f);
  heat.Till = 12.0f;
  // Without this, reading E_fjv() after the load would take Till from the run instead of the
  // stored 12.
  heat.Till_Auto = 0;
  heat.Från = 1.5f;
  f.Nollenergihus.E_fjv(heat);
  const std::string bytes = Written([&](int fn) { f.Save(fn); });
  // Stops the test here, since values read from a record of another length would say nothing.
  ASSERT_EQ(bytes.size(), 258u);
  FEBY12_class g;
  const int fn = OpenBytes(bytes);
  g.load(fn);
  Close(fn);
  EXPECT_EQ(g.Nollenergihus.DataChecked, -1);
  EXPECT_EQ(g.Nollenergihus.E_el().Qvote, 2.0f);
  EXPECT_EQ(g.Nollenergihus.E_ö().Qvote, 1.0f);
  EXPECT_EQ(g.Nollenergihus.E_kyla().Qvote, 0.5f);
  EXPECT_EQ(g.Nollenergihus.E_fjv().Qvote, 0.7f);
  EXPECT_EQ(g.Nollenergihus.E_fjv().Till, 12.0f);
  EXPECT_EQ(g.Nollenergihus.E_fjv().Från, 1.5f);
}

}  // namespace
}  // namespace qn7
