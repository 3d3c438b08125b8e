#pragma once
// The order of the indoor-temperature requirements of one user day and day part: the lowest
// allowed temperature may not lie above the cooling set point nor above the highest allowed one,
// and the set point not above the highest. Equal values are in order. The older climate-control
// system dialog (V_VAL_I) puts each conflict of its page to the user in a chooser that corrects
// one box from the other; its OK looks over both user days before anything is stored.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

// The chooser's question and its four answers per conflict; Select(3) stays hidden.
inline constexpr Integer kLowestAboveHighestText = 3357;
inline constexpr Integer kSetPointAboveHighestText = 3362;
inline constexpr Integer kLowestAboveSetPointText = 3366;
inline constexpr Integer kTemperatureConflictBackText = 3361;

// A requirement left empty is not compared.
struct IndoorTempTriple {
  std::optional<double> lowest;
  std::optional<double> setPoint;
  std::optional<double> highest;
};

enum class IndoorTempConflict { LowestAboveHighest, SetPointAboveHighest, LowestAboveSetPoint };

struct IndoorTempConflicts {
  bool lowestAboveHighest = false;
  bool setPointAboveHighest = false;
  bool lowestAboveSetPoint = false;
  bool Any() const { return lowestAboveHighest || setPointAboveHighest || lowestAboveSetPoint; }
};
IndoorTempConflicts FindIndoorTempConflicts(const IndoorTempTriple& triple);

// The question text of a conflict (3357, 3362 or 3366); a message names the conflict by it too.
Integer IndoorTempConflictText(IndoorTempConflict kind);

// The number a typed requirement is judged by: the leading number with either decimal sign, 0
// for a text that holds none; a number beyond a Double reads as an infinity of its sign, without
// the decimal-sign questions, because the boxes are judged at every key.
double IndoorTempNumber(std::string_view text);
// The same number as a Single to store; none when a Single cannot hold it.
std::optional<Single> IndoorTempSingle(std::string_view text);

// What a check of the requirements refuses first, as the OK reports it: the user day (1, 2) and
// day part (1 day, 2 night), the message (a conflict's text, or kIndoorTempLimitsRangeText for a
// number too large for a temperature) and the box to correct: a control array and its index
// (V_VAL_I's tvarde) or a box of its own name (index -1).
struct IndoorTempFailure {
  Integer userDay = 0;
  Integer dayPart = 0;
  Integer text = 0;
  std::string boxName;
  int boxIndex = -1;
  bool operator==(const IndoorTempFailure&) const = default;
};

// ---- V_VAL_I: the temperature boxes tvarde(0..12) of one page -------------------------------

inline constexpr char kTvardeName[] = "tvarde";
inline constexpr int kTvardeBoxes = 13;
// The texts of tvarde(0..12), as the dialog keeps them per user day (iMemory_TVarde); only the
// boxes of TvardeLowest, TvardeSetPoint and TvardeHighest exist.
using TvardeTexts = std::array<std::string, kTvardeBoxes>;
// The box of a requirement in day part 1 (day) or 2 (night).
constexpr int TvardeLowest(Integer dayPart) { return dayPart == 2 ? 10 : 0; }
constexpr int TvardeHighest(Integer dayPart) { return dayPart == 2 ? 11 : 1; }
constexpr int TvardeSetPoint(Integer dayPart) { return dayPart == 2 ? 12 : 2; }

// A conflict as the chooser puts it. belowBox is the box that has to be the lower one (the lowest
// temperature or the set point), aboveBox the one it lies above. Answer 0 gives belowBox the text
// of aboveBox, 1 gives aboveBox the text of belowBox, 2 swaps the two; 4 (or none) goes back.
struct TvardeConflict {
  IndoorTempConflict kind = IndoorTempConflict::LowestAboveHighest;
  Integer dayPart = 1;
  int belowBox = 0;
  int aboveBox = 1;
  Integer question = 0;
  // Select(0..4); 0 for the hidden Select(3).
  std::array<Integer, 5> answers{};
};

// The first conflict of a page: the lowest above the highest, then (only under control by set
// point, Setpoint_on(0)) the set point above the highest, then the lowest above the set point;
// in each the day before the night.
std::optional<TvardeConflict> FindTvardeConflict(const TvardeTexts& texts, bool setPointControl);
// Applies answer 0, 1 or 2 to the two boxes and gives true; any other answer changes nothing.
bool CorrectTvardeConflict(TvardeTexts& texts, const TvardeConflict& conflict, Integer answer);

// Shows the chooser for a conflict and gives the index of the button chosen, -1 when it was
// closed otherwise. An empty chooser counts as closed.
using TemperatureChooser = std::function<Integer(const TvardeConflict&)>;

// V_VAL_I.CheckTemperatures: puts conflict after conflict to the chooser and corrects the boxes
// by its answers, until the page is in order (true) or the user goes back (false, the boxes as
// the last answer left them). After every correction the page is looked over from the start, so
// a night conflict behind a corrected day conflict is asked about too.
bool CheckTemperatures(TvardeTexts& texts, bool setPointControl, const TemperatureChooser& chooser);

// One user day as V_VAL_I's OK stores it: its box texts and whether its set points count
// (control by set point while the highest temperature is required).
struct TvardeDay {
  TvardeTexts texts;
  bool setPointControl = false;
};
// The first refusal over both user days, day 1 before day 2, without changing anything: a
// compared box whose number no Single holds, else the page's first conflict (its question text
// and belowBox). None when both days may be stored.
std::optional<IndoorTempFailure> FirstTvardeFailure(const FixedArray<TvardeDay, 1, 2>& days);

}  // namespace qn7
