#pragma once
// The climate-control system dialog V_VAL_II on a form held in maps: its controls by name, kind
// and design-time state (captions, tool-tip text numbers, "0" in the lowest-temperature boxes and
// "-" in the other set-point boxes, every check box unticked; hidden as an unticked cooling box
// leaves them: the night cooling box, the highest and set-point boxes with their labels; hidden
// too the power-limit panels, the library panel and ChangedValues), wired so that each event the
// form fires reaches the dialog's OnEvent; and a host that records what the dialog asks of its
// window.
#include <string>
#include <utility>
#include <vector>

#include "dialogs/hvac/v_val_ii_dialog.h"
#include "model/hvac/climate_control_transfers.h"
#include "platform/form_access.h"

namespace qn7::test {

inline void AddVValIIControls(MapFormAccess& f) {
  // The position is the system type number and also the option's control index, so the order
  // matters: type 4 is "Frånluftssystem", and the details button of a column with that type reads
  // " Ändra detaljer i Frånluftssystem".
  static const char* const kSystems[] = {"Inget Klimathållningssystem", "CAV System", "VAV System",
                                         "System med vattenburen kyla", "Frånluftssystem", "Självdrag"};
  // Paired by position with kSystems and not in rising order; both arrays need an entry for each
  // index 0 to 5 that the loop below reads.
  static const char* const kSystemTips[] = {"3353", "3354", "3355", "3356", "3352", "3991"};
  static const char* const kLimitRows[] = {"Begränsat effekt på uppvärmningsbatteri", "Begränsat effekt på kylbatteri",
                                           "Begränsat effekt på kylbafflar"};
  for (int n = 1; n <= 2; ++n) {
    // The suffix is the column and also the user day: "_1" for user day 1, "_2" for user day 2,
    // the holiday column.
    const std::string c = "_" + std::to_string(n);
    f.Add("SystemFrame" + c, "Frame").caption = "Typ av system";
    for (int s = 0; s <= 5; ++s) {
      MapFormAccess::Control& option = f.Add("SYSTEMVAL" + c, "OptionButton", s);
      option.caption = kSystems[s];
      option.toolTip = kSystemTips[s];
    }
    f.Add("Setting" + c, "CommandButton").caption = "Ändra &Parametrar i systemet";
    f.Add("SettingWindows" + c, "CommandButton").caption = "&Fönstervädring ";
    f.Add("TempFrame" + c, "Frame").caption = "1046";
    for (const char* kind : {"Lowest", "Highest", "CoolSet"})
      for (const char* part : {"Day", "Night"}) {
        // The conversion to std::string makes this compare the letters; two const char pointers
        // would be compared by address.
        const bool lowest = std::string(kind) == "Lowest";
        // For example "CoolSet", "Night" and column 2 give "Temp_CoolSet_Night_2".
        MapFormAccess::Control& box = f.Add(std::string("Temp_") + kind + "_" + part + c, "TextBox");
        box.text = lowest ? "0" : "-";
        box.visible = lowest;
      }
    f.Add("CoolDemand_Day" + c, "CheckBox").caption = "Kylkrav";
    MapFormAccess::Control& night = f.Add("CoolDemand_Night" + c, "CheckBox");
    night.caption = "Kylkrav natt";
    // The day box's click handling decides when this one is shown, so it starts hidden beside an
    // unticked day box.
    night.visible = false;
    f.Add("HeatOn" + c, "CheckBox").visible = false;
    f.Add("CoolSetpoint" + c, "OptionButton").visible = false;
    const std::pair<const char*, const char*> coolingLabels[] = {
        {"MaxLabel", "Max temp"}, {"SetLabel", "Setpoint for cooling"}, {"MaxLabel_Sort", "[°C]"}, {"SetLabel_Sort", "[°C]"}};
    for (const auto& [name, caption] : coolingLabels) {
      MapFormAccess::Control& label = f.Add(name + c, "Label");
      label.caption = caption;
      label.visible = false;
    }
    MapFormAccess::Control& panel = f.Add("PowerLimit" + c, "Frame");
    panel.caption = "Begränsningar i Dimensionerande effekter";
    panel.visible = false;
    for (int k = 0; k < 3; ++k) {
      // The control index is one below the slot in Bv_PowerLimitOn, whose slot 0 belongs to the
      // panel's own box: slot 2 of user day 1 is shown in PowerLimit_On_1 index 1.
      f.Add("PowerLimit_On" + c, "CheckBox", k).caption = kLimitRows[k];
      f.Add("PowerLimit_Value" + c, "TextBox", k).text = "-";
    }
  }
  // The indexes have gaps, and the dialog addresses these labels by index, so they must not be
  // renumbered.
  for (int i : {0, 6}) f.Add("text", "Label", i).caption = "Lägsta  tillåtna ";
  for (int i : {1, 4}) f.Add("so", "Label", i).caption = "[°C]";
  for (const char* label : {"Label5", "Label6", "Label11", "Label12"}) f.Add(label, "Label");
  for (int i = 0; i < 2; ++i) {
    // Indexed from 0 while the columns count from 1: PowerLimit index 1 governs the frame
    // PowerLimit_2.
    f.Add("PowerLimit", "CheckBox", i).caption = "Begränsa dimensionerande effekt på batterier";
    f.Add("BEN_Picture", "PictureBox", i);
    f.Add("BenLabel", "Label", i).caption = "(BEN krav) Lägsta inomhustemperaturen 21°C";
  }
  for (int i = 0; i < 6; ++i) {
    f.Add("LimitInfo", "Label", i).caption = " Dimensionerande värde är";
    f.Add("PowerLimit_Sort", "Label", i).caption = "kW";
  }
  f.Add("SplitWorkdayAndHoloday", "CheckBox").caption = "7580";
  f.Add("CopyWorkdayToHoloday", "CommandButton").caption = "Kopiera vardag till helg";
  f.Add("CopyHolodayToWorkday", "CommandButton").caption = "Kopiera helg till vardag";
  f.Add("DayType", "Label", 0).caption = "V A R D A G";
  f.Add("DayType", "Label", 1).caption = "   H E L G";
  f.Add("ShapeRed", "Shape");
  f.Add("ShapeBlue", "Shape");
  // Serves as the edit flag: while it is unticked, OK beeps and closes without storing, so it has
  // to start unticked.
  MapFormAccess::Control& changed = f.Add("ChangedValues", "CheckBox");
  changed.caption = "Ändra värden till dessa nya";
  changed.visible = false;
  f.Add("ok", "CommandButton").caption = "286";
  f.Add("Cancel", "CommandButton").caption = "287";
  f.Add("ChPara", "CommandButton").caption = "3119";
  MapFormAccess::Control& solar = f.Add("Sollast", "CheckBox");
  solar.caption = "Solbelastning";
  solar.visible = false;
  f.Add("ButtonBar", "PictureBox");
  // The library panel.
  f.Add("FileHandeling", "PictureBox").visible = false;
  for (int i = 0; i < 2; ++i) f.Add("SystemFromFile", "ListBox", i);
  f.Add("Adm", "CommandButton", 0).caption = "Spara";
  f.Add("Adm", "CommandButton", 1).caption = "Hämta";
  f.Add("Command1", "CommandButton").caption = "Spara aktuella data på fil";
  f.Add("Command2", "CommandButton").caption = "Ta bort valda filer från lista";
  f.Add("Command3", "CommandButton").caption = "Hämta ett klimathållningsaggregat";
  f.Add("FilName", "TextBox").text = "System";
  f.Add("FileNameT", "TextBox").text = "System.qns";
  f.Add("Filesearch", "CommandButton").caption = "...";
  f.Add("AdmCancel", "CommandButton").caption = "Avbryt";
  // Help and the auxiliary controls.
  f.Add("Command_2018", "CommandButton", 0).caption = "2017";
  // The index, not the caption, selects the dialog version; index 1 sets VentDialogVersion to
  // 2017.
  f.Add("Command_2018", "CommandButton", 1).caption = "Specifiera flera aggregat";
  f.Add("Command_2018", "CommandButton", 2).caption = "2018";
  f.Add("HelpBox", "PictureBox");
  f.Add("HelpBoxLabel", "Label").caption = "-";
  f.Add("hlp", "CommandButton", 8).caption = "?";
  for (const char* timer : {"Timer1", "DelayBeforeHelp", "HelpStayUpTime"}) f.Add(timer, "Timer").enabled = false;
  for (int i = 0; i < 2; ++i) f.Add("SystemInfo", "Label", i);
  f.Add("Indata", "TextBox").text = "Indata";
}

// What the dialog asked of its window, in order ("Unload", "ShowVCav V_VAL_II_1", ...).
class RecordingVValIIHost : public VValIIHost {
 public:
  // Tests compare the whole list, so an additional entry fails them; they clear it after Form_Load
  // when only later calls matter.
  std::vector<std::string> calls;
  // Gains one entry for each ShowVCav call, but clearing calls leaves it untouched.
  std::vector<SystemSettingsOpening> openings;
  // These keep just the latest size and add nothing to calls, so layout changes do not disturb
  // comparisons of that list.
  int width = 0, height = 0, barTop = 0;

  void Unload() override { calls.push_back("Unload"); }
  void ShowVCav(const SystemSettingsOpening& opening, const std::string& sender) override {
    openings.push_back(opening);
    calls.push_back("ShowVCav " + sender);
  }
  void ShowWindowOpening() override { calls.push_back("ShowWindowOpening"); }
  void OpenVentDialog() override { calls.push_back("OpenVentDialog"); }
  void SetFormWidth(int twips) override { width = twips; }
  void SetFormHeight(int twips) override { height = twips; }
  void SetButtonBarTop(int twips) override { barTop = twips; }
  void SetEnabled(bool enabled) override { calls.push_back(enabled ? "Enable" : "Disable"); }
  void LockMainWindow(bool lock) override { calls.push_back(lock ? "Lock" : "Unlock"); }
};

// The dialog on its form, every event of the form routed to it.
struct VValIIOnMaps {
  // Members are initialised in the order declared, so form and host must stay above the dialog
  // that is built on them.
  MapFormAccess form{kVValIIFormName};
  RecordingVValIIHost host;
  VValIIDialog dialog{form, host};

  VValIIOnMaps() {
    // The controls are added before the handler is set, so filling in the design-time state cannot
    // reach the dialog as edits.
    AddVValIIControls(form);
    // The handler keeps this, so the struct must stay at the address where it was built.
    form.SetEventHandler(
        [this](const std::string& name, int index, const std::string& event) { dialog.OnEvent(name, index, event); });
  }
};

}  // namespace qn7::test
