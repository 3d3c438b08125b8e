/*
 * Fills two neighbouring cells of one worksheet row, each with a caption and its value joined into
 * one text, read at the moment of the call.
 */
#include "results/export/project_sheet_head.h"

#include <string>

#include "common/app_state.h"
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

void WriteProjectSheetHead(Worksheet& sheet, Long row) {
  const Language& texts = popt().Language();
  const std::string& file = appState().Ps_AktuelProjectFile;
  // The text for a missing project file also comes from the language table, so it follows the
  // language in use.
  sheet.SetFormula(row, 1, Variant(texts.Strings(kProjectText) + (file.empty() ? texts.Strings(kNoProjectFileText) : file)));
  sheet.SetFormula(row, 2, Variant(texts.Strings(kChangedText) + ChangeStampText(Pv().Pv_ChangeTime)));
}

}  // namespace qn7
