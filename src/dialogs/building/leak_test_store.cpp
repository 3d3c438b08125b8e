/*
 * Writes what the pressure-test window hands over into the building input, in three independent
 * steps: the remembered boxes, the slab flag and the air changes. The first two stamp the project
 * only when something differs and start no calculation. Storing the air changes stamps it without
 * comparing and then runs the calculation, with a temperature factor derived from the two numbers
 * just stored.
 */
#include "dialogs/building/leak_test_store.h"

#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kLeakTestNoResultText = 9121;
constexpr Integer kLeakTestTrue = -1;

// A text that cannot be fetched becomes an empty one, so a refusal still shows its message box and
// returns false instead of throwing.
std::string LeakTestText(Integer n) {
  try {
    return popt().Language().Strings(n);
  } catch (const RuntimeError&) {
    return {};
  }
}

}  // namespace

void RememberLeakTestInputs(const LeakTestInputs& inputs) {
  LeakTestInputRecord& r = Bv().LeakTestInput;
  // A record not yet stored counts as changed even if its numbers all match, because Stored itself
  // flips.
  bool changed = r.Stored != kLeakTestTrue;
  // Compares before it assigns and only raises the flag, so a later equal field cannot clear an
  // earlier difference.
  auto take = [&changed](auto& field, auto value) {
    if (field != value) changed = true;
    field = value;
  };
  for (int i = 0; i <= 8; ++i) take(r.Value.at(i), inputs.values[static_cast<std::size_t>(i)]);
  for (int i = 0; i <= 3; ++i) take(r.Choice.at(i), inputs.windOptions[static_cast<std::size_t>(i)] ? kLeakTestTrue : Integer{0});
  // Choice holds two groups: slots 0 to 3 are the wind options as -1 or 0, slots 4 to 9 the
  // envelope parts as they come.
  for (int i = 0; i <= 5; ++i) take(r.Choice.at(4 + i), inputs.parts[static_cast<std::size_t>(i)]);
  r.Stored = kLeakTestTrue;
  // The record is saved with the project.
  if (changed) MarkProjectChanged();
}

void StoreSlabInEnvelope(bool counts) {
  const Integer value = counts ? 1 : 0;
  if (Bl().Bl_FloorInEnvelope == value) return;
  Bl().Bl_FloorInEnvelope = value;
  MarkProjectChanged();
}

Single LeakFactorFor(Single leaking, Single leakingAt20) {
  // Negated so that a NaN gives 0 too. Example: leaking 0.1 and leakingAt20 0.15 give (1.5 - 1) /
  // 4.472 * 100, about 11.2 % per √K.
  if (!(std::fabs(leaking) > 0.01f)) return 0.0f;
  return (leakingAt20 / leaking - 1.0f) / std::sqrt(20.0f) * 100.0f;
}

bool StoreLeakTestResults(bool resultValid, const std::string& windChanges, const std::string& combinedChanges) {
  if (!resultValid) {
    MsgBox(LeakTestText(kLeakTestNoResultText), vbExclamation);
    return false;
  }
  BvInput& bv = Bv();
  bv.Bv_Leaking = CSng(NumValue(std::string_view(windChanges)));
  bv.Bv_Leaking2 = CSng(NumValue(std::string_view(combinedChanges)));
  bv.Bv_Leakfakt = LeakFactorFor(bv.Bv_Leaking, bv.Bv_Leaking2);
  MarkProjectChanged();
  AppState& app = appState();
  app.Ps_StoreResultPending = 1;
  app.CurrentOperation = kLeakTestOperation;
  BusyPointer busy;
  // The runs get no leakage figures as arguments, so the input has to be complete before the first
  // one.
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

}  // namespace qn7
