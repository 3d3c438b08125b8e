#pragma once
// The editing of one measure of a measures analysis, as its editor window drives it: the window
// works on a copy of the measure and of the analysis's group tables; OK writes both back, and
// closing without OK leaves the analysis exactly as it was.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

class MeasureEditor {
 public:
  static constexpr int kGroupTypes = 3;  // 1 one of, 2 together, 3 never together
  static constexpr int kGroups = 26;     // 0 (no group) .. 25
  static constexpr Integer kMostMeasures = 254;
  static constexpr Long kNewMeasureColour = 255L * 65536L;  // blue
  static constexpr Single kDefaultLife = 30.0f;             // years, when the analysis has no classes
  static constexpr Long kDefaultLifeColour = 255;           // red

  // Edits measure `number` (1-based) of `analys`; a number above its AntalÅtgärder is a new
  // measure, appended on OK.
  MeasureEditor(TotalAnalysClass& analys, Integer number);

  Integer Number() const { return number_; }
  TotalAnalysClass& Analys() { return analys_; }
  bool IsNew() const { return isNew_; }
  TotalAnalysÅtgärdClass& Working() { return working_; }

  // What the window's lists and boxes show at load.
  std::vector<std::string> CostKinds() const;
  std::vector<std::string> RunningCostKinds() const;
  std::vector<std::string> Types() const;
  std::vector<std::string> Lives() const;
  Integer TypeIndex() const { return typeIndex_; }
  Integer LifeIndex() const { return working_.Brukstid - 1; }
  std::string CostText() const { return costText_; }
  std::string RunningCostText() const { return runningCostText_; }
  std::string ShareText() const { return shareText_; }
  // The colour box is hidden when measures are coloured by their life-time class.
  bool ColourShown() const { return analys_.AnvändBrukstidsfärg == 0; }
  // The colour of a life-time class (1-based), as the life-time swatch shows it.
  Long LifeColour(Integer lifeClass) const;

  // The window's handlers. A number box refuses a text that is no number (or out of its range)
  // with a message and keeps the measure's value; the box keeps the text for a correction, and OK
  // takes nothing while it stands. They return whether the text was taken.
  void SetName(const std::string& text) { working_.Namn = text; }
  void ChooseLife(Integer index);
  bool SetCost(std::string_view text);
  bool SetRunningCost(std::string_view text);
  bool SetShare(std::string_view text);
  void SetColour(Long colour);
  void ChooseType(Integer index) { typeIndex_ = index; }
  void ChooseSubtype(Integer index) { subtypeIndex_ = index; }

  // The working copies of the analysis's group tables, group type t 1..3 and group i 0..25.
  std::string& GroupName(int t, int i) { return groupName_.at(Cell(t, i)); }
  Single& GroupCost(int t, int i) { return groupCost_.at(Cell(t, i)); }
  Integer& GroupCostKind(int t, int i) { return groupCostKind_.at(Cell(t, i)); }

  // ---- Costs, groups and order placement ----
  // The investment and running cost kinds chosen; each returns the caption of the cost in kkr
  // with the area it refers to, empty for an amount that needs no area.
  std::string ChooseCostKind(Integer kind);
  std::string ChooseRunningCostKind(Integer kind);
  // The fixed places of the order: none, first, last, then places from the start and the end.
  std::vector<std::string> FixedPlaces() const;
  void ChooseFixedPlace(Integer index) { working_.prioritet = static_cast<Single>(index); }
  // The entries of group list n (1..3 the group types' names, 4 the measures it can follow).
  std::vector<std::string> GroupList(Integer n) const;
  // Group list g (0..3) chosen at `index`; for the never-together groups the text naming the
  // group's measures (empty for no group).
  std::string ChooseGroup(Integer g, Integer index);
  // The group-change panel for list g (0..2) at its chosen group: what it shows first.
  struct GroupChange {
    Integer g = 0;
    Integer group = 1;
    std::string head, name, costText;
    Integer kind = 0;
  };
  GroupChange OpenGroupChange(Integer g) const;
  // The panel's caption for cost kind `kind` of the cost typed.
  std::string GroupChangeCaption(Integer kind, std::string_view costText);
  // The panel's OK: the group's name, set-up cost and kind into the working tables; a cost that
  // is no number is refused with a message and nothing is changed.
  bool StoreGroupChange(const GroupChange& change);

  // The message of the first cost or share box whose refused text still stands; empty when none.
  // `withShare` false: the share box is hidden, its text no part of the measure.
  std::string Refusal(bool withShare = true) const;

  // Writes the measure and the group tables back into the analysis. A box whose text was refused,
  // or a new measure beyond the analysis's room, is refused with a message and nothing is written.
  bool Ok(bool withShare = true);

 private:
  // Box k of the investment, the running cost and the share, its range written in the cost kind
  // chosen beside it; a refusal is shown.
  FieldCheck CostBoxCheck(std::size_t k, std::string_view text) const;
  std::optional<double> CostBoxNumber(std::size_t k, std::string_view text) const;
  TotalAnalysClass& analys_;
  Integer number_;
  bool isNew_;
  bool addDefaultLife_ = false;
  TotalAnalysÅtgärdClass working_;
  Integer typeIndex_ = 0;
  Integer subtypeIndex_ = 0;
  std::string costText_, runningCostText_, shareText_;
  // Whether the cost, the running cost and the share box hold a text that was refused.
  std::array<bool, 3> refused_{};
  std::array<std::string, kGroupTypes * kGroups> groupName_{};
  std::array<Single, kGroupTypes * kGroups> groupCost_{};
  std::array<Integer, kGroupTypes * kGroups> groupCostKind_{};

  static std::size_t Cell(int t, int i);
};

}  // namespace qn7
