#pragma once
// One selected energy item of an energy-flow picture of the building: which of 31 items it is
// (heat, fan electricity, transmission through the facade, air leakage, ...), where its value is
// taken from (the year result, or the class balance of one outdoor-temperature class and part of
// day), how the value is scaled, and how it is drawn. It names and colours the items, copies
// itself and is stored as a binary record in an open file.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class SelectedEnergy_Class {
 public:
  static constexpr int kItems = 31;

  Integer SelectionNr = 31;
  // The item the item members use when they are given none (IDX below 0).
  Integer Index = 1;
  Integer PrimEyKorr = 0;
  // With Energy 1: 0 takes the year-result energy, 1 gives nothing.
  Integer PrimEnergyKorr = 0;
  Integer SankeyRiktning = 1;
  // Outdoor-temperature class (-100..100; class / 2 = degC) and part of day (0 whole, 1 day,
  // 2 night) of the class-balance value.
  Integer Ftempi = 0;
  Integer DayP = 0;
  // 1: the value comes from the year result (unless PrimEnergyKorr is 1); else from the class
  // balance.
  Integer Energy = 1;
  // 0 the raw value; 1 times the class hours; 2 times the floor area / 1000; 3 both.
  Integer SortType = 0;
  Long Color_Fore = 0;
  Long Color_Back = 0;
  Integer ColorPattern = 0;
  Single Measure_Horisont_Common = -999.0f;
  Single Measure_Horisont_Sep = -999.0f;
  Single Measure_InnerRadie = -999.0f;
  Single Measure_ArrowProp = -999.0f;
  Single Measure_Text_X = -999.0f;
  Single Measure_Text_Y = -999.0f;

  // The stored name, or the item's name while the stored one is exactly "UnSet".
  std::string Name() const;
  void SetName(std::string_view Value) { name_ = Value; }
  // The stored name itself.
  const std::string& StoredName() const { return name_; }

  // Item members: IDX is the item number 1..31; below 0 the field Index.
  std::string Item_Name_SV(Integer IDX = -1) const;
  std::string Item_Name(Integer IDX = -1) const { return Item_Name_SV(IDX); }
  std::string Item_Sort(Integer IDX = -1) const { return {}; }
  Single Item_SortQvout(Integer IDX = -1) const { return 0.0f; }
  // The raw value (year result or class balance) scaled by SortType. Sets the whole-day class
  // hours of Ftempi to the sum of its day and night hours first. Error 9 for Ftempi or DayP
  // outside their tables.
  Single Item_Value(Integer IDX = -1) const;
  Long Item_StdColor(Integer IDX = -1) const;
  // The class-balance value Lv_ClassBalance(DayP, row of the item, Ftempi); -999 for item 1.
  Single Item_TransValue_Raw(Integer IDX = -1) const;
  // The year-result energy of the item's part (period 0; item 1 period DayP).
  Single Item_EnergyValue_Raw(Integer IDX = -1) const;
  Single Item_Value_RawKorr(Integer IDX = -1) const { return 0.0f; }
  Integer Item_IDX(Integer IDX = -1) const { return 0; }
  void SetItem_IDX(Integer IDX, Integer Value) {}

  // Every field, and the name as Source's Name reads it.
  void CopyOf(const SelectedEnergy_Class& Source);

  // The binary record at the file's position: the version, Index, the stored name as a coded
  // string, Index again, then the fields (59 bytes plus one per character of the name).
  void StoreBin(int FileNr, Single FileVersion) const;
  // Reads the record; a record cut short by the end of the file is error 62 and leaves this
  // instance as it was.
  void LoadBin(int FileNr);

 private:
  int ItemOf(Integer IDX) const { return IDX < 0 ? Index : IDX; }
  std::string name_ = "UnSet";
};

}  // namespace qn7
