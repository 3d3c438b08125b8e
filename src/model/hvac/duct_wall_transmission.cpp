/*
 * Works out how far one wall row shifts the duct air temperature, and which of a row's controls
 * show. Two constant tables serve both halves: one gives a row's surroundings, the other the first
 * row of its stretch, under which the stretch's shared values are kept. DuctWallRowRise joins
 * these lookups with the mixing formula, while DuctWallVisibility works from the ticks alone.
 */
#include "model/hvac/duct_wall_transmission.h"

#include "common/physical_constants.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr DuctSurrounding kDuctRowSurrounding[kDuctWallRows] = {
    DuctSurrounding::Ground,  DuctSurrounding::FixedTemp, DuctSurrounding::Outdoor,   DuctSurrounding::Ground,
    DuctSurrounding::FixedTemp, DuctSurrounding::RoomAir, DuctSurrounding::Outdoor,   DuctSurrounding::Ground,
    DuctSurrounding::FixedTemp, DuctSurrounding::Outdoor, DuctSurrounding::Ground,    DuctSurrounding::FixedTemp};
constexpr Integer kDuctStretchFirstRow[kDuctWallRows] = {0, 0, 2, 2, 2, 5, 5, 5, 5, 9, 9, 9};

void RequireDuctRow(Integer row) {
  if (row < 0 || row >= kDuctWallRows) Raise(Err::SubscriptOutOfRange);
}

}  // namespace

DuctSurrounding DuctRowSurrounding(Integer row) {
  RequireDuctRow(row);
  return kDuctRowSurrounding[row];
}

Integer DuctRowStretchFirstRow(Integer row) {
  RequireDuctRow(row);
  return kDuctStretchFirstRow[row];
}

// Has to agree with the FixedTemp entries of kDuctRowSurrounding; an index outside 0..11 gives
// false, not an error.
bool IsThereTex2(Integer index) { return index == 1 || index == 4 || index == 8 || index == 11; }

double DuctFlowHeatCapacity(double floorArea, double q) { return floorArea * q * kAirHeatCapacity / 1000.0; }

// Weighted mean of both temperatures, less Td: UA 10, Ts 0, Td 20 and C 30 give 600 / 40 − 20 =
// −5, so colder surroundings yield a negative rise.
double DuctWallTemperatureRise(double UA, double Ts, double Td, double C) {
  const double sum = UA + C;
  if (sum == 0.0) return 0.0;
  return (UA * Ts + C * Td) / sum - Td;
}

double DuctRowSurroundingTemp(Integer row, const DuctWallInputs& in) {
  switch (DuctRowSurrounding(row)) {
    case DuctSurrounding::Ground: return in.groundTemp;
    case DuctSurrounding::FixedTemp: return in.fixedTemp[static_cast<std::size_t>(row)];
    case DuctSurrounding::Outdoor: return in.outdoorTemp;
    case DuctSurrounding::RoomAir: return kDuctRoomAirTemp;
  }
  return 0.0;
}

double DuctWallRowRise(Integer row, const DuctWallInputs& in) {
  // Comes first because it range-checks row before the unchecked array accesses below.
  const double Ts = DuctRowSurroundingTemp(row, in);
  const double Td = in.ductTemp[static_cast<std::size_t>(DuctRowStretchFirstRow(row))];
  const double C = DuctFlowHeatCapacity(in.floorArea, in.q);
  return DuctWallTemperatureRise(in.UA[static_cast<std::size_t>(row)], Ts, Td, C);
}

DuctWallView DuctWallVisibility(const std::array<bool, kDuctWallRows>& ticked) {
  DuctWallView v;
  auto row = [&v](Integer r) -> DuctWallRowView& { return v.rows[static_cast<std::size_t>(r)]; };
  for (Integer r = 0; r < kDuctWallRows; ++r) {
    const bool on = ticked[static_cast<std::size_t>(r)];
    const Integer first = kDuctStretchFirstRow[r];
    row(r).values = on;
    // The rise caption stands once, at the stretch's first ticked row.
    bool earlierCaption = false;
    // Relies on ascending r, as it reads captions set in earlier passes: with rows 6 and 8 ticked,
    // 6 takes the caption and 8 finds it there.
    for (Integer e = first; e < r; ++e) earlierCaption = earlierCaption || row(e).riseCaption;
    row(r).riseCaption = on && !earlierCaption;
    if (r == first)
      row(r).uaCaption = on;
    else if (r == first + 1)
      row(r).uaCaption = on && !row(first).uaCaption;
    else
      row(r).uaCaption = on && !row(r - 1).uaCaption && !row(r - 1).values;
    // Flagged at the stretch's first row even when that row is unticked: row 3 alone sets element
    // 2.
    if (on) v.stretchInputs[static_cast<std::size_t>(first)] = true;
  }
  v.commonInputs = v.stretchInputs[0] || v.stretchInputs[2] || v.stretchInputs[5] || v.stretchInputs[9];
  return v;
}

}  // namespace qn7
