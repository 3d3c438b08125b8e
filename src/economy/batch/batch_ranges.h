#pragma once
// The ranges of the batch windows' typed figures (co-runs, studies, scenarios, the spreadsheet
// windows), checked as every input window checks its boxes: a text that is no number, or a
// number outside the range, is refused with a message naming the box and its allowed range, and
// nothing is stored.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

enum class BatchField {
  ZoneAreaPercent,     // an area zone's share of the whole area, %
  ZoneAreaSquareMetres,  // an area zone's area, m²
  ZoneTimeDays,        // a time zone's days of the week
  ZoneTimePercent,     // a time zone's share of the time, %
  CoRunTotalArea,      // the co-run's total area, m²
  StudyUFactor,        // the factor on the envelope's UA
  StudyAngle,          // the building's turn, degrees
  StudyGainFactor,     // the factors on the solar and internal gains and on the air flows
  StudyUnitValue,      // a heating unit's parameter, in that parameter's own unit
  StudyStep,           // the step of a study
  ScenarioStockShare,  // a variant's or a generation part's share of the building stock, 0..1
  ScenarioFactor,      // a variant's change of its parameter, a multiplier
  ScenarioPowerShare,  // a generation part's share of the power, 0..1
  ScenarioEfficiency,  // a generation part's efficiency (a heat pump's above 1)
  ScenarioSiteCount,   // the climates and the building types, as many as the run takes
  ScenarioFacadeCount,  // the facade areas: their table has five variants
  ScenarioCount,       // the other counts
  ImportDataCount,     // the spreadsheet import's number of data rows
  ScenarioCellValue,   // a figure typed into the scenario's split table (digits and a point)
  ImportIndex,         // an index of a variable in the import's template (-100 is the lowest any takes, an Integer the highest)
  ImportSheetSize,     // a number of rows or columns of a sheet
};

const FieldRange& RangeOf(BatchField field);

// `boxName` names the box in the message (the window's label of it).
FieldCheck CheckBatchText(BatchField field, std::string_view text, const std::string& boxName);
// The same for a count: a whole number is asked for as well.
FieldCheck CheckBatchCount(BatchField field, std::string_view text, const std::string& boxName);

// A study's most steps: each step is a whole calculation.
inline constexpr int kStudyMaxSteps = 1000;

// The three boxes of a study checked together; on a refusal `box` is 0 (minimum), 1 (maximum) or
// 2 (step) and `message` says why.
struct StudyBoxesCheck {
  bool ok = false;
  float min = 0, max = 0, step = 0;
  int box = 0;
  std::string message;
};
StudyBoxesCheck CheckStudyBoxes(BatchField valueField, const std::array<std::string, 3>& texts,
                                const std::array<std::string, 3>& boxNames);

// A multi-run column of letters, from B (A holds the labels) to ZZ; the number or the message.
struct ColumnCheck {
  std::optional<int> column;
  std::string message;
};
ColumnCheck CheckMultirunColumn(std::string_view text, const std::string& boxName);
// Both columns, the start not after the end: the message and which box (0 start, 1 end) is wrong.
struct ColumnsCheck {
  bool ok = false;
  int box = 0;
  std::string message;
};
ColumnsCheck CheckMultirunColumns(std::string_view first, std::string_view last,
                                  const std::array<std::string, 2>& boxNames);

}  // namespace qn7
