#pragma once
// The building study: one correction of the building (the opaque envelope's conductance, the
// rotation, the solar gains, the internal gains or the air flows) stepped over a range, each value
// calculated on a copy of the open project and five yearly energies kept per value. The copies run
// side by side; the open project, its inputs and its results stay as they were.
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

struct BvInput;

enum class StudyParameter : Integer { UValue = 0, Angle = 1, Solar = 2, InternalHeat = 3, Flow = 4 };

// The values of a sweep: min, min + step, ... up to max, the steps counted (0.5 to 1.5 by 0.1 gives
// eleven values, the last 1.5). Empty when the step is not above 0 or min is above max; min alone
// when the step is too small for a million values.
std::vector<Single> StudyStepValues(Single min, Single max, Single step);

// The rows of the study's table: the values, at least one.
int StudyRowCount(const std::vector<Single>& values);

// The row label of a value: the value in the regional number format, a blank before and after.
std::string StudyRowLabel(Single value);

// The five headers of a diagram choice (0, or 1 and 2).
std::array<std::string, 5> StudyHeaders(Integer diagramChoice);

// An angle step: quarter turns of the facades (0..3) and the rotation left over (degrees).
struct StudyAngle {
  Integer quarterTurns = 0;
  Single angle = 0;
};
StudyAngle StudyAngleStep(Single degrees);

// Moves the eleven facade values of each direction (walls, windows, door area, door U-value and
// door flag) `n` quarter turns (1..3) round the directions.
void TurnFacades(BvInput& bv, Integer n);

// Applies one step's value to the current context (a copy): the study factor and flag, or the
// rotation and turned facades, and the operation text of the run.
void ApplyStudyStep(StudyParameter parameter, Single value);

// The five yearly energies of a diagram choice (Wh/m²), read from the current context's year
// result, then the building's produced heat in kWh (column kStudyProducedColumn).
inline constexpr std::size_t kStudyProducedColumn = 5;
// The text that names the five energies' unit, on the chart's axis and in the workbook.
inline constexpr Integer kStudySeriesUnitText = 9680;
std::vector<double> StudyResults(Integer diagramChoice);

// One value of a study, its results in column order: nothing when its run failed (its boxes are
// shown as the run gave them).
using StudyRow = std::optional<std::vector<double>>;

// Calculates `count` copies of the current context's project, `threads` at a time (0: one per
// core): `apply(i)` changes copy i with its context current, `read()` takes its results with its
// context current. After each round `finished(rows)` gets the finished prefix in order; a set
// `stop` ends the work after the runs under way. Returns the rows calculated (a prefix).
std::vector<StudyRow> RunStudyCopies(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& apply,
                                     const std::function<std::vector<double>()>& read,
                                     const std::atomic<bool>* stop = nullptr,
                                     const std::function<void(const std::vector<StudyRow>&)>& finished = {});

struct StudySweep {
  StudyParameter parameter = StudyParameter::UValue;
  Integer diagramChoice = 0;
  std::vector<Single> values;
  // Workers for the copies (0: one per core); also the number calculated between two reports.
  unsigned threads = 0;
};

// Calculates every value of the sweep on copies of the current context's project, `threads` at a
// time; after each round `finished(rows)` gets the finished prefix in order. A set `stop` ends the
// sweep after the runs under way. Returns the rows calculated (a prefix of the values).
std::vector<StudyRow> RunStudySweep(const StudySweep& sweep, const std::atomic<bool>* stop = nullptr,
                                    const std::function<void(const std::vector<StudyRow>&)>& finished = {});

// The factors and flags of both studies back to their resting values in the current context.
void ResetStudyCorrections();

}  // namespace qn7

namespace qn7 {

class Workbook;

// The export of a study into a new workbook's one sheet ("Blad1", "Sheet1" in English): A1 (bold)
// the parameter's name, B1 its unit, A2 (bold) "Producerad energi", B2 "[kWh/år]"; from column D
// the value of each step as a number (row 1) and its row's result `producedColumn` (row 2) shown
// as a whole number, empty for a step without a result. Under them, from row 3, each of
// `seriesNames` (the chart's series, result k of each row) with its unit (text 9680) and its
// figures as numbers. Column A is 15 wide.
void WriteStudyExport(Workbook& workbook, const std::string& parameterName, const std::string& unit,
                      const std::vector<Single>& values, const std::vector<StudyRow>& rows, std::size_t producedColumn,
                      const std::vector<std::string>& seriesNames = {});

// The study's table as a new workbook in the temporary folder, opened with the user's spreadsheet
// program (remembered as `Ps_ExcelApplication`); a failure is told (texts 9541, 3524).
void OpenStudyExport(const std::string& parameterName, const std::string& unit, const std::vector<Single>& values,
                     const std::vector<StudyRow>& rows, std::size_t producedColumn,
                     const std::vector<std::string>& seriesNames = {});

}  // namespace qn7
