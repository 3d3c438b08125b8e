/*
 * Steps the temperatures of a row of nodes through layered material by explicit finite
 * differences. Each step reads the current row and writes the new one, so the order of the nodes
 * does not matter until NextStep makes the new row current. A second pair of rows is stepped the
 * same way with a different divisor. SetMaterial stores a material's inputs, and setFaks must then
 * derive the coefficients that the step methods read. Arithmetic that leaves the range of a Single
 * raises an error instead of passing infinity on.
 */
#include "model/shading/layer_conduction.h"

#include <cmath>
#include <limits>
#include <string>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr double kKelvin = 273.15;

// A result beyond the range of a Single is the classic overflow.
Single Checked(Single v) {
  if (!std::isfinite(v)) throw RuntimeError(Err::Overflow);
  return v;
}

Single CheckedD(double v) {
  // The range is tested before the cast, because converting a double beyond a Single's range is
  // undefined in C++.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<Single>::max()) throw RuntimeError(Err::Overflow);
  return static_cast<Single>(v);
}

// a / b as the classic division raised it: 0 / 0 overflow (6), x / 0 division by zero (11).
Single Div(Single a, Single b) {
  if (b == 0) throw RuntimeError(a == 0 ? Err::Overflow : Err::DivisionByZero);
  return Checked(a / b);
}

// The quotient itself is not range-checked; callers pass it through CheckedD.
double DivD(double a, double b) {
  if (b == 0) throw RuntimeError(a == 0 ? Err::Overflow : Err::DivisionByZero);
  return a / b;
}

// Heat that flows from node `from` into a node of capacity `ownCapacity` over one step.
Single SliceHeat(Single dT, Single fromCapacity, Single fromTwiceFourier, Single ownCapacity, bool sameSlice) {
  // Returning early also spares two zero capacities the division below, which would raise even
  // though no heat flows.
  if (dT == 0) return 0;
  const Single q = Checked(Checked(dT * fromCapacity) * fromTwiceFourier);
  if (sameSlice) return q;
  // Unequal slices pass on only the share fromCapacity / (fromCapacity + ownCapacity). With dT 10,
  // capacities 100 and 300 and factor 0.05, q is 50 and 12.5 of it arrives.
  return Div(Checked(q * fromCapacity), Checked(fromCapacity + ownCapacity));
}

}  // namespace

// Both bounds are inclusive: lastNode 10 gives 11 nodes, with 0 and 10 as the ends.
void LayerConduction::SizeNodes(Long lastNode) {
  NodeTemp.ReDim(0, lastNode);
  NodeTempNew.ReDim(0, lastNode);
  NodeTempX.ReDim(0, lastNode);
  NodeTempNewX.ReDim(0, lastNode);
  NodeMaterial.ReDim(0, lastNode);
  LastNode = lastNode;
}

void LayerConduction::SetMaterial(Long m, Single density, Single specificHeat, Single conductivity,
                                  Single diffusivity, Single surfaceCoeff) {
  MatDensity.at(m) = density;
  MatSpecificHeat.at(m) = specificHeat;
  MatConductivity.at(m) = conductivity;
  MatDiffusivity.at(m) = diffusivity;
  MatSurfaceCoeff.at(m) = surfaceCoeff;
}

namespace {

// Copies in place when the rows already match, so that stepping allocates nothing.
void CopyRow(BoundedArray<Single>& to, const BoundedArray<Single>& from) {
  if (to.IsAllocated() && from.IsAllocated() && to.size() == from.size() && to.LBound() == from.LBound()) {
    for (std::size_t k = 0; k < from.size(); ++k) to.data()[k] = from.data()[k];
  } else {
    to = from;
  }
}

}  // namespace

// The new rows keep their values, so a node that is not recalculated in the next step holds its
// last temperature.
void LayerConduction::NextStep() {
  CopyRow(NodeTemp, NodeTempNew);
  CopyRow(NodeTempX, NodeTempNewX);
}

void LayerConduction::checktemp(Single& Temp) const {
  if (Temp > 500) Temp = 500;
  if (Temp < LowTempLimit) Temp = LowTempLimit;
}

void LayerConduction::StepInterior(const BoundedArray<Single>& T, BoundedArray<Single>& Tn, double Skikt,
                                   Single fourierDivisor) {
  // Both neighbours are read, so i must lie in 1..LastNode - 1.
  const Long i = CLng(Skikt);
  const Single left = T(i - 1), centre = T(i), right = T(i + 1);
  // Uniform temperature: nothing flows, whatever the materials.
  if (left == centre && centre == right) {
    Tn(i) = centre;
    return;
  }
  const Integer m = NodeMaterial(i);
  const Integer mLeft = NodeMaterial(i - 1);
  const Integer mRight = NodeMaterial(i + 1);
  const auto stable = [&]() {
    const Single F = Div(MatHalfFourier.at(m), fourierDivisor);
    // A weighted mean of the three nodes: with F 0.1, left 20 and centre and right 10, it gives 8
    // + 2 + 1 = 11.
    return Checked(Checked(Checked(centre * Checked(1 - 2 * F)) + Checked(left * F)) + Checked(right * F));
  };
  if (m == mRight && m == mLeft) {
    Tn(i) = stable();
    return;
  }
  // The uniform case has already returned, so such a layer raises only once its temperatures
  // differ.
  if (m != mLeft && m != mRight) {
    // A layer one node thick has no own neighbour to step against.
    throw RuntimeError(static_cast<int>(Err::InvalidCall), "To thin layer at pos " + CStr(Skikt) + "!",
                       "LayerConduction");
  }
  if (MatHalfStable.at(m)) {
    Tn(i) = stable();
    return;
  }
  // Over-step: the explicit step may run past the warmer neighbour; it is stopped there unless
  // the node was already warmer.
  Single next = Checked(Checked(MatFourier.at(m) * Checked(right + left)) + Checked(MatCentreWeight.at(m) * centre));
  // With both neighbours at 20, centre 0, MatFourier 0.6 and centre weight -0.2, the step gives 24
  // and is cut to 20.
  if (left > right) {
    if (next > left && centre <= left) next = left;
  } else {
    if (next > right && centre <= right) next = right;
  }
  Tn(i) = next;
}

void LayerConduction::Recalsx1(double Riktning, double Skikt) { StepInterior(NodeTemp, NodeTempNew, Skikt, 1); }

void LayerConduction::Recalsx1x(double Riktning, double Skikt) { StepInterior(NodeTempX, NodeTempNewX, Skikt, 25); }

void LayerConduction::Recals(double Riktning, double Skikt) {
  const Long i = CLng(Skikt);
  const Single left = NodeTemp(i - 1), centre = NodeTemp(i), right = NodeTemp(i + 1);
  const Single C = MatSliceCapacity.at(NodeMaterial(i));
  const Integer mLeft = NodeMaterial(i - 1);
  const Integer mRight = NodeMaterial(i + 1);
  const Single CLeft = MatSliceCapacity.at(mLeft);
  const Single CRight = MatSliceCapacity.at(mRight);
  const Single Q1 = SliceHeat(Checked(left - centre), CLeft, MatTwiceFourier.at(mLeft), C, C == CLeft);
  const Single Q2 = SliceHeat(Checked(right - centre), CRight, MatTwiceFourier.at(mRight), C, C == CRight);
  // Energy is counted from absolute zero, in double, so that small heat flows are not lost beside
  // the large stored amount.
  const double E = static_cast<double>(C) * (centre + kKelvin);
  NodeTempNew(i) = CheckedD(DivD(E + Q1 + Q2, C) - kKelvin);
  // Adds a slight pull towards the old neighbour temperatures, ten times stronger from the left: a
  // left node 10 degrees warmer adds 0.0001. It vanishes when the three are equal.
  NodeTempNew(i) = CheckedD(static_cast<double>(NodeTempNew(i)) + (static_cast<double>(left) - centre) * 0.00001 +
                            (static_cast<double>(right) - centre) * 0.000001);
}

// Riktning 0 treats the start of the row, any other value its end. The result goes to the node
// next to the end, so if an interior step also writes that node, the later call wins.
void LayerConduction::RecalsOne(double Riktning) {
  if (Riktning == 0) {
    const Long R = 0, S = 1;
    RecalsOnes(R, S);
    return;
  }
  // LastNode - 1 would overflow a Long at its lowest value.
  if (LastNode == std::numeric_limits<Long>::min()) throw RuntimeError(Err::Overflow);
  const Long R = LastNode, S = LastNode - 1;
  RecalsOnes(R, S);
}

void LayerConduction::RecalsOnes(const Long& Reciver, const Long& Sender) {
  const Single TR = NodeTemp(Reciver), TS = NodeTemp(Sender);
  const Integer mR = NodeMaterial(Reciver), mS = NodeMaterial(Sender);
  const Single CR = MatSliceCapacity.at(mR), CS = MatSliceCapacity.at(mS);
  const Single Q = SliceHeat(Checked(TR - TS), CR, MatTwiceFourier.at(mR), CS, mS == mR);
  // The node's energy is counted from its own start temperature: the heat Q moves it towards
  // the receiver's temperature.
  const double E = static_cast<double>(CS) * (TS + kKelvin);
  // Only Sender changes; Reciver acts as a fixed boundary temperature. With equal materials,
  // factor 0.05, TR 20 and TS 10, the node moves to 10.5.
  NodeTempNew(Sender) = CheckedD(DivD(E + Q, CS) - kKelvin);
}

// Run this again for a material after its inputs, SliceThickness or TimeStep change, since the
// steps use the stored results. An error part way leaves the coefficients already written in
// place.
void LayerConduction::setFaks(double I) {
  const Long m = CLng(I);
  const Single dx = SliceThickness, dt = TimeStep;
  const Single a = MatDiffusivity.at(m), lambda = MatConductivity.at(m);
  const Single rho = MatDensity.at(m), c = MatSpecificHeat.at(m), h = MatSurfaceCoeff.at(m);

  MatHalfBiot.at(m) = Div(Checked(Checked(h / 2) * dx), lambda);
  MatBiotFlag.at(m) = MatHalfBiot.at(m) > 0.1f;
  const double halfSlice = static_cast<double>(Checked(dx / 2));
  // With diffusivity 0.000001, time step 10 and slice 0.02, this is 0.00001 / 0.0001 = 0.1, below
  // the 0.5 limit, so MatHalfStable is set.
  MatHalfFourier.at(m) = CheckedD(DivD(static_cast<double>(a) * dt, halfSlice * halfSlice));
  MatHalfStable.at(m) = MatHalfFourier.at(m) < 0.5f;
  MatDiffCond.at(m) = Checked(a * lambda);
  MatSliceCapacity.at(m) = Checked(Checked(rho * dx) * c);
  MatTwiceFourier.at(m) = Div(Div(Checked(Checked(2 * dt) * a), dx), dx);
  // Needs MatTwiceFourier from the line above: 0.05 leaves the node a weight of 0.95. It turns
  // negative once that factor exceeds 1.
  MatCentreWeight.at(m) = Checked(1 - MatTwiceFourier.at(m));
  MatCapacityStep.at(m) = Div(Div(Div(dt, rho), c), dx);
  MatSliceConductance.at(m) = Div(lambda, dx);
  // Built from conductivity, density and specific heat, not from the given diffusivity, so it is
  // half of MatTwiceFourier only when those inputs agree.
  MatFourier.at(m) = Checked(MatCapacityStep.at(m) * MatSliceConductance.at(m));
}

}  // namespace qn7
