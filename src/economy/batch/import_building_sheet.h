#pragma once
// One building's main data from the sheet "BYGGNAD" of a workbook: one value per row, rows 4 to
// 99, in the value column of the chosen input-data variant (F original, G tuning values, H and I
// two regulation editions). Every row has one fixed meaning.
#include <string>

#include "platform/spreadsheet.h"

namespace qn7 {

class BuildingSheild_Class;
class SVEBY16_DataClass;
struct ProjectInput;

inline constexpr const char* kBuildingSheetName = "BYGGNAD";

// The value column of variant 0..3 ('F'..'I'); error 5 outside.
char BuildingSheetColumn(int variant);

struct BuildingSheetFault {
  enum class Kind { None, NoSheet, NotANumber, NotAClass, NoStoreys, OutOfRange };
  Kind kind = Kind::None;
  // The cell that could not be taken, as "F7".
  std::string cell;
  // OutOfRange: the message naming the sheet and cell, the field's unit and range.
  std::string message;
  explicit operator bool() const { return kind != Kind::None; }
};

// Reads the sheet in the variant's column into `input` and the ground slab of `shield`: areas,
// volume, storeys, leakage, the walls, windows and roof per orientation (façade modes 4), the
// ground slab; then the climate-site choice by the name in row 99 among `sites`. A number cell
// is taken as it stands, an empty one as 0, a text only when it reads wholly as a number; a
// heaviness cell holds class 1, 2 or 3 (rounded), stored as 0.05, 0.02 or 0.0075; the window
// solar factors are given in percent. On a fault the caller's copies are half written: the caller
// takes them only when no fault came back.
BuildingSheetFault ReadBuildingSheet(const Workbook& book, int variant, ProjectInput& input,
                                     BuildingSheild_Class& shield, const SVEBY16_DataClass& sites);

// The climate-site choice by a name or part of one (case ignored): data set 0 in "\Sveby16\", the
// lowest site number whose plain name contains the text; no match keeps the site and its name.
void ChooseBuildingSheetSite(const std::string& text, ProjectInput& input, const SVEBY16_DataClass& sites);

}  // namespace qn7
