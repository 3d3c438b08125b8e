#pragma once
// The layer table's list: up to twelve layers, each with its own U-value. A layer is one of four
// types: a plain layer (U = 1/R with R = thickness / lambda), a layer with studs (the studs' share
// and the insulation side conduct in parallel), a layer of known U-value (as typed) and an air
// gap given by its resistance Ri (U = 1/Ri). A layer without a resistance has U 0.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kUValLayerPlain = 0;
inline constexpr Integer kUValLayerStuds = 1;
inline constexpr Integer kUValLayerKnownU = 2;
inline constexpr Integer kUValLayerAirGap = 3;

class UValLayer {
 public:
  Integer nr = 0;
  std::string Name;
  Integer TypeOfLayer = kUValLayerPlain;
  Single Thickness = 0;   // mm
  Single Lambda = 0;      // W/(m K)
  Integer Lambda_M = 0;   // 1 while Lambda comes from the value list
  std::string Lambda_Str;
  Single Regelandel = 0;  // stud share 0..1
  Single RegelLambda = 0; // W/(m K)
  Integer RegelLambda_M = 0;
  std::string RegelLambda_Str;
  Single Ri = 0;          // m²K/W
  Single U_Value = 0;     // W/(m² K)
  Integer Chk = 0;

  void Calc();
};

class UValLayerList {
 public:
  static constexpr int kMaxLayers = 12;
  UValLayerList();

  Integer UVal_Layer_Nr = kMaxLayers;
  // Layer i, 1..12; error 9 outside.
  UValLayer& UVal_Layer(int i);
  // Exchanges the entries at a and b (their marks and numbers too); error 9 outside 1..12.
  void ChangeRow(int a, int b);

 private:
  std::array<UValLayer, kMaxLayers> layers_{};
};

}  // namespace qn7
