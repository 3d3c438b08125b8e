#pragma once
// The heat-production catalogue: energy-carrier sorts, fuels, heaters, unit types and the named
// parameter sets (heat-pump COP, system temperatures, options) that a production unit takes its
// standard values from. One catalogue serves every project (HeatCatalogue()); it is read at start
// from the keyword text file "Data [<language>].QN7HPData" of the HeatPlants folder.
//
// File grammar, one record a line (Windows-1252, CR LF):
//   - the first item (up to the first comma of the first line) is a title and is skipped;
//   - "**" at the very start of a line makes a comment; a line of blanks is skipped;
//   - a data line is a keyword and up to 51 comma-separated fields, numbered -1 (the keyword,
//     blanks removed, any case) and 0..50; a field in double quotes keeps its commas;
//   - a header "<BLOCK>-, first, last, FLAG=n, ..." remakes a block with rows first..last; the
//     flags CUSTOM, DEFAULT and NOFUEL (sorts, types, fuels, heaters) or NO (parameter sets) name
//     its user-defined, standard and "none" rows; a flag not given keeps the value of the last
//     header that gave it;
//   - a row "<BLOCK>*, nr, field 1, ..." fills row nr of a fuel, heater, sort or type block;
//   - a parameter-set line "<BLOCK>*, mode, nr, from, to, values..." fills parameters from..to of
//     set nr: mode 0 header (name, type number, version), 1 labels, 2 values, 3 raw texts,
//     4 parameter names (what ReadParam finds), 9 the command "Avaktivera".
// Row indexes and flags are read by their leading number, mode-line numbers and the heater's
// delivery flags must be whole numbers; all are rounded half to even into 16 bits.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "model/supply/production_unit.h"

namespace qn7 {

class FormAccess;
struct ControlId;

// Parameter and raw-field numbers of a row run 0..50.
inline constexpr int kCatalogueLastField = 50;

// One line of the catalogue file split into its fields -1 (the keyword) to 50.
struct CatalogueLine {
  static constexpr int kFirst = -1;
  static constexpr int kLast = kCatalogueLastField;
  std::array<std::string, kLast - kFirst + 1> fields;
  // One past the index of the last field given: the keyword and three data fields give 3.
  int n = 0;

  // Error 9 outside -1..50.
  const std::string& operator()(int field) const;
  std::string& operator()(int field);
};

// One row of a block: a named entry (sort, unit type), a record of raw text fields read through
// the typed getters (fuel, heater), or a named parameter set (COP, system temperature, option).
class PrimEnergyDataUnitBlockUnit {
 public:
  PrimEnergyDataUnitBlockUnit();

  Integer ID = 0;
  std::string MasterType;
  std::string Name = "UNSET UnitBlockUnit NAME";
  // The range of parameter numbers the set's lines named (empty: 9999 > -9999).
  Integer IndexStart = 9999;
  Integer IndexStop = -9999;
  Integer VTypeNr = -1;
  std::string Version;
  Integer DoEl = 0;
  Integer DoRad = 1;
  Integer DoVent = 1;
  Integer DoWater = 1;
  Integer FieldCount = 1;

  // Field i of 0..50; error 9 outside.
  const std::string& PreText(int i) const;
  const std::string& Sort(int i) const;
  const std::string& ShortPreText(int i) const;
  Single DataValue(int i) const;
  Integer Disabled(int i) const;

  // Typed getters of the raw fields. Texts that are no number read as 0; a whole-number getter
  // raises 6 beyond 16 bits. A row's number is its index in its block (the reader leaves raw
  // field 0 empty).
  const std::string& FuelsName() const;
  const std::string& FuelsShortName() const;
  Integer FuelsMenyNr() const;
  Integer FuelsSortNr() const;
  Single FuelsEnergy() const;
  Single FuelsPrice() const;
  Single FuelsCO2() const;
  const std::string& HeatersName() const;
  Integer HeatersFuelNr() const;
  Integer HeatersChoise() const;
  Single HeatersCOP() const;
  Single HeatersSysTemp() const;
  Single HeatersEfficiency() const;
  Single HeatersLimited() const;
  Single HeatersPower() const;
  const std::string& SortsName() const;

  // The value of the parameter named exactly PName into `value`. A name the set lacks shows a
  // message listing the set's names, leaves `value` as it was and gives false.
  bool ReadParam(std::string_view PName, Single& value) const;
  bool ReadParam(std::string_view PName, Integer& value) const;
  // The value of the parameter named exactly PName, or nothing, without a message.
  std::optional<Single> ParamIfAny(std::string_view PName) const;

  // Raw fields 1..Count of a fuel or heater line; field 1 is also the name.
  void ReadDataRaw(const CatalogueLine& TextParts, Integer Count);
  // One mode line of a parameter set. Raises for a number that breaks the format.
  void ReadData(const CatalogueLine& TextParts);

 private:
  static constexpr int kFields = kCatalogueLastField + 1;
  const std::string* FindParam(std::string_view PName) const;
  static int Checked(int i);

  std::array<std::string, kFields> PreText_{};
  std::array<Single, kFields> Data_{};
  std::array<std::string, kFields> Sort_{};
  std::array<std::string, kFields> ShortPreText_{};
  std::array<Integer, kFields> Disabled_{};
};

// A block of rows numbered IndexStart..IndexStop.
class PrimEnergyDataUnitBlock {
 public:
  // Rows 0 and 1 empty and no row at 2, NrOf 0, until a header remakes the block.
  PrimEnergyDataUnitBlock();
  PrimEnergyDataUnitBlock(const PrimEnergyDataUnitBlock& other);
  PrimEnergyDataUnitBlock& operator=(const PrimEnergyDataUnitBlock& other);
  PrimEnergyDataUnitBlock(PrimEnergyDataUnitBlock&&) noexcept = default;
  PrimEnergyDataUnitBlock& operator=(PrimEnergyDataUnitBlock&&) noexcept = default;
  ~PrimEnergyDataUnitBlock();

  Integer ID = 0;
  std::string Name = "UNSET BLOCK GROUP NAME";
  Integer IndexStart = 0;
  Integer IndexStop = 0;
  Integer NrOf = 0;
  Integer NrOwn = 0;
  Integer NoNr = 0;
  Integer StandardNr = 0;

  // Row i: error 9 outside the rows, 91 where no row was made.
  PrimEnergyDataUnitBlockUnit& Unit(Integer i);
  const PrimEnergyDataUnitBlockUnit& Unit(Integer i) const;
  // Row i, or none where the block has no such row.
  const PrimEnergyDataUnitBlockUnit* Find(Integer i) const;
  void SetUnit(Integer i, const PrimEnergyDataUnitBlockUnit& row);

  // Drops every row and makes new empty rows IStart..IStop (error 9 when IStop < IStart); the
  // flag rows NrOwn, NoNr and StandardNr stay.
  void reset(Integer IStart, Integer IStop);

 private:
  std::unique_ptr<PrimEnergyDataUnitBlockUnit>& Slot(Integer i);
  const std::unique_ptr<PrimEnergyDataUnitBlockUnit>& Slot(Integer i) const;

  Integer rowsFirst_ = 0;
  std::vector<std::unique_ptr<PrimEnergyDataUnitBlockUnit>> rows_;
};

class PrimEnergyData {
 public:
  PrimEnergyDataUnitBlock Sorts;
  PrimEnergyDataUnitBlock Fuels;
  PrimEnergyDataUnitBlock Heaters;
  PrimEnergyDataUnitBlock Types;
  PrimEnergyDataUnitBlock COPs;
  PrimEnergyDataUnitBlock SysTemps;
  PrimEnergyDataUnitBlock Options;
  // A unit with the start values of a production unit.
  PrimärEnergiUnits StdUnit;

  // Fills the list box with the names of the fuels whose menu number is at most ExtendOver
  // (1 the short list, 2 the whole list); "NoData" when the catalogue has no fuels.
  void Lista_Fuel(FormAccess& form, const ControlId& list, Integer ExtendOver) const;

  // Reads the catalogue from the text file open for input under FileNr and closes it. Only the
  // blocks the file names are replaced. A line the format cannot take ends the reading with a
  // message and leaves the catalogue as it was before; an unknown keyword, a row outside its
  // block or an unknown mode costs only that line.
  void ReadData(Integer& FileNr);

  // The values of the flags CUSTOM, NOFUEL, DEFAULT and NO in fields IStart..IStop; a flag not
  // found keeps the value given.
  void CheckFlag(const CatalogueLine& TextParts, int IStart, int IStop, Integer& CUSTOM, Integer& NoFuel,
                 Integer& DEFAULT, Integer& NO) const;

  static void SplitLine(std::string_view line, CatalogueLine& TextParts);
  static std::string NoSpaces(std::string_view text);

 private:
  static void FlagValue(std::string_view field, std::string_view flag, Integer& value);
};

// The program's catalogue, shared by all projects.
PrimEnergyData& HeatCatalogue();

}  // namespace qn7
