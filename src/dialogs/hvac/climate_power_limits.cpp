/*
 * Turns the dialog's flat slot number into a user day and an element of Bv_PowerLimitOn or
 * Bv_PowerLimitValue, then reads or writes that element. Each accessor checks the slot first,
 * because the mapping relies on the range 0..7.
 */
#include "common/app_state.h"
#include "dialogs/hvac/climate_dialog_commit.h"
#include "model/input/bv_input.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr int kPowerLimitSlots = 8;

void RequirePowerLimitSlot(int slot) { CheckSubscript(slot, 0, kPowerLimitSlots - 1); }
// Slot 5 is odd, so user day 2, and its element is (5 - 2) / 2 + 1 = 2, the cooling coil.
int PowerLimitUserDay(int slot) { return slot % 2 == 0 ? 1 : 2; }
// The stored element of a slot: 0 the switch, 1..3 the rows.
int PowerLimitElement(int slot) { return slot < 2 ? 0 : (slot - 2) / 2 + 1; }

}  // namespace

Integer StoredPowerLimitFlag(int slot) {
  RequirePowerLimitSlot(slot);
  return Bv().Bv_PowerLimitOn.at(PowerLimitUserDay(slot), PowerLimitElement(slot));
}

Single StoredPowerLimitValue(int slot) {
  RequirePowerLimitSlot(slot);
  if (slot < 2) return 0.0f;
  return Bv().Bv_PowerLimitValue.at(PowerLimitUserDay(slot), PowerLimitElement(slot));
}

void StorePowerLimitFlag(int slot, Integer flag) {
  RequirePowerLimitSlot(slot);
  Integer& stored = Bv().Bv_PowerLimitOn.at(PowerLimitUserDay(slot), PowerLimitElement(slot));
  // An equal value leaves Pl_InputChanged as it was; nothing here clears it.
  if (stored != flag) {
    stored = flag;
    appState().Pl_InputChanged = true;
  }
}

void StorePowerLimitValue(int slot, Single value) {
  RequirePowerLimitSlot(slot);
  if (slot < 2) return;
  Single& stored = Bv().Bv_PowerLimitValue.at(PowerLimitUserDay(slot), PowerLimitElement(slot));
  if (stored != value) {
    stored = value;
    appState().Pl_InputChanged = true;
  }
}

}  // namespace qn7
