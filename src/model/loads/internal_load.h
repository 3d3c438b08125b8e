#pragma once
// The internal loads of the project as the internal-loads dialogs edit them.
//
// InternalLoad_OneClass is one load item: its day schedule (clock times in hours and values),
// averages, coincidence factors and the drawing of its schedule. InternalLoad_All_Class is the
// store of all items, addressed by
//   kind   0..6  1 lighting on user electricity, 2 lighting on property electricity, 3 persons,
//                4 machines on user electricity, 5 machines on property electricity,
//                6 refrigerated display cases (0 is never set up or copied);
//   year   0..2  1 summer, 2 winter (1 when the year is not divided);
//   week   0..2  1 weekday, 2 weekend (1 when the week is not divided);
//   zone   0..255, item 0..255;
// with a working list for the editing dialog. Items are shared by reference: the store hands out
// the item itself. Neither class is stored in a file and the calculation does not read them.
//
// Indexed members raise RuntimeError 9 outside their bounds and write nothing then; 16-bit
// counters raise 6 beyond 32767.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

class InternalLoad_OneClass {
 public:
  static constexpr int kLastPoint = 255;

  InternalLoad_OneClass();

  // ---- Public fields, in this order ---------------------------------------------------------
  std::string Name;
  Integer Year = 0;
  Integer Week = 0;
  Integer zon = 0;
  Single Version = 0;
  std::string ZonName;
  std::string NrName;
  Integer NrNr = 0;
  Integer NrANrOfTimes = 0;
  Integer EnergyType = 0;  // load kind 0..6
  Integer Option_Simple = 0;
  Integer ZonCombo = 0;
  Integer NrSourcesComboSource = 0;
  Integer Option_Type = 0;  // 0: the item has no schedule of its own
  Single AndelBrukarEl = 0;
  Single PersonANrOfTimes = 0;
  Single Andelsomvärmzon = 0;
  Single NrOfTimes = 4;  // schedule points
  Single PersonAntal = 0;

  // ---- Indexed values -----------------------------------------------------------------------
  // Schedule point i (0..255): clock time in hours 0..24, and its value.
  Single& Klockslag(int i);
  Single Klockslag(int i) const;
  Single& MatrisValue(int i);
  Single MatrisValue(int i) const;
  Integer& Options(int i);  // 0..6
  Integer Options(int i) const;
  // By case 0..2: 1 the day part (10 h), 2 the night part (14 h), 0 the 24-hour mean.
  Single& Power_Average(int k);
  Single Power_Average(int k) const;
  Single& Sammanlagring_Energy(int k);
  Single Sammanlagring_Energy(int k) const;
  Single& Sammanlagring_Power(int k);
  Single Sammanlagring_Power(int k) const;

  // ---- Copies and storage -------------------------------------------------------------------
  // Copies every field, option, case and schedule point (the diagram's scale excepted); a point
  // count beyond the table raises error 9 and copies nothing.
  void CopyOf(const InternalLoad_OneClass& source);

  // The averages the diagram prints are not recalculated.
  void CalcAver() {}

  // ---- Diagram ------------------------------------------------------------------------------
  // The schedule over 24 hours: SetMax, then draw_kurva.
  void DrawShema(Canvas& picture);
  // Finds the top of the value axis (1, 2 or 5 times a power of ten, the factor going to `step`),
  // sets the scale and draws the bands, axes and grid.
  void SetMax(Canvas& picture, Integer& step);
  // The filled schedule, its outline, the hourly steps and the average texts; an error ends it
  // with a beep.
  void draw_kurva(Canvas& picture, Integer step);
  void draw_axlar(Integer /*st*/, Integer /*plats*/) {}

  // The top of the value axis that SetMax chose.
  Single DiagramTop() const { return top_; }

 private:
  std::array<Single, kLastPoint + 1> klockslag_{};
  std::array<Single, kLastPoint + 1> matrisValue_{};
  std::array<Integer, 7> options_{};
  std::array<Single, 3> powerAverage_{};
  std::array<Single, 3> sammanlagringEnergy_{};
  std::array<Single, 3> sammanlagringPower_{};
  // The day (1) and night (2) averages the diagram prints as they stand; copies carry them.
  std::array<Single, 3> avg_{};
  Single top_ = 0;
};

class InternalLoad_All_Class {
 public:
  static constexpr int kLastKind = 6;
  static constexpr int kLastPart = 2;
  static constexpr int kLastZone = 255;
  static constexpr int kLastItem = 255;
  using Item = std::shared_ptr<InternalLoad_OneClass>;

  // Items at item 0 of every kind 1..6, year and week part 0..2 and zones 0 and 1.
  InternalLoad_All_Class();
  InternalLoad_All_Class& operator=(const InternalLoad_All_Class&) = delete;
  // A copy with items of its own: an item that the store and the working list (or two slots)
  // hold is one copied item held by both.
  std::unique_ptr<InternalLoad_All_Class> Clone() const;

  // ---- Public fields, in this order ---------------------------------------------------------
  Integer TempHeatsNr = 0;        // the working list holds items 0..TempHeatsNr
  Integer TempHeatsActiveNr = 0;  // the active item of the working list
  Integer SimplifiedMenu = 0;
  Integer UseDifferentInAYear = 0;
  Integer UseDifferentInAWeek = 0;
  Integer Year = 0;
  Integer Week = 0;
  Integer YearPart = 0;
  Integer Weekpart = 0;
  Integer NrOfZone = 0;  // highest zone in use
  Integer NrOfHeats = 0;

  // ---- Items --------------------------------------------------------------------------------
  // The item at the address, created when the slot is empty; its EnergyType becomes the kind
  // and NrOfZone is raised to the zone.
  Item Data(int kind, int yearPart, int weekPart, int zone, int item);
  // The slot as it stands (nullptr when empty), without creating anything.
  Item Peek(int kind, int yearPart, int weekPart, int zone, int item) const;
  // Item count of a cell.
  Integer& DataNr(int kind, int yearPart, int weekPart, int zone);

  // Replaces kinds 1..6 of this store by a deep copy of the source's; reading the source
  // creates its empty slots, as Data does.
  void CopyOf(InternalLoad_All_Class& source);

  // ---- Working list -------------------------------------------------------------------------
  // Loads the working list from a cell: items 0..count (one beyond the count).
  void SetTempHeats(int kind, int yearPart, int weekPart, int zone);
  // The item at TempHeatsActiveNr (the item itself; nullptr when empty).
  Item TempHeat() const;
  // Copies working items 0..TempHeatsNr back into a cell; the count stays.
  void AtetchTempHeats(int kind, int yearPart, int weekPart, int zone);
  // One more working item; an item already in the new slot stays.
  void AddTempHeats();
  // Removes working item nr; the items after it move down.
  void SubTempHeats(int nr);
  // Working-list slot i (0..255) as it stands.
  Item TempHeatAt(int i) const;

  // Number of filled item slots (the store is sparse).
  std::size_t ItemCount() const { return items_.size(); }

 private:
  // Shares the items: only Clone uses it, and then copies them.
  InternalLoad_All_Class(const InternalLoad_All_Class&) = default;
  static constexpr int kParts = kLastPart + 1;
  static constexpr int kZones = kLastZone + 1;
  static std::size_t CellIndex(int kind, int yearPart, int weekPart, int zone);
  static std::size_t SlotKey(int kind, int yearPart, int weekPart, int zone, int item);
  static void CheckItem(int item);
  static void CheckWorkingSlot(int i);
  Item& SlotRef(std::size_t key) { return items_[key]; }
  void Release(std::size_t key) { items_.erase(key); }
  void RaiseZone(int zone);

  std::unordered_map<std::size_t, Item> items_;
  std::vector<Integer> counts_;  // (kind, year, week, zone), zone fastest
  std::array<Item, kLastItem + 1> temp_{};
};

// The program-wide store, created on first use.
InternalLoad_All_Class& internalLoadStore();
void resetInternalLoadStore();

}  // namespace qn7
