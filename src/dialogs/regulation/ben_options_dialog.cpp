/*
 * Edits a standard-use object through a working copy: the opener hands over the target, loading
 * draws the copy, the change handlers write each entry into it, and OK copies it back. The target
 * must be set before loading and must outlive the OK call, since only a pointer to it is kept. The
 * ready flag keeps the window's own filling from being stored as user entries.
 */
#include "dialogs/regulation/ben_options_dialog.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/regulation/bbr_class.h"
#include "platform/form_access.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr int kBenFlatClasses = 5;
constexpr int kBenUseParts = 4;

// A typed number as the single-precision value stored; a number beyond its range is kept at the
// range's end rather than raising an overflow on every keystroke.
Single BenTypedSingle(FormAccess& form, const ControlId& box) {
  const double value = NumValue(form.Text(box)).ToDouble();
  // Lies just below the largest single, so the cast rounds to that finite value; a typed 1e40 is
  // kept as about 3.4e38.
  constexpr double kMax = 3.402823466e38;
  if (value > kMax) return static_cast<Single>(kMax);
  if (value < -kMax) return static_cast<Single>(-kMax);
  return static_cast<Single>(value);
}

}  // namespace

bool SameBenEntries(const BEN_Class& a, const BEN_Class& b) {
  if (a.ByggnadsIndex != b.ByggnadsIndex) return false;
  // Starts at 0 although the boxes are numbered from 1, so a difference in element 0 also counts
  // as a change.
  for (int i = 0; i <= kBenFlatClasses; ++i)
    if (a.AntalLägenheter(i) != b.AntalLägenheter(i)) return false;
  for (int i = 0; i <= kBenUseParts; ++i)
    if (a.AndelArea(i) != b.AndelArea(i)) return false;
  for (int i = 0; i <= 12; ++i)
    if (a.HW_MonthValue(i) != b.HW_MonthValue(i)) return false;
  return true;
}

void BEN_Options_Dialog::SetBenClass(BEN_Class& target) {
  target_ = &target;
  work_.CopyOf(target);
}

void BEN_Options_Dialog::Form_Load(FormAccess& form) {
  ready_ = false;
  // The type handler runs as a callback during the drawing; with ready_ false it only sets
  // captions and visibility.
  work_.DrawForm(form, [this, &form] { BType_Click(form); });
  ready_ = true;
}

void BEN_Options_Dialog::BType_Click(FormAccess& form) {
  const int type = form.ListIndex("BType");
  if (type < 0) return;
  // While the window fills itself the list passes through other items before it reaches the
  // object's type.
  if (ready_) work_.ByggnadsIndex = static_cast<Integer>(type);
  bool flats = false, shares = false;
  switch (type) {
    case 1:
    case 2:
      flats = true;
      break;
    case 4:
    case 5:
    case 6: {
      shares = true;
      // Type 5 has four use parts, types 4 and 6 three. The fourth box is only hidden, so its
      // share stays in the working copy.
      const int parts = type == 5 ? 4 : 3;
      for (int i = 1; i <= parts; ++i)
        form.SetCaption(ControlId("Areaandel_Label", i), work_.BrukarAreadelsNamn(static_cast<Integer>(type), static_cast<Integer>(i)));
      form.SetVisible(ControlId("AreaAndel", 4), parts == 4);
      form.SetVisible(ControlId("Areaandel_Label", 4), parts == 4);
      break;
    }
    // Other types have neither flats nor shares, so both frames are hidden.
    default:
      break;
  }
  form.SetVisible("AntalLägenheter_Frame", flats);
  form.SetVisible("Areafördelning_Frame", shares);
}

void BEN_Options_Dialog::AntalLägenheter_Change(FormAccess& form, Integer index) {
  if (!ready_ || index < 1 || index > kBenFlatClasses) return;
  work_.AntalLägenheter(index) = BenTypedSingle(form, ControlId("AntalLägenheter", index));
}

void BEN_Options_Dialog::AreaAndel_Change(FormAccess& form, Integer index) {
  if (!ready_ || index < 1 || index > kBenUseParts) return;
  work_.AndelArea(index) = BenTypedSingle(form, ControlId("AreaAndel", index));
}

bool BEN_Options_Dialog::ok_Click() {
  if (target_ == nullptr) return false;
  // Compared before the copy, since afterwards the two would agree.
  const bool changed = !SameBenEntries(*target_, work_);
  target_->CopyOf(work_);
  // Compares addresses, not contents: for any other target the caller learns of the change only
  // from the return value.
  if (changed && target_ == &RegulationCheck().BEN) MarkProjectChanged();
  return changed;
}

}  // namespace qn7
