/*
 * Replaces the open project's building with one read back from a copy the analysis stored, and
 * applies the chosen measures to it. LoadBackBuilding works out the measure list and the copy's
 * file name from the accepted analysis first, since opening the copy replaces the project's data.
 * The application and storage state are shared globals, so what identifies the open project is
 * held aside during the read and put back after it. The change mark and the two calculation runs
 * follow once the measures are in.
 */
#include "dialogs/economy/total_analys_reset.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/measures/measure_apply.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"

namespace qn7 {

namespace {

constexpr int kCopyNotThereText = 9004;
constexpr int kManualMeasuresLeftOutText = 8680;
constexpr Integer kManualMeasureType = 1;

// The text "0" counts as no file, just as an empty name does.
bool ResetCopyThere(const std::string& file) {
  std::error_code ec;
  return !file.empty() && file != "0" && std::filesystem::is_regular_file(std::filesystem::u8path(file), ec);
}

// The stored copy read in place of the open project, which keeps what names it as a file: its
// path, the storage's file state, its saved stamp. The analysis just accepted stays the
// project's, not the older one the copy carries.
bool ReadBackCopy(const std::string& file) {
  if (!ResetCopyThere(file)) {
    MsgBox(popt().Language().Strings(kCopyNotThereText) + " " + file, vbExclamation);
    return false;
  }
  TotalAnalysClass accepted = ProjectTotalAnalys();
  StorageState& st = storageState();
  const StorageState keptStorage = st;
  AppState& app = appState();
  const double saved = app.Pv_SavedChangeTime;
  const std::string path = app.Ps_AktuelProjectFile;
  // Set after keptStorage was taken, so restoring that state below also ends the quiet load.
  st.Ps_QuietLoad = -1;
  OpenProjectFile(file, 0);
  // Must be read before the restore, which puts the earlier Pl_LoadAborted back.
  const bool read = st.Pl_LoadAborted == 0;
  st = keptStorage;
  app.Pv_SavedChangeTime = saved;
  app.Ps_AktuelProjectFile = path;
  if (!read) return false;
  ProjectTotalAnalys() = std::move(accepted);
  return true;
}

}  // namespace

std::vector<ResetMeasureBox> PartialChoiceBoxes(TotalAnalysClass& analysis) {
  std::vector<ResetMeasureBox> boxes;
  const int n = std::min<int>(kResetMeasureBoxes, analysis.AntalÅtgärder);
  for (int k = 1; k <= n; ++k) {
    TotalAnalysÅtgärdClass& m = analysis.Åtgärd(k);
    boxes.push_back({m.Namn, m.OrdningsPlats != 0});
  }
  return boxes;
}

std::vector<Integer> MeasuresOfChoice(TotalAnalysClass& analysis, BuildingChoice choice,
                                      const std::vector<bool>& ticked) {
  std::vector<Integer> measures;
  if (choice == BuildingChoice::Measured) {
    const int steps = std::min<int>(analysis.AntalÅtgärderValda, TotalAnalysClass::kSlots - 1);
    for (int i = 1; i <= steps; ++i) {
      // Entries outside 1..kSlots - 1 name no measure and are passed over.
      const Integer m = analysis.ValdÅtgärd(i);
      if (m >= 1 && m < TotalAnalysClass::kSlots) measures.push_back(m);
    }
  } else if (choice == BuildingChoice::Partial) {
    // The smallest bound wins: with 50 measures and ticks {true, false, true}, n is 3 and measures
    // 1 and 3 are returned.
    const int n = std::min<int>({kResetMeasureBoxes, analysis.AntalÅtgärder, static_cast<int>(ticked.size())});
    for (int k = 1; k <= n; ++k) {
      if (ticked[static_cast<std::size_t>(k - 1)]) measures.push_back(static_cast<Integer>(k));
    }
  }
  return measures;
}

bool LoadBackBuilding(BuildingChoice choice, const std::vector<bool>& ticked) {
  TotalAnalysClass& analysis = ProjectTotalAnalys();
  const std::vector<Integer> measures = MeasuresOfChoice(analysis, choice, ticked);
  // Held as a string of its own, because the analysis it comes from is replaced while the copy is
  // read.
  const std::string file = analysis.memory(choice == BuildingChoice::Measured ? 0 : -1, 0, 0);
  if (!ReadBackCopy(file)) return false;
  // A measure whose energy the user typed changes no input: the building is without it.
  std::string manual;
  for (Integer m : measures) {
    SetTotalAnalysFaktorer(ProjectTotalAnalys(), m);
    if (const TotalAnalysÅtgärdClass& measure = ProjectTotalAnalys().Åtgärd(m); measure.typ == kManualMeasureType)
      manual += "\n" + measure.Namn;
  }
  // Has to follow ReadBackCopy, whose restore of the storage state would bring the earlier value
  // back.
  storageState().Pv_SaveElsewhere = 0;
  // Indexed by the value of BuildingChoice, so the order must follow the enum: Original gives
  // "Reset 2", Measured "Reset 3" and Partial "Reset 1".
  static const char* const kOperations[] = {"Totalanalys Reset 2", "Totalanalys Reset 3", "Totalanalys Reset 1"};
  appState().CurrentOperation = kOperations[static_cast<int>(choice)];
  MarkProjectChanged();
  // The second run starts from the first one's supply and class limits.
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  if (!manual.empty()) MsgBox(popt().Language().Strings(kManualMeasuresLeftOutText) + manual, vbInformation);
  return true;
}

}  // namespace qn7
