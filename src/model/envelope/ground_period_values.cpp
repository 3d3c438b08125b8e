/*
 * Moves the ground panels' values between text fields and the model's period sets, and merges and
 * compares those sets. The two split flags pick a fixed table of entries, and the period an entry
 * names is what the fill and store functions take as `p`. Fill and store use the same field
 * positions, so a change to one needs the same change in the other. Merging goes through the
 * model's `Value` lookup and therefore depends on the split flags at the time of the call, while
 * the comparison forces both flags on in copies of its own.
 */
#include "model/envelope/ground_period_values.h"

#include <cmath>
#include <utility>

#include "model/envelope/base_of_building_class.h"
#include "model/envelope/basement_class.h"
#include "model/envelope/floorheat_class.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {



// With no split on, one entry stands for all four periods. storeCount is 1, and the second element
// of `stores` only repeats the first to fill the array.
constexpr GroundPeriodEntry kGroundPeriodsNone[] = {{0, {1, 1}, "Alla dagar, hela dygnet", 1, {GroundPeriod{1, 1}, GroundPeriod{1, 1}}}};
// Only the day parts differ here, so each entry fixes the day and lists both weeks: the first
// shows (1,1) and stores (1,1), then (2,1).
constexpr GroundPeriodEntry kGroundPeriodsDay[] = {{4426, {1, 1}, "", 2, {GroundPeriod{1, 1}, GroundPeriod{2, 1}}},
                                             {4427, {1, 2}, "", 2, {GroundPeriod{1, 2}, GroundPeriod{2, 2}}}};
// The mirror case: each entry fixes the week and lists both day parts, so the second shows (2,1)
// and stores (2,1), then (2,2).
constexpr GroundPeriodEntry kGroundPeriodsWeek[] = {{4428, {1, 1}, "Vardagar, hela dygnet", 2, {GroundPeriod{1, 1}, GroundPeriod{1, 2}}},
                                              {4429, {2, 1}, "Helger, hela dygnet", 2, {GroundPeriod{2, 1}, GroundPeriod{2, 2}}}};
constexpr GroundPeriodEntry kGroundPeriodsBoth[] = {{4430, {1, 1}, "Vardagar, dagtid", 1, {GroundPeriod{1, 1}, GroundPeriod{1, 1}}},
                                              {4431, {1, 2}, "Vardagar, nattid", 1, {GroundPeriod{1, 2}, GroundPeriod{1, 2}}},
                                              {4432, {2, 1}, "Helger, dagtid", 1, {GroundPeriod{2, 1}, GroundPeriod{2, 1}}},
                                              {4433, {2, 2}, "Helger, nattid", 1, {GroundPeriod{2, 2}, GroundPeriod{2, 2}}}};

Single GroundPeriodNumber(const std::string& text) { return CSng(CDbl(NumValue(std::string_view(text)))); }

// Copies `from` into `to` through the model's own lookup, so a split that is off maps both.
template <class Model>
void GroundPeriodCopy(Model& m, GroundPeriod to, GroundPeriod from) {
  // This compares the period pairs, not the sets behind them. Two different pairs can still reach
  // one shared set while a split is off, and CopyOf then gets its own target as source.
  if (to == from) return;
  m.Value(to.week, to.day).CopyOf(m.Value(from.week, from.day));
}

// Run this while the flag of the split being removed is still on; with it off, both lookups reach
// the same set and nothing is merged. Each branch copies twice, once for each part of the other
// split: Day with yes copies (1,1) to (1,2) and (2,1) to (2,2). For floor heating CopyOf takes the
// stored inputs only, so the target's medium and power tables keep their old contents until
// rebuilt.
template <class Model>
void GroundPeriodMerge(Model& m, GroundSplit split, bool yes) {
  if (split == GroundSplit::Day) {
    if (yes) {
      GroundPeriodCopy(m, {1, 2}, {1, 1});
      GroundPeriodCopy(m, {2, 2}, {2, 1});
    } else {
      GroundPeriodCopy(m, {1, 1}, {1, 2});
      GroundPeriodCopy(m, {2, 1}, {2, 2});
    }
  } else if (yes) {
    GroundPeriodCopy(m, {2, 1}, {1, 1});
    GroundPeriodCopy(m, {2, 2}, {1, 2});
  } else {
    GroundPeriodCopy(m, {1, 1}, {2, 1});
    GroundPeriodCopy(m, {1, 2}, {2, 2});
  }
}

constexpr double kGroundPeriodChangeLimit = 0.01;

bool GroundPeriodDiffers(double a, double b) { return std::fabs(a - b) > kGroundPeriodChangeLimit; }

// Both splits on, so Value reaches each of the four sets.
template <class Model>
Model GroundPeriodAllSets(const Model& m) {
  // The flags are set on a copy, so the caller's model keeps its own.
  Model all = m;
  all.Different_Week = 1;
  all.Different_Day = 1;
  return all;
}

}  // namespace

// The spans point at constant tables that live as long as the program, so a caller may keep a span
// or an entry pointer.
std::span<const GroundPeriodEntry> GroundPeriodEntries(bool differentWeek, bool differentDay) {
  if (differentWeek && differentDay) return kGroundPeriodsBoth;
  if (differentWeek) return kGroundPeriodsWeek;
  if (differentDay) return kGroundPeriodsDay;
  return kGroundPeriodsNone;
}

const GroundPeriodEntry* GroundPeriodChoice(bool differentWeek, bool differentDay, int listIndex) {
  const std::span<const GroundPeriodEntry> entries = GroundPeriodEntries(differentWeek, differentDay);
  // The index is not looked at here, so even -1 (nothing selected) yields the single entry.
  if (!differentWeek && !differentDay) return &entries[0];
  // Tested as a signed number before the cast below, which would turn a negative index into a huge
  // one.
  if (listIndex < 0 || listIndex >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(listIndex)];
}

BasementPanelFields BasementPanelFieldsOf(const Basement_Class& b, GroundPeriod p, const GroundSlab_Class& mainSlab,
                                          bool extended) {
  const Basement_Value_Class& v = b.Value(p.week, p.day);
  BasementPanelFields f;
  f.BasmentTemp_High = CStr(v.BasementTemp_High);
  f.BasmentTemp_Low = CStr(v.BasementTemp_Low);
  f.OutDoorTemp_High = CStr(v.OutDoorTemp_High);
  f.OutDoorTemp_Low = CStr(v.OutDoorTemp_Low);
  // Positions 0, 1, 4 and 5 belong to the set of period `p`; 2 and 3 belong to the zone itself and
  // are the same for every period.
  f.BaseVal[0] = CStr(v.HeatEl);
  f.BaseVal[1] = CStr(v.HeatFree);
  f.BaseVal[2] = CStr(b.BuildingZon.Uval);
  f.BaseVal[3] = CStr(b.BuildingZon.Area);
  f.BaseVal[4] = CStr(v.FromZone_Flow);
  f.BaseVal[5] = CStr(v.FromOutAir_Flow);
  // With `extended`, GroundSlabAuto stays 0 in the result whatever the model holds. Store with the
  // same `extended` value, or that 0 overwrites the model's flag.
  if (!extended) {
    f.GroundSlabAuto = b.GroundSlabAuto;
    const bool automatic = b.GroundSlabAuto == 1;
    f.BaseVal[6] = CStr(automatic ? mainSlab.Area : b.GroundSlab.Area);
    f.BaseVal[7] = CStr(automatic ? mainSlab.Uval : b.GroundSlab.Uval);
  }
  return f;
}

FloorHeatPanelFields FloorHeatPanelFieldsOf(const FloorheatClass& f, GroundPeriod p) {
  const Floorheat_Value_Class& v = f.Value(p.week, p.day);
  FloorHeatPanelFields t;
  t.FloorTemp_High = CStr(v.FloorTemp_High);
  t.FloorTemp_Low = CStr(v.FloorTemp_Low);
  t.OutDoorTemp_High = CStr(v.OutDoorTemp_High);
  t.OutDoorTemp_Low = CStr(v.OutDoorTemp_Low);
  t.Cooling = v.CoolingEnabled;
  t.FloorVal = {CStr(f.UpperUVAL), CStr(f.LowerUVAL), CStr(f.PartOfHeating), CStr(f.PartOfGround)};
  t.AutoTemp = f.AutoTemp;
  // A stored flag of 0.6 shows ticked.
  t.FloorTemp_HighAuto = std::nearbyint(v.FloorTemp_HighAuto) != 0.0f ? 1 : 0;
  return t;
}

void StoreBasementFields(Basement_Class& b, GroundPeriod p, const BasementPanelFields& f, const GroundSlab_Class& mainSlab,
                         bool extended) {
  // Every field is read before any is written: a reader that raises leaves the model as it was.
  const Single high = GroundPeriodNumber(f.BasmentTemp_High);
  const Single low = GroundPeriodNumber(f.BasmentTemp_Low);
  const Single outHigh = GroundPeriodNumber(f.OutDoorTemp_High);
  const Single outLow = GroundPeriodNumber(f.OutDoorTemp_Low);
  std::array<Single, 8> val{};
  // The extended dialog reads six texts and leaves val[6] and val[7] unused. The standard dialog
  // converts all eight even with GroundSlabAuto ticked, so a slab text that cannot be read stops
  // the store there too.
  for (std::size_t i = 0; i < (extended ? 6u : 8u); ++i) val[i] = GroundPeriodNumber(f.BaseVal[i]);
  Basement_Value_Class& v = b.Value(p.week, p.day);
  v.BasementTemp_High = high;
  v.BasementTemp_Low = low;
  v.OutDoorTemp_High = outHigh;
  v.OutDoorTemp_Low = outLow;
  v.HeatEl = val[0];
  v.HeatFree = val[1];
  b.BuildingZon.Uval = val[2];
  b.BuildingZon.Area = val[3];
  v.FromZone_Flow = val[4];
  v.FromOutAir_Flow = val[5];
  // Leaving here keeps the slab and GroundSlabAuto the model already had.
  if (extended) return;
  b.GroundSlabAuto = f.GroundSlabAuto;
  // The building's slab is copied as it is now; a later change to it reaches the basement's slab
  // only through another store.
  if (f.GroundSlabAuto == 1) {
    b.GroundSlab.Area = mainSlab.Area;
    b.GroundSlab.Uval = mainSlab.Uval;
  } else {
    b.GroundSlab.Area = val[6];
    b.GroundSlab.Uval = val[7];
  }
}

// As in the basement store, all texts are converted before the first write. The U-values, the two
// shares and AutoTemp are common to all periods, so storing one period changes them for the others
// as well.
void StoreFloorHeatFields(FloorheatClass& f, GroundPeriod p, const FloorHeatPanelFields& t) {
  const Single high = GroundPeriodNumber(t.FloorTemp_High);
  const Single low = GroundPeriodNumber(t.FloorTemp_Low);
  const Single outHigh = GroundPeriodNumber(t.OutDoorTemp_High);
  const Single outLow = GroundPeriodNumber(t.OutDoorTemp_Low);
  std::array<Single, 4> val{};
  for (std::size_t i = 0; i < val.size(); ++i) val[i] = GroundPeriodNumber(t.FloorVal[i]);
  Floorheat_Value_Class& v = f.Value(p.week, p.day);
  v.FloorTemp_High = high;
  v.FloorTemp_Low = low;
  v.OutDoorTemp_High = outHigh;
  v.OutDoorTemp_Low = outLow;
  // Any non-zero box state becomes 1, which keeps the exact flag comparison in
  // GroundPanelValuesDiffer meaningful.
  v.CoolingEnabled = t.Cooling != 0 ? 1 : 0;
  f.UpperUVAL = val[0];
  f.LowerUVAL = val[1];
  f.PartOfHeating = val[2];
  f.PartOfGround = val[3];
  f.AutoTemp = t.AutoTemp != 0 ? 1 : 0;
  // Written as exactly 1 or 0, so a stored 0.6 that was shown ticked comes back as 1.0.
  v.FloorTemp_HighAuto = t.FloorTemp_HighAuto != 0 ? 1.0f : 0.0f;
}

// The texts describe what GroundPeriodMerge does for yes and no; keep the two in step.
GroundMergeQuestion GroundMergeQuestionOf(GroundSplit split) {
  if (split == GroundSplit::Day)
    return {"Nattvärden kommer nu få dagvärdet! är det rätt!", "Vid nej får dagvärdet nattens värde"};
  return {"Helgvärden kommer nu få vardagsvärdet! är det rätt!", "Vid nej får vardagsvärdet helgens värde"};
}

void MergeGroundSets(Basement_Class& b, GroundSplit split, bool yes) { GroundPeriodMerge(b, split, yes); }
void MergeGroundSets(FloorheatClass& f, GroundSplit split, bool yes) { GroundPeriodMerge(f, split, yes); }

bool BasementZoneLacksContact(const Basement_Class& b, double mainSlabArea, double wallGroundArea,
                              double wallOutdoorArea) {
  const double slab = b.GroundSlabAuto == 1 ? static_cast<double>(b.GroundSlab.Area) : mainSlabArea;
  // One positive area is enough for contact: 0, 0 and 12 give false.
  return slab <= 0.0 && wallGroundArea <= 0.0 && wallOutdoorArea <= 0.0;
}

// Returns at the first difference, flags exactly and numbers by the limit. A new stored input has
// to be added here, or editing it alone is not counted as a change.
bool GroundPanelValuesDiffer(const BaseOfBuilding_Class& held, const BaseOfBuilding_Class& edited) {
  const Basement_Class& a = held.Basement;
  const Basement_Class& b = edited.Basement;
  if (a.Different_Day != b.Different_Day || a.Different_Week != b.Different_Week || a.GroundSlabAuto != b.GroundSlabAuto)
    return true;
  // The pairs in one braced list must all have the same type, so integer flags are tested
  // separately.
  for (auto [x, y] : {std::pair{a.BuildingZon.Area, b.BuildingZon.Area}, std::pair{a.BuildingZon.Uval, b.BuildingZon.Uval},
                      std::pair{a.GroundSlab.Area, b.GroundSlab.Area}, std::pair{a.GroundSlab.Uval, b.GroundSlab.Uval}})
    if (GroundPeriodDiffers(x, y)) return true;
  const FloorheatClass& c = held.FloorHeat;
  const FloorheatClass& d = edited.FloorHeat;
  if (c.Different_Day != d.Different_Day || c.Different_Week != d.Different_Week || c.AutoTemp != d.AutoTemp) return true;
  for (auto [x, y] : {std::pair{c.UpperUVAL, d.UpperUVAL}, std::pair{c.LowerUVAL, d.LowerUVAL},
                      std::pair{c.PartOfHeating, d.PartOfHeating}, std::pair{c.PartOfGround, d.PartOfGround}})
    if (GroundPeriodDiffers(x, y)) return true;
  // The real flags were compared above, so forcing them on hides nothing. It also means that a
  // difference in a set currently out of reach behind a switched-off split counts as a change.
  const Basement_Class za = GroundPeriodAllSets(a), zb = GroundPeriodAllSets(b);
  const FloorheatClass ha = GroundPeriodAllSets(c), hb = GroundPeriodAllSets(d);
  for (int week = 1; week <= 2; ++week) {
    for (int day = 1; day <= 2; ++day) {
      const Basement_Value_Class& u = za.Value(week, day);
      const Basement_Value_Class& v = zb.Value(week, day);
      for (auto [x, y] : {std::pair{u.BasementTemp_High, v.BasementTemp_High}, std::pair{u.BasementTemp_Low, v.BasementTemp_Low},
                          std::pair{u.OutDoorTemp_High, v.OutDoorTemp_High}, std::pair{u.OutDoorTemp_Low, v.OutDoorTemp_Low},
                          std::pair{u.FromZone_Flow, v.FromZone_Flow}, std::pair{u.FromOutAir_Flow, v.FromOutAir_Flow},
                          std::pair{u.HeatFree, v.HeatFree}, std::pair{u.HeatEl, v.HeatEl}})
        if (GroundPeriodDiffers(x, y)) return true;
      const Floorheat_Value_Class& s = ha.Value(week, day);
      const Floorheat_Value_Class& t = hb.Value(week, day);
      if (s.CoolingEnabled != t.CoolingEnabled) return true;
      for (auto [x, y] : {std::pair{s.FloorTemp_HighAuto, t.FloorTemp_HighAuto}, std::pair{s.FloorTemp_High, t.FloorTemp_High},
                          std::pair{s.FloorTemp_Low, t.FloorTemp_Low}, std::pair{s.OutDoorTemp_High, t.OutDoorTemp_High},
                          std::pair{s.OutDoorTemp_Low, t.OutDoorTemp_Low}})
        if (GroundPeriodDiffers(x, y)) return true;
    }
  }
  return false;
}

}  // namespace qn7
