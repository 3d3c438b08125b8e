#pragma once
// What the advanced heat-recovery dialog HeatExchangerAdvanced loads, computes and stores without
// widgets. It edits the constant-air-volume dialog's working copies (HvacView().Bv_VVX*) of one
// user day and the duct test values shared by both user days; nothing reaches the project.
//
// Data items (k, flags and the half-1 values): 1 advanced chosen (not touched here), 2 variable
// efficiency, 3 reduction at cold exhaust air, 4 no heat after recovery, 5..10 duct rows 0..5.
// Half-2 values: 1..4 point-2 temperature, point-2 efficiency, reduction, fixed efficiency;
// 5 duct-wall transmission on, 7 and 10 the fixed temperatures around the supply and exhaust duct.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// The window's texts and check boxes.
struct HeatExchangerAdvancedEntries {
  bool fiLimit = false;
  bool fiVari = false;
  bool fullUse = false;
  bool variVerk = false;
  bool desi = false;
  bool noHeat = false;
  bool heatLossings = false;
  // VGRAD(0..7): efficiencies of points 1 and 2, temperatures of points 1 and 2, reduction limit
  // and amount, lowest exhaust-air temperature, fixed efficiency.
  std::array<std::string, 8> vgrad{};
  std::array<bool, 6> transIf{};
  std::array<std::string, 6> transVal{};
  // Trans_Temp(2) and Trans_Temp(5).
  std::string supplyFixedTemp;
  std::string exhaustFixedTemp;
  // V2u and V1u(0..3): flow; outdoor, supply-duct, ground, exhaust-duct temperatures.
  std::string testFlow;
  std::array<std::string, 4> testTemp{};
};

// The entries as the stored copies of user day ud fill them (numbers as the default text of a
// single, flags rounded), before the covers are applied.
HeatExchangerAdvancedEntries LoadHeatExchangerAdvanced(Integer ud);

// The covers: unchecked variable efficiency puts the fixed efficiency into both points and 0
// and 20 as their temperatures; unchecked reduction puts "-99" and "0".
void CoverVariableEfficiency(HeatExchangerAdvancedEntries& e);
void CoverReduction(HeatExchangerAdvancedEntries& e);

// The drop of the duct air temperature over row i (0..5) of the duct test, degC: UA x (Td - Ts)
// over the air's heat flow per kelvin, floor area x test flow x 1215.6 / 1000; 0 when that flow
// is not above 1e-10.
double DuctRowDrop(const HeatExchangerAdvancedEntries& e, int row, Single floorArea);
// A row's shown drop, "0.00"; "0" for a row that is not counted.
std::string DuctRowDropText(const HeatExchangerAdvancedEntries& e, int row, Single floorArea);
// The supply rows' (0..2) or exhaust rows' (3..5) sum of the shown drops, "0.00".
std::string DuctDropSumText(const HeatExchangerAdvancedEntries& e, bool exhaust, Single floorArea);

// OK: the copies of user day ud and the test values from the entries.
void StoreHeatExchangerAdvanced(const HeatExchangerAdvancedEntries& e, Integer ud);

}  // namespace qn7
