#pragma once
// The climate-control system dialog V_VAL_I ("Klimathållningssystem") of the input versions before
// 2017: per user day the system type and the indoor-temperature requirements by day and night,
// the cooling power limit, the design powers of the last run, the weekday/holiday split and the
// system library. It edits only the working set (ClimateWork()) and its own memories; OK stores
// them. The window names its controls as the dialog does and sends their events to OnEvent; a
// value set from here fires its event again, as the user's change does. What needs other windows
// goes through VValIHost. The window is made hidden at the program's start (VentForm) and kept for
// the whole run; closing hides it and puts its controls back as designed.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/hvac/v_cav_host.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct SystemSettingsOpening;

inline constexpr char kVValIFormName[] = "V_VAL_I";

// The window side of the dialog.
class VValIHost {
 public:
  virtual ~VValIHost() = default;
  // Closes the window (Form_Unload runs).
  virtual void Unload() = 0;
  // The system-parameter dialog V_CAV, modeless, laid out as the opening says.
  virtual void ShowVCav(const SystemSettingsOpening& opening) = 0;
  // The window-opening dialog FönsteröppningarForm, modeless.
  virtual void ShowWindowOpening() = 0;
  // The main window's ventilation command, which opens the dialog of the input version.
  virtual void OpenVentDialog() = 0;
  // Shows the warning frame for two seconds (Timer1); a running one starts anew.
  virtual void StartWarningTimer() = 0;
  // The chooser (Fixit) for a temperature conflict: the question, the five answers (the fourth
  // hidden when empty); the index of the answer chosen, -1 when closed without one.
  virtual int Choose(const std::string& question, const std::array<std::string, 5>& answers) = 0;
  // Greys the window while V_CAV is open, and back.
  virtual void SetEnabled(bool enabled) = 0;
  // The main window's menus locked while the dialog is open, and unlocked.
  virtual void LockMainWindow(bool lock) = 0;
  // Normal window state, the size in twips, centred in the main window.
  virtual void CenterInMainWindow(int widthTwips, int heightTwips) = 0;
};

class VValIDialog : public VCavHost {
 public:
  VValIDialog(FormAccess& form, VValIHost& host);
  ~VValIDialog() override;

  // ---- The window's events: control name, element index (-1 for none) and event ("Click",
  // "Change", "MouseDown", "MouseUp", "GotFocus").
  void OnEvent(const std::string& control, int index, const std::string& event);

  // ---- Opening and closing.
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Cancel_Click();
  void Command_2018_Click(int index);

  // ---- Requirement switches, options and help.
  void coolon_Click();
  void heaton_GotFocus();
  void HeatLimit_Click();
  void AuxCool_Click();
  void ChPara_Click();
  void extrem_knapp_Click();
  void CollaVadring();
  void hlp_Click(int index);

  // ---- Power units, set-point mode, temperature boxes, solar load, library.
  void Sort_Click(int index);
  void Setpoint_on_Click(int index);
  void tvarde_Change(int index);
  void Sollast_Click();
  void SystemFromFile_Click(int index);
  void Adm_Click(int index);

  // ---- System type, weekday/holiday split, parameter dialog, OK.
  void SYSTEMVAL_MouseDown(int index);
  void SYSTEMVAL_Click(int index);
  void Timer1_Timer();
  void workholi_Click();
  void workholi_MouseUp();
  void Week_Click(int index);
  void SetEqual();
  void WorkMode_Click(int index);
  // The temperature boxes of the page shown in order, conflicts put to the chooser; false when the
  // user went back.
  bool CheckTemperatures();
  void Ok_Click(int index);

  // ---- What V_CAV asks of its opener.
  bool DaySplitOn() const override;
  bool CoolingRequirementOn() const override;
  Single LowestDayTemperature() const override;
  FormAccess* DesignFlowForm() override;
  void MarkEdited() override;
  void SetOpenerEnabled(bool enabled) override;

  // ---- The form's own members.
  // Day type of the page shown: 1 weekday (user day 1), 2 holiday (user day 2).
  Integer WeekType = 1;
  // 0 while the opening code must keep the change handlers still; 1 from early in the load, -1
  // when the load is complete.
  Integer UseMenu = 0;
  // 0 from the load until the activation sets -1.
  Integer Activated = 0;
  FixedArray2<std::string, 1, 2, 0, 12> iMemory_TVarde{};
  FixedArray<Integer, 1, 2> iMemory_CoolOn{};
  FixedArray<Integer, 1, 2> iMemory_HeatOn{};
  FixedArray<std::string, 1, 2> DayTypeText{};
  FixedArray<Integer, 1, 2> iIngångsvärde_Blt_UserFlowSel{};
  // The library files listed in SystemFromFile(0), in list order.
  std::vector<std::string> iMemoryFiles;
  // ---- Added for the power-unit switch (Sort_Click): the exact values behind the power texts
  // komcool(0), dimcool, dimheat and ventcool (0..3), each in the unit it was typed or calculated in, so
  // that switching units converts without adding up the shown roundings.
  struct PowerEntry {
    double value = 0.0;
    Integer unit = 1;       // 0 W/m², 1 kW
    std::string baseText;   // as typed or calculated, shown again in its own unit
    std::string shown;      // the text last shown
  };
  std::array<PowerEntry, 4> iPowerEntries{};
  // The unit the power texts are shown in: 0 W/m², 1 kW.
  Integer iPowerUnit = 1;

  FormAccess& Form() { return form_; }
  VValIHost& Host() { return host_; }

 private:
  // The user day in use when the window opened: the window shows its own days and closing puts
  // that one back.
  std::optional<Integer> userDayFound_;
  FormAccess& form_;
  VValIHost& host_;
};

}  // namespace qn7
