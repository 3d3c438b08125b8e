#include "dialogs/regulation/pe_faktor_dialog.h"

#include <array>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/regulation/energy_carriers.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// The first versions with factors per carrier, and with weighting factors.
constexpr Integer kFirstVersionWithCarriers = 25;
constexpr Integer kFirstVersionWithWeights = 29;
// The standard of versions that have none per carrier: the factor that changes nothing.
constexpr Single kNeutralFactor = 1.0f;
// Asking the version object for its own table, not the project's factors.
constexpr Integer kOwnTable = 1;

ControlId TalBox(Integer row) { return ControlId("PE_Tal_TB", row); }
ControlId ViktBox(Integer row) { return ControlId("PE_Vikt_TB", row); }

Single TypedNumber(FormAccess& form, const ControlId& box) { return CSng(NumValue(form.Text(box))); }

}  // namespace

bool PE_Faktor_Dialog::ShowsWeights() const { return Act_BBR_Data != nullptr && Act_BBR_Data->Version >= kFirstVersionWithWeights; }

Single PE_Faktor_Dialog::StandardTal(Integer row) const {
  if (Act_BBR_Data == nullptr) Raise(Err::ObjectNotSet);
  if (Act_BBR_Data->Version < kFirstVersionWithCarriers) return kNeutralFactor;
  return Act_BBR_Data->PrimärenergifaktorNr(row, kOwnTable);
}

Single PE_Faktor_Dialog::StandardVikt(Integer row) const {
  if (Act_BBR_Data == nullptr) Raise(Err::ObjectNotSet);
  return Act_BBR_Data->ViktningsfaktorNr(row, true);
}

void PE_Faktor_Dialog::Form_Load(FormAccess& form) {
  work_.CopyOf(PrimaryEnergyFactors());
  Act_BBR_Data = check_.VersionObject(BBRVERSION);
  // Above the last version the check keeps its active object.
  if (Act_BBR_Data == nullptr) Act_BBR_Data = check_.VERSIONSDATA();
  if (Act_BBR_Data == nullptr) Raise(Err::ObjectNotSet);
  form.SetCaption("STD_Check", CaptionByLanguage("Använd Boverkets faktorer för BBR ", "Use Boverket's factors of BBR ") +
                                  CStr(Act_BBR_Data->Version));
  const bool weights = ShowsWeights();
  form.SetVisible(ControlId("Head", 0), weights);
  for (Integer n = 1; n <= kPeCarrierRows; ++n) form.SetVisible(ViktBox(n), weights);
  suppress_ = false;
  form.SetValue("STD_Check", work_.UseStandard == 1 ? 1 : 0);
  STD_Check_Click(form);
}

bool PE_Faktor_Dialog::Ticked(FormAccess& form) const { return form.Value("STD_Check") == 1; }

void PE_Faktor_Dialog::STD_Check_Click(FormAccess& form) {
  if (suppress_) return;
  Box_LostFocus();
  const bool ticked = Ticked(form);
  const bool weights = ShowsWeights();
  // Own factors chosen before any weight was given start from the standard weights, so that the
  // boxes show what the check will weigh by.
  if (!ticked && Act_BBR_Data != nullptr) SeedOwnWeights(work_, Act_BBR_Data->Version);
  // Writing the boxes is no typing: the focus record is cleared, so Box_Change ignores it.
  for (Integer n = 1; n <= kPeCarrierRows; ++n) {
    if (ticked) {
      form.SetText(ViktBox(n), weights ? CStr(StandardVikt(n)) : "0");
      form.SetText(TalBox(n), CStr(StandardTal(n)));
    } else {
      form.SetText(ViktBox(n), weights ? CStr(work_.Vikt(n)) : "0");
      form.SetText(TalBox(n), CStr(work_.TAL(n)));
    }
  }
}

void PE_Faktor_Dialog::Box_GotFocus(Column column, Integer row) {
  focusColumn_ = column;
  focusRow_ = row;
}

void PE_Faktor_Dialog::Box_LostFocus() {
  focusColumn_ = Column::None;
  focusRow_ = 0;
}

bool PE_Faktor_Dialog::RowsAreStandard(FormAccess& form) const {
  const bool weights = ShowsWeights();
  for (Integer n = 1; n <= kPeCarrierRows; ++n) {
    if (TypedNumber(form, TalBox(n)) != StandardTal(n)) return false;
    if (weights && TypedNumber(form, ViktBox(n)) != StandardVikt(n)) return false;
  }
  return true;
}

void PE_Faktor_Dialog::Box_Change(FormAccess& form, Column column, Integer row) {
  if (suppress_ || column == Column::None || column != focusColumn_ || row != focusRow_) return;
  const bool standard = RowsAreStandard(form);
  suppress_ = true;
  try {
    form.SetValue("STD_Check", standard ? 1 : 0);
  } catch (...) {
    suppress_ = false;
    throw;
  }
  suppress_ = false;
}

bool PE_Faktor_Dialog::ok_Click(FormAccess& form) {
  // Read into a copy: a box that cannot be read leaves the working copy as it was.
  PE_Faktorer_Class next = work_;
  const bool weights = ShowsWeights();
  if (Ticked(form)) {
    next.UseStandard = 1;
    next.UseStandard_P = 1;
    next.UseStandard_V = 1;
    if (Act_BBR_Data != nullptr && Act_BBR_Data->Version >= kFirstVersionWithCarriers) {
      for (Integer n = 1; n <= kPeCarrierRows; ++n) {
        next.TAL(n) = StandardTal(n);
        if (weights) next.Vikt(n) = StandardVikt(n);
      }
    }
  } else {
    next.UseStandard = 0;
    next.UseStandard_P = 0;
    next.UseStandard_V = 0;
    for (Integer n = 1; n <= kPeCarrierRows; ++n) {
      next.TAL(n) = TypedNumber(form, TalBox(n));
      if (weights) next.Vikt(n) = TypedNumber(form, ViktBox(n));
    }
    // Unticked by typing, or where the weights are hidden, none may have been given yet.
    SeedOwnWeights(next, Act_BBR_Data != nullptr ? Act_BBR_Data->Version : kFirstWeighingVersion);
  }
  work_ = next;
  PE_Faktorer_Class& project = PrimaryEnergyFactors();
  const bool changed = !project.SameAs(work_);
  project.CopyOf(work_);
  if (changed) MarkProjectChanged();
  return changed;
}

}  // namespace qn7
