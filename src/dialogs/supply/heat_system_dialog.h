#pragma once
// The heat-production systems dialog "System": a working copy of the project's heat supply laid
// out as one, two or any number of primary heat sources, its units edited in two panels laid over
// the result panels, a calculation run with the copy per system, and OK writing the copy back.
//
// The window works through its FormAccess by the control names below; the window only forwards
// the user's events. Handlers that set a check box, option or text box by code call the handler
// of that control themselves when the state changes, so the window must not forward the change
// events it gets while a handler of this class runs.
//
// Panels: System1, System2, System3 (result panels, label arrays System1text/System2text/
// System3text, cells 10 + 4 row + column in block 0 and 46 + 4 row + column in block 1),
// overlays UnitOption (full unit panel), UnitOptionSim (simplified), FramledningOptions (a
// circuit's supply and return temperature curve with the chart MyChartFra),
// FramleldningWaterOptions (hot water), the backdrop Roth, the change panel ChangeFrame with the
// list BaseEnergyProd.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model/supply/heat_supply.h"
#include "model/supply/unit_dialog_binding.h"
#include "runtime/types.h"

namespace qn7 {

class ChartGrid;
class FormAccess;

inline constexpr char kHeatSystemFormName[] = "System";
inline constexpr char kHeatSystemPlantPattern[] = ".qn7heatp";
inline constexpr char kHeatSystemPlantFilter[] =
    "QN7 värmeproduktionsenheter (*.qn7heatp)|*.qn7heatp|Alla filer (*.*)|*.*";

// What the dialog uses of windows that may not exist yet; an empty entry is not offered.
struct HeatSystemLinks {
  // The heat-pump data dialog, shown modeless.
  std::function<void()> ShowHeatPump;
  // The window's size follows the shown result panel (the layout side of the type switch).
  std::function<void(const std::string& panel)> SizeToPanel;
  // Brings the backdrop and then the panel in front of everything else.
  std::function<void(const std::string& panel)> RaiseOverlay;
  // The window closes (after OK, Cancel).
  std::function<void()> Unload;
  // The main window's busy pointer on (true) or off.
  std::function<void(bool busy)> SetBusy;
  // Strikes the need name PriorName(k) through, or not: a need the unit does not serve.
  std::function<void(int k, bool struck)> StrikePriorName;
};

// Cell numbers of the result tables.
constexpr int HeatSystemCell(int block, int row, int column) { return (block == 0 ? 10 : 46) + 4 * row + column; }

class HeatSystemDialog : public SystemDialog {
 public:
  explicit HeatSystemDialog(FormAccess& form, HeatSystemLinks links = {});
  ~HeatSystemDialog() override;

  // ---- The window as a whole ----------------------------------------------------------------
  void Form_Load();
  void ShowS(const std::string& panel);
  void Change_Click(Integer index);
  void ChangeCancel_Click();
  void ChangeOk_Click();
  void OkGen_Click();
  void Cancelgen_Click();
  void Command1_Click();

  // ---- Types, unit count, shown system ------------------------------------------------------
  void SystemOption_Click(Integer index);
  void UnitNr_Change();
  void UnitNr_LostFocus();
  void SelSys3Scroll_Change();
  void SelSys3_Change();
  void ChangeSys_Click();
  void SetSystemTextVisible(Integer system, Integer first, Integer last, Integer visible);

  // ---- Unit panels --------------------------------------------------------------------------
  void OpenSystem(Integer n);
  void simple_Click();
  void selectheatpump_Click();
  void UnitOptionSet_Click(Integer index);
  void UnitOptionOk_Click();
  void UnitOptionOkSim_Click();
  void UnitOptionCancel_Click();
  void UnitOptionCancelSim_Click();
  void UnitOptionSets_Click();
  void Avancerat_Click();
  void FuelSort_Change();
  void FuelSortsim_Change();
  void Advanced_Click();
  void SamePrimEnergi_Click();

  // ---- Priorities ---------------------------------------------------------------------------
  void SetPrior() override;
  void Chorc_Click(Integer index);
  void PrioUse_Click(Integer index);

  // ---- Heat-plant unit files ----------------------------------------------------------------
  void BaseEnergyProd_Click();
  void BaseEnergyProd_DblClick();
  void LoadPrimSource_Click();
  void SavePrimSource_Click();

  // ---- Update and result tables -------------------------------------------------------------
  void Update_Click(Integer index);
  void DayAndNight_Click();

  // ---- Supply and return temperature curves (heat_system_supply_temp.cpp) -------------------
  // Buttons 0 radiators, 1 ventilation (the curve panel), 2 hot water (its own panel).
  void Framledninsopt_Click(Integer index);
  void FramLedningsBryt_Change();
  void VScroll2_Change();
  // Fields of row 0 (lowest), 1 (the break point shown), 2 (highest).
  void OutDTemp_Change(Integer index);
  void FramTemp_Change(Integer index);
  void ReturTemp_Change(Integer index);
  void ReturShow_Click();
  void LowConst_Click();
  void HighConst_Click();
  void FramledningOk_Click();
  void FramledningCancel_Click();
  void FramWaterOk_Click();
  void FramWaterCancel_Click();
  // Fills the chart MyChartFra from the panel's fields and the working table.
  void DrawFramledning();
  // The editor opened last: 0 radiators, 1 ventilation, 2 hot water.
  Integer FramCircuit = 0;

  // ---- The unit panel's curve kinds and limits ----------------------------------------------
  void PowerType_Click(Integer index) override;
  void EffiType_Click(Integer index) override;
  void MinPowerCH_Click() override;
  void MaxPowerCH_Click() override;
  void MinPowerTempCH_Click() override;
  void MaxPowerTempCH_Click() override;
  void MinEffiCH_Click() override;
  void MaxEffiCH_Click() override;
  void MinEffiTempCH_Click() override;
  void MaxEffiTempCH_Click() override;

  // ---- The unit panel's point windows and charts --------------------------------------------
  // Three rows of points at a time; a count of 4 or more brings the scroll bar. A count typed
  // beyond 0..255 is written back as the nearest end.
  void NrOfPointE_KeyUp();
  void NrOfPointP_KeyUp();
  void EffiScroll_Change();
  void PowerScroll_Change();
  void MTempE_KeyUp(Integer index);
  void MEffi_KeyUp(Integer index);
  void MTempP_KeyUp(Integer index);
  void MPower_KeyUp(Integer index);
  void IncEffi_Click(Integer index);
  void SortP_Click();
  // Gives the chart the x-y table (columns 1 and 2 of rows 1..nrpoint), scales both axes by
  // hand and shows it; XDmin and XDmax are not read.
  void DrawD(const char* chart, const ChartGrid& MData, Integer nrpoint, Single MinX, Single MaxX,
             const std::string& Ynamn, const std::string& Xname, Single XDmin, Single XDmax);

  // ---- The solar unit's orientation (kept in its two boxes only) ---------------------------
  void DirectionOption_Click(Integer index);
  void RiktningDegree_Change();
  void InclinationDegree_Change();

  Primärenergi& WorkingCopy() { return *copy_; }
  Integer CurrentSystem() const { return current_; }
  bool PriorNameStruck(int k) const { return priorStruck_.at(static_cast<std::size_t>(k)); }
  // The curve panel's working table: column 1 outdoor, 2 supply, 3 return temperature; point 0
  // the end at the lowest outdoor temperature, -1 the end at the highest, 1.. the break points.
  // Zeros until the panel is first opened; it keeps the edits of a cancelled panel.
  Single& pFRCurvTemp(Integer column, Integer point) { return curveTable_.at(column, point); }
  const Primärenergi::Curve& WorkingCurve() const { return curveTable_; }
  // The priority state: positions of radiators, ventilation, hot water (a permutation of 1..3)
  // and whether the unit produces each.
  Integer PriorRadHeatd = 1, PriorVentHeatd = 2, PriorHeatWaterd = 3;
  Integer ProduceRadHeatd = 1, ProduceVentHeatd = 1, ProduceHeatWaterd = 1;

 private:
  void ListHeatPlantFiles();
  void SetBox(const char* name, int index, Integer value);
  void SetCountText(const std::string& text);
  void SetSelSys3Text(const std::string& text);
  void ApplyFuelRows(Integer system, Integer block, Integer unit);
  void FillBlock(const char* array, int block, Integer unit);
  void NewUnitIn(Integer slot);
  PrimärEnergiUnits& OpenUnit();
  const char* TableInUse() const;
  void SetCurveField(const ControlId& id, const std::string& text, void (HeatSystemDialog::*changed)(Integer));
  void SetCurveBox(const char* box, Integer value, void (HeatSystemDialog::*clicked)());
  void WriteCurveField(Integer column, Integer index);
  Integer SelectedBreakPoint() const;

  HeatSystemLinks links_;
  std::unique_ptr<Primärenergi> copy_;
  Integer current_ = 1;
  std::array<bool, 6> priorStruck_{};
  Primärenergi::Curve curveTable_{};
};

}  // namespace qn7
