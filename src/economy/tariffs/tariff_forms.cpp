#include "economy/tariffs/tariff_forms.h"

#include "economy/tariffs/tariff_favourites.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/number_input.h"

namespace qn7 {
namespace {

constexpr const char* kSeasonBoxes[3] = {"ENERGI_VINTER_AVGIFT", "ENERGI_VARHOST_AVGIFT", "ENERGI_SOMMAR_AVGIFT"};

Single BoxNumber(FormAccess& form, const ControlId& id) { return CSng(NumValue(std::string_view(form.Text(id)))); }

void SetBox(FormAccess& form, const ControlId& id, Single value) { form.SetText(id, CStr(value)); }

}  // namespace

void DrawForm(Taxesystem_Class& taxa, FormAccess& form, std::string& windowFileName) {
  for (int n = 0; n <= 5; ++n) SetBox(form, ControlId("EFFEKT_NIVÅ", n), taxa.EffektGräns(n));
  for (int k = 0; k <= 4; ++k) {
    SetBox(form, ControlId("FAST_AVGIFT", k), taxa.FastPris(k));
    SetBox(form, ControlId("EFFEKT_AVGIFT", k), taxa.EffektPris(k));
    for (int s = 1; s <= 3; ++s) SetBox(form, ControlId(kSeasonBoxes[s - 1], k), taxa.EnergiPris(s, k));
  }
  if (taxa.EffektberäkningsTyp == 0) form.SetValue(ControlId("Effektavgiftberäkning", 0), -1);
  if (taxa.EffektberäkningsTyp == 1) form.SetValue(ControlId("Effektavgiftberäkning", 1), -1);
  form.SetText("Namn", taxa.Namn);
  windowFileName = taxa.FileName;
  form.SetEnabled("Mnusave", !windowFileName.empty());
  DrawFavorits(taxa, &form);
}

void ReadForm(Taxesystem_Class& taxa, FormAccess& form, const std::string& windowFileName) {
  for (int n = 0; n <= 5; ++n) taxa.EffektGräns(n) = BoxNumber(form, ControlId("EFFEKT_NIVÅ", n));
  for (int k = 0; k <= 4; ++k) {
    taxa.FastPris(k) = BoxNumber(form, ControlId("FAST_AVGIFT", k));
    taxa.EffektPris(k) = BoxNumber(form, ControlId("EFFEKT_AVGIFT", k));
    for (int s = 1; s <= 3; ++s) taxa.EnergiPris(s, k) = BoxNumber(form, ControlId(kSeasonBoxes[s - 1], k));
  }
  taxa.Namn = form.Text("Namn");
  taxa.FileName = windowFileName;
  if (form.Value(ControlId("Effektavgiftberäkning", 0)) != 0) taxa.EffektberäkningsTyp = 0;
  if (form.Value(ControlId("Effektavgiftberäkning", 1)) != 0) taxa.EffektberäkningsTyp = 1;
}

std::string DTextBoxName(Integer row) {
  return std::string("ENERGI_") + (row < 10 ? "0" : "") + std::to_string(row) + "_AVGIFT";
}

std::string EnergyRowLabel(Integer mode, Integer row) {
  static constexpr const char* kEnglishMonths[13] = {"",        "January",  "February", "March",  "April",
                                                     "May",     "June",     "July",     "August", "September",
                                                     "October", "November", "December"};
  if (row < 1 || row > 12) return {};
  switch (mode) {
    case 1: return row == 1 ? CaptionByLanguage("Energiavgift", "Energy fee") : "";
    case 2:
      if (row == 1) return CaptionByLanguage("april-oktober", "April-October");
      return row == 2 ? CaptionByLanguage("november-mars", "November-March") : "";
    case 3:
      if (row == 1) return CaptionByLanguage("vinter\n(dec-feb)", "winter\n(Dec-Feb)");
      if (row == 2) return CaptionByLanguage("vår och höst\n(mars-maj,sep-nov)", "spring and autumn\n(Mar-May,Sep-Nov)");
      return row == 3 ? CaptionByLanguage("sommar\n(jun-aug)", "summer\n(Jun-Aug)") : "";
    case 4: return CaptionByLanguage(MonthName(row), kEnglishMonths[row]);
    default: return {};
  }
}

void DrawForm(Taxesystem_man_Class& taxa, FormAccess& form, ManualTariffEditorState& editor) {
  editor.Focustext.clear();
  editor.MemExtraAntal = taxa.ExtraEnergiAntal;
  for (Integer j = 1; j <= taxa.ExtraEnergiAntal; ++j) {
    editor.MemExtraNamnExt(j) = taxa.ExtraEnergiNamn(j);
    for (Integer f = 1; f <= 12; ++f) editor.MemExtraExt(f, j) = taxa.ExtraEnergi(f, j);
  }
  for (Integer row = 1; row <= 12; ++row) {
    const std::string box = DTextBoxName(row);
    const Single max = taxa.MaxEffekt(row);
    form.SetText(ControlId(box, 2), max <= 0.0f ? std::string(kObegränsad) : CStr(max));
    SetBox(form, ControlId(box, 4), taxa.Effektavgift(row));
    SetBox(form, ControlId(box, 3), taxa.Fastavgift(row));
    SetBox(form, ControlId(box, 0), taxa.Energiavgift(row));
    const ControlId extra("Extra", row - 1);
    form.Clear(extra);
    form.AddItem(extra, CaptionByLanguage("Inga!", "None!"));
    for (Integer j = 1; j <= taxa.ExtraEnergiAntal; ++j) form.AddItem(extra, taxa.ExtraEnergiNamn(j));
    const Integer chosen = taxa.Energiavgift_Extra(row);
    if (chosen >= 0 && chosen <= taxa.ExtraEnergiAntal) form.SetListIndex(extra, chosen);
  }
  form.SetListIndex(ControlId("ValAvupplösning", 0), taxa.EnergiValP - 1);
  form.SetListIndex(ControlId("ValAvupplösning", 1), taxa.EffektVal());
  form.SetValue(ControlId("Effektavgiftberäkning", taxa.EffektberäkningsTyp == 0 ? 0 : 1), -1);
  form.SetText("Namn", taxa.Namn);
  editor.FileName = taxa.FileName;
  form.SetEnabled("Mnusave", !editor.FileName.empty());
  DrawFavorits(taxa, &form);
}

void ReadForm(Taxesystem_man_Class& taxa, FormAccess& form, const ManualTariffEditorState& editor) {
  taxa.EnergiValP = static_cast<Integer>(form.ListIndex(ControlId("ValAvupplösning", 0)) + 1);
  taxa.SetEffektVal(static_cast<Integer>(form.ListIndex(ControlId("ValAvupplösning", 1))));
  for (Integer row = 1; row <= 12; ++row) {
    const std::string box = DTextBoxName(row);
    const std::string max = form.Text(ControlId(box, 2));
    taxa.MaxEffekt(row) = max == kObegränsad ? -9999.0f : BoxNumber(form, ControlId(box, 2));
    taxa.Effektavgift(row) = BoxNumber(form, ControlId(box, 4));
    taxa.Fastavgift(row) = BoxNumber(form, ControlId(box, 3));
    taxa.SetEnergiavgift(row, BoxNumber(form, ControlId(box, 0)));
    const int chosen = form.ListIndex(ControlId("Extra", row - 1));
    if (chosen >= 0) taxa.SetEnergiavgift_Extra(row, static_cast<Integer>(chosen));
  }
  taxa.ExtraEnergiAntal = editor.MemExtraAntal;
  for (Integer j = 1; j <= editor.MemExtraAntal; ++j) {
    taxa.ExtraEnergiNamn(j) = editor.MemExtraNamnExt(j);
    for (Integer f = 1; f <= 12; ++f) taxa.ExtraEnergi(f, j) = editor.MemExtraExt(f, j);
  }
  taxa.Namn = form.Text("Namn");
  taxa.FileName = editor.FileName;
  taxa.EffektberäkningsTyp = form.Value(ControlId("Effektavgiftberäkning", 1)) != 0 ? 1 : 0;
}

}  // namespace qn7
