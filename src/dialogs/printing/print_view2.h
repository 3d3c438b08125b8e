#pragma once
// The logic of the second print-selection window printview2: one box per sheet of the printing
// module's numbering 0..31, the page total by the module's own page counts, a preview button
// per sheet, the standard printout, and OK handing the whole choice to the module's printing of
// the selected sheets in one document.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/printing/print_view.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class MapFormLayout;

inline constexpr char kPrintView2FormName[] = "printview2";
inline constexpr int kPrintView2Sheets = 32;

// The sheets of the two columns of rows, top to bottom.
inline constexpr std::array<int, 13> kPrintView2LeftRows = {14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
inline constexpr std::array<int, 5> kPrintView2RightRows = {28, 29, 30, 31, 16};

// The box of the first window that stands for sheet n (its index among DurationCheck for
// sheets 0..13, among Qption for 14..31): the standard selection is stored under the first
// window's numbering, so both windows restore the same sheets.
struct FirstWindowBox {
  bool diagram;
  int index;
};
FirstWindowBox FirstWindowBoxOf(int sheet);

// Whether sheet n has a preview button.
bool HasLookButton(int sheet);

const std::vector<PrintViewElement>& PrintView2Design();
std::unique_ptr<MapFormLayout> MakePrintView2Form();

class PrintView2 {
 public:
  // The host closes the window; the preview opens for a sheet.
  std::function<void()> Unload;
  std::function<void(Integer sheet)> OpenPreview;

  Integer InternalPages = 1;
  Integer ExtraElPages = 1;

  // The form the window runs on, from its load until it closes: the result sheets of a job or a
  // preview it started print by its run choosers and unit boxes.
  void Form_Load(FormAccess& f) {
    window_ = &f;
    Form_Activate(f);
  }
  void Form_Unload(FormAccess& f) {
    if (window_ == &f) window_ = nullptr;
  }
  FormAccess* Window() const { return window_; }
  void Form_Activate(FormAccess& f);
  std::string Totalpage(FormAccess& f);
  void Selections_Click(FormAccess& f, int n);
  void AutoPrint_Click(FormAccess& f, int n);
  void Look_Click(FormAccess& f, int n);
  void mm_scale_Click(FormAccess& f);
  void SelectUnit_Change(FormAccess& f, int n);
  void Standardutskrift_Click(FormAccess& f, Integer n);
  void Chancel_button_Click(FormAccess& f);
  void nowpage_Change(FormAccess& f);
  // Prints the heat pump numbered in "unitsk" on a page of its own; any other number prints nothing.
  void unitsk_Change(FormAccess& f);
  void Ok_button_Click(FormAccess& f);
  // Result row n (0..2): one page for the run its chooser chose, one per stored run for "all",
  // one page of the current calculation while the chooser is hidden; `p`, `e` the units.
  void PrintResultatTabAll(FormAccess& f, Integer n, Integer p, Integer e);
  // One result page of run c. On its own it is a document of its own; inside a job it is a page
  // of the job's document.
  void PrintResultatTab(FormAccess& f, Integer p, Integer e, Integer c);
  // Sheets 20..22 through this window: the runs of row n, its pages, its printout in the row's
  // units (the result window's for row 0, the unit boxes 1 and 2 for rows 1 and 2); a sub-page
  // from 1 prints that page of the row alone.
  std::vector<Integer> ResultRowRuns(FormAccess& f, Integer n);
  void PrintResultRow(FormAccess& f, Integer n, Integer subPage);
  // Shows the printer choice; the chosen printer becomes the program's and names the window.
  void sbkr_Click(FormAccess& f);

  void OnEvent(FormAccess& f, const std::string& name, int index, const std::string& event);

 private:
  FormAccess* window_ = nullptr;
};

// Lets the print job's result sheets print through the open window.
void InstallPrintView2Links();

PrintView2& PrintView2Logic();

}  // namespace qn7
