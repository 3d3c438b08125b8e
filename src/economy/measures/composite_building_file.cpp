/*
 * Stores the composition file's choice and path straight on the analysis, and loads a batch list
 * picked by the user. The project folder follows the chosen path only after the whole list was
 * read.
 */
#include "economy/measures/composite_building_file.h"

#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/batch_list_file.h"

namespace qn7 {

bool SetCompositeUseFile(TotalAnalysClass& analys, bool checked) {
  analys.BATCH_UseFile = checked ? 1 : 0;
  return checked;
}

bool SetCompositeFileName(TotalAnalysClass& analys, const std::string& text) {
  analys.BatchRunDescriptionFile = text;
  // Only the composed building needs a file before it can start.
  return analys.CombinedBuilding && text.empty();
}

std::optional<std::string> ChooseCompositeBuildingFile() {
  std::string chosen;
  // A cancelled or failed load returns here, so the project folder stays as it was.
  if (!LoadBatchList(&chosen) || chosen.empty()) return std::nullopt;
  popt().Adress().Project().SetDir(chosen);
  return chosen;
}

}  // namespace qn7
