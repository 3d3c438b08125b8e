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

  void Form_Load(FormAccess& f) { Form_Activate(f); }
  void Form_Activate(FormAccess& f);
  std::string Totalpage(FormAccess& f);
  Integer Resantal(FormAccess& f, Integer n);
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

  void OnEvent(FormAccess& f, const std::string& name, int index, const std::string& event);
};

PrintView2& PrintView2Logic();

}  // namespace qn7
