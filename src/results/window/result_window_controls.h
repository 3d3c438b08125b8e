#pragma once
// The result window's controls as designed: every control of the window with its kind, its
// container, its place (twips within the container) and its design caption. The window is built
// from this list, and tests build a map-backed window from it, so both hold the same controls.
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_access.h"
#include "platform/form_layout.h"

namespace qn7::res {

struct ControlDesign {
  // A kind of the form access ("Label", "CommandButton", ...), "Canvas" for a diagram picture
  // box, "MSChart" for a chart, "Timer".
  std::string_view kind;
  std::string_view parent;  // empty: the window itself
  std::string name;
  int index = kNoIndex;
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  // The language text that the translation puts in place of the caption; 0 for none.
  int textNumber = 0;
  std::string toolTip;
  bool visible = true;
  bool alignRight = false;
  double value = 0;
  // Timers.
  int interval = 0;
  bool enabled = false;

  ControlDesign& Hide() {
    visible = false;
    return *this;
  }
  ControlDesign& Right() {
    alignRight = true;
    return *this;
  }
  ControlDesign& Tip(std::string tip) {
    toolTip = std::move(tip);
    return *this;
  }
};

// Containers come before what they hold.
const std::vector<ControlDesign>& ResultWindowDesign();

// Adds every control of the design to a map-backed window of 15000 × 10000 twips (outer and
// inner), with the controls' places, captions, tags, visibility, values and timers' states; the
// charts record what is done to them; containers are not kept.
void AddResultWindowControls(MapFormLayout& res);

}  // namespace qn7::res
