#pragma once
// The window-free half of the workbook export dialog and its confirmation: the numbering of the
// check boxes and order boxes of the main groups and of each item list, the explanation line,
// the leaving question, the template files, and the commands that start a workbook or add a run.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class ExcelResults_Class;

// One group as the dialog shows it: group 0 the six main groups, 1..6 the item list of main
// group g - 1. Every number a step writes into a box is stored in the settings at once; a number
// the user types into a box changes only what is shown.
struct ExportOrderBoxes {
  int group = 0;
  std::vector<bool> checked;
  std::vector<std::string> text;
  std::vector<bool> enabled;
  bool autoOrder = false;
};

// The item boxes each tab offers (20, 20, 19, 14, 18, 2); 6 for the main groups.
int ExportOrderBoxCount(int group);
// The boxes of group g as the settings hold them: shows the state only, numbers nothing.
ExportOrderBoxes FillExportOrderBoxes(const ExcelResults_Class& settings, int group);
// A box's number: its leading numeric part rounded to an integer, 0 when there is none.
Integer ExportOrderNumber(std::string_view text);

void RenumberGroup(ExportOrderBoxes& boxes, ExcelResults_Class& settings);
void GiveNextNumber(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i);
void ClearNumber(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i, Integer r);
// Member i's check box has just changed to `checked`.
void ExportOrderCheckClicked(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i);
// Member i's order box was clicked: a checked member moves behind all others.
void ExportOrderBoxClicked(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i);
// Checks (on) or clears every member not already so, in index order.
void SetAllInGroup(ExportOrderBoxes& boxes, ExcelResults_Class& settings, bool on);

// The explanation line over the tabs.
std::string ExportExplainText(bool keepExcelOpen, Integer dayAndNightValue);
// True when the dialog may close on Cancel: nothing differs, or the user agrees to lose it.
bool CopyToExcelCancelConfirmed(const ExcelResults_Class& working, const ExcelResults_Class& kept);

// The working template file of the folder.
std::filesystem::path ExportTemplateWorkingFile(const std::filesystem::path& folder);
// Writes the working template file (making the folder); false with a message on failure.
bool SaveExportTemplate(const ExcelResults_Class& working, const std::filesystem::path& folder);
// The working file, then a copy of it at `chosen`; false with a message on failure.
bool SaveExportTemplateAs(const ExcelResults_Class& working, const std::filesystem::path& folder,
                          const std::filesystem::path& chosen);

// Starts the workbook with the current run after the user agrees; on success the kept settings
// take the working ones. False when nothing was started (no workbook name, or No).
bool StartExcelDocCommand(ExcelResults_Class& working, ExcelResults_Class& kept);
// Adds the current run; the kept settings take the working ones. False without a workbook name.
bool AddExcelDocCommand(ExcelResults_Class& working, ExcelResults_Class& kept);

// The confirmation's name of the run to come: the project file's name, "_" and the run number.
std::string ConfirmRunName(const ExcelResults_Class& settings);
enum class ConfirmOutcome { Stopped, Added, NoWorkbook };
// The confirmation's Ok: stopping turns the series off and writes nothing; otherwise the edited
// comment is kept and the run added. NoWorkbook leaves the confirmation open.
ConfirmOutcome ConfirmCopyToExcelOk(ExcelResults_Class& settings, bool stop, const std::string& comment);

}  // namespace qn7
