#pragma once
// The logic of the window "PE faktorer" (PE_Faktor_Form): the user chooses between the standard
// primary-energy and weighting factors a regulation version publishes and factors of their own,
// per energy carrier. The window edits a working copy of the project's factors
// (PrimaryEnergyFactors()) and hands it back on Ok only.
//
// The check box "Använd Boverkets faktorer ..." is ticked when the version's standard values are
// in use. Typing into a row ticks it again only when every row then equals its standard, so that
// Ok never replaces own values the user still has in other rows. Versions before 25 publish no
// factors per carrier: the window shows 1.0 for every carrier as their standard and, ticked,
// keeps the own factors as they are. The weighting column is shown, and stored in Vikt, from
// version 29 on. Own factors chosen while no weight has been given take the standard weights, of
// the version shown or of the first that weighs: weights of 0 would weigh the heating away.
#include <string>

#include "runtime/types.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"

namespace qn7 {

class FormAccess;

inline constexpr char kPeFaktorFormName[] = "PE_Faktor_Form";
// Carrier rows 1..22.
inline constexpr Integer kPeCarrierRows = 22;

class PE_Faktor_Dialog {
 public:
  enum class Column { None, Vikt, Tal };

  // Set by the opener before Form_Load: the regulation version whose standard values are shown.
  Integer BBRVERSION = 0;
  // The object of that version, as the check's SetVersion would choose it; owned by the dialog.
  BBRVersionData* Act_BBR_Data = nullptr;

  // Takes the working copy, makes the version object (error 91 when none can be made), captions
  // the check box, shows or hides the weighting column and fills the boxes.
  void Form_Load(FormAccess& form);
  // Refills every box: the standard values when ticked, the working copy's own values when not.
  void STD_Check_Click(FormAccess& form);
  void Box_GotFocus(Column column, Integer row);
  void Box_LostFocus();
  // A change of a box: counts as typing only in the box that has the focus.
  void Box_Change(FormAccess& form, Column column, Integer row);
  // Stores the choice into the project's factors and marks the project changed when that changed
  // them; returns whether it did. The caller closes the window.
  bool ok_Click(FormAccess& form);

  bool ShowsWeights() const;
  Single StandardTal(Integer row) const;
  Single StandardVikt(Integer row) const;
  const PE_Faktorer_Class& WorkingCopy() const { return work_; }

 private:
  bool Ticked(FormAccess& form) const;
  bool RowsAreStandard(FormAccess& form) const;

  BBR_Class check_;
  PE_Faktorer_Class work_;
  Column focusColumn_ = Column::None;
  Integer focusRow_ = 0;
  bool suppress_ = false;
};

}  // namespace qn7
