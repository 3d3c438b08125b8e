/*
 * Fills the site and day-count lists and shows the result for the chosen pair. Form_Load creates
 * the table on first use and keeps it; the click handlers do nothing until it exists. List indexes
 * start at 0 and the table's numbers at 1, hence the shifts by one.
 */
#include "dialogs/climate/dim_utetemp_dialog.h"

#include <string>

#include "model/climate/climate_class.h"
#include "settings/form_translation.h"

namespace qn7 {

void DimUtetempDialog::Form_Load(FormAccess& form) {
  if (!table_) table_ = std::make_unique<GETDVUT_Class>();
  table_->FillOrter(form, "Orter_List");
  form.Clear("AntDag_List");
  form.AddItem("AntDag_List", CaptionByLanguage("1 dag", "1 day"));
  for (int d = 2; d <= 12; ++d) form.AddItem("AntDag_List", std::to_string(d) + CaptionByLanguage(" dagar", " days"));
  form.SetListIndex("Orter_List", 0);
  // Index 3 is the entry for 4 days.
  form.SetListIndex("AntDag_List", 3);
  form.SetListIndex("Orter_List", table_->GetOrtNr(MyClimate().Name) - 1);
}

void DimUtetempDialog::Orter_List_Click(FormAccess& form) {
  if (!table_) return;
  const auto row = static_cast<Integer>(form.ListIndex("Orter_List") + 1);
  form.SetCaption("Resultat_Label", table_->VisaResultat(row, static_cast<Integer>(form.ListIndex("AntDag_List") + 1)));
  form.SetCaption("Pos_Label", table_->VisaPos(row));
}

// The position depends on the site row alone, so only the result is renewed.
void DimUtetempDialog::AntDag_List_Click(FormAccess& form) {
  if (!table_) return;
  form.SetCaption("Resultat_Label", table_->VisaResultat(static_cast<Integer>(form.ListIndex("Orter_List") + 1),
                                                          static_cast<Integer>(form.ListIndex("AntDag_List") + 1)));
}

}  // namespace qn7
