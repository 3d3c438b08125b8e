#pragma once
// The run's results per catalogue heater type, gathered from the heat supply's energy table:
// heat delivered, energy bought, its cost and its CO2, summed over all units (row 0), over the
// electricity-fuelled units (row -1) and per heater number (rows -1..25, the same cells as the
// two summary rows for heater numbers -1 and 0).
#include "runtime/types.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class Primärenergi;

class PrimEnergy_All_Class {
 public:
  // Rebuilds the table from the given heat supply. A unit whose heater number lies outside -1..25
  // raises error 9; the sums of the units before it stay.
  void setPrimEnergy(const Primärenergi& supply);

  // Row -1..25, consumer 0..3 (0 the sum), quantity 1 delivered, 2 bought, 3 cost, 4 CO2 (fuel
  // energy content x the Energy read of kind 5), part of day 0..2; error 9 outside the table.
  Single PrimEnergySumValue(Integer row, Integer consumer, Integer quantity, Integer part) const {
    return PrimEnergySum.at(row, consumer, quantity, part);
  }

 private:
  FixedTable<Single, Bounds<-1, 25>, Bounds<0, 4>, Bounds<0, 4>, Bounds<0, 3>> PrimEnergySum{};
};

}  // namespace qn7
