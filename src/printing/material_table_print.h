#pragma once
// The printout of the material table editor's working copy: one row per material with its list
// position and name, its kind, its value with unit and its thickness, 70 rows a page under the
// page frame, a page label and four column headings.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class MaterialTableWork;
struct MaterialTableRow;

inline constexpr int kMaterialPrintRowsPerPage = 70;
// Places on the page, centimetres from the drawing area's upper-left corner.
inline constexpr double kMaterialPrintLeftCm = 2.0;
inline constexpr double kMaterialPrintLabelTopCm = 2.0;
inline constexpr double kMaterialPrintHeadingTopCm = 2.5;
inline constexpr double kMaterialPrintFirstRowTopCm = 3.0;
inline constexpr double kMaterialPrintRowStepCm = 0.35;
inline constexpr double kMaterialPrintKindLeftCm = 10.0;
inline constexpr double kMaterialPrintValueLeftCm = 13.0;
inline constexpr double kMaterialPrintThicknessLeftCm = 16.0;
inline constexpr double kMaterialPrintFontPoints = 8.0;

// Pages for n materials: floor(n / 70) + 1 (a full last page is followed by one of headings).
int MaterialPrintPages(int materials);
// Top of row r (0..69) of a page.
double MaterialPrintRowTopCm(int r);

// The four cells of one material at list position p: name, kind, value and thickness (an empty
// text where the kind has none).
struct MaterialPrintCells {
  std::string name;
  std::string kind;
  std::string value;
  std::string thickness;
};
MaterialPrintCells MaterialPrintCellsOf(int p, const MaterialTableRow& row);

// Prepares the printer, prints the table under the page frame and ends the job (0 rows when the
// printer dialog is cancelled). `afterRow` runs after every row (the window lets its pending
// events run there) and answers whether the print was aborted; an abort ends the job after that
// row, keeping what was printed. Returns the rows printed.
int PrintMaterialTable(const MaterialTableWork& table, const std::function<bool()>& afterRow = nullptr);

}  // namespace qn7
