#include "model/shading/layer_conduction.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// A row of nodes 0..n with the given start temperatures and materials; the coefficients that a
// test needs are set directly.
class LayerConductionRow : public ::testing::Test {
 protected:
  void Row(const std::vector<Single>& temps, const std::vector<Integer>& materials) {
    layer.SizeNodes(static_cast<Long>(temps.size()) - 1);
    for (std::size_t k = 0; k < temps.size(); ++k) {
      layer.NodeTemp(static_cast<Long>(k)) = temps[k];
      layer.NodeTempX(static_cast<Long>(k)) = temps[k];
      layer.NodeTempNew(static_cast<Long>(k)) = -999;
      layer.NodeTempNewX(static_cast<Long>(k)) = -999;
      layer.NodeMaterial(static_cast<Long>(k)) = materials[k];
    }
  }
  LayerConduction layer;
};

TEST_F(LayerConductionRow, UniformTemperatureStaysWhateverTheMaterials) {
  // Node 1 is a layer one node thick, but nothing flows: no error.
  Row({20, 20, 20}, {1, 2, 3});
  layer.Recalsx1(0, 1);
  EXPECT_EQ(layer.NodeTempNew(1), 20);
  layer.Recalsx1x(0, 1);
  EXPECT_EQ(layer.NodeTempNewX(1), 20);
}

TEST_F(LayerConductionRow, UniformMaterialExplicitStep) {
  Row({10, 20, 40}, {1, 1, 1});
  layer.MatHalfFourier.at(1) = 0.25f;
  layer.Recalsx1(0, 1);
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), 22.5f);
  // The second row steps with a twenty-fifth of the Fourier number.
  layer.Recalsx1x(0, 1);
  EXPECT_FLOAT_EQ(layer.NodeTempNewX(1), 20.1f);
  // The position is rounded halves to even: 1.5 is node 2, which has no right neighbour.
  EXPECT_EQ(ErrorNumberOf([&] { layer.Recalsx1(0, 1.5); }), 9);
}

TEST_F(LayerConductionRow, LayerOneNodeThickIsReportedNotAProgramEnd) {
  Row({10, 20, 40}, {1, 2, 3});
  layer.MatHalfFourier.Fill(0.25f);
  ScriptedMessageBoxes boxes;
  try {
    layer.Recalsx1(0, 1);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 5);
    EXPECT_EQ(e.Description(), "To thin layer at pos 1!");
  }
  // The node keeps its old new temperature, the program goes on, and nothing was shown.
  EXPECT_EQ(layer.NodeTempNew(1), -999);
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_EQ(ErrorNumberOf([&] { layer.Recalsx1x(0, 1); }), 5);
  // The next node is stepped as usual.
  Row({10, 20, 40, 40}, {1, 2, 3, 3});
  layer.MatHalfStable.Fill(true);
  layer.Recalsx1(0, 2);
  EXPECT_FLOAT_EQ(layer.NodeTempNew(2), 40 * 0.5f + 20 * 0.25f + 40 * 0.25f);
}

TEST_F(LayerConductionRow, MaterialBoundaryStableAndOverStep) {
  // Node 1 has the material of its right neighbour.
  Row({10, 20, 40}, {1, 2, 2});
  layer.MatHalfFourier.at(2) = 0.25f;
  layer.MatHalfStable.at(2) = true;
  layer.Recalsx1(0, 1);
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), 22.5f);

  // Over-step: the new value runs past the warmer neighbour and is stopped there.
  layer.MatHalfStable.at(2) = false;
  layer.MatFourier.at(2) = 0.9f;
  layer.MatCentreWeight.at(2) = -0.8f;
  layer.Recalsx1(0, 1);  // 0.9 * 50 - 0.8 * 20 = 29
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), 29);
  layer.MatFourier.at(2) = 1.2f;
  layer.Recalsx1(0, 1);  // 1.2 * 50 - 16 = 44 > 40
  EXPECT_EQ(layer.NodeTempNew(1), 40);
  // A node already warmer than both keeps the computed value.
  Row({10, 50, 40}, {1, 2, 2});
  layer.Recalsx1(0, 1);  // 1.2 * 50 - 0.8 * 50 = 20
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), 20);
  layer.MatCentreWeight.at(2) = 0.1f;
  layer.Recalsx1(0, 1);  // 60 + 5 = 65 stays: T(i) was above 40
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), 65);
  // Warmer on the left: stopped at the left neighbour; a value below the colder one stays.
  Row({40, 20, 10}, {2, 2, 1});
  layer.MatCentreWeight.at(2) = -0.8f;
  layer.Recalsx1(0, 1);  // 60 - 16 = 44 > 40
  EXPECT_EQ(layer.NodeTempNew(1), 40);
  layer.MatFourier.at(2) = 0.1f;
  layer.Recalsx1(0, 1);  // 5 - 16 = -11, below 10: kept
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), -11);
}

TEST_F(LayerConductionRow, HalfFourierOfExactlyHalfIsNotStable) {
  layer.SliceThickness = 0.02f;
  layer.TimeStep = 100;
  layer.SetMaterial(1, 2000, 1000, 1, 0.5e-6f, 10);
  layer.setFaks(1);  // 0.5e-6 * 100 / 0.01^2 = 0.5
  EXPECT_FLOAT_EQ(layer.MatHalfFourier.at(1), 0.5f);
  EXPECT_FALSE(layer.MatHalfStable.at(1));
  Row({10, 20, 40}, {2, 1, 1});
  layer.Recalsx1(0, 1);
  // Over-step branch: MatFourier * (T(i+1) + T(i-1)) + MatCentreWeight * T(i).
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), layer.MatFourier.at(1) * 50 + layer.MatCentreWeight.at(1) * 20);
}

TEST_F(LayerConductionRow, EnergyBalanceStep) {
  Row({30, 20, 20}, {1, 1, 1});
  layer.MatSliceCapacity.at(1) = 1000;
  layer.MatTwiceFourier.at(1) = 0.1f;
  layer.Recals(0, 1);
  // 21 from the balance, then the fixed neighbour term 10 * 0.00001.
  EXPECT_EQ(layer.NodeTempNew(1), 21.0001f);
  // Different capacities share the heat by the sender's part of the sum.
  Row({30, 20, 20}, {1, 2, 2});
  layer.MatSliceCapacity.at(2) = 3000;
  layer.MatTwiceFourier.at(2) = 0.1f;
  layer.Recals(0, 1);  // Q1 = 10 * 1000 * 0.1 * 1000 / 4000 = 250; 20 + 250 / 3000
  EXPECT_NEAR(layer.NodeTempNew(1), 20 + 250.0 / 3000 + 0.0001, 1e-5);
}

TEST_F(LayerConductionRow, EndNodeStepMovesTowardsTheReceiver) {
  Row({30, 20, 25, 26}, {1, 1, 1, 1});
  layer.MatSliceCapacity.at(1) = 1000;
  layer.MatTwiceFourier.at(1) = 0.1f;
  layer.RecalsOne(0);  // receiver 0, sender 1: 20 + 10 * 1000 * 0.1 / 1000
  EXPECT_FLOAT_EQ(layer.NodeTempNew(1), 21);
  EXPECT_EQ(layer.NodeTempNew(0), -999);
  layer.RecalsOne(1);  // receiver 3, sender 2: 25 + 1 * 0.1
  EXPECT_FLOAT_EQ(layer.NodeTempNew(2), 25.1f);
  // Different materials: Q = 250 with C(R) = 1000 and C(S) = 3000.
  Row({30, 20}, {1, 2});
  layer.MatSliceCapacity.at(2) = 3000;
  layer.RecalsOne(0);
  EXPECT_NEAR(layer.NodeTempNew(1), 20.0833, 1e-4);
  // The node never passes the receiver's temperature in one step.
  EXPECT_LT(layer.NodeTempNew(1), 30);
  layer.LastNode = std::numeric_limits<Long>::min();
  EXPECT_EQ(ErrorNumberOf([&] { layer.RecalsOne(-1); }), 6);
}

TEST(LayerConductionLimits, CheckTempLimitsAndLowerLimitWins) {
  LayerConduction layer;
  layer.LowTempLimit = -40;
  struct Case {
    Single in, out;
  };
  for (const Case& c : std::vector<Case>{{600, 500}, {500, 500}, {20, 20}, {-50, -40}}) {
    Single t = c.in;
    layer.checktemp(t);
    EXPECT_EQ(t, c.out) << c.in;
  }
  layer.LowTempLimit = 600;
  for (Single v : {-50.0f, 20.0f, 700.0f}) {
    Single t = v;
    layer.checktemp(t);
    EXPECT_EQ(t, 600) << v;
  }
}

TEST(LayerConductionCoefficients, SetFaksDerivesTheRow) {
  LayerConduction layer;
  layer.SliceThickness = 0.01f;
  layer.TimeStep = 20;
  // Concrete-like: rho 2000, c 1000, lambda 1, a = lambda / (rho c) = 5e-7, h 20.
  layer.SetMaterial(3, 2000, 1000, 1, 5e-7f, 20);
  layer.setFaks(3);
  EXPECT_FLOAT_EQ(layer.MatHalfBiot.at(3), 0.1f);  // exactly 0.1: not above
  EXPECT_FALSE(layer.MatBiotFlag.at(3));
  EXPECT_FLOAT_EQ(layer.MatHalfFourier.at(3), 0.4f);
  EXPECT_TRUE(layer.MatHalfStable.at(3));
  EXPECT_FLOAT_EQ(layer.MatDiffCond.at(3), 5e-7f);
  EXPECT_FLOAT_EQ(layer.MatSliceCapacity.at(3), 20000);
  EXPECT_FLOAT_EQ(layer.MatTwiceFourier.at(3), 0.2f);
  EXPECT_FLOAT_EQ(layer.MatCentreWeight.at(3), 0.8f);
  EXPECT_FLOAT_EQ(layer.MatCapacityStep.at(3), 1e-3f);
  EXPECT_FLOAT_EQ(layer.MatSliceConductance.at(3), 100);
  EXPECT_FLOAT_EQ(layer.MatFourier.at(3), 0.1f);
}

TEST(LayerConductionCoefficients, ArithmeticAndSubscriptFaultsAreErrors) {
  LayerConduction layer;
  layer.SliceThickness = 0;
  layer.TimeStep = 20;
  layer.SetMaterial(1, 2000, 1000, 1, 5e-7f, 20);
  EXPECT_EQ(ErrorNumberOf([&] { layer.setFaks(1); }), 11);
  // What was computed before the fault stays.
  EXPECT_EQ(layer.MatHalfBiot.at(1), 0);
  layer.SliceThickness = 0.01f;
  layer.SetMaterial(2, 2000, 1000, 0, 5e-7f, 20);
  EXPECT_EQ(ErrorNumberOf([&] { layer.setFaks(2); }), 11);
  layer.SetMaterial(3, 0, 1000, 1, 5e-7f, 20);
  EXPECT_EQ(ErrorNumberOf([&] { layer.setFaks(3); }), 11);
  EXPECT_EQ(ErrorNumberOf([&] { layer.setFaks(14); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { layer.SetMaterial(0, 1, 1, 1, 1, 1); }), 9);
  // Unsized rows.
  EXPECT_EQ(ErrorNumberOf([&] { layer.Recalsx1(0, 1); }), 9);
}

// A wall of one material between 20 and 0 degC surfaces, stepped until nothing changes: the
// steady state is the straight line between the surfaces, 2 degrees per node.
TEST(LayerConductionSteadyState, SingleLayerWallReachesTheLinearProfile) {
  for (bool energyBalance : {false, true}) {
    LayerConduction layer;
    layer.SliceThickness = 0.01f;
    layer.TimeStep = 20;
    layer.SetMaterial(1, 2000, 1000, 1, 5e-7f, 8);
    layer.setFaks(1);
    layer.SizeNodes(10);
    for (Long k = 0; k <= 10; ++k) {
      layer.NodeMaterial(k) = 1;
      layer.NodeTemp(k) = 10;
    }
    layer.NodeTemp(0) = 20;
    layer.NodeTemp(10) = 0;
    layer.NodeTempNew = layer.NodeTemp;
    for (int step = 0; step < 5000; ++step) {
      for (Long k = 1; k <= 9; ++k) {
        if (energyBalance) {
          layer.Recals(0, k);
        } else {
          layer.Recalsx1(0, k);
        }
      }
      layer.NextStep();
    }
    // The energy balance adds a tiny fixed neighbour term each step, which bends the line by a
    // few thousandths of a degree.
    const double tolerance = energyBalance ? 0.01 : 1e-4;
    for (Long k = 0; k <= 10; ++k)
      EXPECT_NEAR(layer.NodeTemp(k), 20 - 2.0 * k, tolerance) << k << (energyBalance ? " Recals" : " Recalsx1");
  }
}

}  // namespace
}  // namespace qn7
