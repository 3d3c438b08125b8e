/*
 * Lists the measures of an analysis, replaces that list from a template file, and carries ticked
 * measures out on the open project. Reading hands the new list over only when the load succeeds.
 * Carrying out goes by position, so the ticks must stand in the order in which the names were
 * listed.
 */
#include "economy/batch/study_package.h"

#include <algorithm>
#include <cstddef>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/measures/analysis_files.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "model/supply/heat_supply.h"
#include "runtime/variant.h"
#include "storage/change_stamp.h"

namespace qn7 {

std::string MeasurePackageCaption(Integer number, const std::string& name) {
  return std::to_string(number) + " - " + name;
}

std::vector<std::string> MeasurePackageNames(TotalAnalysClass& analys) {
  std::vector<std::string> names;
  for (Integer m = 1; m <= analys.AntalÅtgärder; ++m) names.push_back(analys.Åtgärd(m).Namn);
  return names;
}

bool ReadMeasurePackage(TotalAnalysClass& analys, const std::string& path) {
  // Read into a copy, so that a file that fails part-way leaves the list as it was.
  TotalAnalysClass read;
  read.CopyOf(analys);
  read.SparaMall_filnamn = path;
  if (!LoadAnalysis(read, 0, path)) return false;
  analys.CopyOf(read);
  analys.SparaMall_filnamn = path;
  return true;
}

Integer ApplyMeasurePackage(TotalAnalysClass& analys, const std::vector<bool>& ticked) {
  Integer applied = 0;
  // Ticks beyond the last measure are ignored, and measures beyond the last tick count as
  // unticked: 5 measures with 3 ticks look at 1 to 3.
  const Integer count = std::min<Integer>(analys.AntalÅtgärder, static_cast<Integer>(ticked.size()));
  for (Integer i = 0; i < count; ++i)
    if (ticked[static_cast<std::size_t>(i)] && SetTotalAnalysFaktorer(analys, static_cast<Integer>(i + 1))) ++applied;
  // What the measures changed is an edit of the project like any other.
  if (applied > 0) MarkProjectChanged();
  appState().CurrentOperation = "Totalanalys kopletering";
  // The runs follow even when no measure was carried out, so a call without ticks still costs two
  // calculations.
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return applied;
}

}  // namespace qn7
