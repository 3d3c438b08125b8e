#pragma once
// The design outdoor temperature dialog DimUtetemp_Form: the localities of the built-in table
// and the numbers of days 1..12, showing the chosen locality's design outdoor temperature and
// position. It only shows values: nothing reaches the project.
#include <memory>

#include "model/climate/getdvut_class.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kDimUtetempFormName[] = "DimUtetemp_Form";

class DimUtetempDialog {
 public:
  // Fills both lists and chooses the project climate's site and 4 days. The table is made on the
  // first opening and kept for later ones.
  void Form_Load(FormAccess& form);
  // The list handlers; the window calls them for the user's and the program's choices alike.
  void Orter_List_Click(FormAccess& form);
  void AntDag_List_Click(FormAccess& form);

  const GETDVUT_Class* table() const { return table_.get(); }

 private:
  std::unique_ptr<GETDVUT_Class> table_;
};

}  // namespace qn7
