#pragma once
// The windows the measures analysis window opens but does not own: the measure editor, the result
// window and the choice of the building to keep. Each is empty until its window is installed;
// the window's commands that need one are disabled while it is.
#include <functional>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

struct TotalAnalysLinks {
  // Opens the editor on measure `nr` of the working copy (newItem 1: a measure not yet in it).
  // The editor's OK stores into `working` and then calls `refresh`, the window's SetData.
  std::function<void(Integer nr, Integer newItem, TotalAnalysClass& working, std::function<void()> refresh)>
      OpenMeasureEditor;
  // The result window of the working copy's last run, modeless and in front.
  std::function<void(TotalAnalysClass& working)> ShowResultWindow;
  std::function<void()> UnloadResultWindow;
  // After an OK that follows a run: the choice of the building to keep ("Åtgärdad byggnad" only
  // when the package took measures in). False when no choice could be shown.
  std::function<bool(bool measuredOffered)> ShowBuildingChoice;
};

TotalAnalysLinks& totalAnalysLinks();

}  // namespace qn7
