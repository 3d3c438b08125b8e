#pragma once
// The solar protection of the surfaces as the solar-protection dialog "Solskydds Parametrar"
// edits it: one record of six values per slot (-1 the construction being edited, 0 the roof,
// 1..4 the facades south, east, west, north) in the construction working set, the built-in
// standard solutions, and the dialog's own state: its form values, the table of all slots and
// the copy made at opening that its Cancel puts back.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// Places of a record, in the order of the value row and of the table's columns: direct cold,
// diffuse cold, start temperature, stop temperature, direct warm, diffuse warm.
enum SolarShadePlace : int { kShadeDirCold, kShadeDiffCold, kShadeStart, kShadeStop, kShadeDirWarm, kShadeDiffWarm };
using SolarShadeRecord = std::array<Single, 6>;

SolarShadeRecord WorkShadeRecord(int slot);
Single& WorkShadePlace(int slot, int place);

// Codes 0..5: "Inget solskydd", "Solskyddsfilm", "Fast homogent solskydd", "Fast glest
// solskydd", "Uppfällbar markis", "Egna".
const std::array<const char*, 6>& SolarShadeStandardCaptions();
// Writes the preset of code 0..4 into slot `facade` (1..4) of the working set; code 5 writes
// nothing. Codes 1..3 span the climate's 20 % and 80 % temperatures of the day part; while no
// run has set them (-999) they are refused and nothing is written: false.
bool ApplySolarShadeStandard(int code, int facade);
bool SolarShadeStandardNeedsClimate(int code);

// Language texts of the facade names by slot 0..4 (roof, south, east, west, north).
Integer SolarShadeSlotText(int slot);

class SolarProtectionForm {
 public:
  // Opening: keeps the working set's protection for Cancel, then loads the form for the slot
  // Bv_ShadeSlotWork.
  void Open();
  // The opening steps for the current slot ("show data" runs them again).
  void Load();
  int Slot() const;
  bool ConstructionMode() const { return Slot() == -1; }

  // "Same parameters for all facades" clicked (or set by the program).
  void SameClick();
  void ShowData(int slot);

  // A standard solution chosen for facade 1..4; false when refused (nothing changed).
  bool ApplyStandard(int code, int facade);
  // The value row typed: texts of TA 0..5.
  void ValueRowChanged(const std::array<std::string, 6>& texts);

  // An advanced factor field typed; false when refused as unreasonable.
  bool SolvChanged(int i, std::string_view text);
  void TempLowChanged(std::string_view text);
  void TempHighChanged(std::string_view text);

  // "Look at all facades": whether the ticked slots differ from the form values (then the
  // window asks), and the write of the form values into every ticked slot.
  bool TickedSlotsDiffer() const;
  void WriteFormIntoTicked();
  // A key released in a table cell of row r, place p.
  void CellChanged(int row, int place, std::string_view text);
  // "Read": the row's six texts, in place order.
  void ReadRow(const std::array<std::string, 6>& texts);
  // "Set": writes the copied texts into row r; returns the texts the cells show.
  const std::array<std::string, 6>& SetRow(int row);
  // The table's OK: true when it stored the table (the dialog closes).
  bool TableOk(const std::array<std::array<std::string, 6>, 5>& cells);

  bool StartAboveStop() const { return tempLow > tempHigh; }
  // "P1=1.5, P3=-0.2" for the factors outside [0, 1]; empty when none.
  std::string UnreasonableFactorList() const;
  // OK's storing steps; true when a value was written (the project is then marked changed, and
  // the construction data count as edited).
  bool OkStore();
  // Cancel: the protection of the working set as it was at opening.
  void Cancel();

  // Form values.
  Single tempLow = 0.0f, tempHigh = 0.0f;
  std::array<Single, 4> solv{};  // direct cold, direct warm, diffuse cold, diffuse warm
  Integer focusCode = 0;
  bool gridChanged = false;
  std::array<std::string, 6> copyBuffer;
  // Controls' states the dialog decides.
  bool rim = false;
  bool same = true;
  std::array<bool, 5> facadeTicked{};
  std::array<int, 5> standardChoice{-1, -1, -1, -1, -1};  // per facade 1..4; -1 none
  int valueRowFacade = 0;                                  // 0 "Vertikal" (none chosen yet)

 private:
  struct Kept {
    std::array<SolarShadeRecord, 6> records{};  // slots -1..4
    Integer same = 0;
    Integer slot = 0;
    std::array<Single, 6> codes{};
  } kept_;
  void LoadFormFrom(int slot);
};

// The schematic graph of one record on `pic` and what its companion controls show.
struct SolarShadeSimpleGraph {
  bool stepCase = false;     // l1 shown, l2 hidden
  Integer label1Text = 0;    // 0 unchanged, else 1141 or 3021
  bool temperaturesRed = false;
  Integer label4Text = 0;    // 1140 or 1142
  Integer label5Text = 0;    // 0 for ".", else 1143
};
SolarShadeSimpleGraph DrawSolarShadeSimpleGraph(Canvas& pic, Single start, Single stop, const std::array<Single, 4>& solv);

// The curves of slots 0..4 of the working set with row r picked out; returns the two pointer
// positions (start, stop) as shares 0..1 of the graph's width.
std::array<double, 2> DrawSolarShadeCurves(Canvas& graph, int row);

}  // namespace qn7
