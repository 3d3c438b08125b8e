/*
 * Keeps a working tariff behind the window's controls and moves values between controls, files and
 * the opener. The constructor seeds the working tariff, Form_Load overlays an owner's values and
 * draws it, and the favourite and load handlers change it and draw again. Typed values stay in the
 * controls until ReadForm collects them, which happens on OK and on saving. The opener's pointers
 * are kept for the editor's whole life, so their targets must outlive it.
 */
#include "economy/tariffs/seasonal_tariff_editor.h"

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/tariffs/tariff_favourites.h"
#include "economy/tariffs/tariff_forms.h"
#include "economy/tariffs/tariff_text_file.h"
#include "model/supply/energy_price.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {
namespace {

FileDialogRequest TariffFileRequest(const char* title, std::int32_t flags) {
  FileDialogRequest r;
  r.title = title;
  r.filter = kTariffFileFilter;
  r.initialFolder = popt().Adress().Project().Dir;
  r.fileName = "*.xml";
  r.defaultExt = "xml";
  r.flags = flags;
  return r;
}

}  // namespace

// The project is marked and the operation named before the first run, so both are already set
// while the calculation works.
void RecalculateAfterTariffChange() {
  MarkProjectChanged();
  appState().CurrentOperation = kTariffChangeOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

SeasonalTariffEditor::SeasonalTariffEditor(TariffEditorOpening opening) : opening_(std::move(opening)) {
  // A copy carried over from the other editor takes precedence over the tariff itself, so a change
  // of mode starts from the carried values.
  if (opening_.TaxaCopy != nullptr)
    Taxa.CopyOf(*opening_.TaxaCopy);
  else if (opening_.Taxa != nullptr)
    Taxa = *opening_.Taxa;
  if (opening_.Taxa_manCopy != nullptr) {
    Taxa_man.CopyOf(*opening_.Taxa_manCopy);
    Taxa_man.CopyExtensionOf(*opening_.Taxa_manCopy);
  }
}

void SeasonalTariffEditor::Form_Load(FormAccess& f) {
  f.SetVisible("CH_Mode", appState().IsDeveloperMachine);
  // An owner's values; its name and file name stay the owner's.
  if (opening_.Mother != nullptr) Taxa.CopyOf(opening_.Mother->Taxa);
  DrawForm(Taxa, f, FileName);
}

void SeasonalTariffEditor::ok_Click(FormAccess& f) {
  ReadForm(Taxa, f, FileName);
  // With the result window as master the owner is left alone even if one is set, and the tariff is
  // written back before the recalculation starts.
  const bool fromResults = opening_.Master == kResultWindowMaster;
  if (opening_.Taxa != nullptr) {
    opening_.Taxa->CopyOf(Taxa);
    opening_.Taxa->Namn = Taxa.Namn;
    opening_.Taxa->FileName = Taxa.FileName;
  }
  if (!fromResults && opening_.Mother != nullptr) {
    opening_.Mother->Taxa.CopyOf(Taxa);
    opening_.Mother->TaxeSystem = 1;
  }
  if (fromResults) RecalculateAfterTariffChange();
}

// Index 0 is the standard tariff and higher indexes are favourite numbers. A favourite that fails
// to load returns before the redraw, so the window keeps what was typed.
void SeasonalTariffEditor::Mnu_Fav_Click(FormAccess& f, int index) {
  if (index == 0) {
    Taxa.SetStandard();
  } else if (!LoadFavorit(Taxa, static_cast<Integer>(index))) {
    return;
  }
  DrawForm(Taxa, f, FileName);
}

void SeasonalTariffEditor::Mnu_AddToFav_Click(FormAccess& f) { Favorits_Add(Taxa, f.Text("Namn"), &f); }

void SeasonalTariffEditor::Mnu_DelFromFav_Click(FormAccess& f) { Favorits_Sub(Taxa, &f); }

void SeasonalTariffEditor::mnuLoad_Click(FormAccess& f) {
  const FileDialogResult chosen = ShowOpen(TariffFileRequest("Hämta taxa", cdlOFNFileMustExist | cdlOFNHideReadOnly));
  if (chosen.cancelled || !LoadChosenTariffFile(Taxa, chosen.fileName)) return;
  DrawForm(Taxa, f, FileName);
}

void SeasonalTariffEditor::MnusaveAs_Click(FormAccess& f) {
  // Reading into a second tariff lets the typed values be saved without changing the working one.
  Taxesystem_Class typed = Taxa;
  ReadForm(typed, f, FileName);
  const FileDialogResult chosen =
      ShowSave(TariffFileRequest("Spara taxa", cdlOFNOverwritePrompt | cdlOFNHideReadOnly));
  if (!chosen.cancelled) {
    const std::string path = chosen.fileName.string();
    try {
      SaveTariffFile(typed, chosen.fileName);
      // Reached only when the save did not throw, so a failed save keeps the earlier path.
      popt().Adress().Project().SetDir(path);
      FileName = path;
    } catch (const RuntimeError& e) {
      MsgBox("Kan inte spara taxan " + path + ":\n" + e.what(), vbExclamation, "Spara taxa");
    }
  }
  f.SetEnabled("Mnusave", !FileName.empty());
}

void SeasonalTariffEditor::Mnusave_Click(FormAccess& f) {
  // Without a known path this becomes Save As. Otherwise the file is written straight away, with
  // no dialog.
  if (FileName.empty()) return MnusaveAs_Click(f);
  Taxesystem_Class typed = Taxa;
  ReadForm(typed, f, FileName);
  try {
    SaveTariffFile(typed, FileName);
  } catch (const RuntimeError& e) {
    MsgBox("Kan inte spara taxan " + FileName + ":\n" + e.what(), vbExclamation, "Spara taxa");
  }
}

// The result points into this editor's own tariffs, so the other editor must be constructed from
// it while this one still exists.
TariffEditorOpening SeasonalTariffEditor::CH_Mode_Opening() const {
  TariffEditorOpening o;
  o.Mother = opening_.Mother;
  o.Master = opening_.Master;
  o.Taxa = opening_.Taxa;
  o.TaxaCopy = &Taxa;
  o.Taxa_manCopy = &Taxa_man;
  return o;
}

}  // namespace qn7
