#pragma once
// The added climate file window Sel_ort_Added ("Välj en tillagd klimatfil"): a folder with data
// files, or a workbook open in a running spreadsheet application, pointed at as added climate
// data. OK keeps only the kind of source and the folder, in the program settings; the file
// list, the data-type options, the coordinates and the reference site are shown, not stored.
#include "platform/form_access.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr char kSelOrtAddedName[] = "Sel_ort_Added";

// The list row under the pointer: the first visible row plus the whole lines of text height h
// above y (both rounded to whole numbers first).
int AddedHoverRow(int firstVisible, double y, double lineHeight);

class AddedClimateDialog {
 public:
  void Form_Load(FormAccess& form);
  void Source_Option_Click(FormAccess& form);
  void Dir_TextBox_Change(FormAccess& form);
  void SelectDirectory_Click(FormAccess& form);
  void FetchRef_Click(FormAccess& form);
  void FetchStandardRef_List_Click(FormAccess& form);
  void FetchStandardRef_Ok_Click(FormAccess& form);
  void ok_Click(FormAccess& form);

  // Whether a spreadsheet application with open workbooks can be asked on this platform; none
  // can here, so workbook mode says so and goes back to folder mode.
  static bool SpreadsheetRunning();
};

}  // namespace qn7
