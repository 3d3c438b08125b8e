/*
 * Rebuilds and captions the result window through the Reload link, and reshapes the graph-copy
 * chart.
 */
#include "results/window/result_window_handlers.h"

#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "platform/chart_control.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "storage/change_stamp.h"

namespace qn7::res {

void StoredataAreaCancel_Click() {
  const auto& reload = resultWindowLinks().Reload;
  FormAccess* res = reload ? reload() : nullptr;
  // Without a Reload link, or when it returns no window, nothing is refreshed or captioned.
  if (res == nullptr) return;
  SetDataTo_Screen_Click(*res);
  // A project never edited is named "New project" in the language shown, as its stamp is.
  const double stamp = Pv().Pv_ChangeTime;
  res->SetCaption("", stamp == kUneditedChangeTime ? ChangeStampText(stamp) : appState().Ps_ProjectFileName);
}

void Wop_Click(FormAccess& res, Integer Index) {
  ChartControl& chart = ChartOf(res, "MyCopyChart");
  // The height stays and sets the width: 3000 high becomes 6000 or 3000 wide. Another Index
  // changes nothing.
  const double height = chart.Height();
  if (Index == 0) chart.Move(chart.Left(), chart.Top(), 2 * height, height);
  if (Index == 1) chart.Move(chart.Left(), chart.Top(), height, height);
}

}  // namespace qn7::res
