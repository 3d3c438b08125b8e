/*
 * Carries the project's input to and from a sheet column through one row table that binds each
 * sheet row to a variable. MultirunRows builds the table with pointers into the live input. The
 * template functions read through those pointers to write labels, values and units, and
 * ReadMultirunColumn writes through them to take a column in. Because reading changes the input in
 * place and can stop halfway, the caller should hand it a project copy it can throw away.
 */
#include "economy/batch/multirun_input_sheet.h"

#include <utility>

#include "model/geometry/omgivning.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Tells which of the four pointers of a row is set; None means that none is.
enum class MultirunCellType { None, Real, Integer, Boolean, Text };

// One row of the input sheet and the variable it carries (none for the rows that only keep
// their place).
struct MultirunRowRef {
  Long row = 0;
  std::string label;
  const char* unit = "-";
  MultirunCellType type = MultirunCellType::None;
  // Exactly the pointer named by `type` is set, and it is followed without a null test. It points
  // into the input tables, so a row is usable only as long as those stay in place.
  Single* real = nullptr;
  Integer* integer = nullptr;
  bool* boolean = nullptr;
  std::string* text = nullptr;
  RangedField field = RangedField::Count;  // Count: a figure without a range of the input table
};

std::string MultirunText(Integer n) { return popt().Language().Strings(n); }

// Texts of the text table joined by one space each.
std::string MultirunLabel(std::initializer_list<Integer> numbers) {
  // The space is put in only once something stands before it, so the label has none at its start.
  std::string label;
  for (const Integer n : numbers) label += (label.empty() ? "" : " ") + MultirunText(n);
  return label;
}

// Collects the rows so that type and pointer are set together. The values are given by place, in
// the order real, integer, boolean, text, so a new member in the row struct must not shift them.
class MultirunRowTable {
 public:
  std::vector<MultirunRowRef> rows;

  // Keeps the address of v, not its value. Without a field the row is left out of the range check
  // in ReadMultirunColumn.
  void Real(Long row, std::string label, const char* unit, Single& v, RangedField field = RangedField::Count) {
    rows.push_back({row, std::move(label), unit, MultirunCellType::Real, &v, nullptr, nullptr, nullptr, field});
  }
  void Int(Long row, std::string label, Integer& v) {
    rows.push_back({row, std::move(label), "-", MultirunCellType::Integer, nullptr, &v, nullptr, nullptr});
  }
  void Bool(Long row, std::string label, bool& v) {
    rows.push_back({row, std::move(label), "-", MultirunCellType::Boolean, nullptr, nullptr, &v, nullptr});
  }
  void Text(Long row, std::string label, std::string& v) {
    rows.push_back({row, std::move(label), "-", MultirunCellType::Text, nullptr, nullptr, nullptr, &v});
  }
  // Holds a row's place with a label only: the template leaves its value cell empty, and reading
  // skips it.
  void Place(Long row, std::string label) { rows.push_back({row, std::move(label), "-", MultirunCellType::None}); }
};

// Rows 3 to 123 in row order, which is also the order they are read in; the load rows carry
// room type `roomType`.
std::vector<MultirunRowRef> MultirunRows(Long roomType) {
  BvInput& bv = Bv();
  LvInput& lv = Lv();
  // Fixed when the table is built: the rows below point at the elements for this index, even if
  // USERDAY_I changes afterwards.
  const Long u = runTables().USERDAY_I;
  MultirunRowTable t;
  const Integer direction[4] = {336, 337, 338, 339};
  for (Long d = 0; d < 4; ++d) t.Real(3 + d, MultirunLabel({1927, 1961, direction[d]}), "m²", bv.Bv_Wall(d, 0), RangedField::WallArea);
  // One row for the heaviness, bound to direction 0; the other three directions have no row.
  t.Real(7, MultirunLabel({1927, 1945}), "-", bv.Bv_Wall(0, 1), RangedField::WallHeaviness);
  for (Long d = 0; d < 4; ++d) t.Real(8 + d, MultirunLabel({1927, 1934, direction[d]}), "W/m²°C", bv.Bv_Wall(d, 2), RangedField::WallUValue);
  // The order of the blocks decides the sheet rows, four to a block, while `item` is the place in
  // Bv_Window; the two orders differ, so moving a block moves its rows.
  const struct {
    Integer text;
    Long item;
    const char* unit;
    RangedField field;
  } windowBlocks[] = {{2029, 0, "m²", RangedField::WindowArea},
                      {2018, 3, "%", RangedField::WindowGlassShare},
                      {855, 1, "-", RangedField::WindowSolarFactor},
                      {1934, 2, "W/m²°C", RangedField::WindowUValue},
                      {2504, 4, "-", RangedField::Count}};
  // Runs on through the blocks: block b (from 0) and direction d give row 12 + 4b + d. The solar
  // factor is block 2, so its direction 1 is on row 21, and the last block ends on row 31, just
  // before the fixed row 32.
  Long row = 12;
  for (const auto& block : windowBlocks)
    for (Long d = 0; d < 4; ++d)
      t.Real(row++, MultirunLabel({2008, block.text, direction[d]}), block.unit, bv.Bv_Window(d, block.item), block.field);
  t.Real(32, MultirunLabel({2008, 3425}), "-", lv.Lv_InternalShade, RangedField::CurtainSolarFactor);
  t.Real(33, MultirunLabel({1917, 350}), "m²", bv.Bv_Floor[0], RangedField::StoreyFloorArea);
  t.Real(34, MultirunLabel({1917, 378}), "-", bv.Bv_Floor[1]);
  t.Real(35, MultirunLabel({1917, 355}), "-", bv.Bv_Floor[3], RangedField::Storeys);
  // Nine rows from 36 to 44 in sheet order. The items of Bv_Roof do not follow that order: row 42
  // carries item 8 and row 44 item 6.
  const struct {
    Integer text;
    Long item;
    const char* unit;
    RangedField field;
  } roofRows[] = {{341, 0, "m²", RangedField::RoofArea},
                  {343, 1, "-", RangedField::RoofHeaviness},
                  {347, 2, "W/m²°C", RangedField::RoofUValue},
                  {3624, 3, "m²", RangedField::RoofWindowArea},
                  {2018, 4, "%", RangedField::RoofGlassShare},
                  {855, 5, "-", RangedField::RoofSolarFactor},
                  {3425, 8, "-", RangedField::CurtainSolarFactor},
                  {2504, 7, "-", RangedField::Count},
                  {349, 6, "-", RangedField::RoofWindowUValue}};
  row = 36;
  for (const auto& r : roofRows) t.Real(row++, MultirunLabel({1858, r.text}), r.unit, bv.Bv_Roof[r.item], r.field);
  t.Real(45, MultirunLabel({1904, 363}), "m²", bv.Bv_Base[0], RangedField::SlabArea);
  t.Real(46, MultirunLabel({1904, 358}), "W/m²°C", bv.Bv_Base[2], RangedField::SlabUValue);
  t.Real(47, MultirunLabel({1904, 361}), "°C", bv.Bv_Base[3], RangedField::GroundTemperature);
  for (Long d = 0; d < 4; ++d) t.Real(48 + d, MultirunLabel({1885, 1888, direction[d]}), "m²", bv.Bv_PortArea[d], RangedField::DoorArea);
  for (Long d = 0; d < 4; ++d) t.Real(52 + d, MultirunLabel({1885, 1889, direction[d]}), "W/m²°C", bv.Bv_PortUVal[d], RangedField::DoorUValue);
  t.Real(56, MultirunLabel({372}), "m³", bv.Bv_VOLYM, RangedField::InnerVolume);
  t.Real(57, MultirunLabel({368}), "J/(m²K)", lv.Lv_MaxStoreEffekt);
  t.Real(58, MultirunText(365) + " 1", "1/h", bv.Bv_Leaking, RangedField::Leakage);
  t.Real(59, MultirunText(365) + " 2", "1/h", bv.Bv_Leaking2, RangedField::LeakageAt20K);
  t.Real(60, MultirunLabel({376}), "m²", bv.Bv_Totalyta, RangedField::FloorArea);
  t.Real(61, MultirunLabel({373}), "grader", Omgivning().ByggnadsVinkel, RangedField::BuildingAngle);
  t.Place(62, "Attic");
  t.Int(63, MultirunLabel({3350}), bv.Bv_Systemval[u]);
  t.Real(64, MultirunLabel({3525}), "-", lv.Lv_MaxTillatenTemp(u, 1), RangedField::IndoorTemperature);
  t.Real(65, MultirunLabel({3338}), "-", lv.Lv_BörTemp(u, 1), RangedField::IndoorTemperature);
  t.Real(66, MultirunLabel({3339}), "-", lv.Lv_MinTillatenTemp(u, 1), RangedField::IndoorTemperature);
  // The input holds no switch of its own for the hygiene flow, so the row keeps its place only.
  t.Place(67, "Hyg exist");
  t.Place(68, MultirunLabel({3480}));
  // Thirteen texts on rows 69 to 81, then their thirteen sorts on rows 82 to 94, so text i and
  // sort i are 13 rows apart.
  for (Long i = 0; i <= 12; ++i) t.Text(69 + i, "FlowExcData(" + std::to_string(i) + ")", bv.Bv_FlowExcData(u, i));
  for (Long i = 0; i <= 12; ++i) t.Int(82 + i, "FlowExcSort(" + std::to_string(i) + ")", bv.Bv_FlowExcSort(u, i));
  t.Real(95, "Bv_DiffrentInAirTempValue[USERDAY_I]", "-", bv.Bv_DiffrentInAirTempValue[u]);
  t.Bool(96, "Bv_DiffrentInAirTemp(0,USERDAY_I)", bv.Bv_DiffrentInAirTemp(0, u));
  t.Real(97, "Bv_SFP_ZeroFlow[USERDAY_I]", "-", bv.Bv_SFP_ZeroFlow[u]);
  t.Int(98, "Bv_SFP_ExponentType[USERDAY_I]", bv.Bv_SFP_ExponentType[u]);
  t.Real(99, "Bv_SFP_Exponent[USERDAY_I]", "-", bv.Bv_SFP_Exponent[u]);
  t.Real(100, "Bv_Sfp_HygDay[USERDAY_I]", "-", bv.Bv_Sfp_HygDay[u]);
  t.Real(101, "Bv_SFP_HygNight[USERDAY_I]", "-", bv.Bv_SFP_HygNight[u]);
  // Rows 102 and 103 point at the same variables as rows 82 and 83, and row 105 at the same as row
  // 70. Reading goes in row order, so the value in the later row is the one that stays.
  t.Int(102, "Bv_FlowExcSort (0)", bv.Bv_FlowExcSort(u, 0));
  t.Int(103, "Bv_FlowExcSort (1)", bv.Bv_FlowExcSort(u, 1));
  t.Place(104, "Bv_Maxflow");
  t.Text(105, "Bv_FlowExcData (1)", bv.Bv_FlowExcData(u, 1));
  t.Real(106, "Bv_HygienFlow (1)", "-", bv.Bv_HygienFlow(u, 1), RangedField::AirFlow);
  t.Real(107, "Bv_HygienFlow (2)", "-", bv.Bv_HygienFlow(u, 2), RangedField::AirFlow);
  t.Real(108, "Ll_Max_rumstyper", "-", lv.Ll_Max_rumstyper);
  const std::string I = std::to_string(roomType);
  for (Long j = 1; j <= 3; ++j) {
    // Five rows for each j: 109 to 113, 114 to 118 and 119 to 123. Within a block come the
    // Integer, then day and night for summer, then day and night for winter.
    const Long r = 104 + 5 * j;
    const std::string J = std::to_string(j);
    t.Int(r, "LI_Different_in_Year(USERDAY_I," + J + ", " + I + ")", lv.LI_Different_in_Year.at(u, j, roomType));
    t.Real(r + 1, "Lv_Load(USERDAY_I," + J + ", day, summer," + I + ")", "W/m²", lv.Lv_Load.at(u, j, 1, 1, roomType), RangedField::InternalLoadPower);
    t.Real(r + 2, "Lv_Load(USERDAY_I," + J + ", night, summer," + I + ")", "W/m²", lv.Lv_Load.at(u, j, 2, 1, roomType), RangedField::InternalLoadPower);
    t.Real(r + 3, "Lv_Load(USERDAY_I," + J + ", day, winter," + I + ")", "W/m²", lv.Lv_Load.at(u, j, 1, 2, roomType), RangedField::InternalLoadPower);
    t.Real(r + 4, "Lv_Load(USERDAY_I," + J + ", night, winter," + I + ")", "W/m²", lv.Lv_Load.at(u, j, 2, 2, roomType), RangedField::InternalLoadPower);
  }
  // A member of a local is not moved by itself on return; without std::move the whole list would
  // be copied.
  return std::move(t.rows);
}

// Reads the variable at the time of the call. A row without a variable gives an empty Variant.
Variant MultirunCellValue(const MultirunRowRef& r) {
  switch (r.type) {
    case MultirunCellType::Real:
      return Variant(*r.real);
    case MultirunCellType::Integer:
      return Variant(*r.integer);
    case MultirunCellType::Boolean:
      return Variant(*r.boolean);
    case MultirunCellType::Text:
      return Variant(*r.text);
    case MultirunCellType::None:
      break;
  }
  return Variant();
}

// The cell's content in the variable's type; error 13 (or 6) when it does not convert.
void MultirunTakeCell(const MultirunRowRef& r, const Variant& cell) {
  // Each conversion finishes before its assignment, so a cell that does not convert leaves its
  // variable as it was.
  switch (r.type) {
    case MultirunCellType::Real:
      *r.real = CSng(cell.ToDouble());
      break;
    case MultirunCellType::Integer:
      *r.integer = CInt(cell.ToDouble());
      break;
    case MultirunCellType::Boolean:
      *r.boolean = CBool(cell);
      break;
    case MultirunCellType::Text:
      *r.text = cell.ToString();
      break;
    case MultirunCellType::None:
      break;
  }
}

// Borrows the cell-range parser by adding a row number: "C" is parsed as "C1". Errors for bad
// letters are the parser's own.
Long MultirunColumnNumber(const std::string& letters) { return ParseCellRange(letters + "1").firstColumn; }

}  // namespace

// Builds the input sheet's cells from the current input as a list and writes no file itself:
// labels in column 1, values in column 2, units in column 3.
std::vector<XlsxCellWrite> MultirunTemplateWrites() {
  const std::string sheet = kMultirunInputSheet;
  std::vector<XlsxCellWrite> writes;
  auto put = [&](Long row, Long column, Variant value) { writes.push_back({sheet, row, column, std::move(value)}); };
  for (Long c = 1; c <= 3; ++c) put(1, c, Variant(std::string()));
  put(2, 1, Variant(MultirunText(837)));
  put(2, 2, Variant(std::string("värde")));
  put(2, 3, Variant(std::string("sort")));
  // Every room type's loads go over the same rows, so the last one's stand.
  Long roomTypes = static_cast<Long>(CInt(static_cast<double>(Lv().Ll_Max_rumstyper)));
  // Held within 1 to kRoomTypeMax because the number is used as an index into the load tables; a
  // count of 0 gives 1.
  if (roomTypes < 1) roomTypes = 1;
  if (roomTypes > kRoomTypeMax) roomTypes = kRoomTypeMax;
  for (const MultirunRowRef& r : MultirunRows(roomTypes)) {
    put(r.row, 1, Variant(r.label));
    put(r.row, 2, MultirunCellValue(r));
    put(r.row, 3, Variant(std::string(r.unit)));
  }
  // The heat file and the end mark are not in the row table, so they are written here, and
  // ReadMultirunColumn fetches the heat file by itself.
  put(kMultirunHeatFileRow, 1, Variant(MultirunText(5237) + "FILE"));
  put(kMultirunHeatFileRow, 2, Variant(std::string("FILE")));
  put(kMultirunEndRow, 1, Variant(std::string("END")));
  return writes;
}

// Fills a workbook that already exists: the path is read first and then serves as both source and
// target.
void WriteMultirunTemplate(const std::filesystem::path& path) {
  Workbook existing = ReadWorkbookFromXlsx(path);
  std::vector<XlsxCellWrite> writes = MultirunTemplateWrites();
  for (const char* name : kMultirunOutputSheets) {
    // A sheet that is already there is passed over, so its first cell is not emptied.
    if (existing.FindSheet(name) != nullptr) continue;
    // An empty cell is enough to bring the sheet into the workbook.
    writes.push_back({name, 1, 1, Variant()});
  }
  // The column headings go to the output sheet at index 2 alone, whether it was there before or
  // has just been added.
  const std::string night = kMultirunOutputSheets[2];
  writes.push_back({night, 2, 1, Variant(MultirunText(837))});
  writes.push_back({night, 2, 2, Variant(std::string("värde"))});
  writes.push_back({night, 2, 3, Variant(std::string("sort"))});
  WriteCellsIntoXlsx(path, path, writes);
}

// Takes one column in two passes, a range check of all ranged figures and then the assignments. A
// failedRow with a refusal text means that nothing was taken; a failedRow without one means that a
// cell did not convert and the rows before it are already in the input.
MultirunColumnRead ReadMultirunColumn(const MemoryWorksheet& inputSheet, const std::string& column) {
  MultirunColumnRead result;
  const Long c = MultirunColumnNumber(column);
  const Long u = runTables().USERDAY_I;
  LvInput& lv = Lv();
  // The loads are bound to room type 1, which fits the room type count set to 1 below.
  const std::vector<MultirunRowRef> rows = MultirunRows(1);
  // A figure no building has stops the column before anything of it is taken.
  for (const MultirunRowRef& r : rows) {
    if (r.type != MultirunCellType::Real || r.field == RangedField::Count) continue;
    double value = 0.0;
    try {
      // Narrowed to Single before the check, so that the value tested is the one that would be
      // stored, not the cell's longer Double.
      value = CSng(inputSheet.Value(r.row, c).ToDouble());
    } catch (const RuntimeError&) {
      continue;  // the reading below stops there, as a cell that does not convert does
    }
    // The text names the place for the user: column "C" and row 7 give the sheet name, "C7" and
    // the row's label in brackets.
    const FieldCheck check =
        CheckFieldValue(r.field, value, std::string(kMultirunInputSheet) + " " + column + std::to_string(r.row) + " (" + r.label + ")");
    if (!check.ok) {
      result.failedRow = r.row;
      result.refusal = check.message;
      return result;
    }
  }
  for (const MultirunRowRef& r : rows) {
    // Comes after row 108 has been read into the same variable, so the cell there has to convert
    // but its value does not stay: one room type is calculated, whatever the sheet says.
    if (r.row == 109) lv.Ll_Max_rumstyper = 1.0f;
    // Rows that only keep their place may hold anything, as their cells are not converted.
    if (r.type == MultirunCellType::None) continue;
    try {
      MultirunTakeCell(r, inputSheet.Value(r.row, c));
    } catch (const RuntimeError&) {
      // Stops at the first such cell; the factors and the heat file below are then not handled.
      result.failedRow = r.row;
      return result;
    }
  }
  for (Long j = 1; j <= 3; ++j)
    for (Long d = 1; d <= 2; ++d)
      for (Long s = 1; s <= 2; ++s) {
        // The sheet has no rows for these factors. Setting all 3 x 2 x 2 combinations of room type
        // 1 to 1 keeps values from the project's former state out of the run.
        lv.Lv_SamEne.at(u, j, d, s, 1) = 1.0f;
        lv.Lv_SamEff.at(u, j, d, s, 1) = 1.0f;
      }
  const std::string heatFile = inputSheet.Value(kMultirunHeatFileRow, c).ToString();
  bool found = false;
  try {
    // The emptiness test comes first, so Dir is not called with an empty name.
    found = !heatFile.empty() && !Dir(heatFile).empty();
  } catch (const RuntimeError&) {
    // An error from Dir, for instance over a malformed path, counts as a file not found and does
    // not end the reading.
    found = false;
  }
  if (!found) {
    // A missing heat file is no failed row: the values taken above stay and failedRow is not set,
    // so the caller has to look at this flag as well. The message box appears for each column read
    // without a file.
    result.heatFileMissing = true;
    MsgBox("Cant find heat file!", vbOKOnly);
  }
  return result;
}

}  // namespace qn7
