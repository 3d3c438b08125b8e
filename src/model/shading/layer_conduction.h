#pragma once
// One explicit time step of heat conduction through a row of nodes in a construction of material
// layers. A node is one slice of the construction with a material number 1..13; each material
// has a row of coefficients built by setFaks from its inputs, the slice thickness and the time
// step. Each step routine reads start temperatures and writes one new temperature, so the nodes
// of a step may be processed in any order; NextStep makes the new temperatures the start of the
// following step.
//
// Units are the caller's as long as they agree; in SI: slice thickness m, time step s, density
// kg/m3, specific heat J/(kg K), conductivity W/(m K), diffusivity m2/s, surface coefficient
// W/(m2 K), temperatures degC. Arithmetic is single precision; a division by zero, an overflow
// or a subscript outside the node rows or the materials raises the classic run-time error.
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class LayerConduction {
 public:
  static constexpr Long kMaterialCount = 13;
  using MaterialSingles = FixedArray<Single, 1, kMaterialCount>;
  using MaterialFlags = FixedArray<bool, 1, kMaterialCount>;

  // Sizes the node rows 0..lastNode (temperatures 0, material 0) and sets LastNode.
  void SizeNodes(Long lastNode);
  // The inputs of material m (1..13; error 9 otherwise). setFaks(m) must follow before a step
  // uses the material.
  void SetMaterial(Long m, Single density, Single specificHeat, Single conductivity, Single diffusivity,
                   Single surfaceCoeff);
  // The new temperatures of both rows become the start temperatures.
  void NextStep();

  // Limits Temp to at most 500 and then to at least LowTempLimit (which wins when above 500).
  void checktemp(Single& Temp) const;
  // The step of the interior node at position Skikt (rounded, halves to even) from its two
  // neighbours. A node whose material differs from both neighbours (a layer one node thick)
  // cannot be stepped: unless the three temperatures are equal it raises error 5 with the text
  // "To thin layer at pos <Skikt>!" and leaves the node's new temperature as it was.
  void Recalsx1(double Riktning, double Skikt);
  // Recalsx1 on the second rows (NodeTempX to NodeTempNewX) with a twenty-fifth of the half-slice
  // Fourier number.
  void Recalsx1x(double Riktning, double Skikt);
  // The step of node Skikt as an energy balance of the slice on a Kelvin base.
  void Recals(double Riktning, double Skikt);
  // The step of the node next to an end: Riktning 0 the near end (receiver 0, sender 1), any
  // other value the far end (receiver LastNode, sender LastNode - 1).
  void RecalsOne(double Riktning);
  // Writes NodeTempNew(Sender) from the heat that flows between Reciver and Sender.
  void RecalsOnes(const Long& Reciver, const Long& Sender);
  // Computes the coefficients of material I (rounded, halves to even).
  void setFaks(double I);

  // ---- Node rows, indexed by position 0..LastNode.
  BoundedArray<Single> NodeTemp;
  BoundedArray<Single> NodeTempNew;
  BoundedArray<Single> NodeTempX;
  BoundedArray<Single> NodeTempNewX;
  BoundedArray<Integer> NodeMaterial;
  Long LastNode = 0;
  Single LowTempLimit = 0;
  Single SliceThickness = 0;
  Single TimeStep = 0;

  // ---- Material inputs.
  MaterialSingles MatDensity;
  MaterialSingles MatSpecificHeat;
  MaterialSingles MatConductivity;
  MaterialSingles MatDiffusivity;
  MaterialSingles MatSurfaceCoeff;
  // ---- Derived by setFaks.
  MaterialSingles MatHalfBiot;        // h / 2 * dx / lambda
  MaterialFlags MatBiotFlag;          // MatHalfBiot > 0.1
  MaterialSingles MatHalfFourier;     // a * dt / (dx / 2)^2
  MaterialFlags MatHalfStable;        // MatHalfFourier < 0.5
  MaterialSingles MatDiffCond;        // a * lambda
  MaterialSingles MatSliceCapacity;   // rho * dx * c
  MaterialSingles MatTwiceFourier;    // 2 * dt * a / dx / dx
  MaterialSingles MatCentreWeight;    // 1 - MatTwiceFourier
  MaterialSingles MatCapacityStep;    // dt / rho / c / dx
  MaterialSingles MatSliceConductance;  // lambda / dx
  MaterialSingles MatFourier;         // MatCapacityStep * MatSliceConductance

 private:
  void StepInterior(const BoundedArray<Single>& T, BoundedArray<Single>& Tn, double Skikt, Single fourierDivisor);
};

}  // namespace qn7
