#pragma once
// Every event of the result window's controls reaches its handler here, by the control's name and
// index, so the window's logic runs and is tested without the window toolkit.
#include <string_view>

#include "platform/form_access.h"

namespace qn7::res {

enum class ResEventKind { Click, Change, MouseMove, MouseDown, MouseUp, GotFocus, LostFocus, Timer, Resize, PointSelected };

struct ResEvent {
  std::string_view control;  // empty: the window itself
  int index = kNoIndex;
  ResEventKind kind = ResEventKind::Click;
  // Mouse events: 1 left, 2 right, 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt; x and y in twips
  // of the control.
  int button = 0;
  int shift = 0;
  double x = 0;
  double y = 0;
  // A chart's selected part: its series and data point.
  int series = 0;
  int point = 0;
};

// Runs the handler of the event; an event without a handler does nothing. Failures reach the
// caller (the window shows them).
void DispatchResEvent(FormAccess& res, const ResEvent& event);

}  // namespace qn7::res
