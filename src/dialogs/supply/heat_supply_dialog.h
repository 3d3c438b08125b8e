#pragma once
// The heat supply dialog, one core for its two windows: EnergiTillforsel (six tabs, the Apply
// button, the heating-factor map and the system-temperature diagram) and EnergiTillforsel_2
// (eight tabs, with the operating limits and the time control). It edits a working copy of the
// heat supply (WorkSystem) and, one unit at a time, an edit copy of the shown unit (EditUnit);
// OK hands copies of the working units to the project's heat supply. The window names its
// controls as the dialog does and sends their events to OnEvent; a value set from here fires its
// event again, as the user's change does. What needs other windows goes through HeatSupplyHost.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class DrawLIneOfMaxPower_Class;
class FormAccess;
class Primärenergi;
class PrimärEnergiUnits;

enum class HeatSupplyRole {
  EnergiTillforsel,    // the older window: modal from MNU_HeatGeneration_old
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
  // Moves the keyboard focus to a control (its GotFocus follows, as the user's would).
  virtual void SetFocus(const std::string& /*control*/, int /*index*/) {}
  // Brings a box whose text was refused into view, focuses it and selects its text.
  virtual void SelectBox(const std::string& control, int index) { SetFocus(control, index); }
  // Shows the time-control window TidstyrninsForm modally on a copy of the shown unit; false
  // when the window cannot be shown (nothing is read back either way).
  virtual bool ShowTimeControl(const PrimärEnergiUnits& /*unit*/) { return false; }
  // The window of the power of a heat source from a fluid: whether it can be shown, and showing
  // it modally.
  virtual bool CanShowMaxPowerFromFluid() const { return false; }

  // ---- Power, priorities, fuel and tariff, unit files.
  // The picture PictureCal of the power page (the maximum power from a fluid); nullptr while
  // the window has none to draw on.
  virtual Canvas* PictureCalCanvas() { return nullptr; }
  // Shows the window CalculateMaxPower_fromFluid modally.
  virtual void ShowCalculateMaxPowerFromFluid() {}

  // ---- Heat pump.
  // The drawing surface of a picture of the heat-pump pages: "CB_Picture" (the heating-factor
  // map) and "SysTempPic" (the system-temperature diagram); none while the window has none.
  virtual Canvas* HeatPumpPicture(const std::string& /*name*/) { return nullptr; }
  // Starts (true) or stops the timer that hides the heat-pump test text (Test2Mark).
  virtual void EnableTestPanelTimer(bool /*on*/) {}

  // ---- Solar collectors and solar cells, charts and result sheet.
  // The picture box of that name (Picture2, Picture3, MontUsage_Picture); nullptr when the
  // window has none.
  virtual Canvas* PictureCanvas(const std::string& /*name*/) { return nullptr; }
  // Shows the solar collectors' own horizon modally (Mode 2): the simplified window when the
  // collectors' horizon is in its simplified working mode, else the full one.
  virtual void ShowCollectorHorizon(bool /*simplified*/) {}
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
  // Loading the window: the lists from the catalogue, the working copy of the edited heat
  // supply, the unit list, and the last unit shown.
  void Form_Load();
  // OK (either button): settles and stores the shown unit when the user changed it, and, when
  // the working units differ from the edited heat supply, hands copies of them over and, for the
  // project's own, stamps the project and recalculates. With nothing changed it only closes
  // (a changed per-m2 choice is shown by a recalculation without a stamp).
  void ok_Click(int index);
  // Cancel and the close box: nothing is handed over.
  void Cancel_Click();
  void Form_Terminate();
  // The older window's accept step after an insertion; the newer window's hidden button.
  void Apply_Click();
  // The scratch unit of the heat-pump tests (oMyUnit); made when missing.
  PrimärEnergiUnits& oMyUnit();
  // The pending-edit question, titled by the window, while EditsPending: Yes stores the shown unit's edits into
  // its unit; No stores nothing. EditsPending is false after. False after a No.
  bool Check_HitchUnit();
  // Selects row `index` of a list or combo box; past the end the last row, an empty list stays.
  void SafeSetList(const std::string& list, int index);
  // Selects row `index`; past the end the first row; a negative index or an empty list changes
  // nothing (SelectListRow of the newer window).
  void SetListIndexOrFirst(const std::string& list, int index);
  // The unit count box changed: shows or hides the list area, rebuilds the list, selects the last.
  void NrOfUnits_Change();
  // The unit list's selection handling: settles pending edits, loads the selected unit.
  void SelectSystem_Click();
  void MoveUp_Click();
  void MoveDown_Click();
  void AddUnit_Click();
  void SelectANewUnitTypelist_Click();
  void SelectANewUnitPicOk_Click();
  void SelectANewUnitCancel_Click();
  void SubUnit_Click();
  // Marks a control (element `index` of an array, -1 the control itself) as edited:
  // painted yellow once, EditsPending set, the hint Help2 shown.
  void SetEdit(const std::string& control, int index = -1);
  // The remembering and painting of SetEdit.
  void AddARememberUnit(const std::string& control, int index = -1);
  // Gives every marked control its plain colour back and forgets the marks.
  void ResetAllEditMarks();
  // Stores the controls into EditUnit and EditUnit into the selected unit of WorkSystem; nothing
  // while a box holds a refused text (TypedBoxesInRange).
  void SaveEdits_Click();
  // The shown unit stored from its boxes; false, with the message, when a box is refused.
  bool StoreEdits();
  // A typed box's text checked against its field's range: true with its number; otherwise the
  // box is remembered as refused, the unit keeps its value, and false.
  bool TypedNumber(const std::string& control, int index, RangedField field, double& value,
                   const std::string& name = {});
  // False, after a message titled by the window that names the first shown box holding a refused
  // text (its unit and range too) and with that box selected; the store steps run it first, since
  // they read every box again.
  bool TypedBoxesInRange();
  // Takes EditUnit again from the selected unit of WorkSystem and shows it.
  void DisscardEdits_Click();
  // Shows EditUnit in the controls (sets no edit mark, writes nothing into the unit).
  void Update_Click();
  // Shows detail row `row` (1..12): caption, value as text, unit text, box enabled or not.
  void SetDetailRow(int row, const std::string& caption, const std::string& value, const std::string& unitText,
                    bool enabled);
  // The solar-collector detail rows into `unit` (StoreCollectorDetails of the newer window).
  void ReadSolarDetailRows(PrimärEnergiUnits& unit);
  // The operating-range warning Help_II_Label of the older window (the argument is not used).
  void check_OBSTEXT(int index);
  // The hint timer Timer1: hides Test2Mark some 100 ticks after the mouse last moved on Test2.
  void Timer1_Timer();
  // The older window's single delayed redraw of the system-temperature diagram.
  void Timer_ReDrawDiag_Timer();

  // State of these parts that other parts read or set.
  Integer ControlsFilled = 0;      // 1 once a unit has been shown (UnitLoaded of the newer window)
  Integer TestPanelTicks = 0;      // ticks of Timer1 since the mouse last moved on Test2 (MarkTicks)
  std::string ObsText;             // the start of the operating-range warning

 private:
  struct EditMark {
    std::string name;
    int index = -1;
    std::string kind;
    std::int32_t backColor = 0;
    int backStyle = 0;
  };
  static constexpr std::size_t kMaxEditMarks = 255;
  struct RefusedBox {
    std::string control;
    int index = -1;
    RangedField field = RangedField::Count;
    std::string name;  // the caption beside the box where the table has no name for it
  };
  std::vector<RefusedBox> refusedBoxes_;
  std::vector<EditMark> editMarks_;
  // The record the store step made of the shown unit's boxes right after the stored unit was put
  // on screen; none before a unit was shown.
  std::optional<std::string> shownRecord_;
  // Whether the shown unit, stored already, reads (its boxes and what was put into it) as it did
  // when it was shown.
  bool ReadsAsShown();
  // The store step's reading of the boxes into `u`, without the storing.
  void ReadShownBoxes(PrimärEnergiUnits& u);
  // The record the store step would make of the shown unit now, read without a message.
  std::optional<std::string> ShownUnitRecord();
  // Whether the boxes or the edit copy hold anything the user changed since the unit was shown.
  bool ShownUnitEdited();
  // Whether handing the first `count` working units over would change the edited heat supply.
  bool HandOverChanges(const Primärenergi& target, Integer count) const;
  bool HasEditMark(const std::string& control) const;
  void FillCatalogueList(const std::string& list, int block);
  // Sets a list's index and runs its Click handling once, also when the index stays.
  void SelectAndClick(const std::string& list, int index);
  // Sets a box's text and runs its Change handling once, also when the text stays.
  void SetTextAndChange(const std::string& box, const std::string& text);
  void SetCheckAndClick(const std::string& box, int index, double value);
  bool ShowHeaterTypeOfUnit();
  void RebuildUnitList(Integer count);
  void ShowStoredState();
  void HeaterType_Click();
  void HeaterName_Change();
  void DetailDataText_Change(int row);
  void SelectANewUnitText_Change();
  void SplitOptions_Click();
  void Command2_Click();
  void DygnsuppdelningEgenskaperCommand_Click();
  // What the other parts of the dialog do for these parts' steps. At the start of a load: their
  // own start values (the heating-factor diagram's edges).
  void LinkShowComplexHeatPump();
  void LinkStartOtherPartsOnLoad();
  void LinkPriorSet();
  void LinkLimetedSourcePower_SetRest();
  void LinkExaustAirEnergyMax_SetRest();
  void LinkDescribePower();
  void LinkDrawMaxPowerFromFluid();
  void LinkRedrawSysTempDiagram();

 public:

  // ---- Power description, limited power, exhaust air, priorities and work mode, fuel and
  // tariff, standard fuels, unit files.
  // The power page.
  void DescribePower();
  void LimetedSourcePower_SetRest();
  void ExaustAirEnergyMax_SetRest();
  // The older window's power choice; the newer window's power menu is the heat-pump part's.
  void PowerMenyLista_Click();
  void PictureCal_Click();
  // The source power window's OK replaced SourcePowerTable(): PictureCal shows its curve in the
  // break-point mode only.
  void SourcePowerTableStored();
  // The priority page.
  void PriorSet();
  void WorkMode_Click(Integer index);
  // A fresh unit filled as the collector the panel and the priority boxes describe, for the
  // collector's test and print (CopySolarCollectorToUnit of the newer window). False, with the
  // unit untouched, when the direction or the tilt lies outside its range.
  bool SetSolarCollectorUnit(PrimärEnergiUnits& unit);
  // The collector's direction and tilt boxes, each checked against its range and rounded to whole
  // degrees; false with the message of the first box refused.
  bool CollectorAnglesTyped(Integer& direction, Integer& tilt, std::string& refusal);
  // The angle a collector's box gives as the unit's store reads it (what is no number counts as
  // 0), rounded to whole degrees; nullopt, with the range's message, outside its range.
  static std::optional<Integer> CollectorAngleOf(const std::string& text, RangedField field, std::string& refusal);
  // Fuel, the standard-fuel panel, standard values and the tariff.
  void FuelMenyLista_Click();
  // Selects EditUnit's Sort in PropertySimple_FuelSort (its own text when no row has it).
  void SetSortEdits();
  void PropertySimple_FuelSort_Change();
  void PropertySimple_FuelSort_Click();
  void fetch_Click();
  void ShowAll_Click();
  void StdFuels_Click();
  void SelectThis_Click();
  void Cancelby_Click();
  // Asks whether the catalogue's standard values of the heater chosen in HeaterType shall be
  // taken; Yes loads them into EditUnit and shows them, No puts HeaterType back on the unit's
  // heater.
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
  Integer SavedFuelSortIndex = 0;            // FuelSortMemory of the newer window
  std::array<std::string, 6> SavedFuelTexts;  // FuelMemory of the newer window
  // The fuel row each line of StdFuels stands for, as the list was last filled.
  std::vector<Integer> StdFuelRows;
  // Draws the maximum power from a fluid on PictureCal; made at the first drawing.
  std::shared_ptr<DrawLIneOfMaxPower_Class> MaxPowerLineDrawer;

 private:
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
  // The heat-pump data boxes HPtext(0..50) and the unit fields they hold; 26 is the check box
  // SellEl, 27..42 hold nothing.
  void Print_HPtext_UnoData(const PrimärEnergiUnits& unit, int index);
  void Print_HPtext_AllData(const PrimärEnergiUnits& unit);
  void Read_HPtext_UnoData(PrimärEnergiUnits& unit, int index);
  void Read_HPtext_AllData(PrimärEnergiUnits& unit);
  void SetLimitUnitLabel(int index, const std::string& text);
  void HPtext_Change(int index);
  // The three catalogue menus; they run on the user's choice and when a unit is shown.
  void COPmenyLista_Click();
  void SysTempMenyLista_Click();
  // The power menu of the newer window (the older window's is part of its power page).
  void PowerMenyListaNewRole_Click();
  // Input mode of the heating factors: box 0 temperature-dependent, box 1 power-dependent.
  void InputSelector_Check_Click(int index);
  void InputSelector_Check_MouseUp(int index);
  void ShowComplexHeatPump();
  // The heat pump tested on the building of the last calculation run, on MyUnit.
  void VPTest2_Click();
  void VPTest2Cancel_Click();
  // The heating-factor map on CB_Picture and its read-out at a pointer position given in twips
  // of the picture.
  void DrawCOPDiagram();
  void CB_Picture_MouseMove(double xTwips, double yTwips);
  // The system-temperature diagram on SysTempPic.
  void DrawSysTempDiagram();
  // The live test at an outdoor temperature (the Res boxes).
  void VPTest_Click(int index);
  void StopTestX_Click(int index);
  void Res_Change(int index);
  // The test text of the heat-pump data (Test2Mark): press, move, release and the timer's tick.
  void Test2_MouseDown();
  void Test2_MouseMove();
  void Test2_MouseUp();
  // The heat-pump operation test on a copy of the edited unit, modal; nothing while the test
  // window is not installed.
  void Test2_Click();
  std::string Test2PanelText(PrimärEnergiUnits& unit) const;
  // State of the heat-pump pages (heating-factor map, system-temperature diagram, live test,
  // test text); made on first use.
  struct HeatPumpParts;
  struct HeatPumpPartsDeleter {
    void operator()(HeatPumpParts* parts) const;
  };
  HeatPumpParts& HeatPump();
  std::unique_ptr<HeatPumpParts, HeatPumpPartsDeleter> HeatPumpState;

  // ---- Solar collectors and solar cells, collector test and print, monthly operation chart,
  // result sheet.
  bool OnSolarCollectorEvent(const std::string& control, const std::string& event);
  bool OnSolarCellEvent(const std::string& control, int index, const std::string& event);
  // Fills the solar-cell panel from EditUnit.
  void SetAllSolar();
  // Shows `value` in PriorForSolarCell(row) and ticks Solarcell(row) when it is above 0; the
  // written text stores nothing.
  void SvcFrom(Integer value, Integer row);
  // Reads the whole solar-cell panel into EditUnit; nothing while SolarFillLock is set, nor when
  // a priority does not fit a 16-bit whole number (after a message).
  void StoreSolarCellUse();
  void SolarUse_Click();
  // The capture figures TestRes(0..9) of the collector as the panel shows it.
  void TestSolarcolectorkn_Click();
  // The collector page on the program's printer.
  void PrinSolar_Click();
  // PrinSolar is enabled exactly while the printing services are in the program (else greyed
  // with the "not available yet" tip).
  void UpdateSolarPrintButton();
  // The monthly operation chart of EditUnit.
  void Draw_MontUsage(Canvas& picture);

  // Rows 8, 9 and 10 of the solar-cell panel for all units (0) and for unit n (1..25) while a
  // unit is edited.
  struct SolarUsePriorities {
    Integer Rad = 0;
    Integer Vent = 0;
    Integer HotWater = 0;
  };
  std::array<SolarUsePriorities, 26> SolarUsePrio{};
  bool SolarFillLock = false;  // the dialog writes the panel (SolarCellEventsOff)
  bool SolarLoaded = false;    // the panel holds EditUnit's values (SolarCellsFilled)
  bool SolarUseReady = false;  // rows 8..10 show the chosen SolarUse entry (SolarUseShown)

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

}  // namespace qn7
