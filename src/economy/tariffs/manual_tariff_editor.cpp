#include "economy/tariffs/manual_tariff_editor.h"

#include <algorithm>
#include <utility>

#include "economy/tariffs/tariff_favourites.h"
#include "economy/tariffs/tariff_text_file.h"
#include "model/supply/energy_price.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

constexpr const char* kNewExtraName = "Ny extra kostnad";
constexpr Integer kLevelText = 9474;  // "Bryt.p.", a power level's label before its number
constexpr Single kNewExtraValues[8] = {0, 1, 1, 50, 1, 1, 5, 1};  // fields 1..7

FileDialogRequest ManualFileRequest(const char* title, std::int32_t flags) {
  FileDialogRequest r;
  r.title = title;
  r.filter = kTariffFileFilter;
  r.initialFolder = popt().Adress().Project().Dir;
  r.fileName = "*.xml";
  r.defaultExt = "xml";
  r.flags = flags;
  return r;
}

// The five combo boxes of the panel by the field they show.
struct PanelCombo {
  ControlId id;
  Integer field;
};
PanelCombo PanelCombos(int k) {
  switch (k) {
    case 0: return {ControlId("Villkår_Combo", 0), 1};
    case 1: return {ControlId("Villkår_Combo", 1), 2};
    case 2: return {ControlId("Villkår_sort_Combo"), 4};
    case 3: return {ControlId("Inverkan_Combo"), 5};
    default: return {ControlId("Inverkan_Sort_Combo"), 7};
  }
}

// The condition lists' entries in the English program.
std::string EntryByLanguage(const std::string& swedish) {
  static const std::pair<const char*, const char*> kEnglish[] = {{"Inget!", "None!"},
                                                                 {"Returtemperaturen", "The return temperature"},
                                                                 {"Är kallare än", "Is colder than"},
                                                                 {"Är varmare än", "Is warmer than"},
                                                                 {"Minskas kostnaden med", "The cost falls by"},
                                                                 {"Ökar kostnaden med", "The cost rises by"}};
  for (const auto& [sv, en] : kEnglish)
    if (swedish == sv) return CaptionByLanguage(sv, en);
  return swedish;
}

void FillList(FormAccess& f, const ControlId& id, Integer highest, std::string (*text)(Integer)) {
  f.Clear(id);
  for (Integer n = 0; n <= highest; ++n) f.AddItem(id, EntryByLanguage(text(n)));
}

}  // namespace

double ManualEditorHeight(Integer energyPeriods, Integer powerLevels) {
  double energy = 3735;
  if (energyPeriods == 2) energy = 4110;
  if (energyPeriods == 3) energy = 4665;
  if (energyPeriods == 12) energy = 9735;
  return std::max(energy, 500.0 * powerLevels + 3500.0);
}

ManualTariffEditor::ManualTariffEditor(TariffEditorOpening opening) : opening_(std::move(opening)) {
  if (opening_.Taxa_manCopy != nullptr) {
    Taxa_man.CopyOf(*opening_.Taxa_manCopy);
    Taxa_man.CopyExtensionOf(*opening_.Taxa_manCopy);
  }
  if (opening_.TaxaCopy != nullptr) Taxa.CopyOf(*opening_.TaxaCopy);
  // The owner's manual tariff, whole: the project keeps its resolutions, extra costs and
  // supply temperatures beside the record.
  if (opening_.Mother != nullptr) {
    Taxa_man.CopyOf(opening_.Mother->Taxa_man);
    Taxa_man.CopyExtensionOf(opening_.Mother->Taxa_man);
  }
  Height = Me_Height = ManualEditorHeight(Taxa_man.EnergiVal(), Taxa_man.EffektValP);
}

void ManualTariffEditor::Form_Load(FormAccess& f) {
  FillList(f, ControlId("Villkår_Combo", 0), Taxesystem_man_Class::VillkårsEnhetAntal(), &Taxesystem_man_Class::VillkårsEnhet);
  FillList(f, ControlId("Villkår_Combo", 1), Taxesystem_man_Class::VillkårJämförelseAntal(),
           &Taxesystem_man_Class::VillkårJämförelse);
  FillList(f, ControlId("Villkår_sort_Combo"), Taxesystem_man_Class::VillkårSortAntal(), &Taxesystem_man_Class::VillkårSort);
  FillList(f, ControlId("Inverkan_Combo"), Taxesystem_man_Class::ÅtgärdAntal(), &Taxesystem_man_Class::Åtgärd);
  FillList(f, ControlId("Inverkan_Sort_Combo"), Taxesystem_man_Class::ÅtgärdSortAntal(), &Taxesystem_man_Class::ÅtgärdSort);
  const ControlId energy("ValAvupplösning", 0), levels("ValAvupplösning", 1);
  f.Clear(energy);
  constexpr std::pair<const char*, const char*> kSplits[] = {{"Samma året runt", "Same all year"},
                                                             {"Sommar/Vinter", "Summer/Winter"},
                                                             {"Sommar/Vår och höst/Vinter", "Summer/Spring and autumn/Winter"},
                                                             {"Månadsuppdelning", "By month"}};
  for (const auto& [swedish, english] : kSplits) f.AddItem(energy, CaptionByLanguage(swedish, english));
  f.Clear(levels);
  for (int k = 1; k <= 12; ++k) f.AddItem(levels, std::to_string(k));
  DrawAll(f);
}

void ManualTariffEditor::DrawAll(FormAccess& f) {
  DrawForm(Taxa_man, f, State);
  ValAvupplösning_Click(f, 0);
  ValAvupplösning_Click(f, 1);
}

void ManualTariffEditor::Relayout() {
  Height = Me_Height = ManualEditorHeight(Taxa_man.EnergiVal(), Taxa_man.EffektValP);
  Width = kManualEditorWidth;
  ExtraViewShown = false;
}

void ManualTariffEditor::ValAvupplösning_Click(FormAccess& f, int index) {
  const int selected = f.ListIndex(ControlId("ValAvupplösning", index));
  if (index == 0) {
    if (selected >= 0) Taxa_man.EnergiValP = static_cast<Integer>(selected + 1);
    const Integer rows = Taxa_man.EnergiVal();
    for (Integer row = 1; row <= 12; ++row) {
      const bool shown = row <= rows;
      f.SetVisible(ControlId(DTextBoxName(row), 0), shown);
      f.SetVisible(ControlId("Extra", row - 1), shown);
      f.SetVisible(ControlId("ENERGI_AVGIFT_Label", row - 1), shown);
      if (shown) f.SetCaption(ControlId("ENERGI_AVGIFT_Label", row - 1), EnergyRowLabel(Taxa_man.EnergiValP, row));
    }
  } else {
    if (selected >= 0) Taxa_man.SetEffektVal(static_cast<Integer>(selected));
    for (Integer row = 1; row <= 12; ++row) {
      const bool shown = row <= Taxa_man.EffektValP;
      for (int c : {2, 3, 4}) f.SetVisible(ControlId(DTextBoxName(row), c), shown);
      f.SetVisible(ControlId("Obegränsad", row - 1), shown);
      f.SetVisible(ControlId("Label_Head_Power", row - 1), shown);
      if (shown) f.SetCaption(ControlId("Label_Head_Power", row - 1), popt().Language().Strings(kLevelText) + std::to_string(row));
    }
  }
  Relayout();
  f.SetVisible("ExtraView", false);
}

void ManualTariffEditor::Obegränsad_Click(FormAccess& f, int index) {
  const Integer row = static_cast<Integer>(index + 1);
  if (row < 1 || row > 12) return;
  const std::string name = DTextBoxName(row);
  const ControlId box(name, 2);
  std::string& kept = unlimitedMemory_.at(static_cast<std::size_t>(row));
  if (f.Text(box) != kObegränsad) {
    kept = f.Text(box);
    f.SetText(box, kObegränsad);
  } else {
    if (kept.empty()) kept = "0";
    f.SetText(box, kept);
  }
}

void ManualTariffEditor::ok_Click(FormAccess& f) {
  ReadForm(Taxa_man, f, State);
  // From the result window the unit's own price is the owner too: the edit is kept, then run.
  if (opening_.Mother != nullptr) {
    opening_.Mother->Taxa_man.CopyOf(Taxa_man);
    opening_.Mother->Taxa_man.CopyExtensionOf(Taxa_man);
    if (opening_.Master != kResultWindowMaster) opening_.Mother->TaxeSystem = 2;
  }
  if (opening_.Master == kResultWindowMaster) RecalculateAfterTariffChange();
}

void ManualTariffEditor::Mnu_Fav_Click(FormAccess& f, int index) {
  if (index == 0) {
    Taxa_man.SetStandard();
  } else if (!LoadFavorit(Taxa_man, static_cast<Integer>(index))) {
    return;
  }
  DrawAll(f);
}

void ManualTariffEditor::Mnu_AddToFav_Click(FormAccess& f) { Favorits_Add(Taxa_man, f.Text("Namn"), &f); }
void ManualTariffEditor::Mnu_DelFromFav_Click(FormAccess& f) { Favorits_Sub(Taxa_man, &f); }

void ManualTariffEditor::mnuLoad_Click(FormAccess& f) {
  const FileDialogResult chosen = ShowOpen(ManualFileRequest("Hämta taxa", cdlOFNFileMustExist | cdlOFNHideReadOnly));
  if (chosen.cancelled || !LoadChosenTariffFile(Taxa_man, chosen.fileName)) return;
  DrawAll(f);
}

void ManualTariffEditor::MnusaveAs_Click(FormAccess& f) {
  Taxesystem_man_Class typed = Taxa_man;
  ReadForm(typed, f, State);
  const FileDialogResult chosen = ShowSave(ManualFileRequest("Spara taxa", cdlOFNOverwritePrompt | cdlOFNHideReadOnly));
  if (!chosen.cancelled) {
    const std::string path = chosen.fileName.string();
    try {
      SaveTariffFile(typed, chosen.fileName);
      popt().Adress().Project().SetDir(path);
      State.FileName = path;
    } catch (const RuntimeError& e) {
      MsgBox("Kan inte spara taxan " + path + ":\n" + e.what(), vbExclamation, "Spara taxa");
    }
  }
  f.SetEnabled("Mnusave", !State.FileName.empty());
}

void ManualTariffEditor::Mnusave_Click(FormAccess& f) {
  if (State.FileName.empty()) return MnusaveAs_Click(f);
  Taxesystem_man_Class typed = Taxa_man;
  ReadForm(typed, f, State);
  try {
    SaveTariffFile(typed, State.FileName);
  } catch (const RuntimeError& e) {
    MsgBox("Kan inte spara taxan " + State.FileName + ":\n" + e.what(), vbExclamation, "Spara taxa");
  }
}

TariffEditorOpening ManualTariffEditor::CH_Mode_Opening() const {
  TariffEditorOpening o;
  o.Mother = opening_.Mother;
  o.Master = opening_.Master;
  o.Taxa = opening_.Taxa;
  o.TaxaCopy = &Taxa;
  o.Taxa_manCopy = &Taxa_man;
  return o;
}

// ---- The extra energy costs panel ----------------------------------------------------------

void ManualTariffEditor::MNU_Extra_Click(FormAccess& f) {
  State.Focustext = "MNU_Extra";
  f.Clear("List1");
  workCount_ = State.MemExtraAntal;
  renumber_.fill(0);
  for (Integer row = 1; row <= 12; ++row) rowChoice_.at(static_cast<std::size_t>(row)) = f.ListIndex(ControlId("Extra", row - 1));
  current_ = 0;
  for (Integer k = 1; k <= workCount_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    renumber_[i] = k;
    workNames_[i] = State.MemExtraNamnExt(k);
    for (Integer field = 0; field <= 12; ++field) workValues_[i][static_cast<std::size_t>(field)] = State.MemExtraExt(field, k);
    f.AddItem("List1", workNames_[i]);
  }
  if (workCount_ > 0) {
    f.SetListIndex("List1", workCount_ - 1);
    List1_Click(f);
  }
  f.SetVisible("ExtraView", true);
  ExtraViewShown = true;
  Width = kExtraViewWidth;
  Height = kExtraViewHeight;
}

void ManualTariffEditor::ShowEntry(FormAccess& f, Integer n) {
  const auto i = static_cast<std::size_t>(n);
  f.SetText("Namn_TextBox", workNames_[i]);
  for (int k = 0; k < 5; ++k) {
    const PanelCombo c = PanelCombos(k);
    const auto chosen = static_cast<int>(workValues_[i][static_cast<std::size_t>(c.field)]);
    if (chosen >= 0 && chosen <= f.ListCount(c.id) - 1) f.SetListIndex(c.id, chosen);
  }
  f.SetText("Villkår_Text", CStr(workValues_[i][3]));
  f.SetText("Inverkan_Text", CStr(workValues_[i][6]));
}

void ManualTariffEditor::List1_Click(FormAccess& f) {
  State.Focustext = "List1";
  const int selected = f.ListIndex("List1");
  if (selected < 0) return;
  current_ = static_cast<Integer>(selected + 1);
  ShowEntry(f, current_);
}

void ManualTariffEditor::PanelEdit(FormAccess& f, const std::string& control, int index) {
  const std::string own = control == "Villkår_Combo" ? control + "_" + std::to_string(index) : control;
  if (State.Focustext != own || current_ < 1 || current_ > workCount_) return;
  auto& values = workValues_[static_cast<std::size_t>(current_)];
  const auto text = [&](const char* name) { return CSng(NumValue(std::string_view(f.Text(name)))); };
  if (control == "Namn_TextBox") {
    workNames_[static_cast<std::size_t>(current_)] = f.Text("Namn_TextBox");
  } else if (control == "Villkår_Combo") {
    values[static_cast<std::size_t>(index + 1)] = static_cast<Single>(f.ListIndex(ControlId("Villkår_Combo", index)));
  } else if (control == "Villkår_Text") {
    values[3] = text("Villkår_Text");
  } else if (control == "Villkår_sort_Combo") {
    values[4] = static_cast<Single>(f.ListIndex("Villkår_sort_Combo"));
  } else if (control == "Inverkan_Combo") {
    values[5] = static_cast<Single>(f.ListIndex("Inverkan_Combo"));
  } else if (control == "Inverkan_Text") {
    values[6] = text("Inverkan_Text");
  } else if (control == "Inverkan_Sort_Combo") {
    values[7] = static_cast<Single>(f.ListIndex("Inverkan_Sort_Combo"));
  }
}

void ManualTariffEditor::AddButton_Click(FormAccess& f) {
  if (workCount_ >= Taxesystem_man_Class::kMaxExtraEnergi) return;
  ++workCount_;
  current_ = workCount_;
  const auto i = static_cast<std::size_t>(workCount_);
  workNames_[i] = kNewExtraName;
  workValues_[i].fill(0.0f);
  for (int field = 1; field <= 7; ++field) workValues_[i][static_cast<std::size_t>(field)] = kNewExtraValues[field];
  f.AddItem("List1", workNames_[i]);
  f.SetListIndex("List1", workCount_ - 1);
  List1_Click(f);
}

void ManualTariffEditor::SUB_Button_Click(FormAccess& f) {
  const int selected = f.ListIndex("List1");
  if (selected < 0) {
    Beep();
    return;
  }
  const auto p = static_cast<std::size_t>(selected + 1);
  for (std::size_t i = p; i <= 254; ++i) {
    workNames_[i] = workNames_[i + 1];
    workValues_[i] = workValues_[i + 1];
  }
  // The entries behind the removed one move down a number; the removed one's choosers take
  // "Inga!" rather than the entry before it.
  for (std::size_t k = 1; k <= 255; ++k) {
    if (renumber_[k] == static_cast<Integer>(p)) renumber_[k] = 0;
    else if (renumber_[k] > static_cast<Integer>(p)) --renumber_[k];
  }
  --workCount_;
  f.Clear("List1");
  for (Integer k = 1; k <= workCount_; ++k) f.AddItem("List1", workNames_[static_cast<std::size_t>(k)]);
  const int entries = f.ListCount("List1");
  if (p > 0 && static_cast<int>(p) < entries) {
    f.SetListIndex("List1", static_cast<int>(p) - 1);
    List1_Click(f);
  } else {
    current_ = static_cast<Integer>(p);
  }
}

void ManualTariffEditor::ExtraView_OK_Click(FormAccess& f) {
  State.MemExtraAntal = workCount_;
  for (Integer k = 1; k <= workCount_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    State.MemExtraNamnExt(k) = workNames_[i];
    for (Integer field = 0; field <= 12; ++field) State.MemExtraExt(field, k) = workValues_[i][static_cast<std::size_t>(field)];
  }
  for (Integer row = 1; row <= 12; ++row) {
    const ControlId extra("Extra", row - 1);
    f.Clear(extra);
    f.AddItem(extra, "Inga!");
    for (Integer k = 1; k <= workCount_; ++k) f.AddItem(extra, State.MemExtraNamnExt(k));
    const int before = rowChoice_.at(static_cast<std::size_t>(row));
    if (before < 0 || before > 255) continue;
    const int now = renumber_[static_cast<std::size_t>(before)];
    if (now >= 0 && now <= f.ListCount(extra) - 1) f.SetListIndex(extra, now);
  }
  ExtraView_Cancel_Click(f);
}

void ManualTariffEditor::ExtraView_Cancel_Click(FormAccess& f) {
  Height = Me_Height;
  Width = kManualEditorWidth;
  ExtraViewShown = false;
  f.SetVisible("ExtraView", false);
}

}  // namespace qn7
