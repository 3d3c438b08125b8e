/*
 * Registers the controls by name and type in one pass, so a test calls it on its form before
 * running code that looks them up. Most controls are single, while repeated ones share a name and
 * are told apart by an index. Captions and texts are set on what Add returns, and the two charts
 * are added through a call of their own.
 */
#pragma once
// The controls of the systems dialog's efficiency, power and orientation tabs on a map-backed form,
// with the captions the window starts with; the charts record what is drawn.
#include <string>

#include "platform/form_access.h"

namespace qn7::test {

inline void AddHeatSystemCurveControls(MapFormAccess& form) {
  for (const char* frame : {"EffiFrame", "PowerFrame", "MinEffiFrame", "MaxEffiFrame", "MinPowerFrame",
                            "MaxPowerFrame", "DirectionFrame", "InclinationFrame"})
    form.Add(frame, "Frame");
  form.Add("LowTempEFrame", "Frame").caption = "Lägsta temperatur";
  form.Add("HighTempEFrame", "Frame").caption = "Högsta temperatur";
  form.Add("LowTempPFrame", "Frame").caption = "Lägsta temperatur";
  form.Add("HighTempPFrame", "Frame").caption = "Högsta temperatur";
  for (const char* panel : {"PEffiFr", "PPowerFr", "MEs", "MP"}) form.Add(panel, "PictureBox");
  form.Add("PEffiL", "Label", 0).caption = "Verkningsgrad";
  form.Add("PPowerL", "Label", 0).caption = "Effekt";
  form.Add("PPowerLs", "Label", 1).caption = "kW";
  form.Add("PPowerobg", "Label").caption = "obegränsad";
  form.Add("EffiScroll", "VScrollBar");
  form.Add("PowerScroll", "VScrollBar");
  // Even indexes get plus and odd ones minus, so 0 and 1 form one pair and 2 and 3 the next.
  for (int k = 0; k < 4; ++k) form.Add("IncEffi", "CommandButton", k).caption = k % 2 == 0 ? "+" : "-";
  form.Add("SortP", "CommandButton").caption = "Sort";
  // Index r ties a row together: MTempE 1 and MEffi 1 belong to the same efficiency row, MTempP 1
  // and MPower 1 to the same power row.
  for (int r = 0; r < 3; ++r) {
    form.Add("TempNrE", "Label", r);
    form.Add("MTempEL", "Label", r).caption = "Temp";
    form.Add("MTempE", "TextBox", r);
    form.Add("MTempELS", "Label", r).caption = "°C";
    form.Add("MEffiL", "Label", r).caption = "Verkningsgrad";
    form.Add("MEffi", "TextBox", r);
    form.Add("TempNrP", "Label", r);
    form.Add("MTempPL", "Label", r).caption = "Utetemp";
    form.Add("MTempP", "TextBox", r);
    form.Add("MTempPLS", "Label", r).caption = "°C";
    form.Add("MPowerL", "Label", r).caption = "Effekt";
    form.Add("MPower", "TextBox", r);
    form.Add("MPowerLS", "Label", r).caption = "kW";
  }
  // The efficiency labels start at index 1, so there is no element 0, unlike the power labels
  // below, which run from 0 to 3.
  for (int k = 1; k <= 3; ++k) {
    form.Add("MinEffiCHL", "Label", k);
    form.Add("MaxEffiCHL", "Label", k);
  }
  for (int k = 0; k <= 3; ++k) {
    form.Add("MinPowerCHL", "Label", k);
    form.Add("MaxPowerCHL", "Label", k);
  }
  form.AddChart("mychartE");
  form.AddChart("mychartP");
  for (int k = 0; k < 8; ++k) form.Add("DirectionOption", "OptionButton", k);
  // Both degree boxes start with the text 0 rather than empty.
  form.Add("RiktningDegree", "TextBox").text = "0";
  form.Add("InclinationDegree", "TextBox").text = "0";
}

}  // namespace qn7::test
