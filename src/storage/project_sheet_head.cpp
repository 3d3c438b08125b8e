/*
 * Builds the project text and the last-edit text in the current language and puts them side by
 * side in one row of a sheet.
 */
#include "storage/project_sheet_head.h"

#include <string>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "model/input/pv_input.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {
constexpr Integer kProjectText = 2913;
constexpr Integer kNoProjectFileText = 2893;
constexpr Integer kChangedText = 2914;
}  // namespace

std::string ProjectHeadName() {
  const AppState& s = appState();
  if (!s.Ps_AktuelProjectFile.empty()) return s.Ps_AktuelProjectFile;
  // Without a path the no-file text is always part of the result: alone when the name is empty,
  // otherwise after the name and a space.
  const std::string noFile = popt().Language().Strings(kNoProjectFileText);
  const std::string name = BaseFileName(s.Ps_ProjectFileName);
  return name.empty() ? noFile : name + " " + noFile;
}

std::string ProjectHeadText() { return popt().Language().Strings(kProjectText) + ProjectHeadName(); }

// Uses the input's own edit time, not Pv_SavedChangeTime, so edits not yet saved show.
std::string ChangedHeadText() { return popt().Language().Strings(kChangedText) + ChangeStampText(Pv().Pv_ChangeTime); }

void WriteProjectSheetHead(Worksheet& sheet, Long row) {
  sheet.SetFormula(row, 1, Variant(ProjectHeadText()));
  sheet.SetFormula(row, 2, Variant(ChangedHeadText()));
}

}  // namespace qn7
