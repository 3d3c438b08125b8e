#pragma once
// The heat-production systems dialog ("System") as a production unit sees it when it copies its
// name, solar-cell flag and power and efficiency curves into the dialog's unit-option panel and
// back (PrimärEnergiUnits::SetDataToForm / GetDataFromForm).
//
// - Controls by name go through the dialog's FormAccess: OptionText(0), the text boxes of the
//   panel, the eight limit check boxes, the option-button arrays PowerType(0..4) and
//   EffiType(0..4), and selel when the dialog has one.
// - The dialog's own point tables of the two curves (TempP, POwer, TempE, Effi; points -2..255)
//   and its procedures are members here; the window overrides the procedures.
#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kSystemForm[] = "System";

class SystemDialog {
 public:
  explicit SystemDialog(FormAccess& form) : form_(&form) {}
  virtual ~SystemDialog() = default;
  SystemDialog(const SystemDialog&) = delete;
  SystemDialog& operator=(const SystemDialog&) = delete;

  FormAccess& Form() const { return *form_; }

  // The point tables; error 9 outside -2..255.
  Single& TempP(Integer i) { return tempP_.at(i); }
  Single& POwer(Integer i) { return power_.at(i); }
  Single& TempE(Integer i) { return tempE_.at(i); }
  Single& Effi(Integer i) { return effi_.at(i); }

  // Refreshes the priority captions from the dialog's own priority settings.
  virtual void SetPrior() {}
  // Show the parts of the panel that belong to the chosen curve type (0..4).
  virtual void PowerType_Click(Integer /*index*/) {}
  virtual void EffiType_Click(Integer /*index*/) {}
  // Each shows the text boxes of its limit when its check box is 1 and hides them otherwise.
  virtual void MinPowerCH_Click() {}
  virtual void MaxPowerCH_Click() {}
  virtual void MinPowerTempCH_Click() {}
  virtual void MaxPowerTempCH_Click() {}
  virtual void MinEffiCH_Click() {}
  virtual void MaxEffiCH_Click() {}
  virtual void MinEffiTempCH_Click() {}
  virtual void MaxEffiTempCH_Click() {}

 private:
  FormAccess* form_;
  FixedArray<Single, -2, 255> tempP_{};
  FixedArray<Single, -2, 255> power_{};
  FixedArray<Single, -2, 255> tempE_{};
  FixedArray<Single, -2, 255> effi_{};
};

}  // namespace qn7
