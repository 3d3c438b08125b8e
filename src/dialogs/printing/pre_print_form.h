#pragma once
// The logic of the print preview PrePrintForm: one sheet of the print selection drawn on the
// preview page by the same sheet printer that prints it, the button row and the page's place in
// the window, stepping between the sub-pages of sheet 29 (one a heat-production unit), and
// printing the sheet shown on the printer.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct CanvasPage;

inline constexpr char kPrePrintFormName[] = "PrePrintForm";
inline constexpr double kPrePrintButtonHeight = 375;
inline constexpr int kPrePrintHeatUnitSheet = 29;

// The buttons left to right: PreviusPage, NextPage, Ok(0), Ok(1), Cancel.
inline constexpr std::array<double, 5> kPrePrintMinWidths = {1335, 975, 975, 1215, 615};

struct PrePrintLayout {
  std::array<double, 5> widths{};
  std::array<double, 5> lefts{};
  double pageLeft = 0, pageTop = 0, pageWidth = 0, pageHeight = 0;
  bool badKeyType = false;  // the widths kept are `previous`
};
// The layout of a client area of width x height twips for the button layout keyType (0 five
// buttons, 1 two), the page in the proportion 211 : 294 of the preview page.
PrePrintLayout LayOutPrePrint(double width, double height, Integer keyType, const std::array<double, 5>& previous);

class PrePrintForm {
 public:
  Integer ActPageNr = 1;
  Integer PageNr = 0;
  Integer SubPageNr = 1;
  Integer KeyType = 1;

  // The window closes; a button state changes.
  std::function<void()> Unload;

  // Lays the window out (through its layout side) and draws sheet PageNr afresh.
  void Form_Resize(FormAccess& f);
  void NextPage_Click(FormAccess& f);
  void PreviusPage_Click(FormAccess& f);
  // 0 prints the sheet shown, 1 every sub-page of it; both through the sheet printer.
  void Ok_Click(FormAccess& f, int index);
  void Cancel_Click(FormAccess& f);

  // The page the preview shows: the last one the sheet drew.
  static const CanvasPage& ShownPage();

 private:
  void Draw(Integer subPage);
  void SetStepButtons(FormAccess& f);
  void PrintSubPages(FormAccess& f, Integer first, Integer last);
};

PrePrintForm& PrePrintFormLogic();

}  // namespace qn7
