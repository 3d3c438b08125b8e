/*
 * Steps one parameter of one production unit and collects the energy bought for each ticked
 * output. It supplies only the change and the reading; copying, running, stopping and reporting
 * are those of RunStudyCopies, so its rows follow the same rules. Output option numbers count from
 * 1 and fix the column order of the results.
 */
#include "economy/batch/study_units.h"

#include "common/app_state.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"

namespace qn7 {
namespace {
// The kinds of the heat supply's energies: 2 the heat produced, 3 the energy bought for it.
constexpr Integer kUnitStudyBoughtKind = 3;
}  // namespace

const std::array<std::string, 4>& UnitStudyOutputLabels() {
  static const std::array<std::string, 4> labels = {"Totalt", "Radiator", "Ventilation", "Tappvarmvatten"};
  return labels;
}

// The numbers are positions plus one: ticks on the first and third give 1 and 3. No ticks give an
// empty list, and each result row is then empty too.
std::vector<Integer> UnitStudyOutputOrder(const std::array<bool, 4>& ticked) {
  std::vector<Integer> order;
  for (Integer k = 0; k < 4; ++k)
    if (ticked[static_cast<std::size_t>(k)]) order.push_back(static_cast<Integer>(k + 1));
  return order;
}

bool UnitStudyPossible(Integer kind) { return kind != 1 && kind != 2; }

std::string UnitStudyCountText(std::size_t steps) {
  if (steps == 0) return CaptionByLanguage("Analysen behöver ingen simulering", "The analysis needs no simulation");
  if (IsEnglishLanguage()) return "The analysis needs " + std::to_string(steps) + " simulations";
  return "Analysen behöver " + std::to_string(steps) + "st simuleringar";
}

// Writes to the heat supply of the current context, so the copy must be current, or the open
// project's own unit would change.
void ApplyUnitStudyStep(Integer unit, Integer parameter, Single value) {
  MyPrimEnergy()->Unit(unit).SetValueOf(parameter, Variant(value));
  AppState& app = appState();
  app.UnitStudyActive = 1;
  app.CurrentOperation = "Parametric studie primheat";
}

std::vector<double> UnitStudyResults(Integer unit, const std::vector<Integer>& outputs) {
  const Primärenergi& supply = *MyPrimEnergy();
  std::vector<double> row;
  // One figure per option, in the order of `outputs`; option 4 reads index 3, undoing the plus one
  // of UnitStudyOutputOrder.
  row.reserve(outputs.size());
  // The bought energy: the heat a unit delivers is set by the building's need and would not
  // move with the unit's own parameters.
  for (const Integer k : outputs) row.push_back(supply.Energy(0, static_cast<Integer>(k - 1), kUnitStudyBoughtKind, unit));
  return row;
}

// The two functions hold `sweep` by reference, which is enough because RunStudyCopies returns only
// when its work is done.
std::vector<StudyRow> RunUnitStudySweep(const UnitStudySweep& sweep, const std::atomic<bool>* stop,
                                        const std::function<void(const std::vector<StudyRow>&)>& finished) {
  return RunStudyCopies(
      sweep.values.size(), sweep.threads,
      [&](std::size_t i) { ApplyUnitStudyStep(sweep.unit, sweep.parameter, sweep.values[i]); },
      [&] { return UnitStudyResults(sweep.unit, sweep.outputs); }, stop, finished);
}

}  // namespace qn7
