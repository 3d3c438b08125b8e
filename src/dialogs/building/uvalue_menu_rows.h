#pragma once
// The layer table window UvalueMenu without its widgets: the columns of a row and the names of
// their controls, where rows and the thermal-bridge section stand (twips of the client area), the
// band colours, the reading of the count box and the cells, and what a cell stores into its layer
// and shows of it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/envelope/u_val_layer_list.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kUvalueMenuMaxRows = UValLayerList::kMaxLayers;
inline constexpr int kUvalueMenuCells = 7;  // cell columns 1..7 are the text boxes that report edits

enum class UvalueMenuKind { Label, TextBox, ComboBox, CheckBox, Shape };

struct UvalueMenuColumn {
  std::string_view prefix;         // row r's control is prefix & r
  std::string_view sectionPrefix;  // its twin in the thermal-bridge row; empty: none
  UvalueMenuKind kind;
  int cell;  // 1..7 for a cell text box, 0 otherwise
  double left, width;
};

// The eleven controls of a row in the order a row is created: the band first, so that it lies
// under the rest, then the number label, the name cell, the type list, the cells of columns 2 to
// 7 and the move mark.
inline constexpr std::array<UvalueMenuColumn, 11> kUvalueMenuColumns = {{
    {"Back_Shape_", "", UvalueMenuKind::Shape, 0, 120, 12735},
    {"SkiktNr_Label_", "SkiktNr_TB_Label_", UvalueMenuKind::Label, 0, 0, 735},
    {"Namn_U_", "Namn_U_TB_", UvalueMenuKind::TextBox, 1, 840, 2415},
    {"LayerType_", "LayerType_TB_", UvalueMenuKind::ComboBox, 0, 3360, 2295},
    {"Tjocklek_", "Tjocklek_TB_", UvalueMenuKind::TextBox, 2, 5760, 1095},
    {"Lambdavärde_", "Lambdavärde_TB_", UvalueMenuKind::TextBox, 3, 6840, 1095},
    {"Regelandel_", "Regelandel_TB_", UvalueMenuKind::TextBox, 4, 7920, 1095},
    {"Lambdavärderegel_", "Lambdavärderegel_TB_", UvalueMenuKind::TextBox, 5, 9000, 1095},
    {"Ri_", "Ri_TB_", UvalueMenuKind::TextBox, 6, 10080, 1095},
    {"U_Värde_", "U_Värde_TB_", UvalueMenuKind::TextBox, 7, 11280, 1095},
    {"CheckRow_", "CheckRow_TB_", UvalueMenuKind::CheckBox, 0, 12480, 255},
}};

// Row 1, the template of the created rows.
inline constexpr double kUvalueMenuFirstTop = 1200;
inline constexpr double kUvalueMenuRowHeight = 315;
// The thermal-bridge row: its name box is wider and starts further left, and its controls are
// lower than the layer rows' (the type list excepted).
inline constexpr double kUvalueMenuSectionNameLeft = 720;
inline constexpr double kUvalueMenuSectionNameWidth = 2535;
inline constexpr double kUvalueMenuSectionRowHeight = 285;
inline constexpr double kUvalueMenuClientWidth = 17850;

// prefix & row in decimal digits.
std::string UvalueMenuControlName(std::string_view prefix, int row);

// Top of a row below a first row at `firstTop` of height `rowHeight`, to a whole twip.
double UvalueMenuRowTop(int row, double firstTop = kUvalueMenuFirstTop, double rowHeight = kUvalueMenuRowHeight);

// What the layout below the last row sets, from that row's name box (its top and height) and
// whether "Köldbryggor" is ticked. The section's tops count only while it is shown.
struct UvalueMenuLayout {
  bool section = false;
  double checkTop = 0;          // Thermalbridge_Check
  double sectionHeaderTop = 0;  // index-1 header labels
  double sectionUnitTop = 0;    // index-1 unit labels
  double sectionRowTop = 0;     // the section's row, its count box, "+" and "-"
  double sectionUpTop = 0;      // its count label and "^"
  double sectionDownTop = 0;    // its "v"
  double okTop = 0;             // Ok and Cancel
  double windowHeight = 0;      // the window's outer height
};
UvalueMenuLayout UvalueMenuLayoutBelow(double lastTop, double lastHeight, bool section);

// The band colour at p (0..1) as red + 256 green + 65536 blue: from RGB(54, 213, 230) at 0
// through RGB(230, 187, 54) at 0.5 to RGB(226, 78, 27) at 1, halves to the even neighbour.
std::int32_t FindRGB(Single p);
// Row i of n rows.
std::int32_t UvalueMenuBandColor(int i, int n);

// The rows asked for by the count box: its leading number ("." as decimal sign), halves to even,
// 1 to 12.
Integer UvalueMenuWantedRows(std::string_view countText);
// The count box after "+" (step 1) or "-" (step -1): its leading number plus the step, halves to
// even, 1 to 12, as text.
std::string UvalueMenuStepCount(std::string_view countText, int step);

// A cell's number: "," read as ".", the leading number with blanks skipped, 0 when there is none
// (or when it is beyond the single range).
Single NumVal_S(std::string_view text);

// The list of conductivity values offered by "Hämta värde från lista": its one entry.
inline constexpr std::string_view kUValListValueName = "Lösull (0.03)";
inline constexpr double kUValListValue = 0.03;

// The text a refresh shows in cell column 1..7 of the layer: numbers in the user's number format,
// a lambda taken from the list as its label; none (the cell keeps its text) for a lambda of
// another mode or a column outside 1..7.
std::optional<std::string> UValCellText(const UValLayer& layer, int column);
// Stores the cell's text into the layer as an edit of column 1..7 does (a lambda taken from the
// list stays), then recomputes the layer.
void UValStoreCell(UValLayer& layer, int column, std::string_view text);
// The list value into the layer: index 0 its lambda, 1 its stud lambda; then recomputes it.
void UValTakeListValue(UValLayer& layer, int index);

}  // namespace qn7
