// The progress display of the horizon windows: the panel Actvate with the label ActV and the bar
// (ActvC against the full width ActvBase, through the window's Progress).
#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/shading/horizon_shading.h"
#include "model/shading/horizon_window.h"
#include "platform/form_access.h"
#include "platform/progress.h"

namespace qn7 {

void HorizonShading::SetAct(HorizonWindow& window, Single value) {
  FormAccess& form = window.Form();
  Progress& bar = window.Bar();
  if (!(value > 0)) {
    stepCount_ = CInt(-static_cast<double>(value));
    form.SetVisible("Actvate", true);
    bar.SetRange(0, HorizonWindow::kBarScale);
    bar.SetValue(0);
  } else if (value == 256) {
    form.SetVisible("Actvate", false);
  } else {
    form.SetCaption("ActV", Format(value, "0.000"));
    // The bar is not limited: a value above the step count makes it longer than ActvBase.
    const double share = stepCount_ == 0 ? 1.0 : static_cast<double>(static_cast<Single>(static_cast<double>(value) / stepCount_));
    bar.SetValue(static_cast<int>(std::lround(share * HorizonWindow::kBarScale)));
  }
  window.DoEvents();
}

}  // namespace qn7
