/*
 * Reads one column of a building worksheet into the project input and the ground slab of the
 * building shield. ReadBuildingSheet picks the column from the variant, then fetches cells through
 * BuildingSheetReader, which converts and checks them and remembers the fault. The first cell that
 * fails ends the read, and its fault is returned. Values are stored as they are read and are not
 * rolled back, so after a fault the targets hold a mix of new and old values. The climate site is
 * chosen last, once the numeric cells have been accepted.
 */
#include "economy/batch/import_building_sheet.h"

#include <optional>

#include "model/input/field_ranges.h"
#include "runtime/convert.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/building_sheild_class.h"
#include "model/project_input.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Long kBuildingSheetSiteRow = 99;
constexpr Integer kBuildingSheetEveryFacade = 4;
// The heaviness values of the wall and roof dialogs' three choices (light, medium, heavy).
constexpr Single kBuildingSheetHeaviness[] = {0.0f, 0.05f, 0.02f, 0.0075f};

// Holds a reference to the worksheet, which must outlive the reader. A failed read returns nullopt
// and leaves the reason in fault_, so fault() is meaningful only after such a failure.
class BuildingSheetReader {
 public:
  BuildingSheetReader(const MemoryWorksheet& sheet, char column) : sheet_(sheet), column_(column) {}

  // The cell as a Single in its field's range; nullopt after recording the fault. `scale` turns
  // the cell's unit into the field's (a percent into a factor).
  std::optional<Single> Value(Long row, RangedField field, Single scale = 1.0f) {
    const std::optional<Single> cell = Number(row);
    if (!cell) return std::nullopt;
    // Scaling comes before the range check because the limits are in the field's unit: a cell of
    // 55 with scale 0.01 is checked as 0.55.
    const Single value = *cell * scale;
    const FieldRange& range = RangeOf(field);
    std::string name = kBuildingSheetName + std::string(" ") + Cell(row);
    if (range.nameText != 0) name += " (" + popt().Language().Strings(range.nameText) + ")";
    const FieldCheck check = CheckFieldValue(field, value, name);
    if (check.ok) return value;
    // Fail records only the kind and the cell; the message from the range check is added
    // afterwards. The other kinds of fault carry no message from here.
    Fail(BuildingSheetFault::Kind::OutOfRange, row);
    fault_.message = check.message;
    return std::nullopt;
  }
  // The cell as a Single, unchecked; nullopt after recording the fault.
  std::optional<Single> Number(Long row) {
    try {
      // A failed conversion arrives as a RuntimeError and is turned into a fault here, so text in
      // a number cell does not escape as an exception.
      return CSng(sheet_.Value(row, ColumnNumber()));
    } catch (const RuntimeError&) {
      Fail(BuildingSheetFault::Kind::NotANumber, row);
      return std::nullopt;
    }
  }
  std::optional<Single> Class(Long row) {
    Integer heaviness = 0;
    try {
      heaviness = CInt(sheet_.Value(row, ColumnNumber()));
    } catch (const RuntimeError&) {
      Fail(BuildingSheetFault::Kind::NotAClass, row);
      return std::nullopt;
    }
    // Guards the table lookup below: 1, 2 and 3 give 0.05, 0.02 and 0.0075, and entry 0 is only a
    // filler that makes the index equal to the class.
    if (heaviness < 1 || heaviness > 3) {
      Fail(BuildingSheetFault::Kind::NotAClass, row);
      return std::nullopt;
    }
    return kBuildingSheetHeaviness[heaviness];
  }
  // Has no catch, unlike Number: an error raised here reaches the caller of ReadBuildingSheet as
  // an exception instead of a fault.
  std::string Text(Long row) const { return CStr(sheet_.Value(row, ColumnNumber())); }
  void Fail(BuildingSheetFault::Kind kind, Long row) {
    fault_.kind = kind;
    fault_.cell = Cell(row);
  }
  const BuildingSheetFault& fault() const { return fault_; }

 private:
  // Worksheet columns are counted from 1, so 'F' gives 6.
  Long ColumnNumber() const { return column_ - 'A' + 1; }
  std::string Cell(Long row) const { return std::string(1, column_) + std::to_string(row); }
  const MemoryWorksheet& sheet_;
  char column_;
  BuildingSheetFault fault_;
};

}  // namespace

// Variants 0 to 3 map to columns F to I; other values raise InvalidCall.
char BuildingSheetColumn(int variant) {
  if (variant < 0 || variant > 3) Raise(Err::InvalidCall);
  return static_cast<char>('F' + variant);
}

// Takes the first site whose name contains the text, ignoring case, so "stock" finds "Stockholm"
// and the order of the sites decides between several matches. An empty text is contained in every
// name and selects site 1. Without a match the generation and place are still set, but the site
// name and number keep their old values.
void ChooseBuildingSheetSite(const std::string& text, ProjectInput& input, const SVEBY16_DataClass& sites) {
  input.SVEBY16_Generation = 0;
  input.SVEBY16_GenerationPlace = "\\Sveby16\\";
  const std::string wanted = LCase(text);
  for (int nr = 1; nr <= sites.NrOfSite; ++nr) {
    const std::string name = sites.SiteName(nr, 0);
    if (LCase(name).find(wanted) != std::string::npos) {
      input.SVEBY16_SiteName = name;
      input.SVEBY16 = static_cast<Integer>(nr);
      return;
    }
  }
}

BuildingSheetFault ReadBuildingSheet(const Workbook& book, int variant, ProjectInput& input,
                                     BuildingSheild_Class& shield, const SVEBY16_DataClass& sites) {
  // Comes first so that a bad variant raises before anything is written to the targets.
  const char column = BuildingSheetColumn(variant);
  const MemoryWorksheet* sheet = const_cast<Workbook&>(book).FindSheet(kBuildingSheetName);
  if (!sheet) return {BuildingSheetFault::Kind::NoSheet, {}, {}};
  BuildingSheetReader cells(*sheet, column);
  BvInput& bv = input.bv;
  BlInput& bl = input.bl;

  // Each step stops the whole read at its first cell that cannot be taken.
  const auto take = [](Single& target, const std::optional<Single>& cell) {
    // The target is left untouched when the cell failed.
    if (cell) target = *cell;
    return cell.has_value();
  };

  if (!take(bv.Bv_Totalyta, cells.Value(4, RangedField::FloorArea))) return cells.fault();
  if (!take(bv.Bv_VOLYM, cells.Value(6, RangedField::InnerVolume))) return cells.fault();
  bl.Bl_VolChange = 1;
  {
    const auto typed = cells.Number(7);
    if (!typed) return cells.fault();
    // Zero is caught before the range check so that it gets its own fault kind, and so that the
    // division below cannot be by zero.
    if (*typed == 0.0f) {
      cells.Fail(BuildingSheetFault::Kind::NoStoreys, 7);
      return cells.fault();
    }
    const auto storeys = cells.Value(7, RangedField::Storeys);
    if (!storeys) return cells.fault();
    // Relies on the total area stored from row 4 above: 1200 over 4 storeys gives 300.
    bv.Bv_Floor.at(0) = bv.Bv_Totalyta / *storeys;
  }
  if (!take(bv.Bv_Floor.at(1), cells.Value(4, RangedField::FloorArea))) return cells.fault();
  if (!take(bv.Bv_Floor.at(2), cells.Value(4, RangedField::FloorArea))) return cells.fault();
  if (!take(bv.Bv_Floor.at(3), cells.Value(7, RangedField::Storeys))) return cells.fault();
  bl.Bl_AreaPerPlane = 0;
  if (!take(bv.Bv_Leaking, cells.Value(8, RangedField::Leakage))) return cells.fault();
  if (!take(bv.Bv_Leaking2, cells.Value(9, RangedField::LeakageAt20K))) return cells.fault();

  // The index into Bl_Wall is the same as the second index into Bv_Wall, and the window blocks
  // below pair Bl_Window and Bv_Window likewise. The first index, d, runs over four consecutive
  // rows, here 14 to 17.
  bl.Bl_Wall.at(0) = kBuildingSheetEveryFacade;
  for (int d = 0; d <= 3; ++d)
    if (!take(bv.Bv_Wall(d, 0), cells.Value(14 + d, RangedField::WallArea))) return cells.fault();
  bl.Bl_Wall.at(1) = kBuildingSheetEveryFacade;
  // Column 1 comes from rows 22 to 25 and column 2 from rows 18 to 21, so the row order of the
  // sheet does not follow the column order of the table.
  for (int d = 0; d <= 3; ++d)
    if (!take(bv.Bv_Wall(d, 1), cells.Class(22 + d))) return cells.fault();
  bl.Bl_Wall.at(2) = kBuildingSheetEveryFacade;
  for (int d = 0; d <= 3; ++d)
    if (!take(bv.Bv_Wall(d, 2), cells.Value(18 + d, RangedField::WallUValue))) return cells.fault();

  bl.Bl_Window.at(0) = kBuildingSheetEveryFacade;
  for (int d = 0; d <= 3; ++d)
    if (!take(bv.Bv_Window(d, 0), cells.Value(27 + d, RangedField::WindowArea))) return cells.fault();
  // Rows 31 to 42 fill the window columns in the order 3, 2, 1; keep the row offsets and column
  // indices paired when changing a block.
  bl.Bl_Window.at(3) = kBuildingSheetEveryFacade;
  for (int d = 0; d <= 3; ++d)
    if (!take(bv.Bv_Window(d, 3), cells.Value(31 + d, RangedField::WindowGlassShare))) return cells.fault();
  bl.Bl_Window.at(2) = kBuildingSheetEveryFacade;
  for (int d = 0; d <= 3; ++d)
    if (!take(bv.Bv_Window(d, 2), cells.Value(35 + d, RangedField::WindowUValue))) return cells.fault();
  bl.Bl_Window.at(1) = kBuildingSheetEveryFacade;
  for (int d = 0; d <= 3; ++d) {
    if (!take(bv.Bv_Window(d, 1), cells.Value(39 + d, RangedField::WindowSolarFactor, 0.01f))) return cells.fault();
  }

  if (!take(bv.Bv_Roof.at(0), cells.Value(72, RangedField::RoofArea))) return cells.fault();
  // The roof rows are crossed as well: 74 goes to entry 1 and 73 to entry 2, and further down 78
  // goes to entry 5 and 77 to entry 6.
  if (!take(bv.Bv_Roof.at(1), cells.Class(74))) return cells.fault();
  if (!take(bv.Bv_Roof.at(2), cells.Value(73, RangedField::RoofUValue))) return cells.fault();
  if (!take(bv.Bv_Roof.at(3), cells.Value(75, RangedField::RoofWindowArea))) return cells.fault();
  if (!take(bv.Bv_Roof.at(4), cells.Value(76, RangedField::RoofGlassShare))) return cells.fault();
  // The roof windows' solar factor is taken as it stands, not from percent.
  if (!take(bv.Bv_Roof.at(5), cells.Value(78, RangedField::RoofSolarFactor))) return cells.fault();
  if (!take(bv.Bv_Roof.at(6), cells.Value(77, RangedField::RoofWindowUValue))) return cells.fault();
  bv.Bv_Roof.at(7) = 0.0f;
  bv.Bv_Roof.at(8) = 0.0f;

  // A reference into the shield, so the writes below change the caller's object. The slab's area,
  // U-value and ground temperature are stored both here and in Bv_Base from the same cells, which
  // keeps the two copies equal.
  GroundSlab_Class& slab = shield.Base.GroundSlab;
  if (!take(bv.Bv_Base.at(0), cells.Value(87, RangedField::SlabArea))) return cells.fault();
  if (!take(slab.Area, cells.Value(87, RangedField::SlabArea))) return cells.fault();
  // The active depth is a specialist value of the ground-slab dialog; -999 lets it work it out.
  bv.Bv_Base.at(1) = -999.0f;
  if (!take(bv.Bv_Base.at(2), cells.Value(88, RangedField::SlabUValue))) return cells.fault();
  if (!take(slab.Uval, cells.Value(88, RangedField::SlabUValue))) return cells.fault();
  if (!take(bv.Bv_Base.at(3), cells.Value(89, RangedField::GroundTemperature))) return cells.fault();
  if (!take(slab.GroundTemp, cells.Value(89, RangedField::GroundTemperature))) return cells.fault();
  bv.Bv_BaseFloor_AirInfluence = 0.0f;
  slab.AirInfluence = 0.0f;

  // A site that is not found does not count as a fault: the read still ends with the empty result.
  ChooseBuildingSheetSite(cells.Text(kBuildingSheetSiteRow), input, sites);
  return {};
}

}  // namespace qn7
