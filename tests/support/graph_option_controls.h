/*
 * Registers each control under its name and type on the form the caller passes in, so that code
 * which looks controls up by name can run without the real window. The form keeps what was added.
 */
#pragma once
// The chart options window's controls, named as the window names them, on a map-backed form.
#include "platform/form_access.h"

namespace qn7::test {

inline void AddGraphOptionControls(MapFormAccess& form) {
  for (const char* list : {"GraphType", "TextOrientCatLabel", "VariableList", "SelectedFile", "DefStapleInfoChoise",
                           "SelectedSerie", "SelectedFileIndex", "SerieInfo", "FontNameList"})
    form.Add(list, "ComboBox");
  // The one list added with an index, 0.
  form.Add("LegentList", "ComboBox", 0);
  for (const char* box : {"DefStapleInfo", "SerieCount", "FileCount", "SerieInfoText", "GFontSize", "presentValue",
                          "PAXinfo"})
    form.Add(box, "TextBox");
  for (const char* box : {"SerieAutoColor", "ScaleAuto", "GFontBold", "GFontItalic", "GFontUnderLine",
                          "GFontStrikeThrue", "UsePrimAxis", "UseSecAxis", "UseCatAxis", "AutoCatLabel", "Legent",
                          "Stacking"})
    form.Add(box, "CheckBox");
  form.Add("SerieColor", "Shape");
  form.Add("EditLegend", "CommandButton");
  // Add hands back the new control, and this is the only one given a starting value here.
  form.Add("SSTab", "SSTab").value = 5;
  // Six names, each at indexes 0 to 3, make 24 controls.
  for (int i = 0; i < 4; ++i) {
    form.Add("PictureboxSize", "TextBox", i);
    form.Add("PictureBoxScale", "TextBox", i);
    form.Add("Axis1Auto", "CheckBox", i);
    form.Add("Axis2Auto", "CheckBox", i);
    form.Add("Axis1", "TextBox", i);
    form.Add("Axis2", "TextBox", i);
  }
  form.Add("PrimAxisHide", "PictureBox");
  form.Add("SecAxisHide", "PictureBox");
  form.AddChart("mschart");
}

}  // namespace qn7::test
