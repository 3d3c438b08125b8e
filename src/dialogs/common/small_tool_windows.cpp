#include "dialogs/common/small_tool_windows.h"

#include <cstdio>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "runtime/date.h"
#include "runtime/file_system.h"
#include "runtime/format.h"
#include "model/input/pv_input.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace small_tool_parts {

constexpr Integer kNotSavedText = 3593;
constexpr Integer kStandardBuildingText = 3602;

std::string Text(Integer n) { return popt().Language().Strings(n); }

}  // namespace small_tool_parts

void RegisterFileIDShowTexts() {
  SetDefaultText(3585, "Användare", "False");
  SetDefaultText(3586, "Simuleringsid", "False");
  SetDefaultText(3590, "Datafilens Namn", "False");
  SetDefaultText(3592, "Datafilens Datum", "False");
  SetDefaultText(3593, "inte sparad!", "False");
  SetDefaultText(3602, "Standardbyggnad", "False");
  SetDefaultText(3603, "Dölj", "False");
}

void FileIDShow_Fill(FormAccess& form) {
  using small_tool_parts::Text;
  const double stamp = Pv().Pv_ChangeTime;
  if (stamp == kUneditedChangeTime) {
    form.SetText("SimuleringsidText", Text(small_tool_parts::kStandardBuildingText));
  } else {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0f", stamp);
    form.SetText("SimuleringsidText", digits);
  }
  form.SetText("ProgVersionText", std::to_string(storageState().Pv_FileVersion));
  const std::string& path = appState().Ps_AktuelProjectFile;
  const bool onDisk = !path.empty() && FileExists(path);
  if (onDisk) {
    form.SetText("FilNameText", path);
    form.SetText("FilDatumText", Format(FileDateTime(path), "YYYY/MM/DD hh:mm:ss"));
  } else {
    form.SetText("FilNameText", Text(small_tool_parts::kNotSavedText));
  }
  form.SetVisible("FilDatumLabel", onDisk);
  form.SetVisible("FilDatumText", onDisk);
}

}  // namespace qn7
