/*
 * Fills a form the caller owns, adding controls by name, kind and, for many of them, an index. The
 * table rows come first, then the controls outside the table, then the numbered value groups and
 * last the chart. Names and indexes are plain strings and numbers that the compiler can't check,
 * so they must match what the code using the form looks up.
 */
#pragma once
// The controls of the result window (Res) that its figures, views and refresh use, added to a
// map-backed form with layout: a headless Res for tests and benchmarks.
#include <string>

#include "platform/chart_control.h"
#include "platform/form_layout.h"

namespace qn7::test {

// The row indexes have gaps: 0 to 21 run on, then come 36, 37, 38 and 40, so 26 rows in all. A
// loop from the first to the last would also ask for rows such as 22 or 39, which are not added
// here.
inline constexpr int kTableRows[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                     13, 14, 15, 16, 17, 18, 19, 20, 21, 36, 37, 38, 40};

inline void AddResControls(MapFormLayout& res) {
  for (int r : kTableRows) {
    for (const char* n : {"Desc_E", "Resdag_E", "Resnatt_E", "Restot_E"}) res.Add(n, "Label", r);
    res.Add("HelpE", "CommandButton", r);
  }
  for (int r : {0, 1})
    for (const char* n : {"Desc_N", "Resdag_N", "Resnatt_N", "Restot_N"}) res.Add(n, "Label", r);
  for (const char* n : {"Lockp", "Description", "BuildingNetNeedLabel", "BBRLabel", "ElEnergy_Label",
                        "CoolEnergy_Label", "FreeEnergy_Label", "DistrCool_Label", "PrimEnergy_Label",
                        "PrimEnergyMessage"})
    res.Add(n, "Label");
  for (const char* n : {"Diag", "EnergySupplyInSiff", "BuildingNetNeed", "HelpMenu", "Full_text_box", "b_netto",
                        "ChartHolder", "ViewResInSiff", "EnergiInSiff"})
    res.Add(n, "PictureBox");
  for (const char* n : {"BBRShape", "ElEnergy_Shape", "CoolEnergy_Shape", "FreeEnergy_Shape", "DistrCool_Shape",
                        "PrimEnergy_Shape"})
    res.Add(n, "Shape");
  res.Add("Shape1", "Shape", 7);
  res.Add("SERIE", "ListBox");
  res.Add("SERIEL", "Label", 0);
  for (int i : {0, 1}) {
    res.Add("HelpText", "Label", i);
    res.Add("Full_text", "Label", i);
  }
  for (int i = 1; i <= 4; ++i) res.Add("Graf", "OptionButton", i);
  // The one control given a state here: the box starts ticked.
  res.Add("ShowButton", "CheckBox").value = 1;
  res.Add("ViewInput", "CheckBox");
  res.Add("CO2show", "CheckBox");
  for (const char* n : {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect",
                        "ViewEnergy", "ViewPower", "HelpCancel"})
    res.Add(n, "CommandButton");
  for (const char* n : {"ViewEnergyFr", "ViewPowerFr", "BBR_Frame", "TypeOfDuration"}) res.Add(n, "Frame");
  for (int i : {3, 4}) res.Add("Gruppnamn", "Label", i);
  res.Add("Text1", "Label", 0);
  res.Add("Text2", "Label", 0);
  for (int i : {1, 2}) res.Add("Varak", "PictureBox", i);
  for (int i = 0; i <= 2; ++i) res.Add("BBR_Version_Label", "Label", i);
  for (int i = 0; i <= 4; ++i) {
    res.Add("TypeOfDurSelV", "CommandButton", i);
    res.Add("TypeOfDurSelH", "CommandButton", i);
  }
  // The group number is part of the name, not the index: g = 2 gives "ValueR2" with indexes 0 to
  // 8, and one "ValueR2s" without an index.
  for (int g = 1; g <= 3; ++g) {
    const std::string d = std::to_string(g);
    for (int i = 0; i <= 8; ++i) {
      res.Add("DescriptLab" + d, "Label", i);
      for (const char* c : {"ValueR", "ValueV", "ValueT", "ValueSum"}) res.Add(c + d, "Label", i);
    }
    for (const char* c : {"ValueR", "ValueV", "ValueT", "ValueSum"}) res.Add(std::string(c) + d + "s", "Label");
  }
  res.Add("DescriptLab1Sum", "Label", 0);
  res.Add("DescriptLab2Sum", "Label", 0);
  // Index 1 here, where the two before it have 0.
  res.Add("DescriptLab3Sum", "Label", 1);
  for (int i = 0; i <= 2; ++i) {
    res.Add("HeadLable", "Label", i);
    res.Add("Underprod", "Label", i);
  }
  for (int i = 0; i <= 11; ++i) res.Add("PartLab", "Label", i);
  res.AddChart("ChartEP");
}

}  // namespace qn7::test
