#pragma once
// The climate-control system dialog V_VAL_II ("Klimathållningssystem") of the input version 2017:
// two columns, user day 1 (workdays, names ending in _1) and user day 2 (holidays, _2), each with
// the system type, the indoor temperatures by day and night, the cooling demand and the power
// limits of the coils; the library of stored systems and its file panel. It edits only the
// working set (ClimateWork()) and its own memories; OK stores them. The window names its controls
// as the dialog does and sends their events to OnEvent; a value set from here fires its event
// again, as the user's change does. What needs other windows goes through VValIIHost.
//
// The window is made once and kept for the whole run (closing hides it and puts its controls back
// as designed), so the dialog's memories carry over from one opening to the next.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/hvac/v_cav_host.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct SystemSettingsOpening;

inline constexpr char kVValIIFormName[] = "V_VAL_II";

// Widths and heights of the form, twips.
inline constexpr int kVValIINarrowWidth = 10920;
inline constexpr int kVValIIWideWidth = 16020;

// The window side of the dialog.
class VValIIHost {
 public:
  virtual ~VValIIHost() = default;
  // Closes the window (Form_Unload runs).
  virtual void Unload() = 0;
  // The system-parameter dialog V_CAV, modeless, laid out as the opening says; `sender` is
  // "V_VAL_II_" and the column.
  virtual void ShowVCav(const SystemSettingsOpening& opening, const std::string& sender) = 0;
  // The window-opening dialog FönsteröppningarForm, modeless.
  virtual void ShowWindowOpening() = 0;
  // The main window's ventilation command, which opens the dialog of the input version.
  virtual void OpenVentDialog() = 0;
  // The form's size in twips, and where the button bar ButtonBar sits (its top, twips).
  virtual void SetFormWidth(int twips) = 0;
  virtual void SetFormHeight(int twips) = 0;
  virtual void SetButtonBarTop(int twips) = 0;
  // Greys the window while V_CAV is open, and back.
  virtual void SetEnabled(bool enabled) = 0;
  // The main window's menus locked while the dialog is open, and unlocked.
  virtual void LockMainWindow(bool lock) = 0;
};

class VValIIDialog : public VCavHost {
 public:
  VValIIDialog(FormAccess& form, VValIIHost& host);
  ~VValIIDialog() override;

  // ---- The window's events: control name, element index (-1 for none) and event ("Click",
  // "Change", "MouseDown", "MouseUp", "GotFocus", "MouseMove").
  void OnEvent(const std::string& control, int index, const std::string& event);

  // ---- Load, activation, OK, cancel and closing; system choice, details, holiday column; help,
  // input version, solar load.
  void Form_Load();
  void Form_Activate();
  void Ok_Click();
  void Cancel_Click();
  void Form_Unload();
  void ChPara_Click();
  void SelectSystem(int column, int system);
  void Setting_Click(int column);
  void OpenSystemDetails(int column);
  void SettingWindows_Click(int column);
  void SplitWorkdayAndHoloday_Click();
  void ShowHolyday(bool show);
  void hlp_Click(int index);
  void ShowHelp(int dagTyp, const std::string& control, int index);
  void Command_2018_Click(int index);
  void Sollast_Click();

  // ---- Cooling demand and power limits; set-point boxes and their colours.
  void CoolDemand_Day_Click(int column);
  void CoolDemand_Day_MouseUp(int column);
  void CoolDemand_Night_Click(int column);
  void CoolDemand_Night_MouseUp(int column);
  void PowerLimit_Click(int index);
  void PowerLimit_MouseUp(int index);
  void PowerLimit_On_Click(int column, int index);
  void PowerLimit_On_MouseUp(int column, int index);
  void PowerLimit_Value_Change(int column, int index);
  void PowerLimit_Value_GotFocus(int column, int index);
  // A set-point box of a column changed (Temp_Lowest_Day_1 ... Temp_CoolSet_Night_2).
  void Temp_Change(const std::string& box);
  void SetValueColor();

  // ---- The library of stored systems and its file panel.
  void Adm_Click(int index);
  void SystemFromFile_Click(int index);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Filesearch_Click();
  void AdmCancel_Click();

  // ---- What V_CAV asks of its opener.
  bool DaySplitOn() const override;
  bool CoolingRequirementOn() const override;
  Single LowestDayTemperature() const override;
  FormAccess* DesignFlowForm() override;
  void MarkEdited() override;
  void SetOpenerEnabled(bool enabled) override;

  // ---- The form's own members.
  // The column whose details were opened last (the dialog's reference coolon: its day
  // cooling-demand box).
  int CoolOnColumn = 1;
  Integer Help_DagTyp = 0;
  Integer Help_Button = 0;
  Integer Help_Index = 0;
  FixedArray2<std::string, 1, 2, 0, 12> TVardeMemory{};
  FixedArray<Integer, 1, 2> CoolOnMemory{};
  // The library files listed in SystemFromFile(0), in list order.
  std::vector<std::string> MemoryFiles;
  Integer PowerLimitShown = 0;
  FixedArray2<Integer, 0, 10, 0, 2> CoolDemandBySystem{};
  FixedArray2<Integer, 0, 10, 0, 2> CoolDemandNightBySystem{};
  BoundedArray<Single> CoolSetMemory{0, 10, 0, 2, 0, 2};
  BoundedArray<Single> HighestTempMemory{0, 10, 0, 2, 0, 2};
  // The power-limit slots as the dialog holds them (StoredPowerLimitFlag/Value, 0..7).
  FixedArray<Integer, 0, 7> Bl_PowerLimitSaved{};
  FixedArray<Single, 0, 7> Bv_PowerLimitSaved{};

  FormAccess& Form() { return form_; }
  VValIIHost& Host() { return host_; }

 private:
  // The user day in use when the window opened: the window shows its own days and closing puts
  // that one back.
  std::optional<Integer> userDayFound_;
  FormAccess& form_;
  VValIIHost& host_;
};

// The library files remembered by the file panel while the program runs (Ps_SystemFiles).
struct ClimateSystemFileEntry {
  std::string Name;
  std::string Path;
};
std::vector<ClimateSystemFileEntry>& ClimateSystemFilesRemembered();

}  // namespace qn7
