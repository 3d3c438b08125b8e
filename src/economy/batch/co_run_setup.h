#pragma once
// The set-up of a co-run: one building described by several project files, its floor area cut
// into up to 10 area zones and its week into up to 7 time zones, each cell (time zone t, area
// zone a) a project file of its own. The table is the open project's Bv_BatchFiler: (t, 0) the
// definition of time zone t, (0, a) that of area zone a, (0, 0).TotArea the combined area.
//
// This file holds what both co-run dialogs edit and check without a window: the time sum, the
// area mode, the area check before a run, the zone edits that keep the modes consistent, the
// time check and its corrections, the status panel's texts, and the copy Cancel puts back.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/input/bv_input.h"
#include "runtime/types.h"
#include "storage/batch_list_file.h"

namespace qn7 {

using BatchFileEntry = BvInput::BatchFileEntry;

// True while a co-run dialog is loaded.
bool& BatchFormLoaded();

// The counts in use, whole and inside the table (1..10 area zones, 1..7 time zones).
Integer CoRunAreaCount(const BvInput& bv);
Integer CoRunTimeCount(const BvInput& bv);

// The fraction of the week of a time-zone definition: Time / 7 for days a week (TimeSort 0),
// Time / 100 for percent (TimeSort 1), nothing for any other sort.
Single CoRunTimeFraction(const BatchFileEntry& definition);

struct CoRunTimeSum {
  double sum = 0;
  // 1 when, with more than one time zone, the sum misses 1 by more than 0.005.
  Integer wrong = 0;
};
CoRunTimeSum SumCoRunTimes(const BvInput& bv);

enum class CoRunAreaMode { FileArea, Percent, SquareMetres, Other };
// The mode of every area zone, read from area zone 1.
CoRunAreaMode CoRunAreaModeOf(const BvInput& bv);

// The check of the areas before the older dialog's run: the message that stops it, nothing when
// the run may start. (0, 0).TotArea must already hold the typed total.
std::optional<std::string> CheckCoRunAreas(const BvInput& bv);

// ---- Zone edits ----------------------------------------------------------------------------
// The area-count choice: zones added are prepared from zone 1's mode (file area 100; in percent a
// zone still holding 100 gets 99); lowering the count changes no definition.
void SetCoRunAreaCount(BvInput& bv, Integer count);
void SetCoRunTimeCount(BvInput& bv, Integer count);

// The area edit frame's modes (Ytsort): percent, m², the files' own area.
enum class CoRunAreaChoice : Integer { Percent = 0, SquareMetres = 1, FileArea = 2 };
// The choice the frame opens with for zone k.
CoRunAreaChoice CoRunAreaChoiceOf(const BvInput& bv, Integer zone);
// OK of the area frame: stores zone k's share and gives every zone its mode (a percentage of 100
// turns the set-up into the file-area mode; in percent any other zone holding 100 gets 99).
void StoreCoRunAreaZone(BvInput& bv, Integer zone, CoRunAreaChoice choice, Single value);
// The share that makes the zones add up to 100 %, with `typed` as zone k's present share; nothing
// when the others sum to more than 100.
std::optional<Single> CoRunShareToHundred(const BvInput& bv, Single typed);
// OK of the time frame: zone t's share and its sort (1 percent, else days a week).
void StoreCoRunTimeZone(BvInput& bv, Integer zone, Integer sort, Single value);

// The time check: a message when the cells of an area zone have files of different areas; else
// the correction buttons (one per time zone, 1-based, and the leave-as-is button at count + 2)
// when the shares miss the week by more than 0.005, none when they fill it.
struct CoRunTimeCheck {
  bool ran = false;             // false with one time zone
  std::string areaMessage;      // "Olika areor ger fel värde!" when the areas differ
  double timeSum = 0;
  bool correct = false;         // the correction panel opens
  std::array<std::string, 13> captions{};  // Korråtgärd(i) captions, empty where hidden
  std::array<bool, 13> shown{};
};
CoRunTimeCheck CheckCoRunTimes(const BvInput& bv);
// A correction button: for a time zone i (1..count), its share is set so that the shares sum to
// exactly 1 with `timeSum` the sum the check found; the new value is returned for the zone
// button's caption. Any other button leaves the shares.
std::optional<Single> CorrectCoRunTime(BvInput& bv, Integer button, double timeSum);

// ---- Status panel ----------------------------------------------------------------------------
struct CoRunStatus {
  bool timeListShown = false;
  std::string timeHeading;                  // "Tidszoner, Antal = n"
  std::array<std::string, 7> timeLines{};   // empty where hidden
  Integer timeListEnd = 0;                  // twips, from the top of the time heading
  bool areaListShown = false;
  Integer areaLeft = 120;                   // twips
  std::string areaHeading;
  std::array<std::string, 10> areaLines{};
  Integer areaListEnd = 0;
  std::vector<std::string> files;           // one line per cell, area zones outermost
  // The list's text colour: red when its last line names no file, else black.
  bool lastLineHasNoFile = false;
};
// The panel's lists: headings at top kCoRunStatusTop, line k at kCoRunStatusTop + pitch × (k + 1).
inline constexpr Integer kCoRunStatusTop = 120;
inline constexpr Integer kCoRunStatusPitch = 240;
CoRunStatus CoRunStatusOf(const BvInput& bv);
inline constexpr std::string_view kCoRunNoFileLine = " *  Ingen fil vald !  *";

// ---- Cancel ----------------------------------------------------------------------------------
struct CoRunSetupCopy {
  Integer zonAntalTime = 2;
  Integer zonAntalArea = 1;
  BatchFileTable table{};
};
CoRunSetupCopy SaveCoRunSetup(const BvInput& bv);
void RestoreCoRunSetup(BvInput& bv, const CoRunSetupCopy& copy);

// ---- Cells -----------------------------------------------------------------------------------
// The cell of button a1(i): time zone i div 10 + 1, area zone i mod 10 + 1.
struct CoRunCell {
  Integer t = 1;
  Integer a = 1;
};
CoRunCell CoRunCellOfButton(Integer button);
// FilnamnBeskrivning: which cell the file stands for (texts 291 to 295).
std::string CoRunCellDescription(const BvInput& bv, CoRunCell cell);
// True when a cell inside the counts has no file.
bool CoRunFileMissing(const BvInput& bv);
// The first cell without a file, time zones outermost, for the older dialog's OK: nothing when
// every cell has one.
std::optional<CoRunCell> FirstCoRunCellWithoutFile(const BvInput& bv);
// Its message (texts 308, 309, 310 around the zone numbers).
std::string CoRunMissingFileMessage(CoRunCell cell);
// The refusal of a total area below half a square metre, with the total.
std::string CoRunTooSmallAreaMessage(Single total);
// The help text of button ask(i).
std::string CoRunHelpButtonText(Integer index);

// Language texts of our own.
inline constexpr Integer kCoRunShareNotANumberText = 9124;
inline constexpr Integer kCoRunCellUnreadableText = 9125;
inline constexpr Integer kCoRunCellFailedText = 9126;
inline constexpr Integer kCoRunPartsHeadingText = 9127;
inline constexpr Integer kCoRunHideText = 9128;
inline constexpr Integer kCoRunCaptionText = 9129;
inline constexpr Integer kWatchedFolderCaptionText = 9130;
inline constexpr Integer kWatchedFolderMakeText = 9131;

}  // namespace qn7
