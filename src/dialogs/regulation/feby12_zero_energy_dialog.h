#pragma once
// The logic of the window "FEBY12 Nollenergihuskrav" (FEBY12_Nollenergihus): the zero-energy
// balance per carrier, bought and produced energy in kWh per m² of heated floor area, their sums
// and the balance, and a one-page printout. The window edits a working copy of the project's
// balance (Feby12Data().Nollenergihus) and hands it back on Ok only.
//
// A refresh rewrites the automatic bought rows from the values the sums were computed from, so
// rows and sums agree after a new run.
#include <string>
#include <vector>

#include "runtime/types.h"
#include "dialogs/regulation/feby12_criteria_dialog.h"
#include "model/regulation/feby12_nollenergihus_class.h"

namespace qn7 {

class FormAccess;

inline constexpr char kFeby12ZeroEnergyFormName[] = "FEBY12_Nollenergihus";
inline constexpr Integer kZeroEnergyCarriers = 4;

// The controls of the window in its order, with their places (twips) and design captions.
std::vector<Feby12Control> Feby12ZeroEnergyControls();
inline constexpr int kZeroEnergyWidth = 10455;
inline constexpr int kZeroEnergyHeight = 5835;

class Feby12ZeroEnergyDialog {
 public:
  enum class Column { Bought, Produced };

  void Form_Load(FormAccess& form);
  // Fills row n (0..3) from a carrier's record.
  void SetU(FormAccess& form, FEBY12_Nollenergihus_E_Class& unit, Integer n);
  // The sum row and the balance; the automatic bought rows first take the values summed.
  void SumData(FormAccess& form);
  // A changed box ET(n) / EF(n) (n 0..4).
  void Box_Change(FormAccess& form, Column column, Integer n);
  // A click on AT(n) / AF(n) (n 0..3).
  void Auto_Click(FormAccess& form, Column column, Integer n);
  // Hands the copy to the project's balance and marks the project changed when that changed it;
  // returns whether it did. The caller closes the window.
  bool Ok_Click();
  // One page; false when the printer dialog was cancelled.
  bool Print_Click(FormAccess& form);

  FEBY12_Nollenergihus_Class& Copy() { return copy_; }

 private:
  FEBY12_Nollenergihus_E_Class& Record(Integer n);

  FEBY12_Nollenergihus_Class copy_;
  bool loaded_ = false;
};

}  // namespace qn7
