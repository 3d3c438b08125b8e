#pragma once
// What the detailed horizon dialog stores: its OK into the building's or the solar collectors'
// horizon, a row of the typed-in factor grid into the project's shading factors, and the
// horizon file (one binary horizon record and nothing else, whatever the extension says).
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class ShadingFactor;

// Texts of the horizon file and of the factor grid (Swedish and English in the language files).
inline constexpr Integer kHorizonSaveTitleText = 9010;
inline constexpr Integer kHorizonLoadQuestionTitleText = 9011;
inline constexpr Integer kHorizonGridNotNumberText = 9012;
inline constexpr Integer kHorizonSaveFailedText = 9013;
inline constexpr Integer kHorizonLoadFailedText = 9014;

// The run's description after the building's horizon is stored.
inline constexpr char kHorizonOperation[] = "Horizontalshading 1";

// Copies `work` into the building's horizon with the Manual box's value, shows the main
// window's delete command when the horizon was edited, marks the project changed, asks for the
// results to be stored and runs the calculation. `closeDialog` runs before the calculation.
void StoreBuildingHorizon(const ShadingFactor& work, Integer manual, const std::function<void()>& closeDialog);
// Copies `work` into the collectors' horizon with the Manual box's value, reads the factor grid
// of `form` into it, rebuilds its factors by temperature class and marks the project changed
// (the horizon is stored with the project). No calculation run.
void StoreCollectorHorizon(const ShadingFactor& work, Integer manual, FormAccess& form);

// Row `row` (0 horizontal surface, 1 south, 2 east, 3 west, 4 north) of the grid ShFak1..4 into
// Bv_ShadeFaktorDiff / Bv_ShadeFaktorDir (winter, summer) and Bv_ShadeOnTemp 0 / 20, read with
// the system's decimal sign; marks the project changed. A cell that is no number is shown in a
// message and nothing of the row is written (false).
bool PutShadingRowToProgram(FormAccess& form, int row);

enum class HorizonFileResult { Done, Cancelled, Failed };
// The horizon file written from / read into `horizon`. A file that cannot be written or read,
// or a damaged record, raises its error; the file on disk (writing) and the horizon (reading)
// stay as they were.
void WriteHorizonFile(const std::string& path, const ShadingFactor& horizon);
void ReadHorizonFile(const std::string& path, ShadingFactor& horizon);
// Through the save / open dialog ("Hämta horisont"); the chosen folder becomes the project
// folder. A cancel says nothing; a failure is reported in a message.
HorizonFileResult SaveHorizonFile(const ShadingFactor& horizon);
HorizonFileResult LoadHorizonFile(ShadingFactor& horizon);

}  // namespace qn7
