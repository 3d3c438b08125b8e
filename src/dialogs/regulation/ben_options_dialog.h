#pragma once
// The logic of the window "Ben" (BEN_Options): the standard use of the building that the
// regulation check assumes, i.e. its type and, for that type, flats per size class or area
// shares per use part. The window edits a working copy of a standard-use object its opener hands
// over and copies it back on OK only. Switching the type hides boxes but keeps their values.
#include "runtime/types.h"
#include "model/regulation/ben_class.h"

namespace qn7 {

class FormAccess;

inline constexpr char kBenOptionsFormName[] = "BEN_Options";

class BEN_Options_Dialog {
 public:
  // The object OK copies into; the working copy starts as a copy of it.
  void SetBenClass(BEN_Class& target);
  // Fills the window from the working copy and applies its type.
  void Form_Load(FormAccess& form);
  // Applies the type chosen in BType: stores it and shows the frame that belongs to it.
  void BType_Click(FormAccess& form);
  // A box's text changed: its number goes into the working copy at once (empty text is 0).
  void AntalLägenheter_Change(FormAccess& form, Integer index);
  void AreaAndel_Change(FormAccess& form, Integer index);
  // Copies the working copy into the target. Marks the project changed when the target is the
  // project's own standard use and it changed; returns whether the target changed.
  bool ok_Click();

  BEN_Class& WorkingCopy() { return work_; }
  const BEN_Class* Target() const { return target_; }

 private:
  BEN_Class* target_ = nullptr;
  BEN_Class work_;
  // False while the window fills itself: what the fill writes is no entry of the user's.
  bool ready_ = false;
};

// Whether two standard-use objects agree in everything CopyOf carries.
bool SameBenEntries(const BEN_Class& a, const BEN_Class& b);

}  // namespace qn7
