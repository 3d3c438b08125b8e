// Opening and closing the heat supply dialog, the pending-edit question, the list helpers, the
// timers and the older window's priority texts.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "calc/run_backup.h"
#include "common/app_state.h"
#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/unit_beside_record.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

std::string HeatSupplyCoreText(Integer n) { return popt().Language().Strings(n); }

// The user's language name in capitals.
std::string HeatSupplyCoreLanguage() {
  std::string language = popt().Language().DefinedLanguage;
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return language;
}

// The main window's pointer goes back to the default however the run ends.
class HeatSupplyPointerGuard {
 public:
  explicit HeatSupplyPointerGuard(HeatSupplyHost& host) : host_(host) { host_.SetMainPointer(11); }
  ~HeatSupplyPointerGuard() { host_.SetMainPointer(0); }
  HeatSupplyPointerGuard(const HeatSupplyPointerGuard&) = delete;
  HeatSupplyPointerGuard& operator=(const HeatSupplyPointerGuard&) = delete;

 private:
  HeatSupplyHost& host_;
};

// What handing a unit over carries: the settings a fresh copy takes (the project's unit keeps
// its results of the last run in the record too).
std::optional<std::string> HandedOverRecord(const PrimärEnergiUnits& unit) {
  PrimärEnergiUnits copy;
  copy.CopyOf(unit);
  return copy.RecordBytes();
}

// The start of the older window's operating-range warning, a space before the reason.
constexpr Integer kHeatSupplyObsText = 8726;

}  // namespace

void HeatSupplyDialog::FillCatalogueList(const std::string& list, int block) {
  PrimEnergyData& catalogue = HeatCatalogue();
  const PrimEnergyDataUnitBlock* blocks[] = {&catalogue.Sorts, &catalogue.Heaters, &catalogue.Types,
                                             &catalogue.COPs, &catalogue.SysTemps};
  const PrimEnergyDataUnitBlock& b = *blocks[block];
  form_.Clear(list);
  if (b.NrOf <= 0) return;
  for (Integer i = b.IndexStart; i <= b.IndexStop; ++i) form_.AddItem(list, b.Unit(i).Name);
}

void HeatSupplyDialog::Form_Load() {
  FormAccess& f = form_;
  refusedBoxes_.clear();
  LinkStartOtherPartsOnLoad();
  if (IsOldRole()) {
    ObsText = popt().Language().Strings(kHeatSupplyObsText) + " ";
    f.SetVisible("CalcHeatFromSource", false);
  }
  LinkShowComplexHeatPump();
  f.SetVisible(ControlId("TaxeOption", 0), true);
  f.SetVisible(ControlId("TaxeOption", 1), true);
  f.SetVisible("TaxaEdit", false);
  f.SetVisible("SolarUse", true);
  for (int i = 2; i <= 13; ++i) {
    for (const char* name : {"Solarcell", "prioritet", "PriorForSolarCell"}) f.SetVisible(ControlId(name, i), true);
  }
  for (int i = 0; i <= 1; ++i) {
    for (const char* name : {"prioritet", "PriorForSolarCell"}) f.SetVisible(ControlId(name, i), false);
  }
  ShowCO2 = true;
  DialogReady = false;
  f.SetValue("EnergySiff_M2_Check", appState().Ps_PerM2Index == 1 ? 1 : 0);
  f.SetVisible("MNUFile", true);
  for (const char* name : {"MNUFile_LoadUnit", "MNUFile_LoadUnits", "MNUFile_SaveUnit", "MNUFile_SaveUnits"})
    f.SetVisible(name, f.Visible("MNUFile"));
  WorkCopyMade = false;
  f.Clear("Sheild");
  for (Integer n : {805, 806, 807}) f.AddItem("Sheild", HeatSupplyCoreText(n));
  TranslateForm(f);
  // The newer window opens on its system-temperature tab.
  if (!IsOldRole()) f.SetValue("SSTab2", 5);

  MyUnit = std::make_unique<PrimärEnergiUnits>();
  IgnoreSelectClick = false;
  SkipHitchCheck = false;
  EditsPending = false;
  DebugFlag = appState().DebugFlag;
  EditUnitNr = -99;
  for (const char* name : {"SaveEdits", IsOldRole() ? "SaveIt" : "saveit", "LoadIt", "DisscardEdits", "Update"})
    f.SetVisible(name, DebugFlag);
  for (const char* name : {"COPmenyLista", "SysTempMenyLista", "FuelMenyLista"}) f.SetEnabled(name, DebugFlag);
  f.SetEnabled("SetStd", DebugFlag);
  f.SetVisible("SetStd", DebugFlag);
  if (!IsOldRole()) {
    // Each opening starts with both split boxes clear and their properties button shown.
    f.SetValue("DygnsuppdelningCheck", 0);
    f.SetValue("Vardag_Helg_UppdelningCheck", 0);
    f.SetVisible("DygnsuppdelningEgenskaperCommand", true);
    const bool fluid = host_.CanShowMaxPowerFromFluid();
    f.SetEnabled("Command2", fluid);
    if (!fluid) f.SetToolTipText("Command2", HeatSupplyCoreText(9780));
  }

  FillCatalogueList("PropertySimple_FuelSort", 0);
  FocusName.clear();
  FillCatalogueList("HeaterType", 1);
  FillCatalogueList("SelectANewUnitTypelist", 1);
  FillCatalogueList("PowerMenyLista", 2);
  FillCatalogueList("COPmenyLista", 3);
  FillCatalogueList("SysTempMenyLista", 4);
  f.Clear("FuelMenyLista");
  for (Integer n : {5397, 5402}) f.AddItem("FuelMenyLista", HeatSupplyCoreText(n));
  // Without heater rows there is no plant type a new unit could get.
  f.SetEnabled("AddUnit", f.ListCount("SelectANewUnitTypelist") > 0);

  const std::string language = HeatSupplyCoreLanguage();
  if (language == "ENGLISH") {
    f.SetCaption("Nrofx", "Number of units");
    f.SetCaption("SelectSystemLabel", "Select a unit");
  } else {
    TranslateForm(f);
  }

  ControlsFilled = 0;
  if (!WorkCopyMade) {
    if (!WorkSystem) WorkSystem = std::make_unique<Primärenergi>();
    if (!EditUnit) EditUnit = std::make_unique<PrimärEnergiUnits>();
    WorkSystem->CopyOf(*MyPrimEnergy());
    // Units an earlier showing added beyond the count do not come back as new units.
    for (Integer i = static_cast<Integer>(WorkSystem->UnitNr + 1); i <= 25; ++i) WorkSystem->Units(i).reset();
    WorkCopyMade = true;
  }
  if (WorkSystem->UnitNr == 0) {
    WorkSystem->UnitNr = 1;
    WorkSystem->SetUnit(1, std::make_shared<PrimärEnergiUnits>());
  }
  f.Clear("SelectSystem");
  for (Integer i = 1; i <= WorkSystem->UnitNr; ++i) {
    if (!WorkSystem->HasUnit(i)) WorkSystem->SetUnit(i, std::make_shared<PrimärEnergiUnits>());
    f.AddItem("SelectSystem", ShownUnitName(WorkSystem->Unit(i)));
  }
  SetTextAndChange("NrOfUnits", CStr(WorkSystem->UnitNr));
  FocusName = "X";
  SetListIndexOrFirst("SelectSystem", WorkSystem->UnitNr - 1);
  for (const char* name : {"FuelCO2Label", "PropertySimple_FuelCO2", "FuelCO2Sort", "CO2Seek"})
    f.SetVisible(name, ShowCO2);
  SelectSystem_Click();
  UpdateSolarPrintButton();
  if (!EditsPending) DialogReady = true;
}

bool HeatSupplyDialog::HandOverChanges(const Primärenergi& target, Integer count) const {
  if (target.UnitNr != count || target.NrOfUnits != count) return true;
  for (Integer d = 1; d <= count; ++d) {
    if (!WorkSystem->HasUnit(d) || !target.HasUnit(d)) return true;
    const PrimärEnergiUnits& unit = WorkSystem->Unit(d);
    const std::optional<std::string> work = HandedOverRecord(unit);
    const std::optional<std::string> stored = HandedOverRecord(target.Unit(d));
    if (!work || !stored || *work != *stored) return true;
  }
  return false;
}

void HeatSupplyDialog::ok_Click(int /*index*/) {
  if (!TypedBoxesInRange()) return;
  const Integer perM2 = form_.Value("EnergySiff_M2_Check") != 0 ? 1 : 0;
  const bool perM2Changed = appState().Ps_PerM2Index != perM2;
  appState().Ps_PerM2Index = perM2;
  // Boxes that still show the unit as it was put on screen are not read back: the reading would
  // rewrite what no box shows (a collector's angles and area on a unit of another kind).
  // After a No only what was stored before goes out: the panel's values stay behind.
  if (ShownUnitEdited() && Check_HitchUnit()) SaveEdits_Click();
  const Integer n = CInt(NumValue(form_.Text("NrOfUnits")));
  Primärenergi& target = *MyPrimEnergy();
  // Nothing changed is nothing to store: the project stays unstamped and is not calculated again.
  const bool handOver = HandOverChanges(target, n);
  if (handOver) {
    for (Integer d = 1; d <= target.UnitNr; ++d) target.Units(d).reset();
    for (Integer d = 1; d <= n; ++d) {
      // Copies: the heat supply never shares a unit object with the working copy.
      auto unit = std::make_shared<PrimärEnergiUnits>();
      // Whole: what CopyOf leaves out (storage tank, heat-pump limits) would fall back to defaults.
      unit->CopyRecordOf(WorkSystem->Unit(d));
      target.SetUnit(d, std::move(unit));
    }
    target.NrOfUnits = n;
    target.UnitNr = target.NrOfUnits;
  }
  if (handOver || perM2Changed) appState().Ps_StoreResultPending = 1;
  // The per-m2 choice is the results' own setting: it is shown anew, but stores nothing.
  if (!handOver && !perM2Changed) {
    host_.Unload();
    return;
  }
  HeatSupplyPointerGuard pointer(host_);
  if (handOver) MarkProjectChanged();
  host_.Unload();
  appState().CurrentOperation = StdLang().S_FirstLarge("EnergyProduce", "Restore_OldRuns_Form");
  // The run may hand back another heat supply: MyPrimEnergy() is passed itself.
  BackupAndRecalculate(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

void HeatSupplyDialog::Cancel_Click() { host_.Unload(); }

void HeatSupplyDialog::Form_Terminate() { MyUnit.reset(); }

void HeatSupplyDialog::Apply_Click() {
  form_.SetVisible("Apply", false);
  SelectSystem_Click();
  form_.SetVisible("SubUnit", true);
  form_.SetVisible("AddUnit", true);
}

PrimärEnergiUnits& HeatSupplyDialog::oMyUnit() {
  if (!MyUnit) MyUnit = std::make_unique<PrimärEnergiUnits>();
  return *MyUnit;
}

bool HeatSupplyDialog::Check_HitchUnit() {
  bool stored = true;
  // Entries typed back to what the unit showed (a refused one among them) are no edit: nothing to
  // ask or store, as for a form never touched.
  if (EditsPending && ReadsAsShown()) {
    ResetAllEditMarks();
    ShowStoredState();
    EditsPending = false;
    return true;
  }
  if (EditsPending) {
    const std::string prompt = HeatSupplyCoreText(7479) + CStr(SelectedUnitNr) + HeatSupplyCoreText(7480);
    // Titled by the window it comes from: the question is about its unsaved edit.
    if (MsgBox(prompt, vbYesNo, form_.Caption(ControlId(""))) == vbYes) {
      // A refused box has said why; the unit keeps what it had.
      if (!StoreEdits()) return false;
      WorkSystem->Unit(SelectedUnitNr).CopyOf(*EditUnit);
      CopyWhatTheRecordLacks(WorkSystem->Unit(SelectedUnitNr), *EditUnit);
    } else {
      stored = false;
    }
  }
  EditsPending = false;
  return stored;
}

void HeatSupplyDialog::SafeSetList(const std::string& list, int index) {
  const int count = form_.ListCount(list);
  if (index < count) {
    form_.SetListIndex(list, std::max(index, -1));
  } else if (count > 0) {
    form_.SetListIndex(list, count - 1);
  }
}

void HeatSupplyDialog::SetListIndexOrFirst(const std::string& list, int index) {
  const int count = form_.ListCount(list);
  if (index >= 0 && index < count) {
    form_.SetListIndex(list, index);
  } else if (index >= 0 && count > 0) {
    form_.SetListIndex(list, 0);
  }
}

void HeatSupplyDialog::SelectAndClick(const std::string& list, int index) {
  if (form_.ListIndex(list) == index) {
    OnEvent(list, kNoIndex, "Click");
  } else {
    form_.SetListIndex(list, index);
  }
}

void HeatSupplyDialog::SetTextAndChange(const std::string& box, const std::string& text) {
  if (form_.Text(box) == text) {
    OnEvent(box, kNoIndex, "Change");
  } else {
    form_.SetText(box, text);
  }
}

void HeatSupplyDialog::SetCheckAndClick(const std::string& box, int index, double value) {
  const ControlId id(box, index);
  if (form_.Value(id) == value) {
    OnEvent(box, index, "Click");
  } else {
    form_.SetValue(id, value);
  }
}

void HeatSupplyDialog::Timer1_Timer() {
  ++TestPanelTicks;
  if (TestPanelTicks > 100) {
    form_.SetVisible("Test2Mark", false);
    host_.EnableTestPanelTimer(false);
  }
}

void HeatSupplyDialog::Timer_ReDrawDiag_Timer() {
  form_.SetEnabled("Timer_ReDrawDiag", false);
  LinkRedrawSysTempDiagram();
}

void HeatSupplyDialog::Command2_Click() {
  if (host_.CanShowMaxPowerFromFluid()) host_.ShowCalculateMaxPowerFromFluid();
}

}  // namespace qn7
