/*
 * Switches the main window into and out of its co-run state and runs the buttons of the result
 * window's batch panel. The figure check survives the stay only if EnterCoRunView was given
 * BatchSavedFigureCheck, because Cancel_Click hands that variable to LeaveCoRunView. Work owned by
 * other layers is reached through resultOutputLinks, where an empty entry is skipped. Printouts go
 * through one retry loop that puts the diagram type back after success and after a caught failure.
 */
#include "results/output/batch_results_view.h"

#include <exception>
#include <string>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_vars.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"

namespace qn7 {

namespace {

constexpr const char* kFigureCheckMenu = "MNUHelp_ShowResInSiff";
constexpr const char* kEditMenu = "MNUEdit";
constexpr const char* kBatchPanel = "BatchVeiw";
constexpr Integer kNoPrinterText = 2762;
constexpr Integer kBatchPrintFailedText = 2773;
constexpr const char* kPrintFailedTitle = "Res.samman";
// The co-run table's cell of the project the return reads.
constexpr Long kReturnProjectTime = 1;
constexpr Long kReturnProjectArea = 1;

FormAccess* MainWindow() { return Forms().Find(kMainWindowFormName); }

void ShowPanel(bool visible) {
  if (FormAccess* res = ResultWindowForm(); res != nullptr && res->HasControl(kBatchPanel))
    res->SetVisible(kBatchPanel, visible);
}

void RunLink(const std::function<void()>& link) {
  if (link) link();
}

// The printout of button `index` (0, 5 or 6).
void PrintOut(Integer index) {
  ProgramSettings& ps = popt();
  const ResultOutputLinks& links = resultOutputLinks();
  if (index == 6) {
    ps.ResPer_m2 = 1;
    if (links.PrintBatch) links.PrintBatch();
    return;
  }
  // Buttons 0 and 5 print the same table and differ only in this flag, which must be set before
  // the link runs because the link gets only the preview choice as argument.
  ps.ResPer_m2 = index == 5 ? 1 : 0;
  if (links.PrintResultsTable) links.PrintResultsTable(ps.prints().preview ? -1 : 0);
}

// Each pass of the loop is a whole job, from the choice of printer to EndDoc, so Retry repeats the
// preparation as well. Without any printer the user gets a message and nothing is changed.
void PrintBatchResults(Integer index) {
  if (AvailablePrinters().names.empty()) {
    MsgBox(ResText(kNoPrinterText), vbOKOnly);
    return;
  }
  ProgramSettings& ps = popt();
  AppState& s = appState();
  for (;;) {
    // Taken anew in each pass. The catch block restores it before a retry, so the next pass reads
    // the user's diagram type and not one set while printing.
    const Integer savedDiagram = s.DiagramType;
    try {
      // One printer dialog a job: the preparation asks itself when the printer is to be chosen.
      const auto& prepare = resultOutputLinks().PreparePrinter;
      // SelectedPrinter 0 opens no dialog here, and 1 opens it only when no PreparePrinter is
      // linked. Any other value opens it in both cases.
      if (ps.SelectedPrinter != 0 && !(prepare && ps.SelectedPrinter == 1)) ShowPrinter(PrintDialogRequest{});
      if (prepare) prepare(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
      SetMainWindowPointer(kPointerHourglass);
      ps.prints().Scale_X1 = 1.0f;
      ps.prints().Scale_Y1 = 1.0f;
      PrintOut(index);
      CurrentPrinter().EndDoc();
      s.DiagramType = savedDiagram;
      ps.prints().ActivePrint = 0;
      SetMainWindowPointer(kPointerDefault);
      return;
    } catch (const std::exception& e) {
      // The hourglass goes before the message box opens, so the user does not answer it under a
      // busy pointer.
      SetMainWindowPointer(kPointerDefault);
      // Half a printout is not sent: a retry starts the document again.
      CurrentPrinter().KillDoc();
      s.DiagramType = savedDiagram;
      const int answer = MsgBox(ResText(kBatchPrintFailedText) + "\n" + e.what(), vbAbortRetryIgnore | vbExclamation,
                                kPrintFailedTitle);
      if (answer == vbRetry) continue;
      // Abort and Ignore both end the command; the program goes on.
      ps.prints().ActivePrint = 0;
      return;
    }
  }
}

}  // namespace

// Returned by reference to a function static, so entry and return can share one value for the life
// of the program.
Integer& BatchSavedFigureCheck() {
  static Integer saved = 0;
  return saved;
}

void EnterCoRunView(Integer& savedFigureCheck) {
  FormAccess* main = MainWindow();
  if (main != nullptr) {
    // With Batch_minne on the menu is not read, and savedFigureCheck keeps the value it came with.
    // Otherwise it must be read before the next line overwrites the check with -1.
    if (!popt().Batch_minne) savedFigureCheck = static_cast<Integer>(main->Value(kFigureCheckMenu));
    main->SetValue(kFigureCheckMenu, -1);
    for (const char* menu : kBatchHiddenMenus) main->SetVisible(menu, false);
  }
  appState().CoRunShowing = true;
}

// CoRunShowing is cleared before MainWindowResize, so code that reads the flag during the resize
// finds the normal view. The menus are shown only after the resize.
void LeaveCoRunView(Integer savedFigureCheck) {
  FormAccess* main = MainWindow();
  if (main != nullptr) main->SetValue(kFigureCheckMenu, savedFigureCheck);
  appState().CoRunShowing = false;
  MainWindowResize();
  // The string_view makes the comparison one of characters; two plain const char pointers would be
  // compared by address.
  if (main != nullptr)
    for (const char* menu : kBatchHiddenMenus)
      if (std::string_view(menu) != kEditMenu) main->SetVisible(menu, true);
}

void ReadFirstZoneProject() {
  AppState& s = appState();
  const std::string path = Bv().Bv_BatchFiler(kReturnProjectTime, kReturnProjectArea).Filname;
  if (path.empty()) return;
  // The project is registered and calculated only when it was read: a missing or damaged file
  // leaves the names, the recent list and the results as they were.
  const std::string previous = s.Ps_AktuelProjectFile;
  // The loader takes no path, so the name has to be in place before the call; the old one is kept
  // to undo this if the load is aborted.
  s.Ps_AktuelProjectFile = path;
  LoadInTheFormatOfItsName(1);
  if (storageState().Pl_LoadAborted != 0) {
    s.Ps_AktuelProjectFile = previous;
    return;
  }
  s.NewProjectTitle = path;
  s.Ps_SaveFile = path;
  YearResult().SetNew();
  popt().SetMemory(path);
  if (const auto& activate = resultOutputLinks().AktivateProj) activate(-1, -1);
}

void Knappar_Click(Integer Index) {
  const ResultOutputLinks& links = resultOutputLinks();
  switch (Index) {
    case 0:
    case 5:
    case 6:
      PrintBatchResults(Index);
      break;
    case 1:
      RunLink(links.ShowProgramOptions);
      break;
    case 2:
      RunLink(links.ShowCoRunWindow);
      break;
    case 3:
      RunLink(links.ShowAbout);
      break;
    case 4:
      RunLink(links.ExitProgram);
      break;
    default:
      break;
  }
}

// The co-run view is left before the project is read, so the panel is hidden and the flag cleared
// even when the file cannot be loaded.
void Cancel_Click(Integer /*Index*/) {
  SetMainWindowPointer(kPointerHourglass);
  LeaveCoRunView(BatchSavedFigureCheck());
  ShowPanel(false);
  ReadFirstZoneProject();
  SetMainWindowPointer(kPointerDefault);
}

void HelpText_Click(Integer /*Index*/) {
  if (FormAccess* res = ResultWindowForm(); res != nullptr && res->HasControl("HelpMenu"))
    res->SetVisible("HelpMenu", false);
}

}  // namespace qn7
