#pragma once
// The period values of the ground dialog's two panels, free of widgets: the floor-heating panel
// (panel 0) on FloorheatClass and the basement-zone panel (panel 1) on Basement_Class. A period
// is (week part, day part): week 1 weekdays, 2 weekends and holidays; day 1 daytime, 2 night.
// The panel's two boxes "Different during week" / "Different during day" pick the list of
// periods; each entry shows one period and stores into the periods it covers, which the model
// maps onto shared sets while a split is off.
#include <array>
#include <span>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class BaseOfBuilding_Class;
class Basement_Class;
class FloorheatClass;
class GroundSlab_Class;

inline constexpr Integer kFloorHeatPanel = 0;
inline constexpr Integer kBasementPanel = 1;

inline constexpr char kGroundPeriodAllTime[] = "All tid";
inline constexpr char kGroundPeriodFault[] = "This should not be happen!";
inline constexpr char kGroundMergeTitle[] = "Sammanslagning av data";
inline constexpr char kGroundZoneWarning[] = "Indata gör att källare som egen zon inte kan beräknas!";

struct GroundPeriod {
  Integer week = 1;
  Integer day = 1;
  friend bool operator==(const GroundPeriod&, const GroundPeriod&) = default;
};

// One entry of a panel's period list.
struct GroundPeriodEntry {
  Integer textNumber = 0;  // its language text; 0 for "All tid"
  GroundPeriod shows;      // the period the entry fills into the panel
  const char* when = "";   // the caption of the panel's WHEN label
  int storeCount = 1;
  std::array<GroundPeriod, 2> stores{};  // the periods a store writes, in order
};

// The entries of the list for the two boxes, in list order.
std::span<const GroundPeriodEntry> GroundPeriodEntries(bool differentWeek, bool differentDay);
// The entry chosen as `listIndex`: with both boxes unticked always the single entry; else
// nullptr for a position outside the list (nothing is then filled or stored).
const GroundPeriodEntry* GroundPeriodChoice(bool differentWeek, bool differentDay, int listIndex);

// The basement-zone panel's fields as texts (BaseVal 6 and 7 and GroundSlabAuto are the
// standard dialog's only).
struct BasementPanelFields {
  std::string BasmentTemp_High, BasmentTemp_Low, OutDoorTemp_High, OutDoorTemp_Low;
  std::array<std::string, 8> BaseVal;
  Integer GroundSlabAuto = 0;
};
// The floor-heating panel's fields as texts and box states.
struct FloorHeatPanelFields {
  std::string FloorTemp_High, FloorTemp_Low, OutDoorTemp_High, OutDoorTemp_Low;
  Integer Cooling = 0;
  std::array<std::string, 4> FloorVal;
  Integer AutoTemp = 0;
  Integer FloorTemp_HighAuto = 0;
};

// The fill of the basement-zone panel for period p. With GroundSlabAuto ticked the slab rows show
// the building's slab `mainSlab` instead of the basement's own; `extended` leaves them empty.
BasementPanelFields BasementPanelFieldsOf(const Basement_Class& b, GroundPeriod p, const GroundSlab_Class& mainSlab,
                                          bool extended);
FloorHeatPanelFields FloorHeatPanelFieldsOf(const FloorheatClass& f, GroundPeriod p);

// The store of the panel's fields into the set of period p and the values common to all periods.
// Texts are read with NumValue. With GroundSlabAuto ticked the basement's slab takes the
// building's slab; the extended dialog stores no slab rows.
void StoreBasementFields(Basement_Class& b, GroundPeriod p, const BasementPanelFields& f, const GroundSlab_Class& mainSlab,
                         bool extended);
void StoreFloorHeatFields(FloorheatClass& f, GroundPeriod p, const FloorHeatPanelFields& v);

// Switching a split off: which box, and whether the user keeps the first part's values (Yes:
// night takes day, weekends take weekdays) or the second's (No). The flags are not changed here.
enum class GroundSplit { Day, Week };
struct GroundMergeQuestion {
  const char* question;
  const char* note;
};
GroundMergeQuestion GroundMergeQuestionOf(GroundSplit split);
void MergeGroundSets(Basement_Class& b, GroundSplit split, bool yes);
void MergeGroundSets(FloorheatClass& f, GroundSplit split, bool yes);

// ok(2)'s test: the basement zone has no ground contact at all, neither the slab its balance uses
// (its own slab with GroundSlabAuto 1, else the building's `mainSlabArea`) nor cellar walls.
bool BasementZoneLacksContact(const Basement_Class& b, double mainSlabArea, double wallGroundArea,
                              double wallOutdoorArea);

// Whether the panels' values of `edited` (the zone's and the floor heating's flags, common values
// and the stored inputs of all four sets) differ from `held`, numbers by more than 0.01: the
// ground dialog's OK counts them as a change.
bool GroundPanelValuesDiffer(const BaseOfBuilding_Class& held, const BaseOfBuilding_Class& edited);

}  // namespace qn7
