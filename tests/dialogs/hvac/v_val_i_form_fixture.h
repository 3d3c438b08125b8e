#pragma once
// The window of the older climate-control dialog V_VAL_I as a map: every control by the name and
// kind the window gives it, with the values and captions it has as designed.
#include "platform/form_access.h"

namespace qn7::test {

inline void AddVValIForm(MapFormAccess& f) {
  for (int i : {0, 1, 2, 10, 11, 12}) f.Add("tvarde", "TextBox", i);
  for (int i = 0; i <= 2; ++i) f.Add("so", "Label", i);
  f.Add("text", "Label", 6);
  for (const char* name : {"heaton", "coolon", "HeatLimit", "AuxCool", "Sollast", "workholi"}) f.Add(name, "CheckBox");
  for (int i = 0; i <= 1; ++i) f.Add("Setpoint_on", "OptionButton", i);
  const char* types[] = {"&Inget Klimathållningssystem", "&CAV System", "&VAV System",
                         "&System med vattenburen kyla", "&Frånluftssystem", "&Självdrag"};
  for (int i = 0; i <= 5; ++i) f.Add("SYSTEMVAL", "OptionButton", i).caption = types[i];
  for (int i = 0; i <= 1; ++i) f.Add("sort", "OptionButton", i);
  f.At(ControlId("sort", 1)).value = -1;  // kW
  f.Add("WorkMode", "CommandButton", 0);
  for (int i = 0; i <= 10; ++i) f.Add("hlp", "CommandButton", i);
  for (int i : {0, 3}) f.Add("komcool", "TextBox", i).text = "10000";
  for (int i : {1, 6}) f.Add("Komtext", "Label", i);
  for (int i = 0; i <= 4; ++i) f.Add("sorttext", "Label", i);
  for (int i = 0; i <= 2; ++i) f.Add("Label2", "Label", i);
  for (int i = 0; i <= 1; ++i) f.Add("Week", "CommandButton", i);
  for (int i = 0; i <= 1; ++i) f.Add("Adm", "CommandButton", i);
  for (int i = 0; i <= 1; ++i) f.Add("SystemInfo", "Label", i);
  for (int i = 1; i <= 2; ++i) f.Add("Command_2018", "CommandButton", i);
  for (const char* name : {"Frame1", "komframe", "Frame3", "Frame2", "Frame4"}) f.Add(name, "Frame");
  f.Add("FrameOfWarning", "Frame").visible = false;
  for (const char* name : {"SetLabel", "MaxLabel", "dimcool", "dimheat", "ventcool", "Label5", "Label6", "BenLabel",
                           "HelgVarL"})
    f.Add(name, "Label");
  f.Add("FrameOfWarning_Label", "Label").caption = "FrameOfWarning_Label";
  for (const char* name : {"BEN_Picture", "HelgVar"}) f.Add(name, "PictureBox");
  for (const char* name : {"extrem_knapp", "OK", "Cancel", "ChPara"}) f.Add(name, "CommandButton");
  f.Add("SystemFromFile", "ListBox", 0);
  f.Add("Indata", "TextBox");
  f.Add("Timer1", "Timer");
}

// Every control back as designed, without events: the window does so when it closes.
inline void ResetVValIForm(MapFormAccess& f) {
  MapFormAccess design(f.Name());
  AddVValIForm(design);
  for (const ControlInfo& c : design.Controls()) f.At(ControlId(c.name, c.index)) = design.At(ControlId(c.name, c.index));
}

}  // namespace qn7::test
