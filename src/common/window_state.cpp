#include "common/window_state.h"

#include "common/app_state.h"
#include "runtime/variant.h"
#include "platform/form_access.h"
#include "platform/system_values.h"

namespace qn7 {

void SetActiveForm(FormAccess* window) {
  AppState& state = appState();
  state.PreviousForm = state.CurrentForm;
  state.CurrentForm = window;
}

void SetIfChanged(ValueRef target, const Variant& newValue) {
  if (Compare(target.Get(), newValue) == 0) return;
  appState().Pl_InputChanged = true;
  target.Assign(newValue);
}

void StoreScreenSizeTwips(const ScreenMetrics& screen) {
  // Pixels per logical inch = 1440 / twips per pixel, so the size in twips is pixels x twips per
  // pixel.
  AppState& state = appState();
  state.ScreenWidthTwips = static_cast<Single>(screen.widthPixels) * static_cast<Single>(screen.twipsPerPixelX);
  state.ScreenHeightTwips = static_cast<Single>(screen.heightPixels) * static_cast<Single>(screen.twipsPerPixelY);
}

}  // namespace qn7
