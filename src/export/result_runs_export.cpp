/*
 * Holds the logic behind the workbook export dialog without touching a window. A group's boxes are
 * filled from the settings, and a click then changes the boxes and the settings together, either
 * renumbering the whole group or moving just the affected numbers. The commands work on two
 * settings objects: the working one is edited and used for the export, and the kept one is
 * overwritten with it once a command has run, so that a later comparison finds no unsaved change.
 * Failures are shown in a message box and returned as a value.
 */
#include "export/result_runs_export.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "results/export/excel_results_class.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr std::array<int, 7> kRunsExportBoxCounts{6, 20, 20, 19, 14, 18, 2};
constexpr int kRunsExportTemplateNotCopiedText = 9843;
constexpr int kRunsExportFolderNotMadeText = 9844;

std::string RunsExportIncomplete() { return CaptionByLanguage("Ofullständigt", "Incomplete"); }
std::string RunsExportNoWorkbook() { return CaptionByLanguage("Ingen EXCEL-fil vald!", "No Excel file chosen!"); }

// Members 0 .. GetMaxNr - 1: the main groups, or the stored item count within the tab's boxes.
int RunsExportMemberCount(const ExportOrderBoxes& boxes) { return static_cast<int>(boxes.text.size()); }

// Writes the shown text and the stored number together so that they cannot drift apart. A stored 0
// means the member is off, which is how FillExportOrderBoxes reads it back.
void RunsExportWriteNumber(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i, Integer n) {
  boxes.text[static_cast<std::size_t>(i)] = std::to_string(n);
  settings.SetGroup(boxes.group, i, n);
}

// Returns true when the calling command must stop. Cancel also sets the break state of the working
// settings, while OK merely ends this attempt.
bool RunsExportNoWorkbookMessage(ExcelResults_Class& working) {
  if (!working.Exceldok.empty()) return false;
  if (MsgBox(RunsExportNoWorkbook(), vbOKCancel, RunsExportIncomplete()) == vbCancel) working.BREAK(true);
  return true;
}

std::string RunsExportText(int n) { return popt().Language().Strings(static_cast<Integer>(n)); }

}  // namespace

int ExportOrderBoxCount(int group) {
  return group >= 0 && group < static_cast<int>(kRunsExportBoxCounts.size()) ? kRunsExportBoxCounts[static_cast<std::size_t>(group)] : 0;
}

ExportOrderBoxes FillExportOrderBoxes(const ExcelResults_Class& settings, int group) {
  // The indexed reads may show a message, so they work on a copy of the settings.
  ExcelResults_Class s = settings;
  ExportOrderBoxes boxes;
  boxes.group = group;
  int n = ExportOrderBoxCount(group);
  if (group > 0) {
    boxes.autoOrder = s.Group(group, -2) != 0;
    // A stored count outside the tab's range is cut: 25 in a tab of 20 boxes gives 20, a negative
    // one gives no boxes.
    n = std::clamp(static_cast<int>(s.Order(group, -1)), 0, n);
  }
  for (int i = 0; i < n; ++i) {
    boxes.checked.push_back(s.Group(group, i) != 0);
    boxes.text.push_back(std::to_string(static_cast<Integer>(s.Order(group, i))));
    boxes.enabled.push_back(boxes.checked.back());
  }
  return boxes;
}

Integer ExportOrderNumber(std::string_view text) {
  const double v = Val(text);
  if (!std::isfinite(v)) return 0;
  // Clamping before the conversion keeps a typed number such as 40000 from overflowing the 16-bit
  // result; it becomes 32767.
  return CInt(std::clamp(v, -32768.0, 32767.0));
}

// Numbers the checked members 1, 2, 3 in index order and gives the others 0, so checked,
// unchecked, checked becomes 1, 0, 2. The order the user had built up is lost.
void RenumberGroup(ExportOrderBoxes& boxes, ExcelResults_Class& settings) {
  Integer next = 1;
  for (int i = 0; i < RunsExportMemberCount(boxes); ++i)
    RunsExportWriteNumber(boxes, settings, i, boxes.checked[static_cast<std::size_t>(i)] ? next++ : Integer{0});
}

void GiveNextNumber(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i) {
  if (boxes.autoOrder) {
    RenumberGroup(boxes, settings);
    return;
  }
  // The member's own number is left out of the search, so clicking the one that is already last
  // does not raise it. If the others hold 2 and 5, this one gets 6; the sum is made as int, so
  // 32767 stays 32767.
  Integer highest = 0;
  for (int k = 0; k < RunsExportMemberCount(boxes); ++k)
    if (k != i) highest = std::max(highest, ExportOrderNumber(boxes.text[static_cast<std::size_t>(k)]));
  RunsExportWriteNumber(boxes, settings, i, static_cast<Integer>(std::min<int>(highest + 1, 32767)));
  boxes.enabled[static_cast<std::size_t>(i)] = true;
}

// Called with r = 0 for the member that leaves. With 1, 2, 3, 4 and the second one cleared, the
// third takes 2 and the fourth takes 3, giving 1, 0, 2, 3. Each round looks for a number one
// higher than the last, so the loop ends at the first gap. If two boxes show the same number, the
// one with the higher index moves.
void ClearNumber(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i, Integer r) {
  if (boxes.autoOrder) {
    RenumberGroup(boxes, settings);
    return;
  }
  // The numbers above close up one by one, each taking the number of the one before it.
  while (i >= 0) {
    const Integer old = ExportOrderNumber(boxes.text[static_cast<std::size_t>(i)]);
    RunsExportWriteNumber(boxes, settings, i, r);
    boxes.enabled[static_cast<std::size_t>(i)] = r != 0;
    int next = -1;
    if (old > 0 && old < 32767) {
      for (int k = 0; k < RunsExportMemberCount(boxes); ++k)
        if (k != i && ExportOrderNumber(boxes.text[static_cast<std::size_t>(k)]) == old + 1) next = k;
    }
    i = next;
    r = old;
  }
}

void ExportOrderCheckClicked(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i) {
  if (boxes.checked[static_cast<std::size_t>(i)])
    GiveNextNumber(boxes, settings, i);
  else
    ClearNumber(boxes, settings, i, 0);
}

void ExportOrderBoxClicked(ExportOrderBoxes& boxes, ExcelResults_Class& settings, int i) {
  ExportOrderCheckClicked(boxes, settings, i);
}

void SetAllInGroup(ExportOrderBoxes& boxes, ExcelResults_Class& settings, bool on) {
  for (int k = 0; k < RunsExportMemberCount(boxes); ++k) {
    if (boxes.checked[static_cast<std::size_t>(k)] == on) continue;
    // The check state must change before the call, because the click handler reads it to choose
    // between giving and clearing a number. Switching on a group numbered 0, 1, 0 without
    // automatic order gives 2, 1, 3.
    boxes.checked[static_cast<std::size_t>(k)] = on;
    ExportOrderCheckClicked(boxes, settings, k);
  }
}

std::string ExportExplainText(bool keepExcelOpen, Integer dayAndNightValue) {
  if (IsEnglishLanguage()) {
    const std::string n = dayAndNightValue != 0 ? "3 columns" : "1 column";
    if (keepExcelOpen) return "A new Excel sheet opens and the data go into it, in " + n + "!";
    return "The exported data go to the clipboard in " + n + ": paste them into a suitable column of your Excel sheet";
  }
  const std::string n = dayAndNightValue != 0 ? "3 kolumner" : "1 kolumn";
  if (keepExcelOpen) return "Ett nytt excelark öppnas och data läggs i detta. Här skapas " + n + "!";
  return "Exporterad data läggs klippbordet i " + n + " klistra in detta på lämplig kolumn i ditt excel ark";
}

bool CopyToExcelCancelConfirmed(const ExcelResults_Class& working, const ExcelResults_Class& kept) {
  // Different answers "EQUAL" or a text telling what differs, and that text goes into the
  // question.
  const std::string d = working.Different(kept);
  if (d == "EQUAL") return true;
  return MsgBox("Ändrade värden sparas ej! bl.a. har " + d + " ändrats! \nÄr det riktigt att avbryta?", vbYesNo, "AVSLUTA") ==
         vbYes;
}

std::filesystem::path ExportTemplateWorkingFile(const std::filesystem::path& folder) {
  return folder / "ExportTemplateFile.ETF";
}

bool SaveExportTemplate(const ExcelResults_Class& working, const std::filesystem::path& folder) {
  // The result of making the folder is not looked at; whether the folder exists afterwards
  // decides, so one that was already there passes.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    MsgBox(RunsExportText(kRunsExportFolderNotMadeText) + "\n" + folder.string(), vbOKOnly | vbExclamation);
    return false;
  }
  try {
    working.Save(ExportTemplateWorkingFile(folder));
  } catch (const RuntimeError& e) {
    MsgBox(e.Description(), vbOKOnly | vbExclamation);
    return false;
  }
  return true;
}

bool SaveExportTemplateAs(const ExcelResults_Class& working, const std::filesystem::path& folder,
                          const std::filesystem::path& chosen) {
  // The working file is written first and its bytes are then copied, so both files hold the same
  // content. If the copy fails, the working file has still been updated.
  if (!SaveExportTemplate(working, folder)) return false;
  std::ifstream in(ExportTemplateWorkingFile(folder), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const AtomicWriteResult written = in.bad() ? AtomicWriteResult{std::make_error_code(std::errc::io_error), "read"}
                                             : WriteFileAtomically(chosen, bytes);
  if (!written) {
    MsgBox(RunsExportText(kRunsExportTemplateNotCopiedText) + "\n" + written.message, vbOKOnly | vbExclamation);
    return false;
  }
  return true;
}

bool StartExcelDocCommand(ExcelResults_Class& working, ExcelResults_Class& kept) {
  if (RunsExportNoWorkbookMessage(working)) return false;
  if (MsgBox("Detta startar en ny uppsättningar körningar i excel-filen:\n" + working.Exceldok + "\n Är det riktigt?", vbYesNo,
             "Starta uppsättning") != vbYes)
    return false;
  working.StartExcelDoc();
  // Taken over after the workbook call, so CopyToExcelCancelConfirmed has nothing left to ask
  // about.
  kept.CopyOf(working);
  return true;
}

bool AddExcelDocCommand(ExcelResults_Class& working, ExcelResults_Class& kept) {
  if (RunsExportNoWorkbookMessage(working)) return false;
  working.AddExcelDoc();
  kept.CopyOf(working);
  return true;
}

std::string ConfirmRunName(const ExcelResults_Class& settings) {
  return ExcelResults_Class::GetFilePart(settings.QN7Fil) + "_" + std::to_string(static_cast<int>(settings.Act_NrOfRun) + 1);
}

ConfirmOutcome ConfirmCopyToExcelOk(ExcelResults_Class& settings, bool stop, const std::string& comment) {
  // Stopping is handled before the workbook name is checked, so a series can be ended even when no
  // workbook is chosen.
  if (stop) {
    settings.MakeExcelSheet = 0;
    return ConfirmOutcome::Stopped;
  }
  if (settings.Exceldok.empty()) {
    MsgBox(RunsExportNoWorkbook(), vbOKOnly, RunsExportIncomplete());
    return ConfirmOutcome::NoWorkbook;
  }
  // The comment must be stored before the run is added, since AddExcelDoc takes nothing but the
  // settings object.
  settings.Kommentar = comment;
  settings.AddExcelDoc();
  return ConfirmOutcome::Added;
}

}  // namespace qn7
