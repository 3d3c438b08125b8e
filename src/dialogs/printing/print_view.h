#pragma once
// The logic of the print-selection window printview: its controls, the set-up at load and at
// each activation, the page count, the printout scale, the print job over the ticked diagrams
// and sheets, the result-table pages, the selection buttons and the standard printout. The
// window (gui) hosts the controls; without a window the same logic runs on a map form, so the
// standard printout and the result window's print button work without showing anything.
//
// Setting a box's value from code runs its click handler, as a user's click does: the window
// and the map form both route the change to OnEvent.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class MapFormLayout;
class PrinterProp;

inline constexpr char kPrintViewFormName[] = "printview";
inline constexpr int kPrintViewSheetBoxes = 23;    // Qption 0..22
inline constexpr int kPrintViewDiagramBoxes = 26;  // DurationCheck 0..25
inline constexpr int kPrintViewRunChoosers = 3;    // SelectUnit 0..2

// The sheet boxes of the input tab top to bottom (the order of "Sätt alla"), then the result tab.
inline constexpr std::array<int, 18> kPrintViewInputSheets = {0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12, 10, 15, 17, 20, 21, 22};
inline constexpr std::array<int, 5> kPrintViewResultSheets = {4, 6, 13, 9, 16};
// The order in which the job prints the ticked sheets.
inline constexpr std::array<int, 22> kPrintViewJobOrder = {0, 1, 19, 2, 18, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22};

// Where a designed control lies: on the window, on one of the four tabs, or inside a panel.
enum class PrintViewPlace { Window, InputTab, ResultTab, DiagramTab, SettingsTab, Progress, CheckPage, Miniature };

struct PrintViewElement {
  const char* name;
  int index;
  const char* kind;     // the form access's kind names; "Shape" for a drawn box
  const char* caption;  // the design caption
  const char* tag;      // the language text that translation puts into the caption, "" none
  PrintViewPlace place;
  bool visible;
};
// Every control of the window in design order.
const std::vector<PrintViewElement>& PrintViewDesign();
// Shared by both windows' designs: the progress panel and the page miniature; a design on a map
// form (client area 10965 x 8640 twips, OK disabled); the progress panel over the whole window.
void AddPrintProgressDesign(std::vector<PrintViewElement>& design);
std::unique_ptr<MapFormLayout> MakePrintSelectionForm(const char* name, const std::vector<PrintViewElement>& design);
void PlacePrintProgressPanel(FormAccess& f);
// The window's design on a map form.
std::unique_ptr<MapFormLayout> MakePrintViewForm();

// The printout scale set-up for a printable page of W x H cm (the printer's page less its
// margins); a divisor of 0 gives the scale 1 so that every scale stays finite.
void PrintoutScaleSetUp(PrinterProp& p, double W, double H);


// Shared by both print-selection windows: the run choosers (all runs, then each stored run by
// its name), the unit boxes of result tables 1 and 2, and the printout scale with the page
// miniature.
void FillPrintRunChoosers(FormAccess& f);
void FillPrintUnitBoxes(FormAccess& f);
void SetUpPrintoutScale(FormAccess& f);

class PrintView {
 public:
  // The host's way of closing the window (the map form is dropped after the handler returns).
  std::function<void()> Unload;
  // The window's progress bars and check page are the host's; a map form has neither.

  Integer TwoUserDays = 0;
  Integer InternalPages = 1;
  Integer ExtraElPages = 1;
  Integer RunningPage = 0;  // of the job under way

  void Form_Load(FormAccess& f);
  void Form_Activate(FormAccess& f);

  // Public members; the page total as text.
  std::string Totalpage(FormAccess& f, Integer& internalPages, Integer& extraElPages);
  Integer Resantal(FormAccess& f, Integer n);
  void Ok_Button_Click(FormAccess& f);
  void PrintResultatTabAll(FormAccess& f, Integer n, Integer p, Integer e);
  void PrintResultatTab(FormAccess& f, Integer p, Integer e, Integer c);
  void Standardutskrift_Click(FormAccess& f, Integer n);

  void Allsides_Click(FormAccess& f);
  void DurationCheck_Click(FormAccess& f, int index);
  void Qption_Click(FormAccess& f, int n);
  void SetAll_Click(FormAccess& f);
  void ResetAll_Click(FormAccess& f);
  void preprint_Click(FormAccess& f);
  void SelectUnit_Change(FormAccess& f, int n);
  void unitsk_Change(FormAccess& f);
  void nowpage_Change(FormAccess& f);
  void nextpagebutt_Click(FormAccess& f);
  void Chancel_button_Click(FormAccess& f);
  void mm_scale_Click(FormAccess& f);

  // A change or click of a named control, routed to its handler.
  void OnEvent(FormAccess& f, const std::string& name, int index, const std::string& event);

  // Whether the sheet box's printout is provided (an empty link keeps it disabled).
  static bool SheetAvailable(int n);

 private:
  enum class Section { Start, Diagrams, Sheet, Closing };
  void PrintDiagramPage(FormAccess& f, int i);
  void PrintSheetSection(FormAccess& f, int n);
  void PageEnd();
  void AdvancePage(FormAccess& f, Integer pages);
  void StoreFormCount();
  void RestoreAfterJob(FormAccess& f);
  void CloseWindow(FormAccess& f);

  Integer rememberedDiagramType_ = 0;
  Integer rememberedPerM2_ = 0;
  Integer ticks_ = 0;
  bool jobRunning_ = false;
  bool cancelWait_ = false;
};

// The window's logic, one for the program; a window and the map form share it.
PrintView& PrintViewLogic();
// The open window's form, else the map form, loaded (load and activation) on first use.
FormAccess& LoadedPrintView();
// Whether a form of the window is loaded (an open window or the map form).
bool PrintViewLoaded();
// Drops the map form (the window closes itself).
void UnloadPrintView();

// The result window's printing of a result table goes through the window's run chooser.
void InstallPrintViewLinks();

// The standard printout of the main window: the stored selection applied, the job run, the
// window unloaded, nothing shown.
void mnuStandardPrint_Click();

}  // namespace qn7
