#pragma once
// The building shield: the parts of the envelope that border the ground and the spaces next to
// the heated building. It owns the base part (basement, floor heating, ground slab), a list of
// wall parts 1..NrOfWall (four by default) and one roof part, and computes the temperature of the
// basement by a steady-state heat balance.
//
// Dialogs never edit the project's shield directly: they fill a shield of their own with CopyOf
// and copy it back with CopyOf on OK.
#include <memory>
#include <vector>

#include "runtime/types.h"
#include "model/envelope/base_of_building_class.h"
#include "model/envelope/xx_wall_part_class.h"

namespace qn7 {

class BuildingSheild_Class {
 public:
  static constexpr Integer kDefaultWalls = 4;

  // Base zeroed, four fresh wall parts, roof zeroed.
  BuildingSheild_Class();
  // A copy owns parts of its own (the wall parts are cloned, never shared).
  BuildingSheild_Class(const BuildingSheild_Class& other);
  BuildingSheild_Class& operator=(const BuildingSheild_Class& other);
  BuildingSheild_Class(BuildingSheild_Class&&) noexcept = default;
  BuildingSheild_Class& operator=(BuildingSheild_Class&&) noexcept = default;
  ~BuildingSheild_Class() = default;

  BaseOfBuilding_Class Base;
  XX_WallPart_Class ROOF;

  // The wall part at index 1..the list's length (error 9 outside); empty after a load for the
  // indexes above the stored count.
  const std::shared_ptr<XX_WallPart_Class>& Wall(Integer index) const;
  // Puts that very part at the index (error 9 outside the list).
  void SetWall(Integer index, std::shared_ptr<XX_WallPart_Class> part);

  Integer NrOfWall() const { return nrOfWall_; }
  // Only shrinks: a smaller n cuts the list to n fresh parts; n at or above the count changes
  // nothing. A negative n is error 9.
  void NrOfWall(Integer n);

  // Base, the count, the wall parts 1..count into this shield's parts of the same index, and the
  // roof. The list is not resized: a count beyond this shield's list is error 9, raised before
  // anything is copied; an empty slot within the list gets a fresh part.
  void CopyOf(const BuildingSheild_Class& source);

  // The record: base part (318 bytes), count (Integer), the wall parts 1..count and the roof
  // (150 bytes each). Save raises 91 for an empty wall slot before it writes anything.
  void Save(int fileNr) const;
  // Reads the record into a copy and takes it only when it is whole: a count above 4 or below 0
  // is error 9, a record cut short by the end of the file error 62; the shield stays as it was.
  void load(int fileNr);

  // The basement temperature (°C) for week part, day part and class index (-100..100): with
  // floor heating (Base.FloorHeat.Enabled = 1) the floor-heating branch, else the plain one.
  Single TempOfBasement(Integer week, Integer day, Integer index);
  // The balance temperature with the conductances of no floor heating. Changes nothing.
  Single TempOfBasement_NoFloorHeat(Integer week, Integer day, Integer index) const;
  // Keeps the automatic medium temperature of the set in force up to date (when its
  // FloorTemp_HighAuto is exactly 1.0), clears the heating power of the class in both sets and
  // returns the set's BasementTemp_Low.
  Single TempOfBasement_FloorHeat(Integer week, Integer day, Integer index);

  // The temperatures the balance refers to, for a week part, day part and class index: the
  // building zone's indoor temperature (the run's class indoor temperature when the run has one
  // for that class, else the project's lowest permitted indoor temperature), and the outdoor
  // temperature of the class (index / 2).
  static Single ZoneTemperature(Integer week, Integer day, Integer index);
  static Single OutdoorTemperature(Integer index) { return static_cast<Single>(index / 2.0); }

 private:
  struct Balance {
    Single A = 0, U = 0;
    Single Hout = 0, Hzone = 0, Hfloor = 0, Hground = 0, SumH = 0;
    Single T0 = 0;
  };
  Balance BasementBalance(Integer week, Integer day, Integer index, bool withFloorHeat) const;

  // Slot k - 1 holds wall part k.
  std::vector<std::shared_ptr<XX_WallPart_Class>> walls_;
  Integer nrOfWall_ = kDefaultWalls;
};

// The project's building shield (made on first use), and a fresh one in its place.
BuildingSheild_Class& BS();
void resetBS();

}  // namespace qn7
