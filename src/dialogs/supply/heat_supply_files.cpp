// The menu "Arkiv" of the heat supply dialog: one unit (".huu") or the whole set of units with
// its zones (".hsu") saved to and loaded from files of their own. Loading goes into the working
// copy; a file the readers refuse leaves the working copy and the edit copy as they were.
#include <filesystem>
#include <memory>
#include <string>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The file must exist; no read-only box.
constexpr std::int32_t kUnitFilesOpenFlags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
// Ask before overwriting; no read-only box.
constexpr std::int32_t kUnitFilesSaveFlags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;

std::string UnitFilesText(Integer n) { return popt().Language().Strings(n); }

// The chosen file, its folder remembered for the project files; empty on Cancel.
std::filesystem::path UnitFilesChoose(bool save, const char* extension) {
  FileDialogRequest request;
  request.title = UnitFilesText(save ? 2949 : 2980);
  request.filter = UnitFilesText(2981);
  request.fileName = std::string("*.") + extension;
  request.defaultExt = extension;
  request.flags = save ? kUnitFilesSaveFlags : kUnitFilesOpenFlags;
  const FileDialogResult chosen = save ? ShowSave(request) : ShowOpen(request);
  if (chosen.cancelled) return {};
  popt().Adress().Project().SetDir(chosen.fileName.string());
  return chosen.fileName;
}

bool UnitFilesAskToLoad(Integer unitNr) {
  return MsgBox(UnitFilesText(2978) + " " + CStr(unitNr) + " " + UnitFilesText(2979), vbYesNo, UnitFilesText(2980)) ==
         vbYes;
}

}  // namespace

// False when the user keeps the pending edits out of the file.
bool HeatSupplyDialog::AskToStoreBeforeSave() {
  if (EditsPending) {
    if (MsgBox(UnitFilesText(7479) + CStr(SelectedUnitNr) + UnitFilesText(7480), vbYesNo, UnitFilesText(2949)) != vbYes)
      return false;
    if (!StoreEdits()) return false;
  }
  EditsPending = false;
  return true;
}

void HeatSupplyDialog::MNUFile_LoadUnit_Click() {
  if (!WorkSystem->HasUnit(SelectedUnitNr) || !UnitFilesAskToLoad(SelectedUnitNr)) return;
  const std::filesystem::path file = UnitFilesChoose(false, "huu");
  if (file.empty()) return;
  // The unit keeps its place in the priority order; only its data change.
  if (!LoadUnitFile(file, WorkSystem->Unit(SelectedUnitNr))) return;
  DisscardEdits_Click();
}

void HeatSupplyDialog::MNUFile_LoadUnits_Click() {
  if (!UnitFilesAskToLoad(SelectedUnitNr)) return;
  const std::filesystem::path file = UnitFilesChoose(false, "hsu");
  if (file.empty()) return;
  Primärenergi& system = *WorkSystem;
  if (!LoadUnitListFile(file, system)) return;
  if (system.UnitNr == 0) {
    system.UnitNr = 1;
    system.SetUnit(1, std::make_shared<PrimärEnergiUnits>());
  }
  // Edits of a unit of the set that was replaced belong to none of the loaded units, and the
  // edit copy belongs to the replaced set: the selected unit is shown afresh.
  EditsPending = false;
  EditUnitNr = -99;
  SkipHitchCheck = false;
  IgnoreSelectClick = false;
  FormAccess& f = Form();
  f.Clear("SelectSystem");
  for (Integer u = 1; u <= system.UnitNr; ++u) {
    if (!system.HasUnit(u)) system.SetUnit(u, std::make_shared<PrimärEnergiUnits>());
    f.AddItem("SelectSystem", ShownUnitName(system.Unit(u)));
  }
  f.SetText("NrOfUnits", CStr(system.UnitNr));
  FocusName = "X";
  SelectAndClick("SelectSystem", system.UnitNr - 1);
}

void HeatSupplyDialog::MNUFile_SaveUnit_Click() {
  if (!WorkSystem->HasUnit(SelectedUnitNr) || !AskToStoreBeforeSave()) return;
  const std::filesystem::path file = UnitFilesChoose(true, "huu");
  if (file.empty()) return;
  SaveUnitFile(file, WorkSystem->Unit(SelectedUnitNr));
}

void HeatSupplyDialog::MNUFile_SaveUnits_Click() {
  if (!AskToStoreBeforeSave()) return;
  // The counts follow the unit-count box, as long as it names units the set holds.
  Primärenergi& system = *WorkSystem;
  const Integer n = CInt(NumValue(Form().Text("NrOfUnits")).ToDouble());
  bool held = n >= 1 && n <= kMaxUnits;
  for (Integer u = 1; held && u <= n; ++u) held = system.HasUnit(u);
  if (held) {
    system.NrOfUnits = n;
    system.UnitNr = n;
  }
  const std::filesystem::path file = UnitFilesChoose(true, "hsu");
  if (file.empty()) return;
  SaveUnitListFile(file, system);
}

}  // namespace qn7
