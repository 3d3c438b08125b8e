#pragma once
// Heat exchange through the duct walls of four duct stretches, twelve rows 0..11, each row one
// surrounding of one stretch:
//   stretch 0, supply before heat recovery:          rows 0 ground, 1 fixed temperature
//   stretch 1, supply after heat recovery:           rows 2 outdoor, 3 ground, 4 fixed
//   stretch 2, supply after heating and cooling:     rows 5 room (22 °C), 6 outdoor, 7 ground, 8 fixed
//   stretch 3, extract before heat recovery:         rows 9 outdoor, 10 ground, 11 fixed
// The duct air of a row mixes with its surroundings in proportion to the flow's heat capacity C
// and the wall's UA; rows are neither chained nor summed. A what-if: nothing is stored.
#include <array>

#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kDuctWallRows = 12;
inline constexpr double kDuctRoomAirTemp = 22.0;

enum class DuctSurrounding { Ground, FixedTemp, Outdoor, RoomAir };

DuctSurrounding DuctRowSurrounding(Integer row);
// The row whose box holds the duct air temperature of the row's stretch: 0, 2, 5 or 9.
Integer DuctRowStretchFirstRow(Integer row);
// True for the fixed-temperature rows 1, 4, 8 and 11, which carry a temperature box of their own.
bool IsThereTex2(Integer index);

// The air flow's heat capacity [W/K] for a flow q [l/s per m² floor] over the floor area [m²].
double DuctFlowHeatCapacity(double floorArea, double q);
// The change of the duct air temperature Td [°C] towards the surroundings Ts [°C] through a wall
// of UA [W/K] against a flow of heat capacity C [W/K]: (UA·Ts + C·Td)/(UA + C) − Td. With
// UA + C = 0 nothing mixes, and the change is 0.
double DuctWallTemperatureRise(double UA, double Ts, double Td, double C);

// What the tab's boxes hold, every number already read; q in l/s per m² floor.
struct DuctWallInputs {
  double outdoorTemp = -20.0;
  double groundTemp = 0.0;  // the project's Bv_Base(3)
  double q = 1.0;
  double floorArea = 0.0;
  // Duct air temperature of each stretch, indexed by the stretch's first row (0, 2, 5, 9).
  std::array<double, kDuctWallRows> ductTemp{};
  std::array<double, kDuctWallRows> UA{};
  // Only rows 1, 4, 8 and 11 are read.
  std::array<double, kDuctWallRows> fixedTemp{};
};

// The surrounding temperature of a row.
double DuctRowSurroundingTemp(Integer row, const DuctWallInputs& in);
// The rise of row i (Trans_Val_Change); shown "0.00".
double DuctWallRowRise(Integer row, const DuctWallInputs& in);

// Which of a row's controls show, from the ticked row boxes alone.
struct DuctWallRowView {
  bool values = false;   // Trans_Val, V1 and, on rows 1, 4, 8, 11, Trans_Tex2 and Trans_Temp
  bool riseCaption = false;  // Trans_Tex3 "Temperatur höjning [°C]"
  bool uaCaption = false;    // Trans_Tex "Summa UA [W/°C]"
};
struct DuctWallView {
  std::array<DuctWallRowView, kDuctWallRows> rows{};
  // V2(k) and V3(k) of each stretch, by the stretch's first row (0, 2, 5, 9).
  std::array<bool, kDuctWallRows> stretchInputs{};
  // V2ut, V2u, V1u, V1ut1, V1ut2, SelSort.
  bool commonInputs = false;
};
// Each caption stands once per stretch, at its first ticked row.
DuctWallView DuctWallVisibility(const std::array<bool, kDuctWallRows>& ticked);

}  // namespace qn7
