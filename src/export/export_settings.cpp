/*
 * Fills the export settings dialog from appState().exportSettings and stores the dialog back there
 * on Ok. Both directions run over the same table of box names and fields, and the combo box's
 * zero-based index is itself the stored OneExport value. Nothing is stored until the combo choice
 * has been checked.
 */
#include "export/export_settings.h"

#include <array>

#include "common/app_state.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kChooseFromListText = 9639;
// The list's items: "Val av typ", "Indata", "Kurvor", "Resultat".
constexpr std::array<Integer, 4> kOneExportItemTexts = {9633, 4104, 9634, 89};

// Ties a check box to the field it edits; load and Ok both loop over the table of these, so a box
// added there is handled in both.
struct ExportSettingsBox {
  const char* control;
  Integer ExportSettings::*field;
};
constexpr std::array<ExportSettingsBox, 6> kExportSettingsBoxes = {{
    {"ShowIndata", &ExportSettings::ShowIndata},
    {"FastIndata", &ExportSettings::FastIndata},
    {"ShowCurves", &ExportSettings::ShowCurves},
    {"FastCurves", &ExportSettings::FastCurves},
    {"ShowResult", &ExportSettings::ShowResult},
    {"FastResult", &ExportSettings::FastResult},
}};

}  // namespace

std::string SingleExportCaption(Integer oneExport) {
  switch (oneExport) {
    case 1: return CaptionByLanguage("Exportera indata", "Export input data");
    case 2: return CaptionByLanguage("Exportera kurvor", "Export curves");
    case 3: return CaptionByLanguage("Exportera resultat", "Export results");
    default: return {};
  }
}

void ExportSettingsForm_Load(FormAccess& form) {
  const ExportSettings& e = appState().exportSettings;
  const ControlId combo("OneExport_Combo");
  form.Clear(combo);
  for (Integer n : kOneExportItemTexts) form.AddItem(combo, popt().Language().Strings(n));
  // The items must be added before this, as the range test uses the list count: with four items a
  // stored 4 selects -1, which is nothing.
  form.SetListIndex(combo, e.OneExport >= 0 && e.OneExport < form.ListCount(combo) ? e.OneExport : -1);
  for (const ExportSettingsBox& box : kExportSettingsBoxes) form.SetValue(box.control, e.*box.field == 1 ? 1 : 0);
}

bool ExportSettingsForm_ok_Click(FormAccess& form, FormAccess* mainWindow) {
  const ControlId combo("OneExport_Combo");
  const int index = form.ListIndex(combo);
  // An editable list shows typed text under the last chosen item: that is no choice either.
  if (index < 0 || form.Text(combo) != form.List(combo, index)) {
    MsgBox(popt().Language().Strings(kChooseFromListText), vbExclamation);
    return false;
  }
  ExportSettings& e = appState().exportSettings;
  // Index 2, "Kurvor", is stored as 2 and gives the caption "Export curves"; index 0 gives an
  // empty caption, so the menu entry keeps its text.
  e.OneExport = static_cast<Integer>(index);
  for (const ExportSettingsBox& box : kExportSettingsBoxes) e.*box.field = form.Value(box.control) == 1 ? 1 : 0;
  const std::string caption = SingleExportCaption(e.OneExport);
  // mainWindow may be null; the settings are stored even then.
  if (!caption.empty() && mainWindow != nullptr && mainWindow->HasControl("MNUFileExport_M")) {
    mainWindow->SetCaption("MNUFileExport_M", caption);
  }
  return true;
}

}  // namespace qn7
