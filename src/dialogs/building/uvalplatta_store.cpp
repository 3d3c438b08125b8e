/*
 * Carries the numbers of the slab-on-ground calculator from the stored record to a U-value and on
 * to its receiver. SlabRecordNumbers fills the box numbers, SlabBoxNumber renews one as its text
 * is edited, SlabRecalculate works from them, and SlabStoreInputs puts them back. The result
 * travels as text: SlabResultValue must accept it before SlabHandOverTarget's choice is acted on.
 * The two stores at the end write the same item, in the pending set or in the building input, and
 * only the second runs the project.
 */
#include "dialogs/building/uvalplatta_store.h"

#include <cfloat>
#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/uval_base_type.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "printing/result_diagrams.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kSlabGroundDialogBit = 1;
constexpr Integer kSlabSummaryBit = 2;
constexpr std::size_t kSlabUValueItem = 2;

bool SlabNumberOf(std::string_view text, Single& value) {
  double d = 0;
  // The range test has to come before the cast, since converting a double that a Single cannot
  // hold is undefined. NaN would pass the FLT_MAX comparison, so isfinite catches it.
  if (!TryParseLocaleNumber(text, d) || !std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
  value = static_cast<Single>(d);
  return true;
}

}  // namespace

Single SlabBoxNumber(std::string_view text, Single& last) {
  Single value = 0;
  if (SlabNumberOf(text, value)) last = value;
  return last;
}

SlabBoxNumbers SlabRecordNumbers(const UvalBaseType& record) {
  SlabBoxNumbers b;
  b.golvyta = record.golvyta;
  b.golvomkrets = record.golvomkrets;
  b.ri = record.ri;
  b.ry = record.ry;
  b.rf = record.rf;
  b.lamdaval = record.lamdaval;
  b.u = record.u;
  return b;
}

std::string SlabBoxText(Single value) { return CStr(value); }

SlabOutputTexts SlabRecalculate(const SlabBoxNumbers& boxes, const SlabChoices& choices) {
  SlabOnGroundInput in;
  in.area = boxes.golvyta;
  in.perimeter = boxes.golvomkrets;
  in.lambda = SlabGroundConductivity(choices.lamda < 0 ? kSlabNoOption : choices.lamda, boxes.lamdaval);
  in.uValueGiven = choices.Rfinval == 1;
  in.ri = boxes.ri;
  in.ry = boxes.ry;
  in.rf = SlabConstructionResistance(choices.Rfval < 0 ? kSlabNoOption : choices.Rfval, boxes.rf);
  in.uf = boxes.u;
  // Neither input mode chosen: nothing is read for the slab construction.
  if (choices.Rfinval != 0 && choices.Rfinval != 1) in.ri = in.ry = in.rf = in.uf = 0;
  SlabOutputTexts t;
  t.result = SlabOnGroundUValue(in);
  if (choices.Rfinval == 0) {
    t.writeU = true;
    t.u = t.result.ufComputed ? Format(t.result.uf, "0.00") : std::string("-");
  }
  t.bPrime = Format(t.result.bPrime, "0.00");
  t.dv = Format(t.result.dt, "0.00");
  t.Uval = Format(t.result.u, "0.00000");
  return t;
}

void SlabStoreInputs(UvalBaseType& record, const SlabBoxNumbers& boxes, const SlabChoices& choices) {
  record.golvyta = boxes.golvyta;
  record.golvomkrets = boxes.golvomkrets;
  record.ri = boxes.ri;
  record.ry = boxes.ry;
  record.rf = boxes.rf;
  record.lamdaval = boxes.lamdaval;
  record.u = boxes.u;
  if (choices.Rfval >= 0) record.Rfval = choices.Rfval;
  if (choices.lamda >= 0) record.lamda = choices.lamda;
  if (choices.Rfinval >= 0) record.Rfinval = choices.Rfinval;
}

bool SlabResultValue(std::string_view text, Single& u) {
  Single value = 0;
  // The text has five decimals, so a U-value of 0.000004 reads "0.00000" and is refused like a
  // true 0; u is then left untouched.
  if (!SlabNumberOf(text, value) || value == 0) return false;
  u = value;
  return true;
}

SlabTarget SlabHandOverTarget(bool hasSender, std::string_view senderName, Integer mode, bool konBaseOpen) {
  // A sender settles the target alone: mode is not consulted, and an unknown or empty name must
  // not fall through to the project.
  if (hasSender) {
    if (senderName == "ConstructSpec") return SlabTarget::ConstructSpec;
    if (senderName == "Kon_base") return SlabTarget::KonBase;
    if (senderName == "Kon_base_2") return SlabTarget::KonBase2;
    return SlabTarget::Nothing;
  }
  // The stale bit has to go before mode is compared with 0. With the ground dialog closed, mode 1
  // becomes 0 and gives Project, and mode 3 becomes 2 and gives PendingSet.
  if (!konBaseOpen) mode = static_cast<Integer>(mode & ~kSlabGroundDialogBit);
  if (mode == 0) return SlabTarget::Project;
  if ((mode & kSlabGroundDialogBit) != 0) return SlabTarget::OpenKonBase;
  if ((mode & kSlabSummaryBit) != 0) return SlabTarget::PendingSet;
  return SlabTarget::Nothing;
}

void SlabStoreIntoPendingSet(Single u) {
  Work().Bvtt_Base[kSlabUValueItem] = u;
  appState().Ps_InputTouched = true;
}

void SlabStoreIntoProject(Single u) {
  // The value and the operation name are set before the run, and the diagrams are drawn after it.
  Bv().Bv_Base[kSlabUValueItem] = u;
  MarkProjectChanged();
  appState().CurrentOperation = kSlabRunOperation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  DrawResultDiagrams();
  select_staple();
}

}  // namespace qn7
