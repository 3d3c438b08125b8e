#pragma once
// The logic of DistrictHeatingTempForm, the manual tariff's network data: dimensioning power,
// flow and return temperature, and the supply temperature for one, two, four or twelve periods,
// edited in a panel that fills a finer split from the coarser one and asks about implausible
// orders.
#include <array>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Taxesystem_man_Class;

class SupplyTemperatureEditor {
 public:
  Taxesystem_man_Class* My_Source = nullptr;
  std::array<Single, 13> Mem_Framledning{};
  Integer Mem_Framledning_ValAvTidsuppdelning = 0;
  Integer Mem_Framledning_ValAvTidsuppdelning_Max = 0;
  Integer Mem_Framledning_ValAvTidsuppdelning_Max_2 = 0;

  // The opener's filling from the tariff, then the window's own start.
  void Open(FormAccess& f, Taxesystem_man_Class& source);
  void Framledning_ValAvTidsuppdelning_Click(FormAccess& f);
  void Framledning_Text_Change(FormAccess& f);
  void Framledning_Command_Click(FormAccess& f);
  void Framledning_Ok_Click(FormAccess& f);
  void Framledning_Cancel_Click(FormAccess& f);
  // False (with its message) when no tariff is set: the window stays open.
  bool ok_Click(FormAccess& f);

 private:
  void Refresh(FormAccess& f);
  void FillFinerSplit(FormAccess& f, Integer split);
};

}  // namespace qn7
