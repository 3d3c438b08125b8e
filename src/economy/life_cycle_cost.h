#pragma once
// The life-cycle cost of the building as last calculated (the present object) against the stored
// reference object of the same project: yearly costs, present values over the calculation period,
// investment, the differences reference minus present and the payback time, as the life-cycle
// economy window shows them. Nothing here is stored; the window's OK stores its inputs.
#include <string>
#include <string_view>
#include <vector>

#include "model/input/bv_input.h"
#include "runtime/types.h"

namespace qn7 {

// The year's energies of the current result record in Wh: day plus night energy per m² times the
// floor area.
struct LifeCycleEnergies {
  Single heat = 0.0f;     // TotalHeat
  Single electricity = 0.0f;  // ElTotal
  Single cooling = 0.0f;  // CoolMachWaterDi + CoolMachDi, what the present object is priced with
  Single coolTotal = 0.0f;  // CoolTotal, what a reference takes as its cooling
};
LifeCycleEnergies CurrentLifeCycleEnergies();

// The window's current numbers: prices p in kr/kWh, real price changes g in % a year (3: the
// maintenance), maintenance in kr a year, investment in kr, interest rate in %, period in years;
// its lock boxes; its working copy of the reference; the energies.
struct LifeCycleInputs {
  double price[3] = {0, 0, 0};
  double change[4] = {0, 0, 0, 0};
  double maintenance = 0.0;
  double investment = 0.0;
  double rate = 0.0;
  double period = 0.0;
  bool prisfix = false, Ökningsfix = false, rentfix = false, periodfix = false;
  RefKalkylRecord reference;
  LifeCycleEnergies energies;
};

struct LifeCycleCell {
  std::string name;
  int index = -1;  // -1: a control of its own, no array
  std::string text;
};

struct LifeCycleCells {
  std::vector<LifeCycleCell> cells;
  bool referenceCoolingShown = false;
  // The text of a cell; empty when the calculation wrote no such cell.
  std::string Text(std::string_view name, int index = -1) const;
};

// Every result cell from the inputs. A cell that an arithmetic fault leaves without a value (a
// real price change of -100 %, an overflow) shows "-", as do the cells that follow from it.
LifeCycleCells LifeCycleCalc(const LifeCycleInputs& in);

// What a present-object row contributes with a period below one year and q not 1: one year's
// cost, as the reference counts it.
inline constexpr bool kShortPeriodCountsOneYear = true;

}  // namespace qn7
