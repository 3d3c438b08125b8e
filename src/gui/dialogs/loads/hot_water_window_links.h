#pragma once
// The hot-water dialogs reach each other through these entries: the main window's hot-water
// item opens the detailed dialog through ShowHotWater_II_Form (empty until that dialog is
// installed; the item then opens nothing), and the detailed dialog switches to the simple one
// through ShowHotWater, which InstallHotWaterLink installs.
#include <functional>

namespace qn7::gui {

struct HotWaterWindowLinks {
  std::function<void()> ShowHotWater_II_Form;  // modal
  std::function<void()> ShowHotWater;          // modal
};
HotWaterWindowLinks& hotWaterWindowLinks();

}  // namespace qn7::gui
