#pragma once
// A report definition: which projects a report is made from, the catalogue values it shows, the
// equations over them, the charts and bar diagrams it draws. The report generator window holds
// one for the program's life; its free texts are the program's (ReportFreeTextStore()), so the
// catalogue answers numbers from 1501 with them.
//
// Tables are used from 1 to their count; slot 0 exists and is unused. Every table access is
// checked (error 9 outside its bounds). The tables are large (about 70 000 texts), so a
// definition lives on the heap (std::make_unique) or as a member of a heap object.
#include <string>
#include <string_view>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct ReportDefinition {
  static constexpr Integer kLastEntry = 999;  // variables, equations, graphs, files
  static constexpr Integer kLastStaple = 5;   // staples per graph, levels per staple, axis settings
  static constexpr Integer kEquationSlots = 9;

  ReportDefinition();

  // ---- Report properties (the window's controls) ----
  Integer Multireport = 0;
  // RefFileOption(0) "Current" set; false: RefFileOption(1).
  bool RefFileCurrent = true;
  std::string ReferenceFile;  // ReferenceFile(0)
  std::string SaveArea;
  Integer SaveReport = 0;
  std::string ReportName = "QN7Outfile.doc";
  std::string Url;
  std::string TempletFileName;

  // ---- Simulation files 1..NrReffile ----
  Integer NrReffile = 0;
  BoundedArray<std::string> RefFiles;

  // ---- Report variables 1..TemplateVariableNr ----
  Integer TemplateVariableNr = 0;
  BoundedArray<std::string> TemplateVariableName;
  BoundedArray<Integer> NrVariable;
  BoundedArray<std::string> NameVariable;
  BoundedArray<std::string> CodeVariable;
  // Read from a file and written back unchanged; nothing else uses it.
  BoundedArray<std::string> TemplateVariableExtra;

  // ---- Equations 1..EquationNr: Equation(1, i) name, (2, i) formula, (3, i) its sort (unit) text, never stored ----
  Integer EquationNr = 0;
  BoundedArray<std::string> Equation;

  // ---- Graphs 1..GraphNr ----
  Integer GraphNr = 0;
  BoundedArray<std::string> MallNameGraph;
  BoundedArray<std::string> NameGraph;
  BoundedArray<std::string> RefObjectVariable;
  BoundedArray<Integer> NrOfStapesv;
  BoundedArray<Integer> NrOfLevelsv;
  // (g, s)
  BoundedArray<Integer> StapleRefNr;
  BoundedArray<std::string> StapleRefText;
  BoundedArray<Integer> StapleRefType;
  // (g, l, s)
  BoundedArray<Long> LevelsRefColor;
  BoundedArray<std::string> LevelsRefVariable;
  BoundedArray<Integer> LevelsRefTextType;
  BoundedArray<std::string> LevelsRefText;
  // (g, k)
  BoundedArray<Integer> Yax;

  // ---- Checked readers of the window's properties (error 9 outside 0..999) ----
  Integer NrVariablePub(Integer i) const { return NrVariable(i); }
  const std::string& CodeVariablePub(Integer i) const { return CodeVariable(i); }

  // The variable a level shows: the first whose name equals its LevelsRefVariable; 0 for none.
  Integer LevelVariable(Integer g, Integer l, Integer s) const;
};

// The name check before a variable, graph mark or equation name is taken. `item` is the entry
// being edited (1000 + i variable i, 2000 + g graph g, 3000 + e equation e) so it is not compared
// with itself. 2 after a message when the name holds `splitSign`; 1 when another variable, graph
// mark or equation has the name; 3 when a bar level names it; else 0.
Integer CheckMallName(const ReportDefinition& def, std::string_view name, Integer item, std::string_view splitSign);

}  // namespace qn7
