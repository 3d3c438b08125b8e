/*
 * Calculates project files in copies of their own and carries names, areas and results back into
 * the co-run's cells. BatchCellCopy is the shared way in: it reads the file and turns it down
 * unless its site is the one of the caller's climate. While a ContextScope lives, accessors such
 * as Pv(), Bv() and YearResult() serve the copy, whereas the parameter `bv` remains the caller's
 * object throughout. Results must therefore be fetched inside a scope and before the copy is
 * destroyed. RunCoRunCombination works only on what earlier cell calculations left in the store.
 */
#include "dialogs/economy/batch_cells.h"

#include <memory>
#include <system_error>
#include <vector>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "dialogs/results/co_run.h"
#include "economy/measures/case_copies.h"
#include "model/climate/climate_class.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "platform/message_box.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string BatchCellText(Integer n) { return popt().Language().Strings(n); }

// The edit stamp of a project that has none.
constexpr double kBatchCellNoStamp = 999999999999.0;

// The file read into a copy of its own at the program's climate site; null after `why` was set.
std::unique_ptr<SideRunCopy> BatchCellCopy(const std::string& path, std::string& why) {
  // The reader and the runner are hooks that may be unset; a missing hook is reported with the
  // same text as a missing file.
  const SideRunner& runner = sideRunner();
  std::error_code ec;
  if (!runner.ReadCopy || !runner.Run || !std::filesystem::is_regular_file(path, ec)) {
    why = BatchCellText(kCoRunCellUnreadableText) + " " + path;
    return nullptr;
  }
  std::unique_ptr<SideRunCopy> copy = runner.ReadCopy(path);
  if (!copy) {
    why = BatchCellText(kCoRunCellUnreadableText) + " " + path;
    return nullptr;
  }
  // Taken before the copy's context is entered, so that the copy's site is compared with the
  // climate of the caller's context.
  const Long site = MyClimate().SiteNr;
  const ContextScope scope(copy->Context());
  if (projectInput().Kv_ProjectSiteNr != site) {
    why = BatchCellText(kCoRunOtherSiteText) + " " + path;
    return nullptr;
  }
  return copy;
}

}  // namespace

// The area goes to three places: the zone array, the zone's entry in row 0 and the cell itself. An
// empty path changes the file name only and leaves the areas as they were. `cell.a` indexes an
// array of 12, so it must lie in 0..11.
void RecordCoRunCellFile(BvInput& bv, CoRunCell cell, const std::string& path, Single fileArea,
                         std::array<Single, 12>& zoneArea) {
  bv.Bv_BatchFiler(cell.t, cell.a).Filname = path;
  if (path.empty()) return;
  const Single area = fileArea;
  zoneArea[static_cast<std::size_t>(cell.a)] = area;
  bv.Bv_BatchFiler(0, cell.a).TotArea = area;
  bv.Bv_BatchFiler(cell.t, cell.a).TotArea = area;
}

bool CalculateCoRunCell(BvInput& bv, CoRunCell cell, const std::string& path, CoRunCellStore& store) {
  bv.Bv_BatchFiler(cell.t, cell.a).Filname = path;
  // A cell keeps only the result of its own file.
  store.Clear(cell.t, cell.a);
  if (path.empty()) return false;
  std::string why;
  std::unique_ptr<SideRunCopy> copy = BatchCellCopy(path, why);
  if (!copy) {
    MsgBox(why, vbOKOnly | vbExclamation);
    return false;
  }
  SideRunCopy* copies[] = {copy.get()};
  // The case runs come before the stamp is read and the operation renamed for the last run.
  RunCaseCopies(copies, 1, "Sammankörning");
  {
    // The inner braces end the copy's context before the side runner is called. `bv` was bound by
    // the caller, so the identity still lands in the caller's cell.
    const ContextScope scope(copy->Context());
    const double stamp = Pv().Pv_ChangeTime;
    bv.Bv_BatchFiler(cell.t, cell.a).FileId = stamp == kBatchCellNoStamp ? BatchCellText(2470) : Format(stamp, "0");
    appState().CurrentOperation = "Sammankörning 2";
  }
  sideRunner().Run(copies, 1);
  ShowCaseMessages(*copy);
  // A failed run leaves the cell its path and file identity, but the store stays cleared and the
  // areas are not touched.
  if (!CaseRanCleanly(*copy)) {
    MsgBox(BatchCellText(kCoRunCellFailedText) + " " + path, vbOKOnly | vbExclamation);
    return false;
  }
  const ContextScope scope(copy->Context());
  const Single area = Bv().Bv_Totalyta;
  bv.Bv_BatchFiler(0, cell.a).TotArea = area;
  bv.Bv_BatchFiler(cell.t, cell.a).TotArea = area;
  // The result moves to an object owned by the store, because the copy it was calculated in is
  // destroyed on return.
  auto kept = std::make_unique<ResultatClass>();
  kept->SetResultat(YearResult());
  store.SetResult(cell.t, cell.a, std::move(kept));
  return true;
}

// A refusal returns before the zone areas or `area` are written, so both keep their earlier
// values.
bool RunCoRunCombination(const BvInput& bv, CoRunCellStore& store, Single& area) {
  const CoRunCombination c = CombineCoRunCells(bv, store);
  if (!c.refusal.empty()) {
    MsgBox(c.refusal, vbOKOnly);
    return false;
  }
  // With more than one area the whole array is replaced; otherwise only entry 0 is set and the
  // others stay.
  std::array<Single, 11>& zones = CoRunZoneAreas();
  if (CoRunAreaCount(bv) > 1)
    zones = c.zoneAreas;
  else
    zones[0] = c.S;
  area = c.S;
  return true;
}

std::string CalculateWatchedFile(const std::filesystem::path& file) {
  std::string why;
  std::unique_ptr<SideRunCopy> copy = BatchCellCopy(file.string(), why);
  if (!copy) return why;
  {
    // The operation name and the automatic mark are set in the copy's context, before the run that
    // is to see them.
    const ContextScope scope(copy->Context());
    appState().CurrentOperation = "Autocalc";
    appState().AutoCalcActive = 1;
  }
  SideRunCopy* copies[] = {copy.get()};
  sideRunner().Run(copies, 1);
  if (!CaseRanCleanly(*copy)) {
    // Only the last message is quoted: with messages "A" and "B" the answer is "Failed: B", with
    // none just "Failed".
    std::string text = "Failed";
    if (!copy->Messages().empty()) text += ": " + copy->Messages().back().prompt;
    return text;
  }
  return "Passed";
}

}  // namespace qn7
