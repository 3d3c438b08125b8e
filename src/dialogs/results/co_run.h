#pragma once
// The co-run: one building described by several project files, its floor area cut into area
// zones and its time into time zones, each pair a project of its own (Bv_BatchFiler). Every zone
// project is read into a copy and calculated as a side run, so the open project and its files
// stay as they are until the whole co-run has been read; the zones' results are then combined
// (area-weighted within a time zone, time-weighted across them, powers by their maximum) into
// the open project's result, heat supply, air flows and regulation zones, for the window
// ResultCoOp to show. This file also holds that window's table logic: units, help texts, the
// area box, the copied text and the exported sheet.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/results/resultat_class.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Worksheet;

// ---- The table ------------------------------------------------------------------------------
// The sixteen quantities in screen order, each with its power row and energy row (indexes of the
// control arrays besk, ask, Resdag, Resnatt, Restot).
struct CoRunQuantity {
  ResultPart part;
  Integer powerRow;
  Integer energyRow;
};
inline constexpr int kCoRunQuantities = 16;
const std::array<CoRunQuantity, kCoRunQuantities>& CoRunQuantities();
inline constexpr Integer kCoRunRows = 36;

// The help of a row's "?" button: one text, or two joined by a carriage return; text 302 for a
// row without help of its own.
std::string CoRunHelpText(Integer row);

// The unit heads and the powers of ten of the two display choices.
struct CoRunUnits {
  std::string powerHeader;
  std::string energyHeader;
  Integer mode = 1;  // 1 per m², 2 the whole building
  Integer powerExponent = 0;
  Integer energyExponent = 3;
};
CoRunUnits CoRunUnitsFor(bool wholeBuilding, bool autoPrefix, const std::string& yearWord);

// The total area typed in the window: a number above 0.001 m², read as the other number boxes
// read (either decimal sign); nothing otherwise.
std::optional<Single> CoRunTypedArea(const std::string& text);

// Fills the sixteen rows' figures (Resdag, Resnatt, Restot) from `result` as the window shows
// them: `nrOfDecimals` as FormatSignificant takes it; with the prefix every figure carries its own
// unit letter. Whole-building figures are the stored per-m² values times Bv_Totalyta.
void FillCoRunFigures(FormAccess& window, ResultatClass& result, const CoRunUnits& units, bool autoPrefix,
                      Integer nrOfDecimals);

// The tab-separated copy of the window's table (CR LF lines), hidden rows included.
std::string CoRunCopyText(const FormAccess& window);
// The exported sheet: headers, the energy block in rows 4 to 19 and the power block in rows 24
// to 39, columns A to D, the figures as the window shows them.
void WriteCoRunSheet(Worksheet& sheet, const FormAccess& window);

// ---- The combined calculation ---------------------------------------------------------------
// What the co-run needs of the window: a chance for pending window events, and the pause after
// each zone (its length in ms).
struct CoRunPace {
  std::function<void()> Yield;
  std::function<void(Long ms)> Pause;
};
// The pause after each zone's calculation, ms (5000 as shipped).
Long& CoRunPauseMs();
// The identity of the latest co-run (text 3236, ":", its start "yyyymmdd-hhnnss"), which the
// page frame of printouts shows.
std::string& CoRunId();
// The area of each area zone of the latest co-run (m²), element 0 their sum (0 with one area
// zone): what the co-run's printed file list shows beside Bv_BatchFiler.
std::array<Single, 11>& CoRunZoneAreas();
// True while a co-run calculates: a second co-run and a close of its window are refused.
bool CoRunUnderWay();

struct CoRunOutcome {
  // False when the co-run stopped before anything was changed (a message said why).
  bool combined = false;
  // The sum of the zones' areas (0 with one area zone), for the window's area box.
  Single areaSum = 0;
};
// Calculates every zone project of Bv_BatchFiler (Bv_ZonAntalTime × Bv_ZonAntalArea cells) and
// makes their combination the open project's result. A zone file that cannot be read, a zone of
// another site than the climate the program holds, a zone whose calculation fails, no total area
// for several area zones and a co-run already under way each stop it with a message, nothing
// changed.
CoRunOutcome CombineZoneProjects(const CoRunPace& pace);

// ---- Links -------------------------------------------------------------------------------------
// The window's commands reached from the dialogs that fill the co-run table.
struct CoRunLinks {
  // ResultCoOp.verställ_Click: runs the co-run of Bv_BatchFiler and shows its window.
  std::function<void()> StartCoRun;
};
CoRunLinks& coRunLinks();

// Language texts of the co-run's own messages.
inline constexpr Integer kCoRunUnderWayText = 9041;
inline constexpr Integer kCoRunNoTotalAreaText = 9042;
inline constexpr Integer kCoRunUnreadableZoneText = 9043;
// A zone's own climate could not be read.
inline constexpr Integer kCoRunOtherSiteText = 9044;
inline constexpr Integer kCoRunZoneFailedText = 9045;
inline constexpr Integer kCoRunNoZoneFileText = 9046;

}  // namespace qn7
