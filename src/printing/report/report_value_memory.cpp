#include "printing/report/report_value_memory.h"

#include <string>

#include "printing/report/report_definition.h"
#include "printing/report/report_evaluator.h"
#include "results/data_container.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"

namespace qn7 {

namespace {

// Project identification texts: catalogue numbers 1..7 (commission, project, customer, customer
// reference, our reference, description, date) in rows -1..-7.
constexpr Integer kMemoryIdentityRows = 7;

}  // namespace

ReportValueMemory::ReportValueMemory()
    : ValueMemory(kFirstRow, kLastRow, kFirstColumn, kLastColumn),
      EquationMemory(kFirstRow, kLastRow, kFirstColumn, kLastColumn) {}

void SetDataMemory(ReportValueMemory& memory, const ReportDefinition& def, DataContainer& catalogue, Integer Index,
                   std::string_view Marker) {
  CheckSubscript(Index, static_cast<int>(ReportValueMemory::kFirstColumn),
                 static_cast<int>(ReportValueMemory::kLastColumn));
  ReportEvaluator evaluator(def, memory, catalogue);
  auto equations = [&](Long column) {
    evaluator.memoryColumn = column;
    for (Integer e = 1; e <= def.EquationNr; ++e)
      memory.EquationMemory(e, column) = evaluator.ValueOfDataString(def.Equation(2, e));
  };
  if (!Marker.empty()) {
    const std::string marker(Marker);
    for (Integer v = 1; v <= kMemoryIdentityRows; ++v)
      memory.ValueMemory(-v, Index) = marker + " " + catalogue.FormatedValueStatus(v, "");
    for (Integer i = 1; i <= def.TemplateVariableNr; ++i) memory.ValueMemory(i, Index) = "0000 " + marker;
    equations(Index);
    return;
  }
  for (Integer v = 1; v <= kMemoryIdentityRows; ++v)
    memory.ValueMemory(-v, Index) = catalogue.FormatedValueStatus(v, "");
  for (Integer i = 1; i <= def.TemplateVariableNr; ++i)
    memory.ValueMemory(i, Index) = catalogue.FormatedValueStatus(def.NrVariable(i), def.CodeVariable(i));
  equations(Index);
  if (Index != 0) return;
  for (Integer v = 1; v <= kMemoryIdentityRows; ++v) memory.ValueMemory(-v, -1) = memory.ValueMemory(-v, 0);
  for (Integer i = 1; i <= def.TemplateVariableNr; ++i) {
    std::string reference = CStr(DataContainer::RefOf(Variant(def.NrVariable(i))));
    memory.ValueMemory(i, -1) = reference.empty() ? memory.ValueMemory(i, 0) : std::move(reference);
  }
  equations(-1);
}

void FillReportMemoryAtLoad(ReportValueMemory& memory, const ReportDefinition& def, DataContainer& catalogue) {
  memory.DataReadFlag = 0;
  for (Integer c = 0; c <= 4; ++c) SetDataMemory(memory, def, catalogue, c, "");
}

void FillReportMemoryForExamples(ReportValueMemory& memory, const ReportDefinition& def, DataContainer& catalogue) {
  SetDataMemory(memory, def, catalogue, 0, "");
  memory.ValueMemory(0, 0) = "Present";
  memory.ValueMemory(0, 1) = "Present ref";
  for (Integer c = 2; c <= 4; ++c) SetDataMemory(memory, def, catalogue, c, "unset");
}

}  // namespace qn7
