#pragma once
// The heat supply dialog, one core for its two windows: EnergiTillforsel (six tabs, the Apply
// button, the heating-factor map and the system-temperature diagram) and EnergiTillforsel_2
// (eight tabs, with the operating limits and the time control). It edits a working copy of the
// heat supply (WorkSystem) and, one unit at a time, an edit copy of the shown unit (EditUnit);
// OK hands copies of the working units to the project's heat supply. The window names its
// controls as the dialog does and sends their events to OnEvent; a value set from here fires its
// event again, as the user's change does. What needs other windows goes through HeatSupplyHost.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class DrawLIneOfMaxPower_Class;
class FormAccess;
class Primärenergi;
class PrimärEnergiUnits;

enum class HeatSupplyRole {
  EnergiTillforsel,    // the older window: modal from MNU_HeatGeneration_old, modeless for scenarios
  EnergiTillforsel_2,  // modal from MNU_HeatGeneration
};

inline constexpr char kEnergiTillforselFormName[] = "EnergiTillforsel";
inline constexpr char kEnergiTillforsel2FormName[] = "EnergiTillforsel_2";

// The window side of the dialog. Each group of calls belongs to one part of the dialog; a call
// the window does not override does nothing (and answers "closed without a choice").
class HeatSupplyHost {
 public:
  virtual ~HeatSupplyHost() = default;

  // ---- Opening and closing.
  // Closes the window (Form_Unload runs).
  virtual void Unload() {}
  // The main window's mouse pointer: 11 the hourglass, 0 the default.
  virtual void SetMainPointer(int /*pointer*/) {}

  // ---- Unit list and unit panel.

  // ---- Power, priorities, fuel and tariff, unit files.
  // The picture PictureCal of the power page (the maximum power from a fluid); nullptr while
  // the window has none to draw on.
  virtual Canvas* PictureCalCanvas() { return nullptr; }
  // Shows the window CalculateMaxPower_fromFluid modally.
  virtual void ShowCalculateMaxPowerFromFluid() {}

  // ---- Heat pump.

  // ---- Solar collectors and solar cells, charts and result sheet.
};

class HeatSupplyDialog {
 public:
  HeatSupplyDialog(HeatSupplyRole role, FormAccess& form, HeatSupplyHost& host);
  ~HeatSupplyDialog();
  HeatSupplyDialog(const HeatSupplyDialog&) = delete;
  HeatSupplyDialog& operator=(const HeatSupplyDialog&) = delete;

  HeatSupplyRole Role() const { return role_; }
  bool IsOldRole() const { return role_ == HeatSupplyRole::EnergiTillforsel; }
  FormAccess& Form() { return form_; }
  HeatSupplyHost& Host() { return host_; }

  // ---- The window's events: control name, element index (kNoIndex for none) and event
  // ("Click", "Change", "MouseDown", "MouseUp", "MouseMove", "GotFocus", "LostFocus",
  // "KeyPress", "Timer"). Each part answers the events of its own controls.
  void OnEvent(const std::string& control, int index, const std::string& event);
  bool OnCoreEvent(const std::string& control, int index, const std::string& event);
  bool OnUnitDataEvent(const std::string& control, int index, const std::string& event);
  bool OnHeatPumpEvent(const std::string& control, int index, const std::string& event);
  bool OnSolarEvent(const std::string& control, int index, const std::string& event);

  // ---- Opening, closing, unit list, adding/removing/moving, edit marks, storing and showing.

  // ---- Power description, limited power, exhaust air, priorities and work mode, fuel and
  // tariff, standard fuels, unit files.
  // The power page.
  void DescribePower();
  void LimetedSourcePower_SetRest();
  void ExaustAirEnergyMax_SetRest();
  // The older window's power choice; the newer window's power menu is the heat-pump part's.
  void PowerMenyLista_Click();
  void PictureCal_Click();
  // The priority page.
  void PriorSet();
  void WorkMode_Click(Integer index);
  // A fresh unit filled as the collector the panel and the priority boxes describe, for the
  // collector's test and print. False, after a message and with the unit untouched, when the
  // direction or the tilt is no 16-bit whole number.
  bool SetSolarCollectorUnit(PrimärEnergiUnits& unit);
  // NeedName and PriorText in the chosen language (English, Swedish, or the language texts).
  void SetNeedAndPriorTexts();
  // Fuel, the standard-fuel panel, standard values and the tariff.
  void FuelMenyLista_Click();
  void SetSortEdits();
  void PropertySimple_FuelSort_Change();
  void PropertySimple_FuelSort_Click();
  void fetch_Click();
  void ShowAll_Click();
  void StdFuels_Click();
  void SelectThis_Click();
  void Cancelby_Click();
  void SetStd_Click();
  void TaxeOption_Click(Integer index);
  void TaxaEdit_Click();
  // The menu "Arkiv".
  void MNUFile_LoadUnit_Click();
  void MNUFile_LoadUnits_Click();
  void MNUFile_SaveUnit_Click();
  void MNUFile_SaveUnits_Click();

  Integer WorkModeIndex = 1;                 // WorkModeNr of the newer window
  std::array<Integer, 4> PriorCount{};       // ticked need groups of levels 1..3
  std::array<std::string, 3> NeedName;       // 0 radiator heat, 1 ventilation heat, 2 hot water
  // PriorText[r][v][w]: r, v, w the levels 0..3 of radiator heat, ventilation heat, hot water.
  std::array<std::array<std::array<std::string, 4>, 4>, 4> PriorText;
  Integer SavedFuelSortIndex = 0;            // FuelSortMemory of the newer window
  std::array<std::string, 6> SavedFuelTexts;  // FuelMemory of the newer window
  // The fuel row each line of StdFuels stands for, as the list was last filled.
  std::vector<Integer> StdFuelRows;
  // Draws the maximum power from a fluid on PictureCal; made at the first drawing.
  std::shared_ptr<DrawLIneOfMaxPower_Class> MaxPowerLineDrawer;

 private:
  // Services of the other parts, called through these until they are wired at the merge.
  void DataSetEdit(const std::string& control, int index = -1);
  bool DataControlsFilled() const;
  void DataFillSolarCells(bool onlyWhenNotFilled);
  void DataShowUnit();
  void DataDiscardEdits();
  void DataSaveEdits();
  void DataSelectUnitFromList();
  void DataReadSolarDetailRows(PrimärEnergiUnits& unit);
  void Prior_MouseUp(Integer level);
  void StoreTypedPower(const std::string& control);
  void SourcePowerSwitch_MouseUp(bool sourceBox);
  void ShowSourcePowerDiagram();
  void PowerChoiceUnlimited();
  void PowerChoiceLimited();
  void PowerChoiceSolar();
  void OpenPriorityLevel2();
  void PriorThirdLevel();
  bool AskToStoreBeforeSave();

 public:

  // ---- Heat-pump data, COP/power/system-temperature menus, heating-factor diagram, system
  // temperatures, heat-pump tests, test panel.

  // ---- Solar collectors and solar cells, collector test and print, monthly operation chart,
  // result sheet.

  // ---- State shared by every part. The older window's names are the ones used here; the newer
  // window's oMySystem, oEditUnit, ActUnitNr, ShownUnitNr, UnitEdited, FormReady are the same.
  std::unique_ptr<Primärenergi> WorkSystem;   // working copy of the heat supply
  std::unique_ptr<PrimärEnergiUnits> EditUnit;  // edit copy of the shown unit
  std::unique_ptr<PrimärEnergiUnits> MyUnit;    // scratch unit of the heat-pump tests (oMyUnit)
  Integer SelectedUnitNr = 0;   // 1-based place of the unit selected in SelectSystem
  Integer EditUnitNr = -99;     // place of the unit EditUnit holds; -99 none
  bool EditsPending = false;    // EditUnit holds changes not yet stored
  std::string FocusName;        // the control that last got the focus
  bool DialogReady = false;     // loading or a unit insertion has finished
  bool WorkCopyMade = false;
  bool SkipHitchCheck = false;
  bool IgnoreSelectClick = false;  // InListSelect of the newer window
  bool NewUnitNameTyped = false;
  bool DebugFlag = false;       // copy of the program's DebugFlag taken at load (DebugMode)
  bool ShowCO2 = true;

 private:
  HeatSupplyRole role_;
  FormAccess& form_;
  HeatSupplyHost& host_;
};

// The scenario alternatives the dialog edits instead of the project's heat supply: 0 (or less)
// the project's own, 1..5 ScenarioHeatSupply(n). Only the scenario runs set it.
Integer& ScenarioSupplyNr();
// ScenarioHeatSupply(n), n = 1..5; empty until a scenario run fills it.
std::unique_ptr<Primärenergi>& ScenarioHeatSupply(Integer n);

}  // namespace qn7
