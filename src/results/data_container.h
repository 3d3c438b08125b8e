#pragma once
// The report-variable catalogue: every figure that reports, printed forms and exports can show,
// by number 0..2000, with its name, help text, unit code, value kind and groups; its current
// value as text under six formatting options; the variable codes ("QN7¤¤" + number + options)
// that report templates carry; and the dump of every variable to a text file.
//
// A catalogue is complete from creation on. Values are read at the moment of each call from the
// current project's input, the run's year result, the two economy cases, the result window's
// stored bars and the report generator's free texts.
//
// The six formatting options, in this order everywhere:
//   TimePart      value kind 3: 0 day, 1 night, 2 maximum, 3 sum;
//                 value kind 4: 0 south, 1 east, 2 west, 3 north, 4 sum, 5 average
//   PerSqM        0 per m² of floor area, any other value the whole building
//   PE            0 power, 1 energy, 2 flow, 3 price
//   SortIndex     0..3 unit prefix none, kilo, mega, giga (the value is divided by 1000 per step)
//   NrOfDec       number of decimals
//   SortSubmitted 1 adds the unit or the special value text
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class DataContainer {
 public:
  static constexpr Integer kLastVariable = 2000;

  DataContainer();

  // ---- The catalogue (error 9 for a number outside 0..2000) ---------------------------------
  Integer SortTextIndexOut(Integer Index) const;  // unit code
  void SetSortTextIndexOut(Integer Index, Integer Vdata);
  Integer ActValue(Integer Index) const;          // value kind 0..4
  Long TotalNr() const { return kLastVariable; }
  Long DefTypeOrdNr() const { return 3; }
  Long DefType1Nr() const;
  // The counts of the current selection (error 9 when the selection is outside 1..12).
  Long DefType2Nr() const;
  Long DefType3Nr() const;
  // Group names; a successful read makes the group the current one of its level.
  std::string DefType1Name(Integer Index);  // 1..6
  std::string DefType2Name(Integer Index);  // 1..12 under ActType1Nr 1..6
  std::string DefType3Name(Integer Index);  // 1..3 under ActType1Nr 1..6, ActType2Nr 1..12
  const std::string& Name(Integer Index) const;
  std::string_view Help(Integer Index) const;
  // Group number of level Order 1..4; level 4 is the list position the report generator wrote.
  Integer DefType(Integer Index, Integer Order) const;
  void SetDefType(Integer Index, Integer Order, Integer Vdata);

  // The current group selection.
  Integer ActType1Nr = 0;
  Integer ActType2Nr = 0;
  Integer ActType3Nr = 0;

  // ---- Formatting --------------------------------------------------------------------------
  // FormatedValue with the options packed one digit each in StatusString; an empty text gives
  // 1, 1, 1, 0, 1, 1, a position beyond the end of a shorter one 0.
  std::string FormatedValueStatus(Integer Index, std::string_view StatusString);
  // The value text; with SortSubmitted 1 followed by a blank and the unit, or replaced by the
  // special text of unit codes 101..103 and 105.
  std::string FormatedValue(Integer Index, Integer TimePart, Integer PerSqM, Integer PE, Integer SortIndex,
                            Integer NrOfDec, Integer SortSubmitted);
  // The unit text; only PerSqM, PE and SortIndex matter.
  std::string FSort(Integer Index, Integer TimePart, Integer PerSqM, Integer PE, Integer SortIndex, Integer NrOfDec,
                    Integer SortSubmitted) const;
  // The options of Status that apply to the variable's value kind, in words.
  std::string Statusdescription(Integer Index, std::string_view Status, std::string_view names) const;

  // ---- Values ------------------------------------------------------------------------------
  // The variable's current value as text (without unit). A number without a source shows
  // "Data nr <n> is not yet set!" and goes on with 0 (PE 0 or 1) or nothing.
  std::string Values(Integer Index, Integer TimePart, Integer PerSqM, Integer Power_Energy_Flow_Price,
                     Integer SortIndex, Integer NrOfDecimalSign);
  // a when a > b, else b; empty counts as 0.
  static Variant MaxOf(const Variant& a, const Variant& b);

  // ---- Economy references, codes and the dump ----------------------------------------------
  // The reference column of an economy variable 100..165: the reference case's own figure or
  // the comparison; empty for any other number.
  static Variant RefOf(const Variant& number);
  static std::string TimepartString(Integer TP, Integer TypeOfVar);
  // "QN7¤¤", the number with four digits and the six options one digit each.
  static std::string VariableName(Integer Index, Integer TimePart, Integer PerSqM, Integer PE, Integer SortIndex,
                                  Integer NrOfDec, Integer SortSubmitted);
  std::string VariableValue(std::string_view code);
  // Every variable of groups 1, 2, 3 and 5 with its code and formatted values, tab-separated.
  void PrinttofileAllVariables(const std::string& FileName);

 private:
  struct Slot {
    std::string name;
    std::string_view help;
    Integer unitCode = 0;
    Integer kind = 0;
    Integer defType[4] = {0, 0, 0, 0};
  };

  void SetVariable(Integer nr, Integer unitCode, Integer kind, Integer level1, Integer level2, std::string_view name,
                   std::string_view help);
  const Slot& At(Integer Index) const;
  Slot& At(Integer Index);

  std::vector<Slot> slots_;
};

// The program's catalogue, shared by every project (model/program_libraries.h); start-up makes a
// fresh one.
DataContainer& ReportVariables();
void resetReportVariables();

}  // namespace qn7
