#pragma once
// The tariff windows' controls held in maps, by the names the tariffs and their windows use.
#include "economy/tariffs/tariff_forms.h"
#include "platform/form_access.h"

namespace qn7::test {

inline void AddMenus(MapFormAccess& f) {
  for (const char* m : {"Mnusave", "Mnu_AddToFav", "Mnu_DelFromFav", "CH_Mode", "ExtraView"}) f.Add(m, "Menu");
  for (int k = 0; k <= 15; ++k) f.Add("Mnu_Fav", "Menu", k);
  f.Add("Namn", "TextBox");
  for (int i = 0; i <= 1; ++i) f.Add("Effektavgiftberäkning", "OptionButton", i);
}

inline MapFormAccess SeasonalWindow() {
  MapFormAccess f("Fjarrvarmetaxa");
  AddMenus(f);
  // Indices run 0 to 5, one more than the 0 to 4 of the fee boxes below, so the two loops cannot
  // share a bound.
  for (int n = 0; n <= 5; ++n) f.Add("EFFEKT_NIVÅ", "TextBox", n);
  for (const char* box : {"FAST_AVGIFT", "EFFEKT_AVGIFT", "ENERGI_VINTER_AVGIFT", "ENERGI_VARHOST_AVGIFT", "ENERGI_SOMMAR_AVGIFT"})
    for (int k = 0; k <= 4; ++k) f.Add(box, "TextBox", k);
  return f;
}

inline MapFormAccess ManualWindow() {
  MapFormAccess f("Fjarrvarmetaxa_man");
  AddMenus(f);
  for (int i = 0; i <= 1; ++i) {
    f.Add("ValAvupplösning", "ComboBox", i);
    f.Add("Villkår_Combo", "ComboBox", i);
  }
  for (const char* c : {"Villkår_sort_Combo", "Inverkan_Combo", "Inverkan_Sort_Combo"}) f.Add(c, "ComboBox");
  for (const char* t : {"Namn_TextBox", "Villkår_Text", "Inverkan_Text"}) f.Add(t, "TextBox");
  f.Add("List1", "ListBox");
  // The row is 1-based in the text box name but 0-based as a control index: row 12 pairs
  // DTextBoxName(12) with Extra index 11.
  for (Integer row = 1; row <= 12; ++row) {
    // Index 1 is skipped, so a row has four text boxes, not five.
    for (int c : {0, 2, 3, 4}) f.Add(DTextBoxName(row), "TextBox", c);
    f.Add("Extra", "ComboBox", row - 1);
    f.Add("ENERGI_AVGIFT_Label", "Label", row - 1);
    f.Add("Label_Head_Power", "Label", row - 1);
    f.Add("Obegränsad", "CommandButton", row - 1);
  }
  return f;
}

}  // namespace qn7::test
