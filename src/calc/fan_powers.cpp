/*
 * Turns the heat-capacity flow back into an air flow, multiplies it by the specific fan power and
 * the efficiency factor, and hands out percentages of that one power; the motor term is then added
 * to one of the supply shares.
 */
#include "calc/fan_powers.h"

#include "common/physical_constants.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

void CalcFanPowers(Single& supply1, Single& supply2, Single& supply3, Single& motor, Single& exhaustMotor,
                   Single heatFlow, Single& room) {
  const BvInput& bv = Bv();
  const Integer u = runTables().USERDAY_I;
  // The first argument selects the fan-data row (3 supply, 4 exhaust), the second the percentage
  // within it.
  auto X = [&](int column, int row) { return static_cast<double>(bv.Bv_Details(u, column, row)); };
  // The two fans' efficiency products in per cent squared, halved: the fan factor is stored as a
  // Single before it scales the power.
  const Single factor = static_cast<Single>((X(4, 2) * X(4, 1) + X(3, 2) * X(3, 1)) / 20000.0);
  const double power = heatFlow / kAirHeatCapacity * 1000.0 * factor * bv.Bv_Fantal.at(u);
  supply1 = static_cast<Single>(power * X(1, 1) / 100.0);
  supply2 = static_cast<Single>(power * X(1, 2) / 100.0);
  supply3 = static_cast<Single>(power * X(1, 3) / 100.0);
  const double motorForm = X(3, 4);
  // With 80 and 90 %, form 0 gives motor (1 - 0.72) / 2 = 14 % of the power; form 1 gives motor 5
  // % and exhaustMotor 10 %.
  if (motorForm == 0.0) {
    motor = static_cast<Single>(power * (1.0 - X(3, 2) * X(3, 1) / 10000.0) / 2.0);
  } else {
    motor = static_cast<Single>(power * (1.0 - X(3, 2) / 100.0) / 2.0);
    exhaustMotor = motorForm == 1.0 ? static_cast<Single>(power * (1.0 - X(3, 1) / 100.0) / 2.0) : 0.0f;
  }
  if (X(3, 3) == 0.0)
    supply1 += motor;
  else
    supply3 += motor;
  room = static_cast<Single>(power * X(5, 1) / 100.0);
}

}  // namespace qn7
